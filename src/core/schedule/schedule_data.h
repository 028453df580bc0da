#pragma once

#include "core/utils/json_value.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>

// The records of a schedule file. Plain values with field-wise equality; the member names are the
// JSON keys of the file. Optional texts are std::optional: absent and null both read as nullopt and
// are written back as null.
namespace velisto {

enum class EntryType { Class, Break, Activity, Free, Preparation };

[[nodiscard]] QString entry_type_name(EntryType type);
[[nodiscard]] std::optional<EntryType> entry_type_from_name(const QString &name);

// The `weeks` field of timelines and overrides, kept in the form it was read in so that a read
// followed by a write gives the same text: null, "all", one integer or a list of integers.
class WeekSelection
{
public:
    enum class Kind { Unrestricted, All, Number, List };

    WeekSelection() = default;
    [[nodiscard]] static WeekSelection all();
    [[nodiscard]] static WeekSelection number(qint64 week);
    [[nodiscard]] static WeekSelection list(QList<qint64> weeks);

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] qint64 week() const { return m_number; }
    [[nodiscard]] const QList<qint64> &weeks() const { return m_list; }

    // Whether the selection covers cycle week `cycle_week` in a cycle of `cycle_length` weeks.
    [[nodiscard]] bool matches(qint64 cycle_week, qint64 cycle_length) const;
    // Overrides treat null, an empty list and the integer 0 as "every week".
    [[nodiscard]] bool is_blank_for_override() const;

    bool operator==(const WeekSelection &other) const = default;

private:
    Kind m_kind = Kind::Unrestricted;
    qint64 m_number = 0;
    QList<qint64> m_list;
};

struct MetaInfo
{
    QString id;
    qint64 version = 1;
    qint64 maxWeekCycle = 1;
    QString startDate;

    bool operator==(const MetaInfo &other) const = default;
};

struct Subject
{
    QString id;
    QString name;
    std::optional<QString> simplifiedName;
    std::optional<QString> teacher;
    std::optional<QString> icon;
    std::optional<QString> color;
    std::optional<QString> location;
    bool isLocalClassroom = true;

    bool operator==(const Subject &other) const = default;
};

struct Entry
{
    QString id;
    EntryType type = EntryType::Class;
    QString startTime;
    QString endTime;
    std::optional<QString> subjectId;
    std::optional<QString> title;

    bool operator==(const Entry &other) const = default;
};

struct Timeline
{
    QString id;
    QList<Entry> entries;
    std::optional<QList<qint64>> dayOfWeek;
    WeekSelection weeks;
    std::optional<QString> date;

    bool operator==(const Timeline &other) const = default;
};

// An override of one entry (named after its role in the file format).
struct Timetable
{
    QString id;
    QString entryId;
    std::optional<QList<qint64>> dayOfWeek;
    WeekSelection weeks;
    std::optional<QString> subjectId;
    std::optional<QString> title;
    std::optional<QString> startTime;
    std::optional<QString> endTime;

    bool operator==(const Timetable &other) const = default;
};

struct ScheduleData
{
    MetaInfo meta;
    QList<Subject> subjects;
    QList<Timeline> days;
    QList<Timetable> overrides;

    bool operator==(const ScheduleData &other) const = default;
};

// Raised by the from_json readers below; the text names the offending field ("days[0].entries[2].type: ...").
class ScheduleFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// nlohmann-style hooks: `json::Json j = schedule;` and `j.get<ScheduleData>()` work. Reading is lenient
// in the usual way (numeric strings for integers); a missing required key, an unconvertible value or
// an unknown enumeration string throws ScheduleFormatError. Unknown keys are dropped.
void to_json(json::Json &out, const WeekSelection &weeks);
void to_json(json::Json &out, const MetaInfo &meta);
void to_json(json::Json &out, const Subject &subject);
void to_json(json::Json &out, const Entry &entry);
void to_json(json::Json &out, const Timeline &timeline);
void to_json(json::Json &out, const Timetable &override_record);
void to_json(json::Json &out, const ScheduleData &schedule);
void from_json(const json::Json &in, MetaInfo &meta);
void from_json(const json::Json &in, Subject &subject);
void from_json(const json::Json &in, Entry &entry);
void from_json(const json::Json &in, Timeline &timeline);
void from_json(const json::Json &in, Timetable &override_record);
void from_json(const json::Json &in, ScheduleData &schedule);

// Non-throwing forms for callers at an operation boundary.
[[nodiscard]] std::optional<ScheduleData> schedule_from_json(const json::Json &in, QString *error = nullptr);
[[nodiscard]] json::Json schedule_to_json(const ScheduleData &schedule);
// The exact text of a schedule file (4-space indent, non-ASCII as is).
[[nodiscard]] QByteArray schedule_file_text(const ScheduleData &schedule);

// The meta record of a schedule made here (new, or converted from another format): a fresh id,
// version 1 and a cycle of 2 weeks from `start_date`.
[[nodiscard]] MetaInfo new_meta(const QDate &start_date);
// A new, empty schedule: fresh meta id, version 1, a cycle of 2 weeks starting on the 1st of
// September of the current year, the default subjects, no timelines and no overrides.
[[nodiscard]] ScheduleData new_empty_schedule();

} // namespace velisto
