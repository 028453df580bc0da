/*
 * Asks the updater for a new version on a timer and announces a find through the tray icon. Each
 * check makes sure one connection to the updater's signal is waiting, and announce() removes it
 * after use, so repeated signals give one notice until the next check.
 */
#include "core/automations/update_check_task.h"

#include "core/config/config_manager.h"
#include "core/updater/updater_bridge.h"
#include "core/utils/exception_text.h"
#include "core/utils/logger.h"
#include "core/utils/services/tray_icon.h"

#include <QCoreApplication>

#include <stdexcept>

namespace velisto {

UpdateCheckTask::UpdateCheckTask(config::ConfigManager &configs, UpdaterBridge &updater,
                                 std::function<TrayIcon *()> tray, AppCentral *central, QObject *parent)
    : AutomationTask(central, parent)
    , m_updater(updater)
    , m_tray(std::move(tray))
{
    // Read only here: with the option off the timer never starts, and switching it on later does
    // not start this object's checks.
    if (!configs.get<bool>(QStringLiteral("network.auto_check_updates")))
        return;
    connect(&m_timer, &QTimer::timeout, this, &UpdateCheckTask::run_check);
    m_timer.start(FIRST_CHECK_MS);
}

void UpdateCheckTask::run_check()
{
    // A disabled task leaves the interval as it is and tries again at the next expiry.
    if (!enabled())
        return;
    m_timer.setInterval(CHECK_INTERVAL_MS);
    // One announcement, however many checks run before an update turns up.
    if (!m_announcement)
        m_announcement = connect(&m_updater, &UpdaterBridge::updateAvailable, this, &UpdateCheckTask::announce);
    m_updater.checkUpdate();
}

void UpdateCheckTask::announce(const QString &version, const QString &url)
{
    log::info(QStringLiteral("Update available: %1, %2").arg(version, url));
    try {
        // An empty function and a null icon end the same way, as a logged error.
        TrayIcon *tray = m_tray ? m_tray() : nullptr;
        if (!tray)
            throw std::runtime_error("there is no tray icon");
        tray->push_update_notification(
            QCoreApplication::translate("UpdateNotification", "Velisto Update Available"),
            QCoreApplication::translate("UpdateNotification",
                                        "\"%1\" is available!\nGo to \"Settings\" → \"Update\" for more details.")
                .arg(version));
    } catch (...) {
        log::error(QStringLiteral("Failed to show tray message: ") + exception_text(std::current_exception()));
    }
    disconnect(m_announcement);
    m_announcement = {};
}

} // namespace velisto
