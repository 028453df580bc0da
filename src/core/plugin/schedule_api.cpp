/*
 * Gives plugins access to the schedule in use by forwarding to the schedule manager. Nothing is
 * stored here: the schedule and the read-only flag both live in the manager, so a change made
 * through it shows at the next call.
 */
#include "core/plugin/schedule_api.h"

#include "core/central/app_central.h"
#include "core/schedule/schedule_data.h"
#include "core/schedule/schedule_manager.h"
#include "core/utils/guarded_call.h"
#include "core/utils/json_variant.h"
#include "core/utils/logger.h"

namespace velisto {

const ScheduleData &ScheduleAPI::get() const
{
    return app().schedule_manager()->schedule();
}

bool ScheduleAPI::readonly() const
{
    return app().schedule_manager()->isReadonly();
}

QVariantMap ScheduleAPI::getSchedule() const
{
    return json::to_variant_map(schedule_to_json(get()));
}

bool ScheduleAPI::reload()
{
    return app().schedule_manager()->reload();
}

// The try block spans the whole body, so an exception from the manager is reported and becomes
// false instead of reaching the caller.
bool ScheduleAPI::update(const QVariantMap &schedule)
try {
    // Checked first, so a blocked update never reaches the manager.
    if (readonly()) {
        log::warning(QStringLiteral("Attempt to update schedule while in read-only mode. Blocked."));
        return false;
    }
    return app().schedule_manager()->modify_by_dict(schedule);
} catch (...) {
    report_unhandled_exception("ScheduleAPI.update");
    return false;
}

void ScheduleAPI::set_readonly(bool readonly)
{
    app().schedule_manager()->set_readonly(readonly);
    log::info(QStringLiteral("Schedule read-only mode set to: %1").arg(readonly ? QStringLiteral("True") : QStringLiteral("False")));
}

} // namespace velisto
