#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>

namespace velisto {

// The emitter of one named action: every party that registers or gets the name receives this same
// object and connects to `triggered`. The parameter types (meta-type names such as "QString" or
// "int", or names of the caller's own) are part of the action's identity.
class ActionSignal : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QStringList parameterTypes READ parameter_types CONSTANT)

public:
    ActionSignal(const QString &name, const QStringList &parameter_types, QObject *parent = nullptr);

    [[nodiscard]] const QString &name() const { return m_name; }
    [[nodiscard]] const QStringList &parameter_types() const { return m_parameter_types; }
    // "(QString, int)".
    [[nodiscard]] static QString type_list_text(const QStringList &types);
    // Known meta-type names in their canonical spelling ("QString"); others as given.
    [[nodiscard]] static QStringList canonical_types(const QStringList &types);

    // Emits triggered; throws PluginError when the values do not match the parameter types.
    void fire(const QVariantList &arguments);
    // QML: fire, a mismatch thrown as a JavaScript error.
    Q_INVOKABLE void trigger(const QVariantList &arguments = {});

Q_SIGNALS:
    void triggered(const QVariantList &arguments);

private:
    QString m_name;
    QStringList m_parameter_types;
};

} // namespace velisto
