#pragma once

#include "core/utils/json_value.h"

#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

namespace velisto {

// One registered widget type of the catalogue.
struct WidgetDefinition
{
    QString id;
    QString name;          // already translated by the registrant
    QString qml_path;      // file URL of the widget's component, or empty
    QPointer<QObject> backend_obj; // not owned; shared by every instance of the type
    QString settings_qml;  // URL of the settings page, or empty
    json::Json default_settings = json::Json::object();
};

// One shown widget: a copy of its definition plus its own id and settings (the definition's
// defaults overlaid, top-level keys only, by the instance's own).
struct WidgetInstance
{
    WidgetDefinition definition;
    QString instance_id; // canonical lowercase hyphenated UUID
    QString type_id;
    json::Json settings = json::Json::object();
};

// One widget within a stored preset, in display order.
struct WidgetEntry
{
    QString type_id;
    QString instance_id;
    json::Json settings = json::Json::object();
};

// A fresh instance id: a random version-4 UUID, 36 characters, lowercase, hyphenated.
[[nodiscard]] QString new_instance_id();

// The stored form of an entry ({type_id, instance_id, settings}) and its QML form.
[[nodiscard]] json::Json entry_to_json(const WidgetEntry &entry);
[[nodiscard]] QVariantMap entry_to_variant(const WidgetEntry &entry);
[[nodiscard]] QVariantMap definition_to_variant(const WidgetDefinition &definition);

// `base` with every top-level key of `overlay` laid over it; a non-object overlay adds nothing.
[[nodiscard]] json::Json overlay_settings(json::Json base, const json::Json &overlay);

} // namespace velisto

Q_DECLARE_METATYPE(velisto::WidgetEntry)
