/*
 * Turns a schedule into a CSES document of subjects and per-day class lists. convert() indexes the
 * subjects by id and the overrides by day and week parity, then reduces each timeline to its class
 * entries with readable times. For each exported day it writes one schedule, or an odd and an even
 * one when overrides differ by week, asking the index for a replacement subject per class. The
 * indexes hold pointers into the input, which must stay unchanged during the call. Unusable days
 * and entries are logged and skipped.
 */
#include "core/convertor/cses_exporter.h"

#include "core/convertor/schedule_converter.h"
#include "core/convertor/schedule_times.h"
#include "core/schedule/schedule_index.h"
#include "core/utils/logger.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>

namespace velisto {

using json::Json;

namespace {

// These strings are both the bucket keys of OverrideIndex and the `weeks` values written to the
// document.
const QString ALL = QStringLiteral("all");
const QString ODD = QStringLiteral("odd");
const QString EVEN = QStringLiteral("even");

QString parity(qint64 week)
{
    // Comparing with 0 rather than 1 also suits negative numbers, as -3 % 2 is -1 in C++.
    return week % 2 != 0 ? ODD : EVEN;
}

// The week bucket of an override. Selections that mean "every week" for an override (absent,
// "all", an empty list, 0) go to "all".
QString override_week_key(const WeekSelection &weeks)
{
    // Blank selections must be caught first: std::all_of is true for an empty list, which would
    // otherwise land in the odd bucket, and the number 0 would count as even.
    if (weeks.kind() == WeekSelection::Kind::All || weeks.is_blank_for_override())
        return ALL;
    if (weeks.kind() == WeekSelection::Kind::Number)
        return parity(weeks.week());
    // A list is reduced to its parity: [1, 3] gives odd, [2, 4] gives even, and the mixed [1, 2]
    // gives all.
    const auto &list = weeks.weeks();
    if (std::all_of(list.begin(), list.end(), [](qint64 week) { return week % 2 != 0; }))
        return ODD;
    if (std::all_of(list.begin(), list.end(), [](qint64 week) { return week % 2 == 0; }))
        return EVEN;
    return ALL;
}

// Unlike an override, a timeline with a list of weeks is written as "all", even for [1, 3]; only a
// single number selects a parity.
QString timeline_week_text(const WeekSelection &weeks)
{
    return weeks.kind() == WeekSelection::Kind::Number ? parity(weeks.week()) : ALL;
}

// A class entry with its subject name and times already resolved, worked out once per timeline and
// reused for its days and weeks. The id remains for looking up overrides.
struct BaseClass
{
    QString entry_id;
    QString subject;
    QString start;
    QString end;
};

// Groups overrides by (day, week) for lookup. It stores a reference to the subject map and
// pointers to the records, so both must outlive it.
class OverrideIndex
{
public:
    OverrideIndex(const QList<Timetable> &overrides, const QHash<QString, const Subject *> &subjects)
        : m_subjects(subjects)
    {
        for (const Timetable &record : overrides) {
            const QString week = override_week_key(record.weeks);
            // Absent or empty days become day 0, the bucket that searched_days() adds after the
            // actual day. Records are appended in input order, so the earlier one wins within a
            // bucket.
            const QList<qint64> days = record.dayOfWeek && !record.dayOfWeek->isEmpty() ? *record.dayOfWeek
                                                                                       : QList<qint64>{0};
            for (qint64 day : days)
                m_buckets[{day, week}].append(&record);
        }
    }

    // Looks at whole buckets, not at entry ids, so a parity override counts even if it concerns an
    // entry of another timeline.
    [[nodiscard]] bool splits_weeks(qint64 day) const
    {
        for (qint64 bucket_day : searched_days(day)) {
            if (m_buckets.contains({bucket_day, ODD}) || m_buckets.contains({bucket_day, EVEN}))
                return true;
        }
        return false;
    }

    // The subject an override puts in place of the entry on (day, week), if any: the day's own
    // week bucket first, then its every-week bucket; overrides without days of the week come last.
    [[nodiscard]] const Subject *replacement(const QString &entry_id, qint64 day, const QString &week) const
    {
        // For day 3 in odd weeks the order is (3, odd), (3, all), (0, odd), (0, all), and the
        // first usable subject ends the search.
        for (qint64 bucket_day : searched_days(day)) {
            for (const QString &bucket_week : {week, ALL}) {
                if (const Subject *subject = first_in({bucket_day, bucket_week}, entry_id))
                    return subject;
                // When `week` is already "all" the pair holds it twice; leaving here avoids
                // searching the same bucket again.
                if (bucket_week == ALL)
                    break;
            }
        }
        return nullptr;
    }

private:
    using Key = std::pair<qint64, QString>;

    [[nodiscard]] static QList<qint64> searched_days(qint64 day)
    {
        return day == 0 ? QList<qint64>{0} : QList<qint64>{day, 0};
    }

    [[nodiscard]] const Subject *first_in(const Key &key, const QString &entry_id) const
    {
        const auto bucket = m_buckets.find(key);
        if (bucket == m_buckets.end())
            return nullptr;
        for (const Timetable *record : *bucket) {
            // Records without a subject, or whose subject id is unknown, are passed over, so a
            // later record in the bucket can still supply the replacement.
            if (record->entryId != entry_id || !record->subjectId || record->subjectId->isEmpty())
                continue;
            if (const Subject *subject = m_subjects.value(*record->subjectId))
                return subject;
        }
        return nullptr;
    }

    const QHash<QString, const Subject *> &m_subjects;
    QMap<Key, QList<const Timetable *>> m_buckets;
};

// A time as CSES writes it ("HH:MM:SS", two digits each), or nothing for a time that does not
// read as a time of day. An empty time fails the conversion.
std::optional<QString> cses_time(const QString &time)
{
    if (time.isEmpty())
        return ScheduleTimes::to_cses(time);
    const int ms = parse_clock_time(time);
    if (ms < 0)
        return std::nullopt;
    // Whole minutes only, so seconds are dropped: 29130000 ms gives 485 minutes, then "08:05".
    const int minutes = ms / 60000;
    return ScheduleTimes::to_cses(QStringLiteral("%1:%2")
                                      .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                                      .arg(minutes % 60, 2, 10, QLatin1Char('0')));
}

// The days of the week a timeline is written for. CSES knows only days of the week 1 to 7, so a
// timeline that serves a date alone, and any other day number, is left out with a warning.
QList<qint64> exported_days(const Timeline &timeline)
{
    QList<qint64> days;
    QList<qint64> left_out;
    // The conditional picks the list to append to: [1, 9] puts 1 in `days` and 9 in `left_out`.
    // Order and repeats are kept.
    for (qint64 day : timeline.dayOfWeek.value_or(QList<qint64>{}))
        (day >= 1 && day <= 7 ? days : left_out).append(day);
    if (days.isEmpty()) {
        log::warning(QStringLiteral("CSES export leaves out timeline %1: it has no day of the week%2")
                         .arg(timeline.id,
                              timeline.date ? QStringLiteral(" (it serves the date %1)").arg(*timeline.date) : QString()));
    } else if (!left_out.isEmpty()) {
        QStringList numbers;
        for (qint64 day : left_out)
            numbers.append(QString::number(day));
        log::warning(QStringLiteral("CSES export leaves out the days %1 of timeline %2: days of the week run 1 to 7")
                         .arg(numbers.join(QStringLiteral(", ")), timeline.id));
    }
    return days;
}

// Optional properties are written only when present and not empty. The location goes out under the
// key "room".
Json subject_object(const Subject &subject)
{
    Json object = Json::object();
    object["name"] = json::std_str(subject.name);
    if (subject.simplifiedName && !subject.simplifiedName->isEmpty())
        object["simplified_name"] = json::std_str(*subject.simplifiedName);
    if (subject.teacher && !subject.teacher->isEmpty())
        object["teacher"] = json::std_str(*subject.teacher);
    if (subject.location && !subject.location->isEmpty())
        object["room"] = json::std_str(*subject.location);
    return object;
}

} // namespace

Json CsesExporter::convert(const ScheduleData &schedule)
{
    QHash<QString, const Subject *> subjects;
    // If two subjects share an id, the first one is used for lookups.
    for (const Subject &subject : schedule.subjects) {
        if (!subjects.contains(subject.id))
            subjects.insert(subject.id, &subject);
    }
    const OverrideIndex overrides(schedule.overrides, subjects);
    // Stands in for the subject name when an entry has no subject id or an unknown one. It is
    // translated per call, so it follows the translator installed at that time.
    const QString unnamed = QCoreApplication::translate("ScheduleConverter", "Class");

    Json cses_schedules = Json::array();
    for (const Timeline &timeline : schedule.days) {
        const QList<qint64> days = exported_days(timeline);
        if (days.isEmpty())
            continue;
        const QString week_text = timeline_week_text(timeline.weeks);
        QList<BaseClass> base;
        for (const Entry &entry : timeline.entries) {
            if (entry.type != EntryType::Class)
                continue;
            const auto start = cses_time(entry.startTime);
            const auto end = cses_time(entry.endTime);
            // Such an entry shows nowhere in the program either.
            if (!start || !end) {
                log::warning(QStringLiteral("CSES export leaves out entry %1 of timeline %2: %3 - %4 is not a time range")
                                 .arg(entry.id, timeline.id, entry.startTime, entry.endTime));
                continue;
            }
            const Subject *subject = entry.subjectId ? subjects.value(*entry.subjectId) : nullptr;
            base.append({entry.id, subject ? subject->name : unnamed, *start, *end});
        }
        for (qint64 day : days) {
            // An "all" timeline with an even-week override on this day yields two schedules, odd
            // and even, so the change reaches only its own weeks. A timeline already limited to
            // one parity stays a single schedule.
            QStringList candidates{week_text};
            if (week_text == ALL && overrides.splits_weeks(day))
                candidates = {ODD, EVEN};
            for (const QString &week : candidates) {
                Json classes = Json::array();
                for (const BaseClass &lesson : base) {
                    const Subject *replacement = overrides.replacement(lesson.entry_id, day, week);
                    Json item = Json::object();
                    // An override changes the subject name only; the times remain those of the
                    // timeline entry.
                    item["subject"] = json::std_str(replacement ? replacement->name : lesson.subject);
                    item["start_time"] = json::std_str(lesson.start);
                    item["end_time"] = json::std_str(lesson.end);
                    classes.push_back(std::move(item));
                }
                Json item = Json::object();
                // The cast cannot lose anything, since exported_days() lets through only 1 to 7.
                item["name"] = json::std_str(ScheduleConverter::get_localized_day_name(static_cast<int>(day))
                                             + QStringLiteral(" - ")
                                             + ScheduleConverter::get_localized_week_label(week));
                item["enable_day"] = day;
                item["weeks"] = json::std_str(week);
                item["classes"] = std::move(classes);
                cses_schedules.push_back(std::move(item));
            }
        }
    }

    Json document = Json::object();
    document["version"] = 1;
    document["subjects"] = Json::array();
    // Lists the subjects in input order, used or not, without their ids: the classes above refer
    // to them by name.
    for (const Subject &subject : schedule.subjects)
        document["subjects"].push_back(subject_object(subject));
    document["schedules"] = std::move(cses_schedules);
    return document;
}

} // namespace velisto
