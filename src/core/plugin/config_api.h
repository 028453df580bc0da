#pragma once

#include "core/plugin/base_api.h"

#include <QHash>
#include <QPointer>

namespace velisto {

namespace config {
class ConfigBaseModel;
}

// Plugins' settings models, bound to plugins.configs.<plugin id> of the configuration: the stored
// entry is validated into the model (and replaced when it no longer fits), the model's fields are
// locked like any configuration key, and every change of the model is stored and saved.
class ConfigAPI : public BaseAPI
{
    Q_OBJECT

public:
    explicit ConfigAPI(PluginAPI &api, QObject *parent = nullptr);
    ~ConfigAPI() override;

    // No plugin context needed. The model stays owned by the caller.
    void register_plugin_model(const QString &plugin_id, config::ConfigBaseModel *model);
    [[nodiscard]] config::ConfigBaseModel *get_plugin_model(const QString &plugin_id) const;

    // QML: `model` is a SettingsModel of Velisto.SDK (or a ConfigBaseModel).
    Q_INVOKABLE void registerPluginModel(const QString &plugin_id, QObject *model);
    // The SettingsModel (or ConfigBaseModel) registered for the id, or null.
    Q_INVOKABLE QObject *getPluginModel(const QString &plugin_id) const;
    Q_INVOKABLE bool save();

private:
    void store(const QString &plugin_id, const config::ConfigBaseModel &model);

    QHash<QString, QPointer<config::ConfigBaseModel>> m_models;
};

} // namespace velisto
