#pragma once

#include "core/schedule/schedule_data.h"

#include <QDate>
#include <QHash>

#include <array>

namespace velisto {

// Time of day of a stored "HH:MM" in milliseconds since midnight, or -1 when unreadable
// (hours 0-23, minutes 0-59, one or two digits each; nothing else is accepted).
[[nodiscard]] int parse_clock_time(QStringView text);

// The parsed start and end of one entry; entries with an unreadable time take part in no lookup.
struct TimeSpan
{
    int start = -1;
    int end = -1;

    [[nodiscard]] bool readable() const { return start >= 0 && end >= 0; }
    bool operator==(const TimeSpan &other) const = default;
};

// A schedule prepared for resolution: built once per schedule change, then every lookup of a moment
// reads these tables instead of scanning and re-parsing the whole schedule. The schedule is held by
// value; its lists are implicitly shared, so building an index copies no records.
class ScheduleIndex
{
public:
    ScheduleIndex() = default;
    explicit ScheduleIndex(ScheduleData schedule);

    [[nodiscard]] const ScheduleData &schedule() const { return m_schedule; }
    // maxWeekCycle, with values below 1 counted as 1.
    [[nodiscard]] qint64 cycle_length() const { return m_cycle_length; }
    // The start date, invalid when missing or unreadable.
    [[nodiscard]] QDate start_date() const { return m_start_date; }

    // Position in `days` of the first timeline dated `date_key`, or -1.
    [[nodiscard]] qsizetype dated_timeline(const QString &date_key) const;
    // Positions in `days`, in file order, of the timelines whose dayOfWeek holds `day_of_week` (1-7).
    [[nodiscard]] const QList<qsizetype> &timelines_for_weekday(qint64 day_of_week) const;
    // Positions in `overrides`, in file order, of the overrides of one entry.
    [[nodiscard]] const QList<qsizetype> *overrides_for(const QString &entry_id) const;
    [[nodiscard]] const QList<TimeSpan> &entry_spans(qsizetype timeline) const { return m_entry_spans[timeline]; }
    // Parsed replacement times of an override (-1 where absent or unreadable).
    [[nodiscard]] const TimeSpan &override_span(qsizetype override_position) const
    {
        return m_override_spans[override_position];
    }

private:
    ScheduleData m_schedule;
    qint64 m_cycle_length = 1;
    QDate m_start_date;
    QHash<QString, qsizetype> m_first_dated;
    std::array<QList<qsizetype>, 8> m_by_weekday;
    QHash<QString, QList<qsizetype>> m_overrides_by_entry;
    QList<QList<TimeSpan>> m_entry_spans;
    QList<TimeSpan> m_override_spans;
};

} // namespace velisto
