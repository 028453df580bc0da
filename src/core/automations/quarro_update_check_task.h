#pragma once

#include "core/automations/automation_task.h"

#include <QStringList>
#include <QTimer>
#include <QVariantList>

namespace velisto {

class QuarroUpdates;
namespace config {
class ConfigManager;
}

// Checks the Quarro market for plugin updates five seconds after start and every 30 minutes after
// that (when `plugins.auto_check_quarro_updates` is on at that moment), and with
// `plugins.auto_install_quarro_updates` installs the updates found one after another: the next
// starts only when the plugin manager has settled the previous one.
class QuarroUpdateCheckTask : public AutomationTask
{
    Q_OBJECT

public:
    static constexpr int FIRST_CHECK_MS = 5000;
    static constexpr int CHECK_INTERVAL_MS = 1800000;

    QuarroUpdateCheckTask(config::ConfigManager &configs, QuarroUpdates &market, AppCentral *central = nullptr,
                          QObject *parent = nullptr);

    [[nodiscard]] const QTimer &timer() const { return m_timer; }
    [[nodiscard]] const QStringList &queue() const { return m_queue; }
    [[nodiscard]] const QString &active_id() const { return m_active; }
    // One timer expiry: the next check is due.
    void run_check();

private:
    void check_completed(bool background, const QVariantList &results);
    void start_next();
    void install_succeeded(const QString &plugin_id);
    void install_failed();
    void install_cancelled(const QString &plugin_id);

    config::ConfigManager &m_configs;
    QuarroUpdates &m_market;
    QTimer m_timer;
    QStringList m_queue;
    QString m_active;
};

} // namespace velisto
