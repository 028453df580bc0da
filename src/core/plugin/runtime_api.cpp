/*
 * Presents the schedule runtime's state as values that plugins and QML can read. Each getter asks
 * the runtime or its current snapshot at the moment of the call and caches nothing, so results
 * follow the last refresh. The constructor links the runtime's signals to this object's own, which
 * tell bindings and plugins when to read again.
 */
#include "core/plugin/runtime_api.h"

#include "core/central/app_central.h"
#include "core/schedule/schedule_runtime.h"
#include "core/schedule/schedule_snapshot.h"

namespace velisto {

namespace {

// An empty map stands for "nothing there" and becomes an explicit null, which QML can compare with
// null; a default QVariant would arrive as undefined.
QVariant or_null(const QVariantMap &map)
{
    return map.isEmpty() ? QVariant::fromValue(nullptr) : QVariant(map);
}

} // namespace

RuntimeAPI::RuntimeAPI(PluginAPI &api, QObject *parent)
    : BaseAPI(api, parent)
{
    ScheduleRuntime *runtime = app().runtime();
    // Passing `this` as context ends the connection when this object is destroyed. `updated` goes
    // out before `entryChanged`, so bindings are notified before entry handlers run.
    connect(runtime, &ScheduleRuntime::updated, this, [this, runtime] {
        Q_EMIT updated();
        Q_EMIT entryChanged(entry_variant(runtime->snapshot().current_entry));
    });
    // Separate from `updated`: the current_status property notifies through `updated`, so this
    // signal serves handlers, not bindings.
    connect(runtime, &ScheduleRuntime::currentsChanged, this,
            [this](EntryType status) { Q_EMIT statusChanged(entry_type_name(status)); });
}

QDateTime RuntimeAPI::current_time() const
{
    return app().runtime()->current_time();
}

int RuntimeAPI::current_day_of_week() const
{
    return app().runtime()->currentDayOfWeek();
}

int RuntimeAPI::current_week() const
{
    return app().runtime()->currentWeek();
}

int RuntimeAPI::current_week_of_cycle() const
{
    return app().runtime()->currentWeekOfCycle();
}

int RuntimeAPI::time_offset() const
{
    return app().runtime()->timeOffset();
}

QVariant RuntimeAPI::schedule_meta() const
{
    const auto &schedule = app().runtime()->schedule();
    return schedule ? QVariant(meta_variant(schedule->meta)) : QVariant::fromValue(nullptr);
}

QVariantList RuntimeAPI::current_day_entries() const
{
    const auto &day = app().runtime()->snapshot().day;
    // Without a day the result is an empty list, not null, so callers can iterate without a check.
    return day ? entries_variant(day->timeline.entries) : QVariantList();
}

QVariant RuntimeAPI::current_entry() const
{
    return or_null(entry_variant(app().runtime()->snapshot().current_entry));
}

QVariantList RuntimeAPI::next_entries() const
{
    return entries_variant(app().runtime()->snapshot().next_entries);
}

QVariantMap RuntimeAPI::remaining_time() const
{
    return remaining_time_variant(app().runtime()->snapshot().remaining_time);
}

double RuntimeAPI::progress() const
{
    const ScheduleSnapshot &snapshot = app().runtime()->snapshot();
    // The snapshot's own progress counts only while an entry is current; otherwise the value is
    // fixed at 1.0.
    return snapshot.current_entry ? snapshot.progress : 1.0;
}

QString RuntimeAPI::current_status() const
{
    return entry_type_name(app().runtime()->current_status());
}

QVariant RuntimeAPI::current_subject() const
{
    return or_null(subject_variant(app().runtime()->snapshot().current_subject));
}

QVariant RuntimeAPI::current_title() const
{
    const auto &title = app().runtime()->snapshot().current_title;
    return title ? QVariant(*title) : QVariant::fromValue(nullptr);
}

} // namespace velisto
