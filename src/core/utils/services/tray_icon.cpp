/*
 * Shows the tray icon and turns update, error and general notices into timed balloons. The public
 * push calls differ only in icon key and display time and meet in show_balloon, which moves to the
 * object's own thread if needed, shows the message and then emits balloonShown. Icons are looked
 * up by key in a table that the constructor must fill before it creates the tray icon. After
 * cleanup the tray pointer is null, and notices then only emit the signal.
 */
#include "core/utils/services/tray_icon.h"

#include "core/directories/paths.h"
#include "core/platform/icon_file.h"
#include "core/platform/windows_app_id.h"
#include "core/utils/logger.h"

#include <QCursor>
#include <QSystemTrayIcon>
#include <QThread>

namespace {

constexpr int UPDATE_BALLOON_MS = 10000;
constexpr int ERROR_BALLOON_MS = 5000;
constexpr int NOTIFICATION_BALLOON_MS = 5000;

const QString TOOL_TIP = QStringLiteral("Velisto 2");

} // namespace

TrayIcon::TrayIcon(QObject *parent)
    : QObject(parent)
{
    using velisto::paths::IMAGES_PATH;
    m_icon_paths = {
        {DEFAULT_ICON, velisto::paths::under(IMAGES_PATH, QStringLiteral("tray_icon.png"))},
        {ERROR_ICON, velisto::paths::under(IMAGES_PATH, QStringLiteral("icons/vl2_error.png"))},
        {UPDATE_AVAILABLE_ICON, velisto::paths::under(IMAGES_PATH, QStringLiteral("icons/vl2_update_available.png"))},
        {UP_TO_DATE_ICON, velisto::paths::under(IMAGES_PATH, QStringLiteral("icons/vl2_up_to_date.png"))},
    };

    // The id is the tooltip text itself, so editing TOOL_TIP also changes the id.
    velisto::platform::set_windows_app_id(TOOL_TIP);

    m_tray = new QSystemTrayIcon(icon_for(DEFAULT_ICON), this);
    m_tray->setToolTip(TOOL_TIP);
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason) { on_activated(); });
    // Static, so that several TrayIcon objects in one process log the absence once.
    static bool absence_reported = false;
    if (!QSystemTrayIcon::isSystemTrayAvailable() && !absence_reported) {
        absence_reported = true;
        velisto::log::info(QStringLiteral("No system tray on this desktop: the tray icon and its balloons stay hidden"));
    }
    m_tray->show();
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::on_activated()
{
    Q_EMIT togglePanel(QCursor::pos());
}

void TrayIcon::push_update_notification(const QString &title, const QString &text)
{
    show_balloon(title, text, UPDATE_AVAILABLE_ICON, UPDATE_BALLOON_MS);
}

void TrayIcon::push_up_to_date_notification(const QString &title, const QString &text)
{
    show_balloon(title, text, UP_TO_DATE_ICON, UPDATE_BALLOON_MS);
}

void TrayIcon::push_error_notification(const QString &title, const QString &text)
{
    show_balloon(title, text, ERROR_ICON, ERROR_BALLOON_MS);
}

void TrayIcon::push_notification(const QString &title, const QString &text, const QString &icon)
{
    show_balloon(title, text, icon.isEmpty() ? DEFAULT_ICON : icon, NOTIFICATION_BALLOON_MS);
}

void TrayIcon::cleanup()
{
    if (!m_tray)
        return;
    // Hidden at once, since deleteLater waits for the event loop; clearing the pointer makes a
    // second call return early.
    m_tray->hide();
    m_tray->deleteLater();
    m_tray.clear();
}

void TrayIcon::show_balloon(const QString &title, const QString &text, const QString &icon, int duration_ms)
{
    // The tray icon is a GUI object; a notice from another thread is shown from the GUI thread.
    if (QThread::currentThread() != thread()) {
        // The lambda holds copies of the strings because the caller's references may be gone when
        // it runs. On the second entry the thread test passes, so the call is not queued again.
        QMetaObject::invokeMethod(
            this, [this, title, text, icon, duration_ms] { show_balloon(title, text, icon, duration_ms); },
            Qt::QueuedConnection);
        return;
    }
    if (m_tray)
        m_tray->showMessage(title, text, icon_for(icon), duration_ms);
    Q_EMIT balloonShown(title, text, icon, duration_ms);
}

QIcon TrayIcon::icon_for(const QString &key) const
{
    // A key of icon_paths, or else the path of an image file.
    return velisto::platform::read_icon_file(m_icon_paths.value(key, key));
}
