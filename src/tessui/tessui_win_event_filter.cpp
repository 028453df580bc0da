/*
 * Picks the theme-related messages of one host's windows out of the application's native message
 * stream and passes them to the theme manager; on other platforms it does nothing. Both pointers
 * are borrowed, and the filter does not delete them.
 */
#include "tessui/tessui_win_event_filter.h"

#include "tessui/tessui_theme_manager.h"
#include "tessui/tessui_win_event_manager.h"

#include <QStringView>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

TessUIWinEventFilter::TessUIWinEventFilter(TessUIWinEventManager *manager, TessUIThemeManager *theme_manager)
    : m_manager(manager)
    , m_theme_manager(theme_manager)
{
}

bool TessUIWinEventFilter::nativeEventFilter(const QByteArray &event_type, void *message, qintptr *result)
{
    Q_UNUSED(result)
#ifdef Q_OS_WIN
    if (event_type != "windows_generic_MSG" || !message || !m_manager || !m_theme_manager)
        return false;
    const MSG *msg = static_cast<const MSG *>(message);
    const WId handle = reinterpret_cast<WId>(msg->hwnd);
    // The application's filter sees messages of other windows too, so those outside this host are
    // skipped.
    if (!m_manager->find(handle))
        return false;
    switch (msg->message) {
    // The lParam may be null, so it is checked before it is read as UTF-16 text.
    case WM_SETTINGCHANGE:
        // Windows announces a switch between light and dark apps as "ImmersiveColorSet".
        if (msg->lParam
            && QStringView(reinterpret_cast<const char16_t *>(msg->lParam)) == u"ImmersiveColorSet")
            m_theme_manager->refresh_system_theme();
        break;
    case WM_THEMECHANGED:
    case WM_DWMCOMPOSITIONCHANGED:
        m_theme_manager->restyle_window(handle);
        break;
    default:
        break;
    }
#else
    Q_UNUSED(event_type)
    Q_UNUSED(message)
#endif
    return false;
}
