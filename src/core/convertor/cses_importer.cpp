/*
 * Builds the schedule in two passes over the document: the subjects come first and fill a table
 * from name to generated id, then each CSES schedule becomes a timeline whose classes are looked
 * up in that table. The order matters because CSES classes refer to a subject by name while VL2
 * entries hold its id. The helpers accept absent or null fields where a default exists and throw
 * ConversionError for a wrong shape, so the caller gets either a whole schedule or an exception.
 */
#include "core/convertor/cses_importer.h"

#include "core/convertor/conversion_error.h"
#include "core/convertor/schedule_times.h"
#include "core/utils/clock.h"
#include "core/utils/id.h"
#include "core/utils/logger.h"

#include <QHash>

namespace velisto {

using json::Json;

namespace {

// A list in the document; an empty YAML value (null) is an empty list.
const Json &list_at(const Json &object, const char *key, const QString &where)
{
    // Static because the function returns a reference, which must outlive the call. In the other
    // case the reference points into the caller's document and is valid only as long as that is.
    static const Json empty = Json::array();
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return empty;
    if (!found->is_array())
        throw ConversionError(QStringLiteral("CSES %1 must be a list, found: %2").arg(where, ScheduleTimes::describe(*found)));
    return *found;
}

// A text field; numbers and booleans (a room written as 101) count as their text, null as absent.
std::optional<QString> text_at(const Json &object, const char *key)
{
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return std::nullopt;
    if (found->is_string())
        return json::qstr(*found);
    if (found->is_primitive())
        return ScheduleTimes::describe(*found);
    throw ConversionError(QStringLiteral("CSES field '%1' must be a text, found: %2")
                              .arg(QLatin1String(key), ScheduleTimes::describe(*found)));
}

// Called before the fields of a list item are read, so that a scalar or list in its place is
// reported with its position in the document.
void require_object(const Json &value, const QString &what)
{
    if (!value.is_object())
        throw ConversionError(QStringLiteral("CSES %1 must be a mapping, found: %2").arg(what, ScheduleTimes::describe(value)));
}

// An absent or null enable_day and the value 0 leave the day unset; 1 to 7 give a list of that one
// day. Any other value ends the import.
std::optional<QList<qint64>> days_of_week(const Json &schedule, const QString &where)
{
    const auto found = schedule.find("enable_day");
    if (found == schedule.end() || found->is_null())
        return std::nullopt;
    const auto day = json::to_int(*found);
    if (!day || *day < 0 || *day > 7)
        throw ConversionError(QStringLiteral("CSES %1 has an invalid enable_day: %2 (expected 1 to 7)")
                                  .arg(where, ScheduleTimes::describe(*found)));
    if (*day == 0)
        return std::nullopt;
    return QList<qint64>{*day};
}

// A text other than "odd" or "even" selects all weeks, without a warning.
WeekSelection weeks_of(const Json &schedule)
{
    const QString weeks = json::string_or(schedule, "weeks");
    if (weeks == QLatin1String("odd"))
        return WeekSelection::number(1);
    if (weeks == QLatin1String("even"))
        return WeekSelection::number(2);
    return WeekSelection::all();
}

} // namespace

ScheduleData CsesImporter::convert(const Json &cses)
{
    ScheduleData data;
    // The metadata starts from today's date; only "subjects" and "schedules" are read from the
    // document here.
    data.meta = new_meta(clock::today());

    QHash<QString, QString> subject_ids;
    const Json &subjects = list_at(cses, "subjects", QStringLiteral("subjects"));
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        const QString where = QStringLiteral("subjects[%1]").arg(i);
        require_object(subjects[i], where);
        Subject subject;
        subject.id = generate_id(QStringLiteral("subj"));
        // Classes find a subject by its name, so an absent or null name ends the import, while the
        // other fields may stay unset.
        const auto name = text_at(subjects[i], "name");
        if (!name)
            throw ConversionError(QStringLiteral("CSES %1 has no name").arg(where));
        subject.name = *name;
        subject.simplifiedName = text_at(subjects[i], "simplified_name");
        subject.teacher = text_at(subjects[i], "teacher");
        subject.location = text_at(subjects[i], "room");
        subject.icon = QStringLiteral("ic_fluent_book_20_regular");
        subject_ids.insert(subject.name, subject.id); // a repeated name maps to the later subject
        data.subjects.append(subject);
    }

    const Json &schedules = list_at(cses, "schedules", QStringLiteral("schedules"));
    for (std::size_t i = 0; i < schedules.size(); ++i) {
        // Zero-based position for the error messages: the third class of the first schedule is
        // reported as schedules[0].classes[2].
        const QString where = QStringLiteral("schedules[%1]").arg(i);
        const Json &schedule = schedules[i];
        require_object(schedule, where);
        Timeline timeline;
        timeline.id = generate_id(QStringLiteral("day"));
        timeline.dayOfWeek = days_of_week(schedule, where);
        timeline.weeks = weeks_of(schedule);
        const Json &classes = list_at(schedule, "classes", where + QStringLiteral(".classes"));
        for (std::size_t c = 0; c < classes.size(); ++c) {
            const Json &lesson = classes[c];
            require_object(lesson, QStringLiteral("%1.classes[%2]").arg(where).arg(c));
            Entry entry;
            entry.id = generate_id(QStringLiteral("entry"));
            entry.type = EntryType::Class;
            // A missing time is passed on as null, which from_cses refuses with a ConversionError,
            // so a class without a start or end ends the import.
            entry.startTime = ScheduleTimes::from_cses(lesson.contains("start_time") ? lesson.at("start_time") : Json());
            entry.endTime = ScheduleTimes::from_cses(lesson.contains("end_time") ? lesson.at("end_time") : Json());
            const QString subject_text = text_at(lesson, "subject").value_or(QString());
            if (subject_ids.contains(subject_text)) {
                entry.subjectId = subject_ids.value(subject_text);
            } else {
                // An unknown subject does not stop the import. The temporary subject is not
                // entered in subject_ids, so each unmatched class gets one of its own.
                log::warning(QStringLiteral("No matching subject for '%1', creating temporary subject.").arg(subject_text));
                Subject temporary;
                temporary.id = generate_id(QStringLiteral("subj_temp"));
                temporary.name = subject_text.isEmpty() ? QStringLiteral("Unknown Subject") : subject_text;
                data.subjects.append(temporary);
                entry.subjectId = temporary.id;
            }
            timeline.entries.append(entry);
        }
        data.days.append(timeline);
    }
    return data;
}

} // namespace velisto
