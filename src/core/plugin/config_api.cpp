/*
 * Ties settings models to their stored entries under plugins.configs. Registration first loads the
 * entry into the model, or writes the model's values when the entry is absent or invalid, then
 * binds a change callback that writes later changes back through store. The guarded pointers in
 * m_models serve both the lookup by id and the lookup function that the constructor gives the
 * configuration manager.
 */
#include "core/plugin/config_api.h"

#include "core/central/app_central.h"
#include "core/config/config_manager.h"
#include "core/plugin/plugin_error.h"
#include "core/plugin/settings_model.h"
#include "core/utils/logger.h"

namespace velisto {

using config::ConfigBaseModel;
using config::ConfigManager;

namespace {

QString error_text(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

} // namespace

ConfigAPI::ConfigAPI(PluginAPI &api, QObject *parent)
    : BaseAPI(api, parent)
{
    // Writes through Configs.setPlugin reach the registered model too (and pass its type checks).
    app().configs()->set_plugin_model_lookup([this](const QString &plugin_id) { return get_plugin_model(plugin_id); });
}

ConfigAPI::~ConfigAPI()
{
    // The lookup function captures this object, so it has to be withdrawn before the API is gone.
    app().configs()->set_plugin_model_lookup({});
}

void ConfigAPI::store(const QString &plugin_id, const ConfigBaseModel &model)
{
    // The id is used as one key of the configs object, and the other plugins' entries stay as they
    // are.
    app().configs()->edit(QStringLiteral("plugins.configs"),
                          [&](json::Json &configs) { configs[plugin_id.toStdString()] = model.to_json(); });
}

void ConfigAPI::register_plugin_model(const QString &plugin_id, ConfigBaseModel *model)
{
    if (!model)
        throw PluginError(QStringLiteral("Plugin %1 has no settings model to register").arg(plugin_id));
    ConfigManager &configs = *app().configs();
    const QString path = QStringLiteral("plugins.configs.") + plugin_id;

    const json::Json stored = configs.plugins().value(QStringLiteral("configs"));
    const std::string key = plugin_id.toStdString();
    if (stored.is_object() && stored.contains(key)) {
        try {
            // validate_record runs before reset, so when it throws the model still has its own
            // values, and the handler writes those over the stored entry.
            model->reset(config::validate_record(model->schema(), stored.at(key), path));
        } catch (const std::exception &error) {
            log::warning(QStringLiteral("Failed to load saved config for %1: %2").arg(plugin_id, error_text(error)));
            store(plugin_id, *model);
        }
    } else {
        store(plugin_id, *model);
    }

    m_models.insert(plugin_id, model);

    // Read before bind_runtime_context is given the new callback, which calls this one first so
    // that the model's own handler still runs.
    const config::ChangeCallback original = model->on_change();
    const QPointer<ConfigBaseModel> guarded(model);
    model->bind_runtime_context(path, configs.locked_keys(), [this, plugin_id, original, guarded] {
        if (original) {
            try {
                original();
            } catch (const std::exception &error) {
                log::error(QStringLiteral("Error in original _on_change for %1: %2").arg(plugin_id, error_text(error)));
            }
        }
        // The model belongs to the caller and may have been destroyed by now, even by the handler
        // just run.
        if (!guarded)
            return;
        try {
            store(plugin_id, *guarded);
        } catch (const std::exception &error) {
            log::error(QStringLiteral("Failed to sync config for %1: %2").arg(plugin_id, error_text(error)));
        }
    });

    // Runs the callback once at registration, so the model's own handler sees the loaded values
    // and the entry is stored in the model's current form.
    model->on_change()();
    log::debug(QStringLiteral("Plugin: %1 registered config model: %2 %3")
                   .arg(plugin_id, model->schema().name, QString::fromStdString(model->to_json().dump())));
}

ConfigBaseModel *ConfigAPI::get_plugin_model(const QString &plugin_id) const
{
    // Null both for an unknown id and for a model that has since been destroyed.
    return m_models.value(plugin_id).data();
}

void ConfigAPI::registerPluginModel(const QString &plugin_id, QObject *model)
{
    call_from_javascript(this, [&] {
        // An object of neither type leaves base null, which register_plugin_model refuses with a
        // PluginError.
        ConfigBaseModel *base = qobject_cast<ConfigBaseModel *>(model);
        if (auto *declared = qobject_cast<SettingsModel *>(model))
            base = declared->model();
        register_plugin_model(plugin_id, base);
    });
}

QObject *ConfigAPI::getPluginModel(const QString &plugin_id) const
{
    ConfigBaseModel *model = get_plugin_model(plugin_id);
    // A model that sits inside a SettingsModel is returned as that parent, the counterpart of the
    // unwrapping in registerPluginModel.
    if (model && qobject_cast<SettingsModel *>(model->parent()))
        return model->parent();
    return model;
}

bool ConfigAPI::save()
{
    return app().configs()->save();
}

} // namespace velisto
