#pragma once

#include "core/config/config_schema.h"

#include <QObject>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace velisto {

namespace config {
class ConfigBaseModel;
}
class SettingsField;

// A plugin's settings model declared in QML (Velisto.SDK `SettingsModel`): its SettingsField
// children become a Schema when the declaration is complete, and model() is a ConfigBaseModel on
// it, registered like any other with api.config.registerPluginModel(id, model). Reads and writes
// from QML go through the model, so they meet its types and the configuration's locks.
class SettingsModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString name MEMBER m_name)
    Q_PROPERTY(QQmlListProperty<velisto::SettingsField> fields READ fields)
    /// The whole record, keyed by field name.
    Q_PROPERTY(QVariantMap values READ values NOTIFY valuesChanged)
    Q_CLASSINFO("DefaultProperty", "fields")

public:
    explicit SettingsModel(QObject *parent = nullptr);
    ~SettingsModel() override;

    [[nodiscard]] QQmlListProperty<SettingsField> fields();
    // Null until the declaration is complete.
    [[nodiscard]] config::ConfigBaseModel *model() const { return m_model; }
    [[nodiscard]] QVariantMap values() const;

    // Builds the schema and the model now (componentComplete does it for QML declarations). A field
    // that cannot be described (unknown kind, a default of another type) is left out with a warning.
    void build();

    Q_INVOKABLE QVariant value(const QString &dotted) const;
    // False (nothing changed) for a locked key, an unknown field or a value of another type.
    Q_INVOKABLE bool set(const QString &dotted, const QVariant &value);

    void classBegin() override {}
    void componentComplete() override { build(); }

Q_SIGNALS:
    void valuesChanged();

private:
    const config::Schema *build_schema(const QString &name, const QList<SettingsField *> &fields);
    [[nodiscard]] std::optional<config::TypeSpec> type_of(const SettingsField &field, const QString &where);

    QString m_name = QStringLiteral("PluginSettings");
    QList<SettingsField *> m_fields;
    std::vector<std::unique_ptr<config::Schema>> m_schemas;
    config::ConfigBaseModel *m_model = nullptr;
};

} // namespace velisto
