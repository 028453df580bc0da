/*
 * Puts a configuration manager on the temporary root's configs folder, and replaces it with a
 * freshly loaded one on request.
 */
#include "config_root.h"

ConfigRoot::ConfigRoot(Load load)
    : m_configs(std::make_unique<velisto::config::ConfigManager>(filePath(QStringLiteral("configs"))))
{
    if (load == Load::Yes)
        m_configs->load_config();
}

velisto::config::ConfigManager &ConfigRoot::restart()
{
    // Assignment alone would build the new manager while the old one still exists.
    m_configs.reset();
    m_configs = std::make_unique<velisto::config::ConfigManager>(filePath(QStringLiteral("configs")));
    m_configs->load_config();
    return *m_configs;
}
