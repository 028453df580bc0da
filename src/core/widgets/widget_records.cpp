/*
 * Creates instance ids, converts entries and definitions into the forms stored in the
 * configuration or handed to QML, and merges settings.
 */
#include "core/widgets/widget_records.h"

#include "core/utils/json_variant.h"

#include <QUuid>

namespace velisto {

QString new_instance_id()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

json::Json entry_to_json(const WidgetEntry &entry)
{
    json::Json object = json::Json::object();
    object["type_id"] = json::std_str(entry.type_id);
    object["instance_id"] = json::std_str(entry.instance_id);
    // Anything but an object is written as {}, since normalize_map would reject a string or number
    // here on the next load.
    object["settings"] = entry.settings.is_object() ? entry.settings : json::Json::object();
    return object;
}

// Goes through the JSON form, so the stored entry and the one QML sees have the same keys.
QVariantMap entry_to_variant(const WidgetEntry &entry)
{
    return json::to_variant_map(entry_to_json(entry));
}

QVariantMap definition_to_variant(const WidgetDefinition &definition)
{
    return {
        {QStringLiteral("id"), definition.id},
        {QStringLiteral("name"), definition.name},
        {QStringLiteral("qml_path"), definition.qml_path},
        {QStringLiteral("backend_obj"), QVariant::fromValue(definition.backend_obj.data())},
        {QStringLiteral("settings_qml"), definition.settings_qml},
        {QStringLiteral("default_settings"), json::to_variant_map(definition.default_settings)},
    };
}

// `base` is taken by value so that a caller can move its settings in. Nested objects are not
// merged: {"a": {"x": 1}} overlaid with {"a": {"y": 2}} gives {"a": {"y": 2}}.
json::Json overlay_settings(json::Json base, const json::Json &overlay)
{
    if (!base.is_object())
        base = json::Json::object();
    if (overlay.is_object()) {
        for (auto it = overlay.begin(); it != overlay.end(); ++it)
            base[it.key()] = it.value();
    }
    return base;
}

} // namespace velisto
