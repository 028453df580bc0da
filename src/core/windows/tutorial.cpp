/*
 * Backs the first-run window's two writing steps: one edits the start date and week cycle in the
 * current schedule file, the other marks the tutorial completed and restarts the program. Both
 * check their preconditions first and report a failure through a shared helper that logs the
 * reason and publishes it as the last error; success clears that text. The schedule path is worked
 * out anew from the configuration on each use, so reading and writing follow the currently
 * configured name.
 */
#include "core/windows/tutorial.h"

#include "core/config/config_manager.h"
#include "core/directories/paths.h"
#include "core/quarro/tutorial_recommendations_bridge.h"
#include "core/schedule/schedule_data.h"
#include "core/schedule/schedule_manager.h"
#include "core/schedule/schedule_parser.h"
#include "core/utils/atomic_file.h"
#include "core/utils/guarded_call.h"
#include "core/utils/json_value.h"
#include "core/utils/logger.h"

#include <QDate>
#include <QFileInfo>
#include <QQmlContext>

namespace {

constexpr int kLongestWeekCycle = 4;

} // namespace

Tutorial::Tutorial(WindowCentral *central, QObject *parent)
    : ReleasableWindow(central, parent)
{
    setTheme(TessUI::Theme::Auto);
    engine()->rootContext()->setContextProperty(QStringLiteral("TutorialBackend"), this);
    // Context names are set before the load below, whose bindings read them; without a central
    // object the bridge is built with null configs.
    m_recommendations = new velisto::TutorialRecommendationsBridge(central ? central->configs() : nullptr, this);
    engine()->rootContext()->setContextProperty(QStringLiteral("TutorialRecommendationsBridge"), m_recommendations);
    load(program_qml(QStringLiteral("Windows/Tutorial.qml")));
}

void Tutorial::release()
{
    // A repeated call must not shut the bridge down again.
    if (is_released())
        return;
    // The window is released whatever the bridge does; a failure goes on to the manager's log.
    try {
        if (m_recommendations)
            m_recommendations->shutdown();
    } catch (...) {
        ReleasableWindow::release();
        throw;
    }
    ReleasableWindow::release();
}

// Empty also when there is no central object or configuration. A valid name such as "term1" gives
// term1.json in the schedules folder.
QString Tutorial::schedule_file() const
{
    if (!central() || !central()->configs())
        return {};
    const QString name = central()->configs()->get<QString>(QStringLiteral("schedule.current_schedule"));
    // The name comes from a file the user can edit: it must stay a plain file name.
    if (!velisto::ScheduleManager::is_valid_name(name))
        return {};
    return velisto::paths::under(velisto::paths::SCHEDULES_PATH, name + QStringLiteral(".json"));
}

QVariantMap Tutorial::scheduleSetup() const
try {
    velisto::ScheduleData schedule = velisto::new_empty_schedule();
    const QString file = schedule_file();
    // A missing or unreadable file leaves the new empty schedule in place, so the page still gets
    // values to show.
    if (!file.isEmpty() && QFileInfo::exists(file)) {
        velisto::ScheduleParser parser(file);
        if (std::optional<velisto::ScheduleData> loaded = parser.load())
            schedule = *loaded;
    }
    return {{QStringLiteral("startDate"), schedule.meta.startDate},
            {QStringLiteral("maxWeekCycle"), static_cast<int>(schedule.meta.maxWeekCycle)}};
} catch (...) {
    velisto::report_unhandled_exception("Tutorial.scheduleSetup");
    return {};
}

bool Tutorial::applyScheduleSetup(const QString &start_date, int max_week_cycle)
try {
    // The parse also rejects impossible days: 2026-02-30 has the right shape but gives an invalid
    // date.
    const QDate date = QDate::fromString(start_date, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return fail(tr("The start date must be a date like 2026-09-01."));
    // Accepts 1 to 4; 0 and 5 are refused before the schedule file is touched.
    if (max_week_cycle < 1 || max_week_cycle > kLongestWeekCycle)
        return fail(tr("The week cycle must be between 1 and %1 weeks.").arg(kLongestWeekCycle));
    const QString file = schedule_file();
    if (file.isEmpty())
        return fail(tr("The name of the current schedule cannot be used as a file name."));

    // Starting from the loaded schedule carries its other content over; only the two meta fields
    // below are replaced before the whole file is rewritten.
    velisto::ScheduleData schedule = velisto::new_empty_schedule();
    if (QFileInfo::exists(file)) {
        velisto::ScheduleParser parser(file);
        std::optional<velisto::ScheduleData> loaded = parser.load();
        // An unreadable file is left for the schedule manager to back up on the next start.
        if (!loaded)
            return fail(tr("The current schedule could not be read: %1").arg(parser.error()));
        schedule = *loaded;
    }
    schedule.meta.startDate = date.toString(QStringLiteral("yyyy-MM-dd"));
    schedule.meta.maxWeekCycle = max_week_cycle;
    velisto::json::Json out;
    to_json(out, schedule);
    QString error;
    if (!velisto::files::write_atomic(file, velisto::json::dump(out), &error))
        return fail(tr("The schedule could not be saved: %1").arg(error));
    velisto::log::info(QStringLiteral("Tutorial schedule set up: start %1, %2 week cycle")
                           .arg(schedule.meta.startDate)
                           .arg(max_week_cycle));
    set_last_error({});
    return true;
} catch (...) {
    velisto::report_unhandled_exception("Tutorial.applyScheduleSetup");
    return false;
}

// The order matters: set the flag, save, then restart. A failed assign or save returns before the
// restart, so the tutorial stays open with the reason stored in lastError.
bool Tutorial::finish()
try {
    velisto::config::ConfigManager *configs = central() ? central()->configs() : nullptr;
    if (!configs)
        return fail(tr("The settings are not available."));
    const velisto::config::AssignResult result =
        configs->assign(QStringLiteral("app.tutorial_completed"), velisto::json::Json(true));
    if (!result.ok())
        return fail(tr("The tutorial could not be marked as completed: %1").arg(result.error));
    // The replacement process reads the file before this one's shutdown saves it.
    if (!configs->save())
        return fail(tr("The settings could not be saved."));
    velisto::log::info(QStringLiteral("Tutorial completed, restarting into the normal start"));
    set_last_error({});
    central()->request_restart();
    return true;
} catch (...) {
    velisto::report_unhandled_exception("Tutorial.finish");
    return false;
}

// Always returns false, so a caller can report and leave in one statement.
bool Tutorial::fail(const QString &message)
{
    velisto::log::warning(QStringLiteral("Tutorial: ") + message);
    set_last_error(message);
    return false;
}

// Failing twice in a row with the same text emits the signal once.
void Tutorial::set_last_error(const QString &text)
{
    if (text == m_last_error)
        return;
    m_last_error = text;
    Q_EMIT lastErrorChanged();
}
