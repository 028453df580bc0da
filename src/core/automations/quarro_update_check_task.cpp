/*
 * Runs market checks on its own timer and works through the updates found, one install at a time.
 * A completed background check fills m_queue, and start_next() moves one id from there to
 * m_active. The outcome signals clear m_active, and the settled signal then calls start_next() for
 * the following id.
 */
#include "core/automations/quarro_update_check_task.h"

#include "core/automations/quarro_updates.h"
#include "core/config/config_manager.h"

#include <QVariantMap>

namespace velisto {

QuarroUpdateCheckTask::QuarroUpdateCheckTask(config::ConfigManager &configs, QuarroUpdates &market,
                                             AppCentral *central, QObject *parent)
    : AutomationTask(central, parent)
    , m_configs(configs)
    , m_market(market)
{
    connect(&m_timer, &QTimer::timeout, this, &QuarroUpdateCheckTask::run_check);
    m_timer.start(FIRST_CHECK_MS);
    connect(&m_market, &QuarroUpdates::quarroUpdateCheckCompleted, this, &QuarroUpdateCheckTask::check_completed);
    connect(&m_market, &QuarroUpdates::pluginInstallSucceeded, this, &QuarroUpdateCheckTask::install_succeeded);
    connect(&m_market, &QuarroUpdates::pluginInstallFailed, this, &QuarroUpdateCheckTask::install_failed);
    connect(&m_market, &QuarroUpdates::pluginInstallCancelled, this, &QuarroUpdateCheckTask::install_cancelled);
    connect(&m_market, &QuarroUpdates::pluginInstallSettled, this, &QuarroUpdateCheckTask::start_next);
}

void QuarroUpdateCheckTask::run_check()
{
    // Set before the option is read, so a skipped check also moves the timer from the first delay
    // to the regular interval.
    m_timer.setInterval(CHECK_INTERVAL_MS);
    // Read at each expiry: switching it on or off takes effect at the next check.
    if (!m_configs.get<bool>(QStringLiteral("plugins.auto_check_quarro_updates")))
        return;
    m_market.check_quarro_updates(true);
}

void QuarroUpdateCheckTask::check_completed(bool background, const QVariantList &results)
{
    // Results of a check not started in the background never lead to installs.
    if (!background || !m_configs.get<bool>(QStringLiteral("plugins.auto_install_quarro_updates")))
        return;
    // A queue still being worked through is finished first.
    if (!m_queue.isEmpty() || !m_active.isEmpty())
        return;
    for (const QVariant &result : results) {
        const QVariantMap record = result.toMap();
        const QString id = record.value(QStringLiteral("id")).toString();
        if (!id.isEmpty() && record.value(QStringLiteral("update_available")).toBool())
            m_queue.append(id);
    }
    start_next();
}

void QuarroUpdateCheckTask::start_next()
{
    if (m_queue.isEmpty() || !m_active.isEmpty())
        return;
    // Another market transfer runs: its settle comes back here.
    if (m_market.quarro_install_active())
        return;
    const QString id = m_queue.takeFirst();
    if (m_market.install_quarro_update(id)) {
        m_active = id;
        return;
    }
    // The refused id has already left the queue, so the next one gets its turn. Going through the
    // event loop avoids recursion when several are refused in a row.
    QTimer::singleShot(0, this, &QuarroUpdateCheckTask::start_next);
}

void QuarroUpdateCheckTask::install_succeeded(const QString &plugin_id)
{
    if (plugin_id == m_active)
        m_active.clear();
}

// The failure signal names no plugin, so there is no id to compare. The queue stays, and the
// remaining updates go on after the settle.
void QuarroUpdateCheckTask::install_failed()
{
    m_active.clear();
}

void QuarroUpdateCheckTask::install_cancelled(const QString &plugin_id)
{
    if (plugin_id != m_active)
        return;
    m_active.clear();
    // Cancelling one automatic update drops the rest: with b and c still queued behind a, neither
    // starts.
    m_queue.clear();
}

} // namespace velisto
