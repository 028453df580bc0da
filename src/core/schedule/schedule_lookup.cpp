/*
 * Linear searches through the days, entries and overrides of a schedule. The pointers handed back
 * lead into the schedule's own lists, so a caller must not keep them past a change to those lists.
 */
#include "core/schedule/schedule_lookup.h"

namespace velisto {

Timeline *find_day(ScheduleData &schedule, const QString &day_id)
{
    for (Timeline &day : schedule.days) {
        if (day.id == day_id)
            return &day;
    }
    return nullptr;
}

const Timeline *find_day(const ScheduleData &schedule, const QString &day_id)
{
    // The cast selects the non-const overload; without it the call would resolve to this same
    // function and recurse without end.
    return find_day(const_cast<ScheduleData &>(schedule), day_id);
}

EntryPlace find_entry(ScheduleData &schedule, const QString &entry_id)
{
    for (Timeline &day : schedule.days) {
        for (qsizetype i = 0; i < day.entries.size(); ++i) {
            if (day.entries[i].id == entry_id)
                return {&day, i};
        }
    }
    return {};
}

const Entry *find_entry(const ScheduleData &schedule, const QString &entry_id)
{
    const EntryPlace place = find_entry(const_cast<ScheduleData &>(schedule), entry_id);
    return place.day ? &place.day->entries[place.position] : nullptr;
}

Timetable *find_override(ScheduleData &schedule, const QString &override_id)
{
    for (Timetable &item : schedule.overrides) {
        if (item.id == override_id)
            return &item;
    }
    return nullptr;
}

} // namespace velisto
