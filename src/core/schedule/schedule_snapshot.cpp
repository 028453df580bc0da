/*
 * Works out the schedule's state at one moment and converts it into the values the live view
 * reads. compute_snapshot() resolves the day first, then finds the current and later positions in
 * it and derives remaining time, status and progress from those; without a day it stops at the
 * week fields. The snapshot then goes through one of two parallel sets of converters, one building
 * JSON and the other QVariant values. Both write the same top-level keys, so a key added or
 * renamed in one has to change in the other too.
 */
#include "core/schedule/schedule_snapshot.h"

#include <cmath>

namespace velisto {

using json::Json;

// A position is an index shared by the timeline's entries and the day's spans, and a negative one
// stands for none. The time-dependent fields are derived from a single now_ms, so they agree with
// each other.
ScheduleSnapshot compute_snapshot(const ScheduleServices &services, const ScheduleIndex &index,
                                  const QDateTime &moment, qint64 prep_min)
{
    ScheduleSnapshot snapshot;
    const QDate date = moment.date();
    snapshot.day_of_week = date.dayOfWeek();
    // The week fields are filled before the day is resolved, so they are set even for a date that
    // has no day.
    snapshot.week = ScheduleServices::get_week_number(index.start_date(), date);
    snapshot.week_of_cycle = ScheduleServices::get_cycle_week(snapshot.week, index.cycle_length());

    snapshot.day = ScheduleServices::resolve_day(index, date, services.context());
    // Without a day the other fields keep their defaults: status Free, progress 1.0, no time
    // remaining and empty lists.
    if (!snapshot.day)
        return snapshot;
    const ResolvedDay &day = *snapshot.day;
    const QList<Entry> &entries = day.timeline.entries;
    // Milliseconds since midnight, the unit the spans are compared in; 08:15 gives 29700000.
    const int now_ms = moment.time().msecsSinceStartOfDay();

    const qsizetype current = ScheduleServices::current_position(day, now_ms);
    const QList<qsizetype> all = ScheduleServices::all_positions(day);
    snapshot.all_entries.reserve(all.size());
    for (const qsizetype position : all) {
        snapshot.all_entries.append(entries[position]);
        // The comparison is strict, so an entry starting at exactly this millisecond is not listed
        // as next.
        if (day.spans[position].start > now_ms)
            snapshot.next_entries.append(entries[position]);
    }
    // Same order and same test as the loop above, so this is the position of the first element of
    // next_entries, or -1 when that list is empty. The calls below take a position, which the
    // copied entries no longer carry.
    const qsizetype first_next = [&]() -> qsizetype {
        for (const qsizetype position : all) {
            if (day.spans[position].start > now_ms)
                return position;
        }
        return -1;
    }();

    if (current >= 0) {
        snapshot.current_entry = entries[current];
        snapshot.current_title = entries[current].title;
        // An entry may carry no subject id; current_subject then stays empty.
        if (entries[current].subjectId)
            snapshot.current_subject = ScheduleServices::get_subject(*entries[current].subjectId,
                                                                     index.schedule().subjects);
    }
    snapshot.remaining_time = ScheduleServices::remaining_at(day, current, first_next, now_ms);
    snapshot.current_status = ScheduleServices::status_at(day, current, first_next, now_ms, prep_min);

    // The span is read only for a non-negative position; nullopt makes progress_of() return 1.0.
    snapshot.progress = progress_of(current >= 0 ? std::optional<TimeSpan>(day.spans[current]) : std::nullopt, now_ms);
    return snapshot;
}

// For a span from 08:00 to 08:45 at 08:15, 900000 / 2700000 is 0.333..., which is returned as
// 0.33.
double progress_of(const std::optional<TimeSpan> &current, int time_of_day)
{
    // The end is tested before the start. A span whose end is not after its start therefore gives
    // 1.0 or 0.0 and never reaches the division, whose divisor is always positive.
    if (!current || !current->readable() || time_of_day >= current->end)
        return 1.0;
    if (time_of_day <= current->start)
        return 0.0;
    const double fraction = double(time_of_day - current->start) / double(current->end - current->start);
    // Rounding can reach a bound early: a fraction of 0.996 becomes 1.0 shortly before the end.
    return std::round(fraction * 100.0) / 100.0;
}

Json entry_json(const std::optional<Entry> &entry)
{
    return entry ? Json(*entry) : Json::object();
}

Json subject_json(const std::optional<Subject> &subject)
{
    return subject ? Json(*subject) : Json::object();
}

Json entries_json(const QList<Entry> &entries)
{
    Json list = Json::array();
    for (const Entry &entry : entries)
        list.push_back(entry);
    return list;
}

Json subjects_json(const QList<Subject> &subjects)
{
    Json list = Json::array();
    for (const Subject &subject : subjects)
        list.push_back(subject);
    return list;
}

Json remaining_time_json(std::chrono::milliseconds remaining)
{
    // Negative durations count as zero and part seconds are cut off: 125999 ms is 125 s, so minute
    // 2 and second 5. Minutes are not folded into hours, so 3900000 ms gives minute 65.
    const qint64 seconds = remaining.count() < 0 ? 0 : remaining.count() / 1000;
    Json result = Json::object();
    result["minute"] = seconds / 60;
    result["second"] = seconds % 60;
    return result;
}

Json snapshot_to_json(const ScheduleSnapshot &snapshot)
{
    Json result = Json::object();
    result["currentDayOfWeek"] = snapshot.day_of_week;
    result["currentWeek"] = snapshot.week;
    result["currentWeekOfCycle"] = snapshot.week_of_cycle;
    // Taken from the resolved timeline rather than from all_entries, which neither converter
    // writes out.
    result["currentDayEntries"] = snapshot.day ? entries_json(snapshot.day->timeline.entries) : Json::array();
    result["currentEntry"] = entry_json(snapshot.current_entry);
    result["nextEntries"] = entries_json(snapshot.next_entries);
    result["remainingTime"] = remaining_time_json(snapshot.remaining_time);
    result["progress"] = snapshot.progress;
    result["currentStatus"] = json::std_str(entry_type_name(snapshot.current_status));
    result["currentSubject"] = subject_json(snapshot.current_subject);
    result["currentTitle"] = json::std_str(snapshot.current_title.value_or(QString()));
    return result;
}

namespace {

// A QVariant holding nullptr reaches QML as null, whereas a default-constructed QVariant would
// arrive as undefined.
QVariant text_variant(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant::fromValue(nullptr);
}

} // namespace

// The keys are spelled out here, while entry_json() relies on the record's own JSON conversion, so
// a new field of Entry needs its own line in this map.
QVariantMap entry_variant(const std::optional<Entry> &entry)
{
    if (!entry)
        return {};
    return {
        {QStringLiteral("id"), entry->id},
        {QStringLiteral("type"), entry_type_name(entry->type)},
        {QStringLiteral("startTime"), entry->startTime},
        {QStringLiteral("endTime"), entry->endTime},
        {QStringLiteral("subjectId"), text_variant(entry->subjectId)},
        {QStringLiteral("title"), text_variant(entry->title)},
    };
}

QVariantMap subject_variant(const std::optional<Subject> &subject)
{
    if (!subject)
        return {};
    return {
        {QStringLiteral("id"), subject->id},
        {QStringLiteral("name"), subject->name},
        {QStringLiteral("simplifiedName"), text_variant(subject->simplifiedName)},
        {QStringLiteral("teacher"), text_variant(subject->teacher)},
        {QStringLiteral("icon"), text_variant(subject->icon)},
        {QStringLiteral("color"), text_variant(subject->color)},
        {QStringLiteral("location"), text_variant(subject->location)},
        {QStringLiteral("isLocalClassroom"), subject->isLocalClassroom},
    };
}

QVariantMap meta_variant(const MetaInfo &meta)
{
    return {
        {QStringLiteral("id"), meta.id},
        {QStringLiteral("version"), meta.version},
        {QStringLiteral("maxWeekCycle"), meta.maxWeekCycle},
        {QStringLiteral("startDate"), meta.startDate},
    };
}

QVariantList entries_variant(const QList<Entry> &entries)
{
    QVariantList list;
    list.reserve(entries.size());
    // Each entry is wrapped in an optional that holds a value, so the empty-map branch of
    // entry_variant() is not taken for list elements.
    for (const Entry &entry : entries)
        list.append(entry_variant(entry));
    return list;
}

QVariantList subjects_variant(const QList<Subject> &subjects)
{
    QVariantList list;
    list.reserve(subjects.size());
    for (const Subject &subject : subjects)
        list.append(subject_variant(subject));
    return list;
}

QVariantMap remaining_time_variant(std::chrono::milliseconds remaining)
{
    // Clamps and truncates exactly as remaining_time_json() does; the two have to stay in step.
    const qint64 seconds = remaining.count() < 0 ? 0 : remaining.count() / 1000;
    return {{QStringLiteral("minute"), seconds / 60}, {QStringLiteral("second"), seconds % 60}};
}

QVariantMap snapshot_to_variant(const ScheduleSnapshot &snapshot)
{
    return {
        {QStringLiteral("currentDayOfWeek"), snapshot.day_of_week},
        {QStringLiteral("currentWeek"), snapshot.week},
        {QStringLiteral("currentWeekOfCycle"), snapshot.week_of_cycle},
        {QStringLiteral("currentDayEntries"),
         snapshot.day ? entries_variant(snapshot.day->timeline.entries) : QVariantList()},
        {QStringLiteral("currentEntry"), entry_variant(snapshot.current_entry)},
        {QStringLiteral("nextEntries"), entries_variant(snapshot.next_entries)},
        {QStringLiteral("remainingTime"), remaining_time_variant(snapshot.remaining_time)},
        {QStringLiteral("progress"), snapshot.progress},
        {QStringLiteral("currentStatus"), entry_type_name(snapshot.current_status)},
        {QStringLiteral("currentSubject"), subject_variant(snapshot.current_subject)},
        {QStringLiteral("currentTitle"), snapshot.current_title.value_or(QString())},
    };
}

} // namespace velisto
