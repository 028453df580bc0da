#include "core/plugin/theme_api.h"

#include "core/themes/theme_manager.h"

namespace velisto {

void ThemeAPI::set_theme_manager(ThemeManager *manager)
{
    if (m_manager)
        disconnect(m_manager, nullptr, this, nullptr);
    m_manager = manager;
    if (manager)
        connect(manager, &ThemeManager::themeChanged, this, [this] { Q_EMIT changed(current()); });
}

QString ThemeAPI::current() const
{
    return m_manager ? m_manager->currentTheme() : QString();
}

} // namespace velisto
