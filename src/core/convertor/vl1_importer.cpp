/*
 * Joins VL1 lesson names with their separately stored time structure and produces subjects and day
 * timelines. Both timeline maps are first brought to unit lists, then the meaningful names are
 * registered as subjects, and only after that are days built, because the day builder looks
 * subject ids up in the finished map. Weekly days come before even-week ones, and narrowing to
 * week 1 comes last, once it is known which weekdays have an even-week counterpart. Malformed
 * timelines raise a ConversionError, while lessons of an unexpected JSON kind count as absent.
 */
#include "core/convertor/vl1_importer.h"

#include "core/convertor/conversion_error.h"
#include "core/convertor/schedule_times.h"
#include "core/convertor/vl1_timeline.h"
#include "core/utils/clock.h"
#include "core/utils/id.h"

#include <QHash>

#include <algorithm>

namespace velisto {

using json::Json;

namespace {

// Compared after trimming, so a mark with spaces around it still means an empty slot.
const QString EMPTY_SLOT = QStringLiteral("未添加");

// Every timeline value in the list form; a missing timeline is empty.
Json normalise(const Json &vl1, const char *key)
{
    Json timelines = Json::object();
    const auto found = vl1.find(key);
    if (found == vl1.end() || found->is_null())
        return timelines;
    // Null passes as missing above, but any other non-object stops the import, since the days
    // could not be timed from it.
    if (!found->is_object())
        throw ConversionError(QStringLiteral("invalid VL1 timeline format: %1: %2")
                                  .arg(QLatin1String(key), ScheduleTimes::describe(*found)));
    // The day key travels along so that a failure text can name the entry that broke.
    for (const auto &[day_key, value] : found->items())
        timelines[day_key] = Vl1Timeline::to_units(QString::fromStdString(day_key), value);
    return timelines;
}

// Unlike normalise, a value of the wrong kind is no error here: it yields an empty object, and the
// import goes on without those lessons.
Json object_or_empty(const Json &vl1, const char *key)
{
    const auto found = vl1.find(key);
    return found != vl1.end() && found->is_object() ? *found : Json::object();
}

// An empty unit list counts as no structure, so a day stored as [] falls through to the default
// one in units_for.
bool has_units(const Json &timelines, const std::string &key)
{
    const auto found = timelines.find(key);
    return found != timelines.end() && !found->empty();
}

// A day's own time structure, else the default one, else none.
Json units_for(const Json &timelines, const std::string &day_key)
{
    if (has_units(timelines, day_key))
        return timelines.at(day_key);
    if (has_units(timelines, "default"))
        return timelines.at("default");
    return Json::array();
}

Json names_for(const Json &schedule, const std::string &day_key)
{
    const auto found = schedule.find(day_key);
    return found != schedule.end() && found->is_array() ? *found : Json::array();
}

bool any_meaningful(const Json &names)
{
    return std::any_of(names.begin(), names.end(), [](const Json &name) { return Vl1Importer::is_meaningful(name); });
}

class DayBuilder
{
public:
    // Both arguments are held by reference, so they must outlive the builder.
    DayBuilder(const Json &parts, const QHash<QString, QString> &subject_ids)
        : m_parts(parts)
        , m_subject_ids(subject_ids)
    {
    }

    // The timeline for weekday `day` (0 = Monday), or nothing when it would hold no lesson.
    [[nodiscard]] std::optional<Timeline> build(int day, const Json &units, const Json &names,
                                                const WeekSelection &weeks) const
    {
        // Tested before the layout, so a weekday without lessons is skipped even if its units or
        // parts could not be laid out.
        if (!any_meaningful(names))
            return std::nullopt;
        Timeline timeline;
        bool titled = false;
        // Counts classes, not slots. For class, break, class with the names "Maths" and "Art", the
        // break leaves the index at 1 and the second class gets "Art".
        std::size_t class_index = 0;
        for (const Vl1Timeline::Slot &slot : Vl1Timeline::lay_out(units, m_parts)) {
            Entry entry;
            entry.id = generate_id(QStringLiteral("entry"));
            entry.type = slot.is_class ? EntryType::Class : EntryType::Break;
            entry.startTime = ScheduleTimes::from_minutes(slot.start);
            entry.endTime = ScheduleTimes::from_minutes(slot.end);
            if (slot.is_class) {
                // The n-th class takes the n-th name; names beyond the classes are ignored.
                if (class_index < names.size() && Vl1Importer::is_meaningful(names[class_index])) {
                    entry.subjectId = m_subject_ids.value(json::qstr(names[class_index]));
                    titled = true;
                }
                // Advances for a class without a meaningful name too; otherwise the names after an
                // empty slot would move one class forward.
                ++class_index;
            }
            timeline.entries.append(entry);
        }
        // Reached when the meaningful names all lie beyond the last class, for example one name
        // and no units. No class got a subject then, so the day is dropped.
        if (!titled)
            return std::nullopt;
        timeline.id = generate_id(QStringLiteral("day"));
        // VL1 counts weekdays from 0 and the result from 1: Monday 0 becomes 1, Sunday 6 becomes
        // 7.
        timeline.dayOfWeek = QList<qint64>{day + 1};
        timeline.weeks = weeks;
        return timeline;
    }

private:
    const Json &m_parts;
    const QHash<QString, QString> &m_subject_ids;
};

} // namespace

bool Vl1Importer::is_meaningful(const Json &name)
{
    if (!name.is_string())
        return false;
    const QString text = json::qstr(name).trimmed();
    return !text.isEmpty() && text != EMPTY_SLOT;
}

ScheduleData Vl1Importer::convert(const Json &vl1)
{
    const Json timeline = normalise(vl1, "timeline");
    const Json timeline_even = normalise(vl1, "timeline_even");
    const Json schedule = object_or_empty(vl1, "schedule");
    const Json schedule_even = object_or_empty(vl1, "schedule_even");
    // Passed on unchecked; lay_out throws when a unit refers to a part that cannot be found here.
    const Json parts = vl1.contains("part") ? vl1.at("part") : Json::object();

    ScheduleData data;
    data.meta = new_meta(clock::today());

    // One subject per distinct name, in order of first appearance (names compare as written).
    QHash<QString, QString> subject_ids;
    for (const Json *lessons : {&schedule, &schedule_even}) {
        for (const auto &[day_key, names] : lessons->items()) {
            if (!names.is_array())
                continue;
            for (const Json &name : names) {
                // The untrimmed text is the key, so "Art" and "Art " become two subjects.
                // DayBuilder looks names up by the same untrimmed text, and the two must stay
                // alike or lessons lose their subject id.
                if (!is_meaningful(name) || subject_ids.contains(json::qstr(name)))
                    continue;
                Subject subject;
                subject.id = generate_id(QStringLiteral("subj"));
                subject.name = json::qstr(name);
                subject.icon = QStringLiteral("ic_fluent_book_20_regular");
                subject_ids.insert(subject.name, subject.id);
                data.subjects.append(subject);
            }
        }
    }

    const DayBuilder builder(parts, subject_ids);
    QList<Timeline> weekly;
    for (int day = 0; day < 7; ++day) {
        const std::string key = std::to_string(day);
        if (auto built = builder.build(day, units_for(timeline, key), names_for(schedule, key), WeekSelection::all()))
            weekly.append(*built);
    }

    QList<Timeline> even;
    // This is only a gate for the loop below. An even-week structure alone opens it, yet build
    // still returns nothing for weekdays without even-week lessons.
    bool has_even = has_units(timeline_even, "default");
    for (int day = 0; day < 7 && !has_even; ++day) {
        const std::string key = std::to_string(day);
        has_even = has_units(timeline_even, key) || any_meaningful(names_for(schedule_even, key));
    }
    for (int day = 0; day < 7 && has_even; ++day) {
        const std::string key = std::to_string(day);
        // Even-week lessons without an even-week time structure keep the weekly one rather than
        // being dropped.
        Json units = units_for(timeline_even, key);
        if (units.empty())
            units = units_for(timeline, key);
        if (auto built = builder.build(day, units, names_for(schedule_even, key), WeekSelection::number(2)))
            even.append(*built);
    }

    // The day lookup takes the first timeline that serves a date, so a weekday with an even-week
    // plan keeps its weekly plan to week 1; on "all" it would hide the even week.
    for (Timeline &day : weekly) {
        // Both lists hold timelines of one weekday, so equal dayOfWeek lists mean the same day.
        // With Monday in both plans the weekly Monday moves to week 1, while a Tuesday found only
        // in the weekly plan stays on all weeks.
        const bool split = std::any_of(even.begin(), even.end(),
                                       [&](const Timeline &other) { return other.dayOfWeek == day.dayOfWeek; });
        if (split)
            day.weeks = WeekSelection::number(1);
    }
    data.days = weekly + even;
    return data;
}

} // namespace velisto
