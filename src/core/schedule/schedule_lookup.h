#pragma once

#include "core/schedule/schedule_data.h"

// Finding records of a schedule by id (the first match in stored order).
namespace velisto {

struct EntryPlace
{
    Timeline *day = nullptr;
    qsizetype position = -1;
};

[[nodiscard]] Timeline *find_day(ScheduleData &schedule, const QString &day_id);
[[nodiscard]] const Timeline *find_day(const ScheduleData &schedule, const QString &day_id);
// The first day holding the entry, and the entry's position in it.
[[nodiscard]] EntryPlace find_entry(ScheduleData &schedule, const QString &entry_id);
[[nodiscard]] const Entry *find_entry(const ScheduleData &schedule, const QString &entry_id);
[[nodiscard]] Timetable *find_override(ScheduleData &schedule, const QString &override_id);

} // namespace velisto
