#pragma once

#include "core/plugin/base_api.h"
#include "core/utils/json_value.h"

#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace velisto {

// Widget types of plugins, added to the widget catalogue.
class WidgetsAPI : public BaseAPI
{
    Q_OBJECT

public:
    using BaseAPI::BaseAPI;

    // Plugin context required; the QML paths are resolved against the plugin folder.
    void register_widget(const QString &widget_id, const QString &name, const QString &qml_path,
                         QObject *backend = nullptr, const std::optional<QString> &settings_qml = std::nullopt,
                         const std::optional<json::Json> &default_settings = std::nullopt);

    // QML: register(widget_id, name, qml_path, backend, settings_qml, default_settings).
    Q_INVOKABLE void registerWidget(const QString &widget_id, const QString &name, const QString &qml_path,
                                    QObject *backend = nullptr, const QVariant &settings_qml = {},
                                    const QVariant &default_settings = {});
};

} // namespace velisto
