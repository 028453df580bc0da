#pragma once

#include "core/schedule/schedule_data.h"

// What the class swaps read from and write into a schedule, for one day of the week d (1-7) and
// one week of the cycle w. Nothing here announces a change; the caller does.
namespace velisto::class_swap {

// An entry's subject id, title and times as they show after overrides (absent as empty strings).
struct EffectiveValues
{
    QString subject_id;
    QString title;
    QString start_time;
    QString end_time;
};

// maxWeekCycle with values below 1 counted as 1.
[[nodiscard]] qint64 cycle_length(const ScheduleData &schedule);
// The weeks value of a swap override made for week w: w itself in a longer cycle, else "all".
[[nodiscard]] WeekSelection swap_weeks(const ScheduleData &schedule, qint64 week);

// The first timeline serving (d, w) (its days of the week holding d, or none given; its weeks
// including w), with every applying override laid over a copy of its entries. Empty (and logged)
// when no timeline serves the day.
[[nodiscard]] QList<Entry> day_timeline(const ScheduleData &schedule, qint64 day, qint64 week);

// The values an entry shows for (d, w): the strongest override wins, earlier weaker ones keep the
// fields it leaves empty. Nothing when no day holds the entry.
[[nodiscard]] std::optional<EffectiveValues> effective_values(const ScheduleData &schedule, const QString &entry_id,
                                                              qint64 day, qint64 week);

// Updates this entry's swap override for [d] and `weeks`, or appends one. Start and end are written
// only when given. Overrides the user made are never touched.
void set_swap_override(ScheduleData &schedule, const QString &entry_id, qint64 day, const WeekSelection &weeks,
                       const QString &subject_id, const QString &title,
                       const std::optional<QString> &start_time = std::nullopt,
                       const std::optional<QString> &end_time = std::nullopt);

// Pins the source timeline's effective values onto the target timeline's entries, position by
// position, as swap overrides for [target day]. False (and logged) when either timeline is empty.
bool project_day(ScheduleData &schedule, qint64 source_day, qint64 source_week, qint64 target_day,
                 qint64 target_week);

// The entry at the same position among the class and activity entries of the target timeline.
[[nodiscard]] std::optional<QString> map_entry(const ScheduleData &schedule, const QString &entry_id,
                                               qint64 source_day, qint64 source_week, qint64 target_day,
                                               qint64 target_week);

// Removes swap overrides: all of them, or those that apply to (d, w). Returns how many went.
qsizetype remove_swap_overrides(ScheduleData &schedule);
qsizetype remove_swap_overrides_for(ScheduleData &schedule, qint64 day, qint64 week);

} // namespace velisto::class_swap
