/*
 * Keeps the serialised day list and entry list up to date, either in full or for a single day.
 */
#include "core/schedule/schedule_snapshots.h"

#include <algorithm>

namespace velisto {

void ScheduleSnapshots::rebuild(const ScheduleData &schedule)
{
    m_days = serialised_list(schedule.days);
    // QVariantList is implicitly shared, so this assignment copies no elements until one list is
    // modified.
    m_entries = m_days;
}

void ScheduleSnapshots::rebuild_entries(const ScheduleData &schedule)
{
    m_entries = serialised_list(schedule.days);
    ++m_revision;
}

void ScheduleSnapshots::refresh_day(const ScheduleData &schedule, const QString &day_id)
{
    const auto &days = schedule.days;
    const auto found = std::find_if(days.cbegin(), days.cend(), [&](const Timeline &day) { return day.id == day_id; });
    // Days changed behind the editor's back (another writer of the schedule): start over.
    if (day_id.isEmpty() || found == days.cend() || m_entries.size() != days.size()) {
        rebuild_entries(schedule);
        return;
    }
    QVariantList copy = m_entries;
    // The day's index in the schedule is used directly as the index into the entries, which is why
    // the sizes had to match.
    copy[found - days.cbegin()] = serialised(*found);
    m_entries = copy;
    ++m_revision;
}

} // namespace velisto
