/*
 * Normalises loosely typed QML arguments into the types schedule records hold, and decides which
 * time ranges and overrides apply. The argument readers pass through qml_value(), which reduces a
 * variant to a small set of JSON types, so the later type checks need few cases; qml_left_out()
 * looks at the variant directly. The override rules work in two steps: override_priority() scores
 * one override and entry_for_week() picks the best score for an entry. Nothing here keeps state
 * between calls.
 */
#include "core/schedule/schedule_edit_values.h"

#include "core/schedule/schedule_index.h"
#include "core/utils/json_variant.h"
#include "core/utils/logger.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace velisto {

using json::Json;

namespace {

// Recurses into arrays and keeps their length, since an element that cannot be held becomes null
// instead of vanishing. Objects become null as well.
Json plain(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::array: {
        Json list = Json::array();
        for (const Json &item : value)
            list.push_back(plain(item));
        return list;
    }
    case Json::value_t::string:
    case Json::value_t::boolean:
    case Json::value_t::number_integer:
        return value;
    case Json::value_t::number_unsigned:
        return static_cast<qint64>(value.get<quint64>());
    case Json::value_t::number_float: {
        const double number = value.get<double>();
        // Screens out NaN, infinities and sizes near the limit of qint64 (about 9.22e18) before
        // the cast, which is undefined for values that do not fit.
        if (!std::isfinite(number) || std::abs(number) >= 9.0e18)
            return nullptr;
        // Drops the fraction toward zero: 2.9 becomes 2 and -2.9 becomes -2.
        return static_cast<qint64>(std::trunc(number));
    }
    default:
        return nullptr;
    }
}

// Checks one time and says what is wrong with it.
bool readable_time(const QString &text, QString *problem)
{
    // Zero counts as readable; only a negative result marks a failure. The problem text is written
    // only in that case.
    if (parse_clock_time(text) >= 0)
        return true;
    *problem = QStringLiteral("time data '%1' does not match format 'HH:MM'").arg(text);
    return false;
}

} // namespace

Json qml_value(const QVariant &value)
{
    return plain(json::from_variant(value));
}

std::optional<QList<qint64>> qml_day_list(const QVariant &value)
{
    const Json converted = qml_value(value);
    if (!converted.is_array())
        return std::nullopt;
    QList<qint64> days;
    for (const Json &item : converted) {
        // Numbers were already cut to integers, so [1, "2", 3.7] gives [1, 3]: the string is
        // skipped. A list without numbers gives an empty list, not nullopt.
        if (item.is_number_integer())
            days.append(item.get<qint64>());
    }
    return days;
}

std::optional<QList<qint64>> qml_day_list_or_null(const QVariant &value)
{
    auto days = qml_day_list(value);
    // Tested after filtering, so a list holding only unusable elements also becomes nullopt.
    if (days && days->isEmpty())
        return std::nullopt;
    return days;
}

bool qml_left_out(const QVariant &value)
{
    const QVariant plain = json::unwrapped(value);
    return !plain.isValid() || plain.metaType().id() == QMetaType::Nullptr;
}

// Forms are tried from exact to lenient. An empty array stays an empty List and does not become
// Unrestricted.
WeekSelection qml_weeks(const QVariant &value)
{
    const Json converted = qml_value(value);
    if (converted.is_null())
        return {};
    if (converted.is_string() && converted.get_ref<const std::string &>() == "all")
        return WeekSelection::all();
    if (converted.is_number_integer())
        return WeekSelection::number(converted.get<qint64>());
    if (converted.is_array()) {
        QList<qint64> weeks;
        for (const Json &item : converted) {
            if (item.is_number_integer())
                weeks.append(item.get<qint64>());
        }
        return WeekSelection::list(weeks);
    }
    if (converted.is_string()) {
        // Accepts a string that converts to an integer, such as "3", as a start week.
        if (const auto number = json::to_int(converted))
            return WeekSelection::number(*number);
    }
    log::warning(QStringLiteral("Unsupported weeks value %1, stored as every week")
                     .arg(QString::fromUtf8(json::dump(converted, -1))));
    return {};
}

// Impossible days are refused too: "2024-02-30" has the right shape but is no valid date.
bool valid_date_text(const QString &text)
{
    return QDate::fromString(text, QStringLiteral("yyyy-M-d")).isValid();
}

void sort_by_start_text(Timeline &day)
{
    // As text, "9:00" sorts after "10:00", because '9' is greater than '1'.
    std::stable_sort(day.entries.begin(), day.entries.end(),
                     [](const Entry &a, const Entry &b) { return a.startTime < b.startTime; });
}

std::optional<TimeRangeRefusal> time_range_refusal(const QString &start, const QString &end)
{
    QString problem;
    // Both times must be readable before they are compared, as a failed parse yields a negative
    // number that would pass for an early time. If both are bad, the start is the one named.
    for (const QString &time : {start, end}) {
        if (!readable_time(time, &problem)) {
            log::error(QStringLiteral("Invalid time format: %1").arg(problem));
            return TimeRangeRefusal{TimeRangeRefusal::Kind::UnreadableTime, time};
        }
    }
    // Compares parsed values, so "9:00" to "10:00" is accepted. Equal times are refused, as is a
    // range over midnight such as 23:00 to 01:00.
    if (parse_clock_time(end) <= parse_clock_time(start)) {
        log::warning(QStringLiteral("Invalid time range: end time %1 is not later than start time %2").arg(end, start));
        return TimeRangeRefusal{TimeRangeRefusal::Kind::EndNotLater, end};
    }
    return std::nullopt;
}

int override_priority(const Timetable &override_record, qint64 week, qint64 day_of_week, qint64 cycle_length)
{
    const auto &days = override_record.dayOfWeek;
    // The day filter comes first and overrules any week match. No list or an empty one means no
    // limit on days.
    if (days && !days->isEmpty() && !days->contains(day_of_week))
        return 0;
    const WeekSelection &weeks = override_record.weeks;
    switch (weeks.kind()) {
    case WeekSelection::Kind::List:
        return weeks.weeks().contains(week) ? 3 : 0;
    case WeekSelection::Kind::Number:
        // With start week 1 and a cycle of 2, week 3 scores 2 and week 2 scores 0.
        return weeks.matches(week, cycle_length) ? 2 : 0;
    case WeekSelection::Kind::All:
    case WeekSelection::Kind::Unrestricted:
        return 1;
    }
    return 0;
}

Entry entry_for_week(const Entry &entry, const QList<Timetable> &overrides, qint64 week, qint64 day_of_week,
                     qint64 cycle_length)
{
    const Timetable *winner = nullptr;
    int best = 0;
    for (const Timetable &item : overrides) {
        if (item.entryId != entry.id)
            continue;
        const int priority = override_priority(item, week, day_of_week, cycle_length);
        // Starting from 0 with a strict comparison skips overrides that do not apply and keeps the
        // earlier of two equals.
        if (priority > best) {
            best = priority;
            winner = &item;
        }
    }
    Entry result = entry;
    // Only the winner is consulted: if it has no title, the entry keeps its own, even when a
    // weaker override has one. Times set in the override are not applied here.
    if (winner && has_text(winner->subjectId))
        result.subjectId = winner->subjectId;
    if (winner && has_text(winner->title))
        result.title = winner->title;
    return result;
}

std::optional<QString> text_or_absent(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

bool has_text(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

} // namespace velisto
