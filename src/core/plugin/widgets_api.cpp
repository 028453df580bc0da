/*
 * Adds a plugin's widget type to the application's widget model, after resolving its QML paths.
 * The QML entry point turns loosely typed arguments into optionals and then takes the same route
 * as C++ callers.
 */
#include "core/plugin/widgets_api.h"

#include "core/central/app_central.h"
#include "core/plugin/plugin_error.h"
#include "core/utils/json_variant.h"
#include "core/widgets/widget_list_model.h"

namespace velisto {

void WidgetsAPI::register_widget(const QString &widget_id, const QString &name, const QString &qml_path,
                                 QObject *backend, const std::optional<QString> &settings_qml,
                                 const std::optional<json::Json> &default_settings)
{
    (void)require_plugin_context();
    // An invalid QVariant tells the model that the widget has no settings page.
    const QVariant settings = settings_qml ? QVariant(resolve_path(*settings_qml)) : QVariant();
    app().widgets_model()->add_widget(widget_id, name, resolve_path(qml_path), backend, settings, default_settings);
}

void WidgetsAPI::registerWidget(const QString &widget_id, const QString &name, const QString &qml_path,
                                QObject *backend, const QVariant &settings_qml, const QVariant &default_settings)
{
    call_from_javascript(this, [&] {
        // QML may pass undefined, which arrives as an invalid QVariant, or null, which is valid
        // but null. Both mean "not given"; without the second test, null would turn into an empty
        // settings path.
        const bool has_settings = settings_qml.isValid() && !settings_qml.isNull();
        const bool has_defaults = default_settings.isValid() && !default_settings.isNull();
        register_widget(widget_id, name, qml_path, backend,
                        has_settings ? std::optional<QString>(settings_qml.toString()) : std::nullopt,
                        has_defaults ? std::optional<json::Json>(json::from_variant(default_settings)) : std::nullopt);
    });
}

} // namespace velisto
