/*
 * Exchanges or replaces classes on a chosen day by writing overrides into the schedule, and keeps
 * a record of each change in the configuration. A change works on a copy of the schedule:
 * pin_picker_day prepares it, the class_swap functions edit it, and settle commits it and then
 * stores the chosen day and week. The record is added only after that. On loading, records saved
 * today are replayed into fresh overrides, and older ones are removed together with theirs. Picker
 * context and records share one configuration object, so each writer has to preserve or rewrite
 * the other's part.
 */
#include "core/schedule/class_swap_manager.h"

#include "core/config/config_manager.h"
#include "core/schedule/class_swap_records.h"
#include "core/schedule/class_swap_schedule.h"
#include "core/schedule/schedule_lookup.h"
#include "core/schedule/schedule_manager.h"
#include "core/schedule/schedule_services.h"
#include "core/utils/clock.h"
#include "core/utils/guarded_call.h"
#include "core/utils/json_variant.h"
#include "core/utils/logger.h"

namespace velisto {

using json::Json;

namespace {

const QString KEY = QString::fromLatin1(class_swap::CONFIG_KEY);

QString today_key()
{
    return clock::today().toString(QStringLiteral("yyyy-MM-dd"));
}

// Gives nothing for a value that is no object, a missing key or a number stored as text such as
// "3", so callers can fall back to a default.
std::optional<qint64> stored_integer(const Json &object, const char *key)
{
    if (!object.is_object())
        return std::nullopt;
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer())
        return std::nullopt;
    return found->get<qint64>();
}

// A missing text becomes an explicit null, which stays distinct from an empty string.
QVariant variant_text_or_null(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant::fromValue(nullptr);
}

// The entry's own fields plus the name, colour and icon of its subject. Without a known subject
// the entry's title serves as the name, and colour and icon are empty strings; a known subject
// that lacks a colour or icon gives null for it instead.
QVariantMap entry_view(const Entry &entry, const QList<Subject> &subjects)
{
    QVariantMap view = json::to_variant_map(Json(entry));
    const auto subject = ScheduleServices::get_subject(entry.subjectId.value_or(QString()), subjects);
    if (subject) {
        view.insert(QStringLiteral("subjectName"), subject->name);
        view.insert(QStringLiteral("subjectColor"), variant_text_or_null(subject->color));
        view.insert(QStringLiteral("subjectIcon"), variant_text_or_null(subject->icon));
    } else {
        view.insert(QStringLiteral("subjectName"), entry.title.value_or(QString()));
        view.insert(QStringLiteral("subjectColor"), QString());
        view.insert(QStringLiteral("subjectIcon"), QString());
    }
    return view;
}

} // namespace

ClassSwapManager::ClassSwapManager(config::ConfigManager &configs, ScheduleManager &schedules, QObject *parent)
    : QObject(parent)
    , m_configs(configs)
    , m_schedules(schedules)
{
}

Json ClassSwapManager::stored() const
{
    return m_configs.value(KEY);
}

// Callers are not told of a failure; it goes to the log when there is an error text.
void ClassSwapManager::store(const Json &value)
{
    QString error;
    if (!m_configs.set_json(KEY, value, &error) && !error.isEmpty())
        log::error(QStringLiteral("[ClassSwap] Failed to store swap data: ") + error);
}

// An unchanged schedule counts as committed without calling modify, so repeating a choice that
// alters nothing still succeeds.
bool ClassSwapManager::commit(const ScheduleData &schedule)
{
    return schedule == m_schedules.schedule() || m_schedules.modify(schedule);
}

// A week outside the cycle becomes week 1, not the nearest valid one: in a cycle of 2, week 3
// gives 1 and week 2 stays 2.
qint64 ClassSwapManager::clamp_week(qint64 week) const
{
    return week >= 1 && week <= getMaxWeekCycle() ? week : 1;
}

// ---- reading

QVariantList ClassSwapManager::getDayEntries(int dayOfWeek, int weekOfCycle) const
try {
    const ScheduleData &schedule = m_schedules.schedule();
    QVariantList views;
    for (const Entry &entry : class_swap::day_timeline(schedule, dayOfWeek, weekOfCycle)) {
        // Other entry types of the day's timeline are left out of the view.
        if (entry.type == EntryType::Class || entry.type == EntryType::Activity)
            views.append(entry_view(entry, schedule.subjects));
    }
    log::info(QStringLiteral("[ClassSwap] returning %1 entry views").arg(views.size()));
    return views;
} catch (...) {
    // The handler belongs to the whole function body, so a failure is reported and the caller gets
    // an empty list instead of an exception.
    velisto::report_unhandled_exception("ClassSwapManager.getDayEntries");
    return {};
}

QVariantList ClassSwapManager::getAllSubjects() const
{
    QVariantList subjects;
    for (const Subject &subject : m_schedules.schedule().subjects)
        subjects.append(json::to_variant(Json(subject)));
    return subjects;
}

QString ClassSwapManager::getSubjectName(const QString &subjectId) const
{
    const auto subject = ScheduleServices::get_subject(subjectId, m_schedules.schedule().subjects);
    return subject ? subject->name : QString();
}

int ClassSwapManager::getCurrentDayOfWeek() const
{
    return clock::today().dayOfWeek();
}

int ClassSwapManager::getCurrentWeekOfCycle() const
{
    const ScheduleData &schedule = m_schedules.schedule();
    const qint64 week = ScheduleServices::get_week_number(schedule.meta.startDate, clock::today());
    // The week counted from the schedule's start date is folded into the cycle, whose length comes
    // from the same schedule.
    return static_cast<int>(ScheduleServices::get_cycle_week(week, class_swap::cycle_length(schedule)));
}

int ClassSwapManager::getMaxWeekCycle() const
{
    return static_cast<int>(class_swap::cycle_length(m_schedules.schedule()));
}

int ClassSwapManager::getPreferredDayOfWeek() const
{
    const auto day = stored_integer(stored(), "day_of_week");
    // A stored day outside 1 to 7 is treated like a missing one and gives way to today's weekday.
    return day && *day >= 1 && *day <= 7 ? static_cast<int>(*day) : getCurrentDayOfWeek();
}

int ClassSwapManager::getPreferredWeekOfCycle() const
{
    const auto week = stored_integer(stored(), "week_of_cycle");
    // Checked against the present cycle length, so a week stored under a longer cycle falls back
    // to the current week once the cycle has shrunk.
    return week && *week >= 1 && *week <= getMaxWeekCycle() ? static_cast<int>(*week) : getCurrentWeekOfCycle();
}

bool ClassSwapManager::hasTodaySwaps() const
{
    const Json value = stored();
    if (!value.is_object())
        return false;
    if (const auto records = value.find("records"); records != value.end() && records->is_array() && !records->empty())
        return true;
    // A stored day and week are enough, even with no records: applying the picker changes the
    // schedule without adding a record, and that is to count as well.
    if (stored_integer(value, "day_of_week") && stored_integer(value, "week_of_cycle"))
        return true;
    return !m_records.empty();
}

QVariantList ClassSwapManager::getSwapRecords() const
{
    return json::to_variant(m_records).toList();
}

// ---- changes

void ClassSwapManager::setSwapPickerContext(int dayOfWeek, int weekOfCycle)
try {
    if (dayOfWeek < 1 || dayOfWeek > 7)
        return;
    // Starts from what is stored, so records saved in the same object survive; only the day, week
    // and date are replaced.
    Json value = stored();
    if (!value.is_object())
        value = Json::object();
    value["day_of_week"] = dayOfWeek;
    value["week_of_cycle"] = clamp_week(weekOfCycle);
    // The date has to be kept current, since loadSwapRecords discards everything stored under
    // another day.
    value["date"] = json::std_str(today_key());
    store(value);
} catch (...) {
    velisto::report_unhandled_exception("ClassSwapManager.setSwapPickerContext");
}

bool ClassSwapManager::applyPickerToToday(int dayOfWeek, int weekOfCycle)
try {
    log::debug(QStringLiteral("Applying picker context to today: day_of_week=%1, week_of_cycle=%2")
                   .arg(dayOfWeek)
                   .arg(weekOfCycle));
    if (dayOfWeek < 1 || dayOfWeek > 7)
        return false;
    const int week = static_cast<int>(clamp_week(weekOfCycle));

    ScheduleData schedule = m_schedules.schedule_for_change();
    // Old swap overrides of this day and week go first, so the projection starts from the day
    // without them.
    class_swap::remove_swap_overrides_for(schedule, dayOfWeek, week);
    class_swap::project_day(schedule, dayOfWeek, week, dayOfWeek, week);
    if (!settle(schedule, dayOfWeek, week))
        return false;
    Q_EMIT updated();
    return true;
} catch (...) {
    velisto::report_unhandled_exception("ClassSwapManager.applyPickerToToday");
    return false;
}

// Gives a changed copy, or nothing for an invalid day; the schedule in use is untouched until
// settle commits the copy. The week is both input and output: the caller must go on with the
// clamped value, because the projection was made for it.
std::optional<ScheduleData> ClassSwapManager::pin_picker_day(int day, int &week)
{
    if (day < 1 || day > 7) {
        log::warning(QStringLiteral("[ClassSwap] Day of week out of range: %1").arg(day));
        return std::nullopt;
    }
    week = static_cast<int>(clamp_week(week));
    ScheduleData schedule = m_schedules.schedule_for_change();
    class_swap::project_day(schedule, day, week, day, week);
    return schedule;
}

// The picker context is stored only after the commit has succeeded, so a refused schedule leaves
// the stored day and week as they were.
bool ClassSwapManager::settle(const ScheduleData &schedule, int day, int week)
{
    if (!commit(schedule))
        return false;
    setSwapPickerContext(day, week);
    return true;
}

bool ClassSwapManager::swapTwoEntries(const QString &entryIdA, const QString &entryIdB, int dayOfWeek,
                                      int weekOfCycle)
try {
    int week = weekOfCycle;
    std::optional<ScheduleData> pinned = pin_picker_day(dayOfWeek, week);
    if (!pinned)
        return false;
    ScheduleData &schedule = *pinned;
    // The ids come from the view the user picked in, while the overrides must name entries of the
    // pinned copy, so each id is translated first.
    const auto a = class_swap::map_entry(schedule, entryIdA, dayOfWeek, week, dayOfWeek, week);
    const auto b = class_swap::map_entry(schedule, entryIdB, dayOfWeek, week, dayOfWeek, week);
    if (!a || !b) {
        log::warning(QStringLiteral("[ClassSwap] Cannot map selected entries to today's temporary schedule"));
        // The pinned day is still committed although the swap fails; the caller gets false, and
        // neither a record nor a signal follows.
        settle(schedule, dayOfWeek, week);
        return false;
    }
    // Both values are read before any override is written. With A holding Maths and B holding Art,
    // A gets Art and B gets Maths; reading A after writing its override would give Art to both.
    const auto values_a = class_swap::effective_values(schedule, *a, dayOfWeek, week);
    const auto values_b = class_swap::effective_values(schedule, *b, dayOfWeek, week);
    if (!values_a || !values_b) {
        log::warning(QStringLiteral("Cannot swap: one of the entries not found"));
        settle(schedule, dayOfWeek, week);
        return false;
    }
    const WeekSelection weeks = class_swap::swap_weeks(schedule, week);
    class_swap::set_swap_override(schedule, *a, dayOfWeek, weeks, values_b->subject_id, values_b->title);
    class_swap::set_swap_override(schedule, *b, dayOfWeek, weeks, values_a->subject_id, values_a->title);
    if (!settle(schedule, dayOfWeek, week))
        return false;

    // Stores A's former subject as the old one and B's as the new one, the order rebuild_overrides
    // relies on to replay both halves. It comes after settle so that a refused commit leaves no
    // record.
    m_records.push_back(
        class_swap::make_record(QStringLiteral("swap"), *a, *b, values_a->subject_id, values_b->subject_id));
    // Must follow settle, because it takes the day and week from the stored object that settle has
    // just updated.
    saveSwapRecords();
    Q_EMIT swapCommitted();
    Q_EMIT updated();
    return true;
} catch (...) {
    velisto::report_unhandled_exception("ClassSwapManager.swapTwoEntries");
    return false;
}

bool ClassSwapManager::replaceEntry(const QString &entryId, const QString &newSubjectId, int dayOfWeek,
                                    int weekOfCycle)
try {
    int week = weekOfCycle;
    std::optional<ScheduleData> pinned = pin_picker_day(dayOfWeek, week);
    if (!pinned)
        return false;
    ScheduleData &schedule = *pinned;
    const auto mapped = class_swap::map_entry(schedule, entryId, dayOfWeek, week, dayOfWeek, week);
    if (!mapped) {
        log::warning(QStringLiteral("[ClassSwap] Cannot map selected entry to today's temporary schedule"));
        settle(schedule, dayOfWeek, week);
        return false;
    }
    const auto values = class_swap::effective_values(schedule, *mapped, dayOfWeek, week);
    // Unlike in a swap, an entry without effective values is no obstacle here: the old subject is
    // merely recorded as empty.
    const QString old_subject = values ? values->subject_id : QString();
    // The empty title means the replacement is described by its subject alone.
    class_swap::set_swap_override(schedule, *mapped, dayOfWeek, class_swap::swap_weeks(schedule, week), newSubjectId,
                                  QString());
    if (!settle(schedule, dayOfWeek, week))
        return false;

    // A replacement has no second entry, so that id is left empty.
    m_records.push_back(class_swap::make_record(QStringLiteral("replace"), *mapped, QString(), old_subject, newSubjectId));
    saveSwapRecords();
    Q_EMIT swapCommitted();
    Q_EMIT updated();
    return true;
} catch (...) {
    velisto::report_unhandled_exception("ClassSwapManager.replaceEntry");
    return false;
}

// ---- records

void ClassSwapManager::saveSwapRecords()
try {
    // Read before the object is rebuilt, since the new one replaces the stored one entirely. The
    // day and week are carried over, or taken from the preferred values when missing.
    const Json value = stored();
    const qint64 day = stored_integer(value, "day_of_week").value_or(getPreferredDayOfWeek());
    const qint64 week = stored_integer(value, "week_of_cycle").value_or(getPreferredWeekOfCycle());
    Json saved = Json::object();
    saved["date"] = json::std_str(today_key());
    saved["records"] = m_records;
    saved["day_of_week"] = day;
    saved["week_of_cycle"] = week;
    store(saved);
    log::info(QStringLiteral("Swap records saved: %1 records").arg(m_records.size()));
} catch (...) {
    velisto::report_unhandled_exception("ClassSwapManager.saveSwapRecords");
}

void ClassSwapManager::loadSwapRecords()
try {
    const Json value = stored();
    // An empty object is what "nothing stored" looks like.
    if (!value.is_object() || value.empty()) {
        m_records = Json::array();
        m_date.clear();
        return;
    }
    const qint64 day = getPreferredDayOfWeek();
    const qint64 week = getPreferredWeekOfCycle();

    const QString today = today_key();
    const QString saved_date = json::string_or(value, "date");
    // Swaps last for one calendar day. For any other date the overrides are taken out of the
    // schedule, the records in memory are cleared, and an empty object is stored, which the next
    // load recognises as nothing to do.
    if (saved_date != today) {
        log::info(QStringLiteral("Swap records expired (saved: %1, today: %2), cleaning up").arg(saved_date, today));
        clean_up_swap_overrides();
        m_records = Json::array();
        m_date.clear();
        store(Json::object());
        return;
    }

    m_records = Json::array();
    if (const auto records = value.find("records"); records != value.end() && records->is_array()) {
        for (const Json &record : *records) {
            // Elements that are no objects are dropped; the others are brought into the form the
            // replay below expects.
            if (record.is_object())
                m_records.push_back(class_swap::normalise_record(record));
        }
    }
    m_date = today;
    // The checked day and week are stored first, then saveSwapRecords picks them up and writes the
    // normalised records beside them, and only then are the overrides rebuilt from those records.
    setSwapPickerContext(static_cast<int>(day), static_cast<int>(week));
    saveSwapRecords();
    rebuild_overrides(day, week);
    log::info(QStringLiteral("Loaded %1 swap records for today").arg(m_records.size()));
} catch (...) {
    velisto::report_unhandled_exception("ClassSwapManager.loadSwapRecords");
}

void ClassSwapManager::rebuild_overrides(qint64 day, qint64 week)
{
    // With no records the schedule is left exactly as it is, including a day that was only applied
    // through the picker.
    if (m_records.empty())
        return;
    ScheduleData schedule = m_schedules.schedule_for_change();
    // Existing swap overrides are cleared before the replay, so loading twice does not stack them
    // and the records alone decide the result.
    class_swap::remove_swap_overrides(schedule);
    const WeekSelection weeks = class_swap::swap_weeks(schedule, week);

    // Applies one half of a record. An empty id or subject is passed over in silence, and an entry
    // that has since left the schedule is logged and skipped, so the remaining records still take
    // effect.
    const auto give = [&](const Json &record, const QString &entry_id, const QString &subject_id) {
        if (entry_id.isEmpty() || subject_id.isEmpty())
            return;
        if (!find_entry(std::as_const(schedule), entry_id)) {
            log::warning(QStringLiteral("[ClassSwap] Failed to rebuild override from record: %1, error: %2")
                             .arg(QString::fromUtf8(json::dump(record, -1)), QStringLiteral("entry not found: ") + entry_id));
            return;
        }
        class_swap::set_swap_override(schedule, entry_id, day, weeks, subject_id, QString());
    };
    for (const Json &record : m_records) {
        const QString type = json::string_or(record, "type");
        // A swap runs through both conditions, a replacement only through the first. For a swap
        // with old subject Maths and new subject Art, entry_a gets Art here and entry_b gets Maths
        // below.
        if (type == QLatin1String("swap") || type == QLatin1String("replace"))
            give(record, json::string_or(record, "entry_a"), json::string_or(record, "new_subject"));
        if (type == QLatin1String("swap"))
            give(record, json::string_or(record, "entry_b"), json::string_or(record, "old_subject"));
    }
    // All records are gathered in one copy and committed together, so the schedule changes once
    // and not per record.
    commit(schedule);
}

bool ClassSwapManager::clean_up_swap_overrides()
{
    ScheduleData schedule = m_schedules.schedule_for_change();
    const qsizetype removed = class_swap::remove_swap_overrides(schedule);
    // Nothing to remove is a success, and the schedule is not committed for it. False therefore
    // means that overrides exist but could not be taken out.
    if (removed == 0)
        return true;
    if (!commit(schedule))
        return false;
    log::info(QStringLiteral("Cleaned up %1 swap overrides").arg(removed));
    return true;
}

void ClassSwapManager::discardTodaySwaps()
try {
    // Records without their overrides would tell of swaps that still show.
    if (!clean_up_swap_overrides())
        return;
    // Memory and configuration are cleared together; otherwise the next load on the same day would
    // bring the discarded swaps back.
    m_records = Json::array();
    m_date.clear();
    store(Json::object());
    Q_EMIT updated();
    log::info(QStringLiteral("All today's swaps discarded"));
} catch (...) {
    velisto::report_unhandled_exception("ClassSwapManager.discardTodaySwaps");
}

} // namespace velisto
