/*
 * Adapts ThemeManager to the ThemeSource interface by forwarding calls and the change signal. The
 * manager is held by reference and not owned, so it must outlive this object.
 */
#include "core/widgets/theme_manager_source.h"

#include "core/theme_recovery/theme_url_interceptor.h"
#include "core/themes/theme_manager.h"

namespace velisto {

namespace {

// Wraps ThemeUrlInterceptor by value, so each instance keeps its own theme folder.
class UrlInterceptor : public ThemeFolderInterceptor
{
public:
    QUrl intercept(const QUrl &url, DataType type) override { return m_interceptor.intercept(url, type); }
    void set_theme(const QString &folder) override { m_interceptor.set_theme(folder); }

private:
    ThemeUrlInterceptor m_interceptor;
};

} // namespace

ThemeManagerSource::ThemeManagerSource(ThemeManager &themes, QObject *parent)
    : ThemeSource(parent)
    , m_themes(themes)
{
    // Connects signal to signal, so listeners of this source hear the manager's changes directly.
    connect(&m_themes, &ThemeManager::themeChanged, this, &ThemeSource::themeChanged);
}

QString ThemeManagerSource::current_theme() const
{
    return m_themes.currentTheme();
}

bool ThemeManagerSource::is_theme_path_valid(const QString &theme_id) const
{
    return m_themes.isThemePathValid(theme_id);
}

QString ThemeManagerSource::theme_path(const QString &theme_id) const
{
    return m_themes.getThemePath(theme_id);
}

bool ThemeManagerSource::change_theme(const QString &theme_id)
{
    return m_themes.themeChange(theme_id);
}

void ThemeManagerSource::announce_ready_to_reload()
{
    // Emitted on the manager, so its own listeners receive it; this source has no part in the
    // delivery.
    Q_EMIT m_themes.themeReadyToReload();
}

std::unique_ptr<ThemeFolderInterceptor> ThemeManagerSource::create_interceptor()
{
    // Each call makes a new interceptor owned by the caller, who has to pass the folder through
    // set_theme().
    return std::make_unique<UrlInterceptor>();
}

} // namespace velisto
