#pragma once

#include "core/automations/quarro_updates.h"

namespace velisto {

class PluginManager;

// The plugin manager's market side as the market update task sees it.
class PluginManagerQuarroUpdates : public QuarroUpdates
{
    Q_OBJECT

public:
    explicit PluginManagerQuarroUpdates(PluginManager &manager, QObject *parent = nullptr);

    bool check_quarro_updates(bool background) override;
    bool install_quarro_update(const QString &plugin_id) override;
    [[nodiscard]] bool quarro_install_active() const override;

private:
    PluginManager &m_manager;
};

} // namespace velisto
