#pragma once

#include "core/automations/automation_task.h"

#include <QMetaObject>
#include <QTimer>

#include <functional>

class TrayIcon;

namespace velisto {

class UpdaterBridge;
namespace config {
class ConfigManager;
}

// Checks for a new release of the program a second after start and every 30 minutes after that,
// and announces the first update found in the tray, once. `network.auto_check_updates` is read
// when the task is built: switched off then, the task never checks during this run.
class UpdateCheckTask : public AutomationTask
{
    Q_OBJECT

public:
    static constexpr int FIRST_CHECK_MS = 1000;
    static constexpr int CHECK_INTERVAL_MS = 1800000;

    UpdateCheckTask(config::ConfigManager &configs, UpdaterBridge &updater, std::function<TrayIcon *()> tray,
                    AppCentral *central = nullptr, QObject *parent = nullptr);

    [[nodiscard]] const QTimer &timer() const { return m_timer; }
    // One timer expiry: the next check is due.
    void run_check();

private:
    void announce(const QString &version, const QString &url);

    UpdaterBridge &m_updater;
    std::function<TrayIcon *()> m_tray;
    QTimer m_timer;
    QMetaObject::Connection m_announcement;
};

} // namespace velisto
