#pragma once

#include "core/config/config_manager.h"

#include "temp_root.h"

#include <memory>

// A temporary installation root with a configuration manager on its configs folder: the start of
// most tests of a subsystem that reads the configuration.
class ConfigRoot : public TempRoot
{
public:
    // Without loading, the manager holds the defaults in memory and has written no file yet.
    enum class Load : bool { No, Yes };

    explicit ConfigRoot(Load load = Load::Yes);

    [[nodiscard]] velisto::config::ConfigManager *configs() const { return m_configs.get(); }
    // A new manager on the same files, loaded (a restart of the program); the old one is gone first.
    velisto::config::ConfigManager &restart();

private:
    // A member, so it goes before the root's folder does.
    std::unique_ptr<velisto::config::ConfigManager> m_configs;
};
