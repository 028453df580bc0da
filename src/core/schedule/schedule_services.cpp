/*
 * Resolves which timeline applies on a date and answers what is running, what comes next and how
 * long is left. resolve_day() combines the calendar, the configured exceptions and the overrides
 * into a ResolvedDay, a copy that the other methods read. In it, entries and spans run in
 * parallel: position i means the same entry in both. Questions are answered on positions and
 * milliseconds since midnight, with -1 for no entry, and the public get_ methods translate from a
 * QDateTime and back to entries.
 */
#include "core/schedule/schedule_services.h"

#include <algorithm>
#include <cmath>

namespace velisto {

using json::Json;

namespace {

// A fraction, a numeric string or a boolean gives nothing instead of being converted, so 3 is
// accepted while 3.0 and "3" are not.
std::optional<qint64> strict_integer(const Json &value)
{
    if (value.is_number_integer())
        return value.get<qint64>();
    return std::nullopt;
}

// A missing list and an empty one both mean no restriction on the weekday.
bool day_list_allows(const std::optional<QList<qint64>> &days, qint64 day_of_week)
{
    return !days || days->isEmpty() || days->contains(day_of_week);
}

bool is_non_empty(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

bool is_upcoming_kind(EntryType type)
{
    return type == EntryType::Class || type == EntryType::Activity;
}

QList<Entry> entries_at(const ResolvedDay &day, const QList<qsizetype> &positions)
{
    QList<Entry> result;
    result.reserve(positions.size());
    for (const qsizetype position : positions)
        result.append(day.timeline.entries[position]);
    return result;
}

} // namespace

QString date_key_of(const QDate &date)
{
    // Hand-formatted: this runs every second and QDate::toString parses its format each time.
    const auto two = [](int value) { return QString::number(value).rightJustified(2, QLatin1Char('0')); };
    // Zero-padding matters because the key is compared as text with the configured dates and the
    // dated timelines: 7 March 2025 has to become "2025-03-07".
    return QString::number(date.year()).rightJustified(4, QLatin1Char('0')) + QLatin1Char('-') + two(date.month())
        + QLatin1Char('-') + two(date.day());
}

int time_of_day_ms(const QDateTime &moment)
{
    return moment.time().msecsSinceStartOfDay();
}

ResolutionContext ResolutionContext::from_config(const Json &reschedule_day, const Json &class_swap)
{
    ResolutionContext context;
    if (reschedule_day.is_object()) {
        for (auto it = reschedule_day.begin(); it != reschedule_day.end(); ++it) {
            const auto day = strict_integer(it.value());
            // An entry with an unusable weekday, such as 0 or 8, is skipped by itself and the
            // remaining dates still count.
            if (day && *day >= 1 && *day <= 7)
                context.reschedule_days.insert(QString::fromStdString(it.key()), *day);
        }
    }
    if (class_swap.is_object()) {
        const auto date = class_swap.find("date");
        // A swap without a text date is ignored as a whole. Its numbers are not range-checked
        // here, since the cycle length that bounds the week is known only in resolve_day().
        if (date != class_swap.end() && date->is_string()) {
            ClassSwapDay swap;
            swap.date = json::qstr(*date);
            if (const auto day = class_swap.find("day_of_week"); day != class_swap.end())
                swap.day_of_week = strict_integer(*day);
            if (const auto week = class_swap.find("week_of_cycle"); week != class_swap.end())
                swap.week_of_cycle = strict_integer(*week);
            context.class_swap = swap;
        }
    }
    return context;
}

ScheduleServices::ScheduleServices(ContextSource context_source)
    : m_context_source(std::move(context_source))
{
}

ScheduleServices::ScheduleServices(ResolutionContext fixed_context)
    : m_context_source([context = std::move(fixed_context)] { return context; })
{
}

void ScheduleServices::set_context_source(ContextSource context_source)
{
    m_context_source = std::move(context_source);
}

ResolutionContext ScheduleServices::context() const
{
    // The source is asked anew on each call and nothing is cached, so changed settings show at the
    // next resolution.
    return m_context_source ? m_context_source() : ResolutionContext();
}

std::optional<ResolvedDay> ScheduleServices::get_day_entries(const ScheduleIndex &index, const QDateTime &now) const
{
    return resolve_day(index, now.date(), context());
}

std::optional<ResolvedDay> ScheduleServices::get_day_entries(const ScheduleData &schedule, const QDateTime &now) const
{
    // Builds an index for this one call; repeated queries on the same schedule are cheaper through
    // the overload that takes an index.
    return get_day_entries(ScheduleIndex(schedule), now);
}

std::optional<ResolvedDay> ScheduleServices::resolve_day(const ScheduleIndex &index, const QDate &date,
                                                         const ResolutionContext &context)
{
    const ScheduleData &schedule = index.schedule();
    const QString date_key = date_key_of(date);

    const qint64 cycle = index.cycle_length();
    qint64 cycle_week = get_cycle_week(get_week_number(index.start_date(), date), cycle);
    // A rescheduled date takes another weekday's timetable but keeps its own cycle week: a
    // Saturday mapped to 1 runs Monday's timeline of that week.
    qint64 day_of_week = context.reschedule_days.value(date_key, date.dayOfWeek());

    // The class swap comes after the reschedule, so it wins over it.
    if (context.class_swap && context.class_swap->date == date_key) {
        const auto &swap = *context.class_swap;
        // Each value is checked alone. In a two-week cycle, a swap asking for day 2 and week 3
        // changes the weekday and leaves the calculated week in place.
        if (swap.day_of_week && *swap.day_of_week >= 1 && *swap.day_of_week <= 7)
            day_of_week = *swap.day_of_week;
        if (swap.week_of_cycle && *swap.week_of_cycle >= 1 && *swap.week_of_cycle <= cycle)
            cycle_week = *swap.week_of_cycle;
    }

    // A timeline for this exact date beats the weekday ones; among those, the first whose weeks
    // match is taken. The weekday and cycle week still matter for a dated timeline, because the
    // overrides below are filtered by them.
    qsizetype chosen = index.dated_timeline(date_key);
    if (chosen < 0) {
        for (const qsizetype position : index.timelines_for_weekday(day_of_week)) {
            if (schedule.days[position].weeks.matches(cycle_week, cycle)) {
                chosen = position;
                break;
            }
        }
    }
    if (chosen < 0)
        return std::nullopt;

    ResolvedDay day;
    // Overrides are written into this copy, so the indexed schedule stays as it was for other
    // dates.
    day.timeline = schedule.days[chosen];
    day.spans = index.entry_spans(chosen);
    day.day_of_week = day_of_week;
    day.week_of_cycle = cycle_week;

    const QList<Entry> &stored_entries = schedule.days[chosen].entries;
    for (qsizetype i = 0; i < stored_entries.size(); ++i) {
        const QList<qsizetype> *overrides = index.overrides_for(stored_entries[i].id);
        if (!overrides)
            continue;
        // Overrides apply in the index's order, so when two give the same field the later one
        // wins, while fields given by just one of them are both kept.
        for (const qsizetype position : *overrides) {
            const Timetable &item = schedule.overrides[position];
            if (!day_list_allows(item.dayOfWeek, day_of_week))
                continue;
            // An override with blank weeks applies in every cycle week.
            if (!item.weeks.is_blank_for_override() && !item.weeks.matches(cycle_week, cycle))
                continue;
            // Only given, non-empty values replace; an override cannot clear a field.
            Entry &entry = day.timeline.entries[i];
            TimeSpan &span = day.spans[i];
            if (is_non_empty(item.subjectId))
                entry.subjectId = item.subjectId;
            if (is_non_empty(item.title))
                entry.title = item.title;
            // The text and the span have to change together: the entry's text is what gets shown,
            // while current and next are worked out from the span. An override with just an end
            // time leaves the start alone.
            if (is_non_empty(item.startTime)) {
                entry.startTime = *item.startTime;
                span.start = index.override_span(position).start;
            }
            if (is_non_empty(item.endTime)) {
                entry.endTime = *item.endTime;
                span.end = index.override_span(position).end;
            }
        }
    }
    return day;
}

qsizetype ScheduleServices::current_position(const ResolvedDay &day, int time_of_day)
{
    for (qsizetype i = 0; i < day.spans.size(); ++i) {
        const TimeSpan &span = day.spans[i];
        // The end is exclusive, so at 08:45:00.000 an entry for 08:00 to 08:45 is over and one
        // starting at 08:45 is current. Where entries overlap, the first in timeline order wins.
        if (span.readable() && span.start <= time_of_day && time_of_day < span.end)
            return i;
    }
    return -1;
}

// Breaks and other kinds are left out, as are entries whose times cannot be read. The stable sort
// keeps timeline order among equal starts.
QList<qsizetype> ScheduleServices::all_positions(const ResolvedDay &day)
{
    QList<qsizetype> positions;
    for (qsizetype i = 0; i < day.spans.size(); ++i) {
        if (day.spans[i].readable() && is_upcoming_kind(day.timeline.entries[i].type))
            positions.append(i);
    }
    std::stable_sort(positions.begin(), positions.end(),
                     [&](qsizetype a, qsizetype b) { return day.spans[a].start < day.spans[b].start; });
    return positions;
}

QList<qsizetype> ScheduleServices::next_positions(const ResolvedDay &day, int time_of_day)
{
    QList<qsizetype> positions = all_positions(day);
    // An entry starting at this very moment is already current and no longer next. Removal keeps
    // the order, so the first position left is the nearest start, which status_at() and
    // remaining_at() expect as first_next.
    positions.removeIf([&](qsizetype i) { return day.spans[i].start <= time_of_day; });
    return positions;
}

std::optional<Entry> ScheduleServices::get_current_entry(const ResolvedDay &day, const QDateTime &now)
{
    const qsizetype position = current_position(day, time_of_day_ms(now));
    if (position < 0)
        return std::nullopt;
    return day.timeline.entries[position];
}

QList<Entry> ScheduleServices::get_all_entries(const ResolvedDay &day)
{
    return entries_at(day, all_positions(day));
}

QList<Entry> ScheduleServices::get_next_entries(const ResolvedDay &day, const QDateTime &now)
{
    return entries_at(day, next_positions(day, time_of_day_ms(now)));
}

std::chrono::milliseconds ScheduleServices::remaining_at(const ResolvedDay &day, qsizetype current,
                                                         qsizetype first_next, int time_of_day)
{
    // Counts to the end of the current entry, or in a gap to the next start: at 08:40 with an end
    // at 08:45 the result is 300000 ms. With neither, it is zero.
    int target = -1;
    if (current >= 0)
        target = day.spans[current].end;
    else if (first_next >= 0)
        target = day.spans[first_next].start;
    return std::chrono::milliseconds(target < 0 ? 0 : std::max(0, target - time_of_day));
}

EntryType ScheduleServices::status_at(const ResolvedDay &day, qsizetype current, qsizetype first_next,
                                      int time_of_day, qint64 prep_min)
{
    // Preparation wins over the running entry's own type, so the last minutes of a break or class
    // report it too. For a start at 09:00 (32400000) and two minutes it begins at 32280000, that
    // is 08:58:00, the same second in which the bell rings.
    const qint64 whole_seconds = (time_of_day / 1000) * 1000;
    if (first_next >= 0 && day.spans[first_next].start - prep_min * 60 * 1000 <= whole_seconds)
        return EntryType::Preparation;
    if (current >= 0)
        return day.timeline.entries[current].type;
    return EntryType::Free;
}

std::chrono::milliseconds ScheduleServices::get_remaining_time(const ResolvedDay &day, const QDateTime &now)
{
    const int moment = time_of_day_ms(now);
    const QList<qsizetype> next = next_positions(day, moment);
    return remaining_at(day, current_position(day, moment), next.isEmpty() ? -1 : next.first(), moment);
}

EntryType ScheduleServices::get_current_status(const ResolvedDay &day, const QDateTime &now, qint64 prep_min)
{
    const int moment = time_of_day_ms(now);
    const QList<qsizetype> next = next_positions(day, moment);
    return status_at(day, current_position(day, moment), next.isEmpty() ? -1 : next.first(), moment, prep_min);
}

// Empty when no entry is running, when the entry names no subject, or when the id is not in the
// list.
std::optional<Subject> ScheduleServices::get_current_subject(const ResolvedDay &day, const QList<Subject> &subjects,
                                                             const QDateTime &now)
{
    const qsizetype current = current_position(day, time_of_day_ms(now));
    if (current < 0)
        return std::nullopt;
    const std::optional<QString> &subject_id = day.timeline.entries[current].subjectId;
    if (!subject_id)
        return std::nullopt;
    return get_subject(*subject_id, subjects);
}

std::optional<Subject> ScheduleServices::get_subject(const QString &subject_id, const QList<Subject> &subjects)
{
    if (subject_id.isEmpty())
        return std::nullopt;
    for (const Subject &subject : subjects) {
        if (subject.id == subject_id)
            return subject;
    }
    return std::nullopt;
}

qint64 ScheduleServices::get_week_number(const QString &start_date, const QDate &current_date)
{
    // Text that does not parse gives an invalid date, which the overload below counts as week 1.
    return get_week_number(QDate::fromString(start_date, QStringLiteral("yyyy-M-d")), current_date);
}

qint64 ScheduleServices::get_week_number(const QDate &start_date, const QDate &current_date)
{
    if (!start_date.isValid() || !current_date.isValid())
        return 1;
    // Days 0 to 6 are week 1 and day 7 opens week 2. Before the start there is no week 0: days -1
    // to -7 are week -1 and day -8 falls in week -2.
    const qint64 days = start_date.daysTo(current_date);
    if (days >= 0)
        return days / 7 + 1;
    return -((-days + 6) / 7);
}

qint64 ScheduleServices::get_cycle_week(qint64 week_number, qint64 cycle)
{
    // A length of at least 1 keeps the remainder below from dividing by zero.
    const qint64 length = cycle < 1 ? 1 : cycle;
    // The C++ remainder takes the sign of the dividend, so the length is added to bring negative
    // weeks into range. In a two-week cycle week 3 gives 1, and week -1 gives 2, so the cycle runs
    // on unbroken across the missing week 0.
    const auto floored_mod = [length](qint64 value) { return ((value % length) + length) % length; };
    if (week_number >= 1)
        return floored_mod(week_number - 1) + 1;
    return floored_mod(week_number) + 1;
}

} // namespace velisto
