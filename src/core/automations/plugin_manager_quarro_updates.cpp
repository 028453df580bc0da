/*
 * Adapts the plugin manager to the QuarroUpdates interface, so the market update task depends on
 * that interface alone. Calls go straight to the manager, and its signals are emitted again from
 * here. The manager is held by reference and must outlive this object.
 */
#include "core/automations/plugin_manager_quarro_updates.h"

#include "core/plugin/plugin_manager.h"

namespace velisto {

PluginManagerQuarroUpdates::PluginManagerQuarroUpdates(PluginManager &manager, QObject *parent)
    : QuarroUpdates(parent)
    , m_manager(manager)
{
    // The manager sends the results as a single QVariant. One that can't be converted to a list
    // arrives as an empty list, which reads as no updates.
    connect(&m_manager, &PluginManager::quarroUpdateCheckCompleted, this,
            [this](bool background, const QVariant &results) {
                Q_EMIT quarroUpdateCheckCompleted(background, results.toList());
            });
    connect(&m_manager, &PluginManager::pluginInstallSucceeded, this, &QuarroUpdates::pluginInstallSucceeded);
    connect(&m_manager, &PluginManager::pluginInstallFailed, this, &QuarroUpdates::pluginInstallFailed);
    connect(&m_manager, &PluginManager::pluginInstallCancelled, this, &QuarroUpdates::pluginInstallCancelled);
    connect(&m_manager, &PluginManager::pluginInstallSettled, this, &QuarroUpdates::pluginInstallSettled);
}

bool PluginManagerQuarroUpdates::check_quarro_updates(bool background)
{
    return m_manager.check_quarro_updates(background);
}

bool PluginManagerQuarroUpdates::install_quarro_update(const QString &plugin_id)
{
    return m_manager.installQuarroUpdate(plugin_id);
}

bool PluginManagerQuarroUpdates::quarro_install_active() const
{
    return m_manager.quarroInstallActive();
}

} // namespace velisto
