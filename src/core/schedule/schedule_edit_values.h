#pragma once

#include "core/schedule/schedule_data.h"

#include <QVariant>

// Values that cross from QML into schedule edits, and the rules shared by the editor and the class
// swaps: the time range an entry may span and the priority of an override for one day and week.
namespace velisto {

// A slot argument as a plain value: arrays become lists (elements converted alike), strings and
// booleans stay, numbers become integers with the fraction dropped, anything else becomes null.
[[nodiscard]] json::Json qml_value(const QVariant &value);

// A days-of-week argument: nullopt unless it is a list; elements that are not integers are left out.
[[nodiscard]] std::optional<QList<qint64>> qml_day_list(const QVariant &value);

// The same with an empty list read as null (days of timelines).
[[nodiscard]] std::optional<QList<qint64>> qml_day_list_or_null(const QVariant &value);

// An argument QML left out: undefined or null.
[[nodiscard]] bool qml_left_out(const QVariant &value);

// A weeks argument as stored: null, "all", one integer or a list of integers. Values the file
// format cannot hold (other strings, booleans) are logged and read as null.
[[nodiscard]] WeekSelection qml_weeks(const QVariant &value);

// A "yyyy-mm-dd" date (one-digit months and days read too, as the resolution reads them).
[[nodiscard]] bool valid_date_text(const QString &text);

// Orders a day's entries by start time compared as text (time order only for two-digit "HH:MM"
// times); equal starts keep their order.
void sort_by_start_text(Timeline &day);

// Why an entry may not run from one time to another: a time that does not read (`time` names it), or
// an end that is not later than the start.
struct TimeRangeRefusal
{
    enum class Kind { UnreadableTime, EndNotLater };
    Kind kind;
    QString time;
};

// Whether an entry may run from `start` to `end`: both readable "H:MM"/"HH:MM" times of one day and
// the end strictly later. A refusal logs why and is returned; nullopt when the range is accepted.
[[nodiscard]] std::optional<TimeRangeRefusal> time_range_refusal(const QString &start, const QString &end);

// How strongly an override speaks for (week of cycle, day of week): 3 for a week list that holds the
// week, 2 for a start week that the cycle reaches, 1 for every week, 0 when it does not apply.
[[nodiscard]] int override_priority(const Timetable &override_record, qint64 week, qint64 day_of_week,
                                    qint64 cycle_length);

// The entry with the subject id and title of its strongest override for (week, day) laid over it,
// where they are non-empty; among equally strong overrides the first wins.
[[nodiscard]] Entry entry_for_week(const Entry &entry, const QList<Timetable> &overrides, qint64 week,
                                   qint64 day_of_week, qint64 cycle_length);

// An optional text with the empty string read as absent.
[[nodiscard]] std::optional<QString> text_or_absent(const QString &text);
[[nodiscard]] bool has_text(const std::optional<QString> &text);

} // namespace velisto
