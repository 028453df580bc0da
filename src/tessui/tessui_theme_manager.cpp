/*
 * Keeps one light-or-dark answer for the process and passes it to QML and to the native frames of
 * the registered windows. The chosen mode enters through setTheme(), and the system's setting
 * through refresh_system_theme(), which an event filter on the application calls and, from Qt 6.5,
 * a style hints signal too. Both methods take the old dark() value, change their field and give
 * the old value to apply(), which acts if the answer differs. clean_up() cuts the links to the
 * system and empties the window list.
 */
#include "tessui/tessui_theme_manager.h"

#include "tessui/tessui_dwm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QPointer>
#include <QStyleHints>

#ifdef Q_OS_WIN
#include <QSettings>
#endif

namespace {

// Lightness below which the system palette's window colour counts as dark.
constexpr int kDarkLightness = 128;

} // namespace

TessUIThemeManager *TessUIThemeManager::instance()
{
    // The application object deletes the manager as its child; the QPointer then reads null, so a
    // later call creates a new manager instead of returning a dangling pointer.
    static QPointer<TessUIThemeManager> manager;
    if (!manager)
        manager = new TessUIThemeManager(QCoreApplication::instance());
    return manager;
}

TessUIThemeManager::TessUIThemeManager(QObject *parent)
    : QObject(parent)
    , m_system_dark(read_system_dark())
{
    follow_system();
}

bool TessUIThemeManager::read_system_dark()
{
    // Style hints and the palette need a GUI application; without one the answer is light.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const Qt::ColorScheme scheme = QGuiApplication::styleHints()->colorScheme();
    if (scheme != Qt::ColorScheme::Unknown)
        return scheme == Qt::ColorScheme::Dark;
#endif
#ifdef Q_OS_WIN
    // Qt 6.4 leaves the palette light on Windows unless told otherwise; the user's choice for
    // applications is in the registry.
    const QSettings personalize(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
        QSettings::NativeFormat);
    const QVariant light_apps = personalize.value(QStringLiteral("AppsUseLightTheme"));
    // A stored 0 means dark; if the value is missing, the palette below decides.
    if (light_apps.isValid())
        return light_apps.toInt() == 0;
#endif
    // Lightness runs from 0 to 255, so a window colour at 127 counts as dark and one at 128 as
    // light.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < kDarkLightness;
}

void TessUIThemeManager::follow_system()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // Palette and theme changes reach the application object on every Qt version.
    app->installEventFilter(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    m_system_connections.append(connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this,
                                        [this] { refresh_system_theme(); }));
#endif
}

bool TessUIThemeManager::eventFilter(QObject *watched, QEvent *event)
{
    // One switch of the system can arrive through several events and the signal;
    // refresh_system_theme() returns early once the stored value matches.
    if (watched == QCoreApplication::instance()
        && (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::ThemeChange))
        refresh_system_theme();
    return QObject::eventFilter(watched, event);
}

bool TessUIThemeManager::dark() const
{
    switch (m_theme) {
    case TessUI::Theme::Light:
        return false;
    case TessUI::Theme::Dark:
        return true;
    case TessUI::Theme::Auto:
        break;
    }
    return m_system_dark;
}

void TessUIThemeManager::setTheme(TessUI::Theme theme)
{
    if (theme == m_theme)
        return;
    // With a dark system, going from Auto to Dark emits themeChanged but leaves dark() true, so
    // apply() restyles nothing.
    const bool was_dark = dark();
    m_theme = theme;
    Q_EMIT themeChanged();
    apply(was_dark);
}

void TessUIThemeManager::refresh_system_theme()
{
    const bool system_dark = read_system_dark();
    if (system_dark == m_system_dark)
        return;
    const bool was_dark = dark();
    m_system_dark = system_dark;
    Q_EMIT systemDarkChanged();
    apply(was_dark);
}

void TessUIThemeManager::apply(bool was_dark)
{
    if (dark() == was_dark)
        return;
    for (const WId handle : std::as_const(m_windows))
        restyle_window(handle);
    Q_EMIT darkChanged();
}

void TessUIThemeManager::restyle_window(WId handle) const
{
    tessui::dwm::set_dark_frame(handle, dark());
}

void TessUIThemeManager::add_window(WId handle)
{
    // A null handle or one already listed is ignored, so a window is restyled once per change.
    if (!handle || m_windows.contains(handle))
        return;
    m_windows.append(handle);
    restyle_window(handle);
    Q_EMIT windowsChanged();
}

qsizetype TessUIThemeManager::remove_window(WId handle)
{
    const qsizetype removed = m_windows.removeAll(handle);
    if (removed > 0)
        Q_EMIT windowsChanged();
    return removed;
}

void TessUIThemeManager::clean_up()
{
    if (m_cleaned_up)
        return;
    // Set before the signals below, so a slot that calls clean_up() again returns at once.
    m_cleaned_up = true;
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
    for (const QMetaObject::Connection &connection : std::as_const(m_system_connections))
        disconnect(connection);
    m_system_connections.clear();
    if (!m_windows.isEmpty()) {
        m_windows.clear();
        Q_EMIT windowsChanged();
    }
    Q_EMIT cleanedUp();
}
