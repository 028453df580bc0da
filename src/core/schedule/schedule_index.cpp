/*
 * Turns a schedule into lookup tables in one pass, so that later queries are hash or array reads.
 * The constructor does all the parsing, and the query methods only return positions into the
 * schedule's own lists. Those positions, and the span lists that run parallel to them, fit only
 * the schedule held in the index, so a changed schedule needs a new index.
 */
#include "core/schedule/schedule_index.h"

namespace velisto {

namespace {

// Reads one or two ASCII digits; -1 otherwise.
int small_number(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > 2)
        return -1;
    int value = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// timelines_for_weekday returns a reference, so its empty answer needs an object that outlives the
// call.
const QList<qsizetype> NO_POSITIONS;

} // namespace

// "8:05" gives 485 minutes, or 29100000 ms. "08:05:00" gives -1, because everything after the
// first colon must be one or two digits.
int parse_clock_time(QStringView text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return -1;
    const int hours = small_number(text.left(colon));
    const int minutes = small_number(text.mid(colon + 1));
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59)
        return -1;
    return (hours * 60 + minutes) * 60 * 1000;
}

ScheduleIndex::ScheduleIndex(ScheduleData schedule)
    : m_schedule(std::move(schedule))
{
    m_cycle_length = m_schedule.meta.maxWeekCycle < 1 ? 1 : m_schedule.meta.maxWeekCycle;
    m_start_date = QDate::fromString(m_schedule.meta.startDate, QStringLiteral("yyyy-M-d"));

    const QList<Timeline> &days = m_schedule.days;
    m_entry_spans.reserve(days.size());
    for (qsizetype i = 0; i < days.size(); ++i) {
        const Timeline &timeline = days[i];
        // The first timeline with a date wins; later ones with the same date are not indexed by
        // date.
        if (timeline.date && !m_first_dated.contains(*timeline.date))
            m_first_dated.insert(*timeline.date, i);
        if (timeline.dayOfWeek) {
            // Looping over 1 to 7 instead of the stored list drops values outside that range and
            // adds a timeline once per weekday even if the day is listed twice. Slot 0 of the
            // array stays empty.
            for (qint64 day = 1; day <= 7; ++day) {
                if (timeline.dayOfWeek->contains(day))
                    m_by_weekday[day].append(i);
            }
        }
        QList<TimeSpan> spans;
        spans.reserve(timeline.entries.size());
        for (const Entry &entry : timeline.entries)
            spans.append({parse_clock_time(entry.startTime), parse_clock_time(entry.endTime)});
        // Appended for every timeline, even one without entries, so the outer index stays equal to
        // the position in `days`.
        m_entry_spans.append(std::move(spans));
    }

    const QList<Timetable> &overrides = m_schedule.overrides;
    m_override_spans.reserve(overrides.size());
    for (qsizetype i = 0; i < overrides.size(); ++i) {
        const Timetable &item = overrides[i];
        m_overrides_by_entry[item.entryId].append(i);
        m_override_spans.append({item.startTime ? parse_clock_time(*item.startTime) : -1,
                                 item.endTime ? parse_clock_time(*item.endTime) : -1});
    }
}

qsizetype ScheduleIndex::dated_timeline(const QString &date_key) const
{
    return m_first_dated.value(date_key, -1);
}

const QList<qsizetype> &ScheduleIndex::timelines_for_weekday(qint64 day_of_week) const
{
    if (day_of_week < 1 || day_of_week > 7)
        return NO_POSITIONS;
    return m_by_weekday[static_cast<size_t>(day_of_week)];
}

// The pointer leads into the index's own table and is valid only while the index lives unchanged;
// null means the entry has no overrides.
const QList<qsizetype> *ScheduleIndex::overrides_for(const QString &entry_id) const
{
    const auto found = m_overrides_by_entry.constFind(entry_id);
    return found == m_overrides_by_entry.constEnd() ? nullptr : &*found;
}

} // namespace velisto
