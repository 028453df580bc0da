/*
 * Turns schedule records into JSON and back, and builds the starting records of a new schedule.
 * Reading runs top-down: the read_record overload for a schedule wraps the JSON object in a
 * FieldReader, which checks fields and recurses into nested lists while extending the path that
 * error texts carry. A failed check throws ScheduleFormatError, which the from_json hooks let
 * through and schedule_from_json turns into nullopt plus a text. Writing goes through the to_json
 * overloads, which call one another for nested records and write absent optionals as null, so a
 * written record has its full set of keys.
 */
#include "core/schedule/schedule_data.h"

#include "core/schedule/default_subjects.h"
#include "core/utils/clock.h"
#include "core/utils/id.h"

#include <QDate>

#include <limits>

namespace velisto {

using json::Json;

namespace {

// Indexed by the EntryType value, so the order must match the enumerators. A new type needs a name
// here, a higher loop bound in entry_type_from_name and a mention in the error text of the Entry
// reader.
const char *const ENTRY_TYPE_NAMES[] = {"class", "break", "activity", "free", "preparation"};

// Declared ahead of FieldReader because its records() template calls read_record by plain name:
// the definitions come later, and argument-dependent lookup does not search an unnamed namespace.
void read_record(const Json &in, const QString &path, MetaInfo &meta);
void read_record(const Json &in, const QString &path, Subject &subject);
void read_record(const Json &in, const QString &path, Entry &entry);
void read_record(const Json &in, const QString &path, Timeline &timeline);
void read_record(const Json &in, const QString &path, Timetable &override_record);

// Reads the fields of one JSON object, naming the failing field by its path in the file.
class FieldReader
{
public:
    // Rejects anything but an object up front, so the lookups below can rely on having one. An
    // empty path means the top of the document and is shown as "(root)".
    FieldReader(const Json &object, QString path)
        : m_object(object)
        , m_path(std::move(path))
    {
        if (!m_object.is_object())
            fail(m_path.isEmpty() ? QStringLiteral("(root)") : m_path, QStringLiteral("expected an object"));
    }

    // Marked noreturn so that value-returning readers such as integer() and weeks() may end in a
    // call to it. Static, so a record reader can also report a problem with its own wording.
    [[noreturn]] static void fail(const QString &where, const QString &what)
    {
        throw ScheduleFormatError(json::std_str(where + QStringLiteral(": ") + what));
    }

    // Joins the key to the path of this object: "type" under "days[0].entries[2]" gives
    // "days[0].entries[2].type", while at the top level the key stands alone.
    [[nodiscard]] QString where(const char *key) const
    {
        return m_path.isEmpty() ? QString::fromLatin1(key) : m_path + QLatin1Char('.') + QLatin1String(key);
    }

    // nullptr when the key is missing or null.
    [[nodiscard]] const Json *optional(const char *key) const
    {
        const auto found = m_object.find(key);
        if (found == m_object.end() || found->is_null())
            return nullptr;
        return &*found;
    }

    // Tells a missing key from an explicit null in the error text. The result refers into the
    // document itself, which is why records() may take its address.
    [[nodiscard]] const Json &required(const char *key) const
    {
        const auto found = m_object.find(key);
        if (found == m_object.end())
            fail(where(key), QStringLiteral("field required"));
        if (found->is_null())
            fail(where(key), QStringLiteral("must not be null"));
        return *found;
    }

    // The key serves only to name the field in the error; the value has already been looked up by
    // the caller.
    [[nodiscard]] QString text(const Json &value, const char *key) const
    {
        const auto converted = json::to_string(value);
        if (!converted)
            fail(where(key), QStringLiteral("expected a string, got %1").arg(QString::fromUtf8(value.type_name())));
        return *converted;
    }

    // Every integer of the format (version, cycle length, days and weeks) is small; holding them to
    // 32 bits keeps the week arithmetic of resolution far from overflow.
    [[nodiscard]] qint64 integer(const Json &value, const QString &at) const
    {
        // Takes the finished path rather than a key, so that integer_list() can name a single
        // element.
        constexpr qint64 lowest = std::numeric_limits<qint32>::min();
        constexpr qint64 highest = std::numeric_limits<qint32>::max();
        if (const auto converted = json::to_int(value, lowest, highest))
            return *converted;
        const QString shown = QString::fromUtf8(json::dump(value, -1));
        // Reached only after the bounded conversion failed. A value that is still whole is
        // reported as out of range, so 3000000000 is said to be outside -2147483648 to 2147483647;
        // the rest is reported as not being an integer.
        if (json::is_whole_number(value) || json::to_int(value))
            fail(at, QStringLiteral("%1 is outside %2 to %3").arg(shown).arg(lowest).arg(highest));
        fail(at, QStringLiteral("expected an integer, got %1").arg(shown));
    }

    [[nodiscard]] QString required_text(const char *key) const { return text(required(key), key); }
    [[nodiscard]] qint64 required_integer(const char *key) const { return integer(required(key), where(key)); }

    [[nodiscard]] std::optional<QString> optional_text(const char *key) const
    {
        const Json *value = optional(key);
        if (!value)
            return std::nullopt;
        return text(*value, key);
    }

    [[nodiscard]] std::optional<qint64> optional_integer(const char *key) const
    {
        const Json *value = optional(key);
        if (!value)
            return std::nullopt;
        return integer(*value, where(key));
    }

    // The fallback covers a missing key and null alike; a value that is present but cannot be
    // converted still throws instead of falling back.
    [[nodiscard]] bool boolean(const char *key, bool fallback) const
    {
        const Json *value = optional(key);
        if (!value)
            return fallback;
        const auto converted = json::to_bool(*value);
        if (!converted)
            fail(where(key), QStringLiteral("expected a boolean, got %1").arg(QString::fromUtf8(json::dump(*value, -1))));
        return *converted;
    }

    [[nodiscard]] QList<qint64> integer_list(const Json &value, const char *key) const
    {
        if (!value.is_array())
            fail(where(key), QStringLiteral("expected a list of integers"));
        QList<qint64> result;
        result.reserve(static_cast<qsizetype>(value.size()));
        // Elements are named by index, so a bad second element of "weeks" is reported at
        // "weeks[1]". One bad element fails the whole list.
        for (size_t i = 0; i < value.size(); ++i)
            result.append(integer(value[i], QStringLiteral("%1[%2]").arg(where(key)).arg(i)));
        return result;
    }

    [[nodiscard]] std::optional<QList<qint64>> optional_integer_list(const char *key) const
    {
        const Json *value = optional(key);
        if (!value)
            return std::nullopt;
        return integer_list(*value, key);
    }

    // Missing or null gives the Unrestricted kind, which stays distinct from "all" so that writing
    // restores the same form. An empty array likewise stays a List.
    [[nodiscard]] WeekSelection weeks(const char *key) const
    {
        const Json *value = optional(key);
        if (!value)
            return {};
        if (value->is_string() && value->get_ref<const std::string &>() == "all")
            return WeekSelection::all();
        if (value->is_array())
            return WeekSelection::list(integer_list(*value, key));
        // Any JSON number goes to integer() so that a bad one gets its more exact message. The
        // second test lets in other values that convert, such as numeric strings; "all" has been
        // handled by then.
        if (value->is_number() || json::to_int(*value))
            return WeekSelection::number(integer(*value, where(key)));
        fail(where(key), QStringLiteral("expected \"all\", an integer or a list of integers"));
    }

    // Reads a list of nested records through the matching read_record overload. With is_required
    // false, a missing or null key gives an empty list; a value that is not an array fails in both
    // cases.
    template<typename Record>
    [[nodiscard]] QList<Record> records(const char *key, bool is_required) const
    {
        const Json *value = is_required ? &required(key) : optional(key);
        QList<Record> result;
        if (!value)
            return result;
        if (!value->is_array())
            fail(where(key), QStringLiteral("expected a list"));
        result.reserve(static_cast<qsizetype>(value->size()));
        for (size_t i = 0; i < value->size(); ++i) {
            Record record;
            // The element's path becomes the base path of its own reader, which is how "days[0]"
            // grows into "days[0].entries[2]" one level down.
            read_record((*value)[i], QStringLiteral("%1[%2]").arg(where(key)).arg(i), record);
            result.append(std::move(record));
        }
        return result;
    }

    // A reference, not a copy: the JSON object must outlive the reader. The readers here are
    // locals of read_record, so it does.
    const Json &m_object;
    QString m_path;
};

// Only the version has a default. The start date is kept as text and is not parsed here.
void read_record(const Json &in, const QString &path, MetaInfo &meta)
{
    const FieldReader reader(in, path);
    meta.id = reader.required_text("id");
    meta.version = reader.optional_integer("version").value_or(1);
    meta.maxWeekCycle = reader.required_integer("maxWeekCycle");
    meta.startDate = reader.required_text("startDate");
}

void read_record(const Json &in, const QString &path, Subject &subject)
{
    const FieldReader reader(in, path);
    subject.id = reader.required_text("id");
    subject.name = reader.required_text("name");
    subject.simplifiedName = reader.optional_text("simplifiedName");
    subject.teacher = reader.optional_text("teacher");
    subject.icon = reader.optional_text("icon");
    subject.color = reader.optional_text("color");
    subject.location = reader.optional_text("location");
    subject.isLocalClassroom = reader.boolean("isLocalClassroom", true);
}

void read_record(const Json &in, const QString &path, Entry &entry)
{
    const FieldReader reader(in, path);
    entry.id = reader.required_text("id");
    const QString type = reader.required_text("type");
    // The type is checked against the known names while reading; the times stay as text and are
    // not parsed at this point.
    const auto parsed = entry_type_from_name(type);
    if (!parsed)
        FieldReader::fail(reader.where("type"),
                          QStringLiteral("'%1' is not one of class, break, activity, free, preparation").arg(type));
    entry.type = *parsed;
    entry.startTime = reader.required_text("startTime");
    entry.endTime = reader.required_text("endTime");
    entry.subjectId = reader.optional_text("subjectId");
    entry.title = reader.optional_text("title");
}

void read_record(const Json &in, const QString &path, Timeline &timeline)
{
    const FieldReader reader(in, path);
    timeline.id = reader.required_text("id");
    // The entries key must be present even when the list is empty, unlike the three top-level
    // lists of a schedule.
    timeline.entries = reader.records<Entry>("entries", true);
    timeline.dayOfWeek = reader.optional_integer_list("dayOfWeek");
    timeline.weeks = reader.weeks("weeks");
    timeline.date = reader.optional_text("date");
}

void read_record(const Json &in, const QString &path, Timetable &override_record)
{
    const FieldReader reader(in, path);
    override_record.id = reader.required_text("id");
    override_record.entryId = reader.required_text("entryId");
    override_record.dayOfWeek = reader.optional_integer_list("dayOfWeek");
    override_record.weeks = reader.weeks("weeks");
    override_record.subjectId = reader.optional_text("subjectId");
    override_record.title = reader.optional_text("title");
    override_record.startTime = reader.optional_text("startTime");
    override_record.endTime = reader.optional_text("endTime");
}

// Only "meta" is required. An object holding nothing else reads as a schedule with no subjects,
// days or overrides.
void read_record(const Json &in, const QString &path, ScheduleData &schedule)
{
    const FieldReader reader(in, path);
    read_record(reader.required("meta"), reader.where("meta"), schedule.meta);
    schedule.subjects = reader.records<Subject>("subjects", false);
    schedule.days = reader.records<Timeline>("days", false);
    schedule.overrides = reader.records<Timetable>("overrides", false);
}

// Tests whether the optional is set, not whether the text is empty: an empty string is written as
// "" and nullopt as null.
Json text_or_null(const std::optional<QString> &text)
{
    return text ? Json(json::std_str(*text)) : Json(nullptr);
}

// Keeps nullopt and an empty list apart, as null and [], so that both read back as they were.
Json integers_or_null(const std::optional<QList<qint64>> &values)
{
    if (!values)
        return nullptr;
    Json list = Json::array();
    for (const qint64 value : *values)
        list.push_back(value);
    return list;
}

template<typename Record>
Json record_list(const QList<Record> &records)
{
    // Starting from an array makes an empty list come out as [] and not null. Appending a record
    // converts it through its to_json overload.
    Json list = Json::array();
    for (const Record &record : records)
        list.push_back(record);
    return list;
}

} // namespace

// The value must be one of the declared enumerators, since it is used as an array index without a
// check.
QString entry_type_name(EntryType type)
{
    return QString::fromLatin1(ENTRY_TYPE_NAMES[static_cast<int>(type)]);
}

std::optional<EntryType> entry_type_from_name(const QString &name)
{
    // The bound is the length of ENTRY_TYPE_NAMES. The comparison is exact, so "Class" does not
    // match "class".
    for (int i = 0; i < 5; ++i) {
        if (name == QLatin1String(ENTRY_TYPE_NAMES[i]))
            return static_cast<EntryType>(i);
    }
    return std::nullopt;
}

// The factories set only the members their kind uses and leave the others at their defaults. The
// defaulted equality compares all three members, so stray leftovers would make equal selections
// differ.
WeekSelection WeekSelection::all()
{
    WeekSelection selection;
    selection.m_kind = Kind::All;
    return selection;
}

WeekSelection WeekSelection::number(qint64 week)
{
    WeekSelection selection;
    selection.m_kind = Kind::Number;
    selection.m_number = week;
    return selection;
}

WeekSelection WeekSelection::list(QList<qint64> weeks)
{
    WeekSelection selection;
    selection.m_kind = Kind::List;
    selection.m_list = std::move(weeks);
    return selection;
}

bool WeekSelection::matches(qint64 cycle_week, qint64 cycle_length) const
{
    switch (m_kind) {
    case Kind::Unrestricted:
    case Kind::All:
        return true;
    case Kind::Number: {
        // A length below 1 would make the remainder divide by zero or by a negative number;
        // treated as 1, it matches each week from the start week on.
        const qint64 length = cycle_length < 1 ? 1 : cycle_length;
        // With start week 2 and length 3, weeks 2, 5 and 8 match. The first test is needed because
        // week -1 also leaves remainder 0, (-1 - 2) % 3, though it lies before the start.
        return cycle_week >= m_number && (cycle_week - m_number) % length == 0;
    }
    case Kind::List:
        // A list names exact weeks; the cycle length plays no part.
        return m_list.contains(cycle_week);
    }
    return false;
}

// "all" is not blank here, although matches() accepts it for any week. In turn, matches() gives no
// special meaning to 0 or an empty list, so the two questions must be asked separately.
bool WeekSelection::is_blank_for_override() const
{
    return m_kind == Kind::Unrestricted || (m_kind == Kind::List && m_list.isEmpty())
        || (m_kind == Kind::Number && m_number == 0);
}

// Mirror of FieldReader::weeks(): each kind goes back to the JSON form it is read from. A new kind
// has to be added in both places.
void to_json(Json &out, const WeekSelection &weeks)
{
    switch (weeks.kind()) {
    case WeekSelection::Kind::Unrestricted:
        out = nullptr;
        return;
    case WeekSelection::Kind::All:
        out = "all";
        return;
    case WeekSelection::Kind::Number:
        out = weeks.week();
        return;
    case WeekSelection::Kind::List:
        // The list is wrapped in a set optional, so an empty one is written as [] and cannot turn
        // into null, which would read back as Unrestricted.
        out = integers_or_null(weeks.weeks());
        return;
    }
}

void to_json(Json &out, const MetaInfo &meta)
{
    out = Json::object();
    out["id"] = json::std_str(meta.id);
    out["version"] = meta.version;
    out["maxWeekCycle"] = meta.maxWeekCycle;
    out["startDate"] = json::std_str(meta.startDate);
}

void to_json(Json &out, const Subject &subject)
{
    out = Json::object();
    out["id"] = json::std_str(subject.id);
    out["name"] = json::std_str(subject.name);
    out["simplifiedName"] = text_or_null(subject.simplifiedName);
    out["teacher"] = text_or_null(subject.teacher);
    out["icon"] = text_or_null(subject.icon);
    out["color"] = text_or_null(subject.color);
    out["location"] = text_or_null(subject.location);
    out["isLocalClassroom"] = subject.isLocalClassroom;
}

void to_json(Json &out, const Entry &entry)
{
    out = Json::object();
    out["id"] = json::std_str(entry.id);
    out["type"] = json::std_str(entry_type_name(entry.type));
    out["startTime"] = json::std_str(entry.startTime);
    out["endTime"] = json::std_str(entry.endTime);
    out["subjectId"] = text_or_null(entry.subjectId);
    out["title"] = text_or_null(entry.title);
}

void to_json(Json &out, const Timeline &timeline)
{
    out = Json::object();
    out["id"] = json::std_str(timeline.id);
    out["entries"] = record_list(timeline.entries);
    out["dayOfWeek"] = integers_or_null(timeline.dayOfWeek);
    // Goes through the WeekSelection overload above, so the stored kind decides the JSON form.
    out["weeks"] = timeline.weeks;
    out["date"] = text_or_null(timeline.date);
}

void to_json(Json &out, const Timetable &override_record)
{
    out = Json::object();
    out["id"] = json::std_str(override_record.id);
    out["entryId"] = json::std_str(override_record.entryId);
    out["dayOfWeek"] = integers_or_null(override_record.dayOfWeek);
    out["weeks"] = override_record.weeks;
    out["subjectId"] = text_or_null(override_record.subjectId);
    out["title"] = text_or_null(override_record.title);
    out["startTime"] = text_or_null(override_record.startTime);
    out["endTime"] = text_or_null(override_record.endTime);
}

void to_json(Json &out, const ScheduleData &schedule)
{
    out = Json::object();
    out["meta"] = schedule.meta;
    out["subjects"] = record_list(schedule.subjects);
    out["days"] = record_list(schedule.days);
    out["overrides"] = record_list(schedule.overrides);
}

// The hooks start with an empty path, so an error names the field relative to the record being
// read: a lone entry reports "type", not its place in a schedule.
void from_json(const Json &in, MetaInfo &meta)
{
    read_record(in, QString(), meta);
}

void from_json(const Json &in, Subject &subject)
{
    read_record(in, QString(), subject);
}

void from_json(const Json &in, Entry &entry)
{
    read_record(in, QString(), entry);
}

void from_json(const Json &in, Timeline &timeline)
{
    read_record(in, QString(), timeline);
}

void from_json(const Json &in, Timetable &override_record)
{
    read_record(in, QString(), override_record);
}

void from_json(const Json &in, ScheduleData &schedule)
{
    read_record(in, QString(), schedule);
}

// Reads into a local, so a failure halfway hands no partial schedule to the caller. Only
// ScheduleFormatError is caught; other exceptions pass through. The error text is left untouched
// on success.
std::optional<ScheduleData> schedule_from_json(const Json &in, QString *error)
{
    try {
        ScheduleData schedule;
        read_record(in, QString(), schedule);
        return schedule;
    } catch (const ScheduleFormatError &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

Json schedule_to_json(const ScheduleData &schedule)
{
    return Json(schedule);
}

QByteArray schedule_file_text(const ScheduleData &schedule)
{
    return json::dump(schedule_to_json(schedule));
}

// Sets the cycle to 2 explicitly because a default MetaInfo has 1. The date is written with
// two-digit month and day.
MetaInfo new_meta(const QDate &start_date)
{
    MetaInfo meta;
    meta.id = generate_id(QStringLiteral("meta"));
    meta.version = 1;
    meta.maxWeekCycle = 2;
    meta.startDate = start_date.toString(QStringLiteral("yyyy-MM-dd"));
    return meta;
}

ScheduleData new_empty_schedule()
{
    ScheduleData schedule;
    // Uses September of the running year whatever the month, so a schedule made in March starts on
    // a date still ahead.
    schedule.meta = new_meta(QDate(clock::today().year(), 9, 1));
    // The subject names are fixed in the language current now; changing the language later does
    // not alter this list.
    schedule.subjects = get_default_subjects();
    return schedule;
}

} // namespace velisto
