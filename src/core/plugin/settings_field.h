#pragma once

#include <QObject>
#include <QQmlListProperty>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace velisto {

// One field of a settings model declared in QML (Velisto.SDK `SettingsField`):
//     SettingsField { name: "count"; kind: "integer"; defaultValue: 3 }
//     SettingsField { name: "mode"; kind: "enum"; enumValues: ["a", "b"]; defaultValue: "a" }
//     SettingsField { name: "colors"; kind: "record"; SettingsField { name: "text"; kind: "string" } }
// Kinds: string, integer, float, boolean, any, enum, record, list, map (items of `itemKind`).
class SettingsField : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER m_name)
    Q_PROPERTY(QString kind MEMBER m_kind)
    Q_PROPERTY(QVariant defaultValue MEMBER m_default)
    Q_PROPERTY(QStringList enumValues MEMBER m_enum_values)
    Q_PROPERTY(QString itemKind MEMBER m_item_kind)
    Q_PROPERTY(bool nullable MEMBER m_nullable)
    Q_PROPERTY(QQmlListProperty<velisto::SettingsField> fields READ fields)
    Q_CLASSINFO("DefaultProperty", "fields")

public:
    using QObject::QObject;

    [[nodiscard]] QQmlListProperty<SettingsField> fields();

    [[nodiscard]] const QString &name() const { return m_name; }
    [[nodiscard]] const QString &kind() const { return m_kind; }
    [[nodiscard]] const QVariant &default_value() const { return m_default; }
    [[nodiscard]] const QStringList &enum_values() const { return m_enum_values; }
    [[nodiscard]] const QString &item_kind() const { return m_item_kind; }
    [[nodiscard]] bool nullable() const { return m_nullable; }
    [[nodiscard]] const QList<SettingsField *> &nested() const { return m_fields; }

private:
    QString m_name;
    QString m_kind = QStringLiteral("string");
    QVariant m_default;
    QStringList m_enum_values;
    QString m_item_kind = QStringLiteral("any");
    bool m_nullable = false;
    QList<SettingsField *> m_fields;
};

} // namespace velisto
