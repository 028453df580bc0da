/*
 * Works out what a day shows and writes swaps into a schedule passed in by the caller. Reading
 * picks one timeline and lays overrides over a copy of its entries; writing adds or updates swap
 * overrides and leaves the timelines themselves alone. Projecting a day and mapping an entry both
 * build on the day's timeline and pair entries by position. Removal relies on the swap id prefix,
 * so the user's overrides stay.
 */
#include "core/schedule/class_swap_schedule.h"

#include "core/schedule/class_swap_records.h"
#include "core/schedule/schedule_edit_values.h"
#include "core/schedule/schedule_lookup.h"
#include "core/utils/id.h"
#include "core/utils/logger.h"

namespace velisto::class_swap {

using json::Json;

namespace {

// Absent and empty day lists both mean no restriction; otherwise the day must be listed.
bool serves_day(const std::optional<QList<qint64>> &days, qint64 day)
{
    return !days || days->isEmpty() || days->contains(day);
}

bool override_applies(const Timetable &item, qint64 day, qint64 week, qint64 cycle)
{
    if (!serves_day(item.dayOfWeek, day))
        return false;
    const WeekSelection &weeks = item.weeks;
    // An empty week list on an override counts as all weeks, so it is accepted before matches() is
    // asked.
    return (weeks.kind() == WeekSelection::Kind::List && weeks.weeks().isEmpty()) || weeks.matches(week, cycle);
}

QString text(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

QString json_text(const Json &value)
{
    return QString::fromUtf8(json::dump(value, -1));
}

// Keeps the timeline's order, which map_entry relies on when it compares positions. Other entry
// types are left out and take up no position.
QList<QString> lesson_ids(const QList<Entry> &entries)
{
    QList<QString> ids;
    for (const Entry &entry : entries) {
        if (entry.type == EntryType::Class || entry.type == EntryType::Activity)
            ids.append(entry.id);
    }
    return ids;
}

} // namespace

qint64 cycle_length(const ScheduleData &schedule)
{
    return schedule.meta.maxWeekCycle < 1 ? 1 : schedule.meta.maxWeekCycle;
}

WeekSelection swap_weeks(const ScheduleData &schedule, qint64 week)
{
    // With a cycle of 2, week 2 gives number(2); with a cycle of 1, or a stored 0, it gives all().
    return cycle_length(schedule) > 1 ? WeekSelection::number(week) : WeekSelection::all();
}

QList<Entry> day_timeline(const ScheduleData &schedule, qint64 day, qint64 week)
{
    const qint64 cycle = cycle_length(schedule);
    log::info(QStringLiteral("[ClassSwap] timeline requested: day=%1, week=%2, days=%3, overrides=%4")
                  .arg(day)
                  .arg(week)
                  .arg(schedule.days.size())
                  .arg(schedule.overrides.size()));

    // Points into schedule.days, so it is valid only while the schedule stays unchanged, as it
    // does here.
    const Timeline *matched = nullptr;
    for (const Timeline &timeline : schedule.days) {
        if (serves_day(timeline.dayOfWeek, day) && timeline.weeks.matches(week, cycle)) {
            matched = &timeline;
            // The first match wins, so the order of schedule.days decides when several timelines
            // serve the same day.
            break;
        }
    }
    if (!matched) {
        log::warning(QStringLiteral("[ClassSwap] no timeline matched for day=%1, week=%2, max_cycle=%3")
                         .arg(day)
                         .arg(week)
                         .arg(schedule.meta.maxWeekCycle));
        // The empty list makes project_day return false and map_entry return nothing.
        return {};
    }
    log::info(QStringLiteral("[ClassSwap] matched timeline %1: entries=%2, dayOfWeek=%3, weeks=%4")
                  .arg(matched->id)
                  .arg(matched->entries.size())
                  .arg(json_text(Json(*matched)["dayOfWeek"]), json_text(Json(matched->weeks))));

    // Overrides are written into this copy; the stored entries keep their own values.
    QList<Entry> entries = matched->entries;
    for (Entry &entry : entries) {
        // Overrides are laid on in list order and a later one overwrites the fields it fills. If
        // the first sets a subject and a title and the second just a subject, the entry shows the
        // second subject with the first title.
        for (const Timetable &item : schedule.overrides) {
            if (item.entryId != entry.id || !override_applies(item, day, week, cycle))
                continue;
            if (has_text(item.subjectId))
                entry.subjectId = item.subjectId;
            if (has_text(item.title))
                entry.title = item.title;
            if (has_text(item.startTime))
                entry.startTime = *item.startTime;
            if (has_text(item.endTime))
                entry.endTime = *item.endTime;
        }
    }
    return entries;
}

std::optional<EffectiveValues> effective_values(const ScheduleData &schedule, const QString &entry_id, qint64 day,
                                                qint64 week)
{
    const Entry *stored = find_entry(schedule, entry_id);
    if (!stored)
        return std::nullopt;

    // Starts from the stored entry, so a field that no override fills keeps its stored value.
    EffectiveValues values{text(stored->subjectId), text(stored->title), stored->startTime, stored->endTime};
    // Priorities of 0 or less never pass the test below, so such overrides are ignored.
    int best = 0;
    for (const Timetable &item : schedule.overrides) {
        if (item.entryId != entry_id)
            continue;
        const int priority = override_priority(item, week, day, schedule.meta.maxWeekCycle);
        // Needs a strictly higher priority, so among equals the earlier override stays in force.
        // With priorities 2, 1, 3 the first and third are laid on and the second is skipped;
        // fields the third leaves empty keep what the first set.
        if (priority <= best)
            continue;
        best = priority;
        if (has_text(item.subjectId))
            values.subject_id = *item.subjectId;
        if (has_text(item.title))
            values.title = *item.title;
        if (has_text(item.startTime))
            values.start_time = *item.startTime;
        if (has_text(item.endTime))
            values.end_time = *item.endTime;
    }
    return values;
}

// Reusing a matching override keeps repeated swaps of one lesson from piling up. Subject and title
// are written on each call, even when empty, while a time that is not given leaves the one already
// pinned.
void set_swap_override(ScheduleData &schedule, const QString &entry_id, qint64 day, const WeekSelection &weeks,
                       const QString &subject_id, const QString &title, const std::optional<QString> &start_time,
                       const std::optional<QString> &end_time)
{
    const QList<qint64> days{day};
    Timetable *target = nullptr;
    for (Timetable &item : schedule.overrides) {
        // An override with unrestricted weeks also counts as a match for "all", so it is updated
        // instead of being doubled.
        const bool same_weeks = item.weeks == weeks
            || (item.weeks.kind() == WeekSelection::Kind::Unrestricted && weeks.kind() == WeekSelection::Kind::All);
        // The day list must be exactly this one day: an override for days 1 and 2 is not reused
        // for day 1, since changing it would alter day 2 as well.
        if (is_swap_override(item) && item.entryId == entry_id && item.dayOfWeek == days && same_weeks) {
            target = &item;
            break;
        }
    }
    if (!target) {
        Timetable created;
        created.id = generate_id(SWAP_PREFIX);
        created.entryId = entry_id;
        created.dayOfWeek = days;
        created.weeks = weeks;
        schedule.overrides.append(created);
        // Taken after the append, which may move the list's elements, and refers to the stored
        // element, not to the local copy.
        target = &schedule.overrides.last();
    }
    target->subjectId = text_or_absent(subject_id);
    target->title = text_or_absent(title);
    if (start_time)
        target->startTime = text_or_absent(*start_time);
    if (end_time)
        target->endTime = text_or_absent(*end_time);
}

bool project_day(ScheduleData &schedule, qint64 source_day, qint64 source_week, qint64 target_day, qint64 target_week)
{
    const WeekSelection weeks = swap_weeks(schedule, target_week);
    // Both days are read before anything is written, so the overrides added below cannot change
    // the values still to be copied, even when source and target overlap.
    const QList<Entry> source = day_timeline(schedule, source_day, source_week);
    const QList<Entry> target = day_timeline(schedule, target_day, target_week);
    if (source.isEmpty() || target.isEmpty()) {
        log::warning(QStringLiteral("[ClassSwap] apply day schedule failed: source=%1, target=%2")
                         .arg(source.size())
                         .arg(target.size()));
        return false;
    }
    // Pairs entries up to the shorter day. With 6 source and 4 target entries the last 2 source
    // entries are dropped; with 3 and 5 the last 2 target entries keep what they showed.
    const qsizetype count = std::min(source.size(), target.size());
    for (qsizetype i = 0; i < count; ++i) {
        // An override finds its entry by id, so an entry without one cannot be pinned. The
        // position is still used up, which keeps later pairs aligned.
        if (target[i].id.isEmpty())
            continue;
        const Entry &from = source[i];
        set_swap_override(schedule, target[i].id, target_day, weeks, text(from.subjectId), text(from.title),
                          from.startTime, from.endTime);
    }
    return true;
}

std::optional<QString> map_entry(const ScheduleData &schedule, const QString &entry_id, qint64 source_day,
                                 qint64 source_week, qint64 target_day, qint64 target_week)
{
    const QList<QString> source = lesson_ids(day_timeline(schedule, source_day, source_week));
    const QList<QString> target = lesson_ids(day_timeline(schedule, target_day, target_week));
    const qsizetype position = source.indexOf(entry_id);
    // Position is -1 when the entry is not a lesson of the source day. With source lessons a, b, c
    // and target lessons x, y, b maps to y and c to nothing.
    if (position < 0 || position >= target.size())
        return std::nullopt;
    return target[position];
}

qsizetype remove_swap_overrides(ScheduleData &schedule)
{
    return schedule.overrides.removeIf(is_swap_override);
}

qsizetype remove_swap_overrides_for(ScheduleData &schedule, qint64 day, qint64 week)
{
    const qint64 cycle = cycle_length(schedule);
    // Uses the same test as day_timeline, so the swaps removed are those that day shows, including
    // ones with no day or week restriction.
    return schedule.overrides.removeIf(
        [&](const Timetable &item) { return is_swap_override(item) && override_applies(item, day, week, cycle); });
}

} // namespace velisto::class_swap
