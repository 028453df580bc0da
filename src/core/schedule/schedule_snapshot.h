#pragma once

#include "core/schedule/schedule_services.h"

#include <QVariantMap>

namespace velisto {

// Everything the live view shows about one moment, computed in one pass: the resolved day and its
// current and next entries, the remaining time, progress, status and subject, and the week fields.
struct ScheduleSnapshot
{
    qint64 day_of_week = 0;    // the moment's own day of the week (a reschedule does not change it)
    qint64 week = 0;           // week number of the moment
    qint64 week_of_cycle = 0;  // cycle week of that week (a class swap does not change it)
    std::optional<ResolvedDay> day;
    std::optional<Entry> current_entry;
    QList<Entry> all_entries;
    QList<Entry> next_entries;
    std::chrono::milliseconds remaining_time{0};
    double progress = 1.0;
    EntryType current_status = EntryType::Free;
    std::optional<Subject> current_subject;
    std::optional<QString> current_title;

    bool operator==(const ScheduleSnapshot &other) const = default;
};

// One full recomputation for `moment` (the clock plus the configured offset).
[[nodiscard]] ScheduleSnapshot compute_snapshot(const ScheduleServices &services, const ScheduleIndex &index,
                                                const QDateTime &moment, qint64 prep_min);

// Progress of the current entry at the moment: 0 at or before its start, 1 at or after its end (and
// without a current entry), else the elapsed fraction rounded to two decimal places.
[[nodiscard]] double progress_of(const std::optional<TimeSpan> &current, int time_of_day);

// The live-view properties as JSON, with the keys and shapes QML binds to: currentDayOfWeek,
// currentWeek, currentWeekOfCycle, currentDayEntries, currentEntry, nextEntries, remainingTime
// {minute, second}, progress, currentStatus, currentSubject, currentTitle. Absent values are
// empty maps, lists and strings.
[[nodiscard]] json::Json snapshot_to_json(const ScheduleSnapshot &snapshot);
[[nodiscard]] QVariantMap snapshot_to_variant(const ScheduleSnapshot &snapshot);

// Shapes of single records for QML: the file-format keys, or an empty map for nothing.
[[nodiscard]] json::Json entry_json(const std::optional<Entry> &entry);
[[nodiscard]] json::Json subject_json(const std::optional<Subject> &subject);
[[nodiscard]] json::Json entries_json(const QList<Entry> &entries);
[[nodiscard]] json::Json subjects_json(const QList<Subject> &subjects);
[[nodiscard]] json::Json remaining_time_json(std::chrono::milliseconds remaining);

// The same shapes built directly as QVariant values (what QML reads once a second), without the
// detour through JSON.
[[nodiscard]] QVariantMap entry_variant(const std::optional<Entry> &entry);
[[nodiscard]] QVariantMap subject_variant(const std::optional<Subject> &subject);
[[nodiscard]] QVariantMap meta_variant(const MetaInfo &meta);
[[nodiscard]] QVariantList entries_variant(const QList<Entry> &entries);
[[nodiscard]] QVariantList subjects_variant(const QList<Subject> &subjects);
[[nodiscard]] QVariantMap remaining_time_variant(std::chrono::milliseconds remaining);

} // namespace velisto
