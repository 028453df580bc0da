/*
 * Applies edits to a private copy of the schedule and passes that copy back to its owner after a
 * short delay. An edit slot checks its input, changes m_schedule, brings the snapshots up to date
 * and only then emits signals, because listeners read the snapshots while the signals run. The
 * `updated` signal loops back into mark_dirty, which starts m_push_timer, and push then calls the
 * manager's modify. In the other direction, refresh and follow_manager overwrite the copy with the
 * manager's schedule and hold m_suppress_dirty during `updated`, so adopted data does not count as
 * a user edit. Pointers from the find_* helpers point into m_schedule and hold only until the list
 * they point into changes.
 */
#include "core/schedule/schedule_editor.h"

#include "core/schedule/default_subjects.h"
#include "core/schedule/schedule_edit_values.h"
#include "core/schedule/schedule_lookup.h"
#include "core/schedule/schedule_manager.h"
#include "core/schedule/schedule_snapshots.h"
#include "core/utils/guarded_call.h"
#include "core/utils/id.h"
#include "core/utils/logger.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

namespace velisto {

namespace {

// An unknown name is logged and gives an empty optional, which callers treat as a reason to stop
// before they change anything.
std::optional<EntryType> accepted_type(const QString &name)
{
    const auto type = entry_type_from_name(name);
    if (!type)
        log::warning(QStringLiteral("Invalid entry type: %1").arg(name));
    return type;
}

// Uses QCoreApplication::translate with the class name as context, since a free function has no
// tr() of its own.
QString refusal_text(const TimeRangeRefusal &refusal, const QString &start, const QString &end)
{
    if (refusal.kind == TimeRangeRefusal::Kind::UnreadableTime)
        return QCoreApplication::translate("ScheduleEditor", "\"%1\" is not a time of day. Write times as HH:MM, from 00:00 to 23:59.")
            .arg(refusal.time);
    // The arguments are passed as end, start because the sentence names the end first: start 10:00
    // with end 09:00 reads "The end time 09:00 is not later than the start time 10:00". The
    // two-argument arg() replaces both markers in one pass, so a "%2" inside typed text is not
    // replaced in turn.
    return QCoreApplication::translate("ScheduleEditor",
                                       "The end time %1 is not later than the start time %2. An entry needs a length and ends before midnight.")
        .arg(end, start);
}

} // namespace

// m_schedule starts as a copy, so edits stay out of the manager until push. completeBaseName cuts
// only the last suffix: "class.3a.json" becomes "class.3a".
ScheduleEditor::ScheduleEditor(ScheduleManager &manager, QObject *parent)
    : QObject(parent)
    , m_manager(manager)
    , m_schedule(manager.schedule())
    , m_file_name(QFileInfo(manager.schedule_path()).completeBaseName())
{
    m_push_timer.setSingleShot(true);
    m_push_timer.setInterval(PUSH_DELAY_MS);
    // Connected to a single-shot timer, so one burst of edits leads to one push.
    connect(&m_push_timer, &QTimer::timeout, this, &ScheduleEditor::push);
    // Fills the snapshots before QML can read `days` or `entriesData`, which are served from them
    // and not from m_schedule.
    m_snapshots.rebuild(m_schedule);
    // This self-connection is what makes an edit dirty: a slot that changes m_schedule without
    // emitting `updated` would neither be marked unsaved nor reach the manager.
    connect(this, &ScheduleEditor::updated, this, &ScheduleEditor::mark_dirty);
    connect(&m_manager, &ScheduleManager::scheduleSwitched, this, &ScheduleEditor::refresh);
    connect(&m_manager, &ScheduleManager::pendingEditsRequested, this, &ScheduleEditor::push_now_if_pending);
    connect(&m_manager, &ScheduleManager::scheduleModified, this, &ScheduleEditor::follow_manager);
    connect(&m_manager, &ScheduleManager::readonlyChanged, this, &ScheduleEditor::readonlyChanged);
}

bool ScheduleEditor::readonly() const
{
    return m_manager.isReadonly();
}

// A refusal leaves the schedule untouched and stays readable until an entry is added or updated
// successfully, or refresh runs. An accepted range does not clear the old text here; the callers
// do that once the edit has been made.
bool ScheduleEditor::accept_range(const QString &start, const QString &end)
{
    const auto refusal = time_range_refusal(start, end);
    if (!refusal)
        return true;
    m_refusal = refusal_text(*refusal, start, end);
    Q_EMIT refusalChanged();
    return false;
}

// Silent when there is nothing to clear, so ordinary accepted edits cause no needless
// refusalChanged.
void ScheduleEditor::clear_refusal()
{
    if (m_refusal.isEmpty())
        return;
    m_refusal.clear();
    Q_EMIT refusalChanged();
}

QVariant ScheduleEditor::meta() const
{
    return serialised(m_schedule.meta);
}

QVariantList ScheduleEditor::subjects() const
{
    return serialised_list(m_schedule.subjects);
}

QVariantList ScheduleEditor::overrides() const
{
    return serialised_list(m_schedule.overrides);
}

QVariant ScheduleEditor::scheduleData() const
{
    return serialised(m_schedule);
}

QVariant ScheduleEditor::path() const
{
    return QUrl::fromLocalFile(m_manager.schedule_path()).toString();
}

// Drops whatever the editor held, including unsaved edits, and reloads from the manager. Unlike
// follow_manager, it compares nothing, resets the dirty flag and announces each part as changed.
void ScheduleEditor::refresh()
{
    // Must come before the copy is replaced and the signals go out: a timer left running would
    // later push on behalf of an edit that no longer exists.
    m_push_timer.stop();
    m_schedule = m_manager.schedule();
    m_file_name = QFileInfo(m_manager.schedule_path()).completeBaseName();
    m_snapshots.rebuild(m_schedule);
    clear_refusal();

    if (m_dirty) {
        m_dirty = false;
        Q_EMIT dirtyChanged();
    }
    // The self-connection runs synchronously inside the emit, so a flag held just around it is
    // enough to keep mark_dirty from setting dirty again and starting a push of data that came
    // from the manager.
    m_suppress_dirty = true;
    Q_EMIT updated();
    m_suppress_dirty = false;

    Q_EMIT subjectsChanged();
    Q_EMIT daysChanged();
    // The revision has to grow before entriesChanged, the notify signal of entriesRevision;
    // otherwise bindings would read the old number and not re-evaluate.
    m_snapshots.bump_revision();
    Q_EMIT entriesChanged();
    Q_EMIT metaChanged();
    Q_EMIT overridesChanged();
}

// Runs at each `updated` outside a suppressed section, and emits dirtyChanged even when the flag
// was already set.
void ScheduleEditor::mark_dirty()
{
    if (m_suppress_dirty)
        return;
    m_dirty = true;
    Q_EMIT dirtyChanged();
    // Starting a running QTimer begins its interval again, so the delay counts from the last edit:
    // edits at 0, 60 and 100 ms give one push at 200 ms.
    m_push_timer.start();
}

// Hands the whole copy over, not a list of changes. The function-level try, used on the slots here
// as well, keeps exceptions from travelling into Qt's signal delivery, which does not support
// them; the handler reports them under the method's name.
void ScheduleEditor::push()
try {
    // False means the manager did not take the copy, so the editor falls back to the manager's
    // schedule and the rejected edit disappears from the view. When the copy is taken, a
    // scheduleModified that comes back finds both sides equal and follow_manager returns at once.
    if (!m_manager.modify(m_schedule))
        follow_manager();
} catch (...) {
    velisto::report_unhandled_exception("ScheduleEditor.push");
}

// The running timer is the only record that an edit is waiting. With no timer active this does
// nothing, so a request from the manager does not cause a needless modify.
void ScheduleEditor::push_now_if_pending()
{
    if (!m_push_timer.isActive())
        return;
    // Stopped by hand because push is called directly here; otherwise the timer would fire later
    // and push a second time.
    m_push_timer.stop();
    push();
}

void ScheduleEditor::follow_manager()
{
    const ScheduleData &current = m_manager.schedule();
    // Ends the round trip of the editor's own push: without this check each push could come back
    // as an outside change and reset the views.
    if (current == m_schedule)
        return;
    // The manager's schedule is the one in force; an edit still waiting for its push would undo it.
    m_push_timer.stop();
    // The four comparisons must be made before m_schedule is overwritten, since afterwards both
    // sides are equal and no specific signal would be sent.
    const bool subjects = current.subjects != m_schedule.subjects;
    const bool days = current.days != m_schedule.days;
    const bool overrides = current.overrides != m_schedule.overrides;
    const bool meta = current.meta != m_schedule.meta;
    m_schedule = current;

    m_suppress_dirty = true;
    Q_EMIT updated();
    m_suppress_dirty = false;
    if (subjects)
        Q_EMIT subjectsChanged();
    if (days) {
        // Entries live inside the days, so a change to a single entry also lands here. Both
        // snapshots are rebuilt, and the revision raised, before either signal lets QML read them.
        m_snapshots.rebuild(m_schedule);
        m_snapshots.bump_revision();
        Q_EMIT daysChanged();
        Q_EMIT entriesChanged();
    }
    if (meta)
        Q_EMIT metaChanged();
    if (overrides)
        Q_EMIT overridesChanged();
}

// Stops the timer without pushing, so a waiting edit has to be handed over before this is called;
// push_now_if_pending is the way to do that. dirtyChanged is sent only when the flag really falls.
void ScheduleEditor::markSaved()
try {
    m_push_timer.stop();
    if (m_dirty) {
        m_dirty = false;
        Q_EMIT dirtyChanged();
    }
} catch (...) {
    velisto::report_unhandled_exception("ScheduleEditor.markSaved");
}

// ---- snapshots and announcements

void ScheduleEditor::announce_subjects()
{
    Q_EMIT updated();
    Q_EMIT subjectsChanged();
}

// For changes to the set of days or their own fields. The snapshots come first because `days` and
// `entriesData` are read from them as soon as the signals arrive, and `updated` comes last to
// start the delayed push.
void ScheduleEditor::announce_days()
{
    m_snapshots.rebuild(m_schedule);
    m_snapshots.bump_revision();
    Q_EMIT daysChanged();
    Q_EMIT entriesChanged();
    Q_EMIT updated();
}

// Refreshes one day and leaves daysChanged out, so views bound to `days` keep their state while an
// entry is edited. Call it only after the entries have their final order, because the snapshot is
// taken here.
void ScheduleEditor::announce_entries(const QString &day_id)
{
    m_snapshots.refresh_day(m_schedule, day_id);
    Q_EMIT entriesChanged();
    Q_EMIT updated();
}

void ScheduleEditor::announce_overrides()
{
    Q_EMIT overridesChanged();
    Q_EMIT updated();
}

void ScheduleEditor::announce_meta()
{
    Q_EMIT metaChanged();
    Q_EMIT updated();
}

// ---- subjects

QString ScheduleEditor::addSubject(const QString &name, const QString &teacher, const QString &icon,
                                   const QString &color, const QString &location, bool isLocalClassroom)
try {
    Subject subject;
    // The id is generated here and returned, so the caller can select the new subject; an empty
    // string means the subject could not be added.
    subject.id = generate_id(QStringLiteral("subj"));
    subject.name = name;
    subject.teacher = text_or_absent(teacher);
    subject.icon = text_or_absent(icon);
    subject.color = text_or_absent(color);
    subject.location = text_or_absent(location);
    subject.isLocalClassroom = isLocalClassroom;
    m_schedule.subjects.append(subject);
    announce_subjects();
    return subject.id;
} catch (...) {
    velisto::report_unhandled_exception("ScheduleEditor.addSubject");
    return {};
}

// Empty arguments mean two things: an empty name or simplifiedName keeps the stored text, while an
// empty teacher, icon, color or location clears that field. An unknown id changes nothing.
void ScheduleEditor::updateSubject(const QString &subjectId, const QString &name, const QString &simplifiedName,
                                   const QString &teacher, const QString &icon, const QString &color,
                                   const QString &location, bool isLocalClassroom)
try {
    for (Subject &subject : m_schedule.subjects) {
        if (subject.id != subjectId)
            continue;
        // Edits a copy so it can be compared with the stored record. A call that changes nothing
        // then emits no signal, and so neither marks the editor dirty nor starts a push.
        Subject changed = subject;
        if (!name.isEmpty())
            changed.name = name;
        if (!simplifiedName.isEmpty())
            changed.simplifiedName = simplifiedName;
        changed.teacher = text_or_absent(teacher);
        changed.icon = text_or_absent(icon);
        changed.color = text_or_absent(color);
        changed.location = text_or_absent(location);
        changed.isLocalClassroom = isLocalClassroom;
        if (changed == subject)
            return;
        subject = changed;
        announce_subjects();
        return;
    }
} catch (...) {
    velisto::report_unhandled_exception("ScheduleEditor.updateSubject");
}

// Also deletes every entry that uses the subject, on all days, so no entry is left pointing at the
// removed id.
void ScheduleEditor::removeSubject(const QString &subjectId)
try {
    auto &subjects = m_schedule.subjects;
    const auto found =
        std::find_if(subjects.begin(), subjects.end(), [&](const Subject &subject) { return subject.id == subjectId; });
    if (found == subjects.end())
        return;
    // Only the entry lists shrink here; the subject list stays untouched until the erase below,
    // which keeps `found` valid.
    for (Timeline &day : m_schedule.days)
        day.entries.removeIf([&](const Entry &entry) { return entry.subjectId == subjectId; });
    subjects.erase(found);

    // The days themselves stay in place with the same positions, so only the entries snapshot is
    // rebuilt and daysChanged is not sent.
    m_snapshots.rebuild_entries(m_schedule);
    Q_EMIT entriesChanged();
    Q_EMIT updated();
    Q_EMIT subjectsChanged();
} catch (...) {
    velisto::report_unhandled_exception("ScheduleEditor.removeSubject");
}

QVariant ScheduleEditor::getSubject(const QString &subjectId) const
{
    for (const Subject &subject : m_schedule.subjects) {
        if (subject.id == subjectId)
            return serialised(subject);
    }
    // A variant holding nullptr reaches QML as null, not undefined, so callers can test for a
    // missing record with a plain null check. getDay, getEntry and getEntryOverride answer the
    // same way.
    return QVariant::fromValue(nullptr);
}

QString ScheduleEditor::subjectNameById(const QString &subjectId) const
{
    for (const Subject &subject : m_schedule.subjects) {
        if (subject.id == subjectId)
            return subject.name;
    }
    return {};
}

// Replaces the whole list, so added and edited subjects are lost. Entries are not touched and keep
// the subjectId they had.
bool ScheduleEditor::restoreDefaultSubjects()
try {
    m_schedule.subjects = get_default_subjects();
    announce_subjects();
    return true;
} catch (...) {
    velisto::report_unhandled_exception("ScheduleEditor.restoreDefaultSubjects");
    return false;
}

// ---- days

QString ScheduleEditor::addDay(const QVariant &daysOfWeek, const QVariant &weeks, const QString &date)
try {
    Timeline day;
    day.id = generate_id(QStringLiteral("day"));
    day.dayOfWeek = qml_day_list_or_null(daysOfWeek);
    day.weeks = qml_weeks(weeks);
    day.date = text_or_absent(date);
    m_schedule.days.append(day);
    announce_days();
    return day.id;
} catch (...) {
    velisto::report_unhandled_exception("ScheduleEditor.addDay");
    return {};
}

void ScheduleEditor::updateDay(const QString &dayId, const QVariant &daysOfWeek, const QVariant &weeks,
                               const QString &date)
try {
    Timeline *day = find_day(m_schedule, dayId);
    if (!day)
        return;
    day->dayOfWeek = qml_day_list_or_null(daysOfWeek);
    // Only `weeks` can be left out. The weekdays and the date are overwritten on each call, so a
    // caller that wants to keep them has to pass the current values again; an empty date removes
    // the stored one.
    if (!qml_left_out(weeks))
        day->weeks = qml_weeks(weeks);
    day->date = text_or_absent(date);
    announce_days();
} catch (...) {
    velisto::report_unhandled_exception("ScheduleEditor.updateDay");
}

void ScheduleEditor::removeDay(const QString &dayId)
try {
    // removeIf returns how many days went, which tells an unknown id apart from a real removal;
    // without that test a failed call would still mark the editor dirty.
    const qsizetype removed = m_schedule.days.removeIf([&](const Timeline &day) { return day.id == dayId; });
    if (removed == 0) {
        log::warning(QStringLiteral("Day: %1 not found").arg(dayId));
        return;
    }
    announce_days();
} catch (...) {
    velisto::report_unhandled_exception("ScheduleEditor.removeDay");
}

QString ScheduleEditor::duplicateDay(const QString &dayId)
try {
    const Timeline *source = find_day(m_schedule, dayId);
    if (!source) {
        log::warning(QStringLiteral("Day to duplicate not found: %1").arg(dayId));
        return {};
    }
    // The copy is made before the append because `source` points into m_schedule.days, and growing
    // that list may move its elements.
    Timeline copy = *source;
    copy.id = generate_id(QStringLiteral("day"));
    // Entries are looked up by id across all days, so copied ids would make edits of the duplicate
    // ambiguous. Overrides are tied to an entry id too, so the duplicated entries start without
    // any.
    for (Entry &entry : copy.entries)
        entry.id = generate_id(QStringLiteral("entry"));
    m_schedule.days.append(copy);
    announce_days();
    return copy.id;
} catch (...) {
    velisto::report_unhandled_exception("ScheduleEditor.duplicateDay");
    return {};
}

QVariant ScheduleEditor::getDay(const QString &dayId) const
{
    if (const Timeline *day = find_day(m_schedule, dayId))
        return serialised(*day);
    return QVariant::fromValue(nullptr);
}

// ---- entries

QString ScheduleEditor::addEntry(const QString &dayId, const QString &entryType, const QString &startTime,
                                 const QString &endTime, const QString &subjectId, const QString &title)
try {
    Timeline *day = find_day(m_schedule, dayId);
    if (!day)
        return {};
    const auto type = accepted_type(entryType);
    if (!type)
        return {};
    if (!accept_range(startTime, endTime)) {
        log::error(QStringLiteral("Cannot add entry: invalid time range %1 - %2").arg(startTime, endTime));
        return {};
    }
    Entry entry;
    entry.id = generate_id(QStringLiteral("entry"));
    entry.type = *type;
    entry.startTime = startTime;
    entry.endTime = endTime;
    entry.subjectId = text_or_absent(subjectId);
    entry.title = text_or_absent(title);
    day->entries.append(entry);
    // Sorting has to come before announce_entries, which serialises the day in the order it finds.
    sort_by_start_text(*day);
    clear_refusal();
    announce_entries(day->id);
    return entry.id;
} catch (...) {
    velisto::report_unhandled_exception("ScheduleEditor.addEntry");
    return {};
}

// An empty type, start or end keeps the stored value, whereas subjectId and title are written as
// given, even when empty. All checks come before the first write, so a refused call leaves the
// entry exactly as it was.
void ScheduleEditor::updateEntry(const QString &entryId, const QString &entryType, const QString &startTime,
                                 const QString &endTime, const QString &subjectId, const QString &title)
try {
    const auto [day, position] = find_entry(m_schedule, entryId);
    if (!day) {
        log::warning(QStringLiteral("Entry: %1 not found").arg(entryId));
        return;
    }
    Entry &entry = day->entries[position];
    std::optional<EntryType> type;
    if (!entryType.isEmpty()) {
        type = accepted_type(entryType);
        if (!type)
            return;
    }
    // A partial change is checked against the stored other half: for an entry from 08:00 to 08:45,
    // passing only the end 09:00 checks 08:00 to 09:00.
    const QString start = startTime.isEmpty() ? entry.startTime : startTime;
    const QString end = endTime.isEmpty() ? entry.endTime : endTime;
    // With both times left empty the range is not checked, so an entry whose stored times are
    // unreadable can still get a new title or subject.
    if ((!startTime.isEmpty() || !endTime.isEmpty()) && !accept_range(start, end)) {
        log::error(QStringLiteral("Cannot update entry: invalid time range %1 - %2").arg(start, end));
        return;
    }
    if (type)
        entry.type = *type;
    entry.startTime = start;
    entry.endTime = end;
    entry.subjectId = subjectId;
    entry.title = title;
    // After sorting, `entry` may refer to a different record because the elements have moved, so
    // only the day is used from here on.
    sort_by_start_text(*day);
    clear_refusal();
    announce_entries(day->id);
} catch (...) {
    velisto::report_unhandled_exception("ScheduleEditor.updateEntry");
}

void ScheduleEditor::removeEntry(const QString &entryId)
try {
    const auto [day, position] = find_entry(m_schedule, entryId);
    if (!day)
        return;
    day->entries.removeAt(position);
    announce_entries(day->id);
} catch (...) {
    velisto::report_unhandled_exception("ScheduleEditor.removeEntry");
}

QVariant ScheduleEditor::getEntry(const QString &entryId) const
{
    // std::as_const picks the find_entry overload that returns the entry itself; the one for a
    // mutable schedule returns the day and a position.
    if (const Entry *entry = find_entry(std::as_const(m_schedule), entryId))
        return serialised(*entry);
    return QVariant::fromValue(nullptr);
}

// ---- overrides

QString ScheduleEditor::findOverride(const QString &entryId, const QVariant &daysOfWeek, const QVariant &weeks) const
{
    const auto days = qml_day_list_or_null(daysOfWeek);
    const WeekSelection selection = qml_weeks(weeks);
    for (const Timetable &item : m_schedule.overrides) {
        if (item.entryId == entryId && item.dayOfWeek == days && item.weeks == selection)
            return item.id;
    }
    return {};
}

bool ScheduleEditor::addOverride(const QString &entryId, const QVariant &daysOfWeek, const QVariant &weeks,
                                 const QString &subjectId, const QString &title)
try {
    Timetable item;
    item.id = generate_id(QStringLiteral("override"));
    item.entryId = entryId;
    item.dayOfWeek = qml_day_list(daysOfWeek);
    item.weeks = qml_weeks(weeks);
    item.subjectId = text_or_absent(subjectId);
    item.title = text_or_absent(title);
    m_schedule.overrides.append(item);
    announce_overrides();
    return true;
} catch (...) {
    velisto::report_unhandled_exception("ScheduleEditor.addOverride");
    return false;
}

// Changes only what is shown in place of the entry. The target entry, weekdays and weeks stay
// fixed, so moving an override to other days means removing it and adding another.
bool ScheduleEditor::updateOverride(const QString &overrideId, const QString &subjectId, const QString &title)
try {
    Timetable *item = find_override(m_schedule, overrideId);
    if (!item)
        return false;
    item->subjectId = subjectId;
    item->title = title;
    announce_overrides();
    return true;
} catch (...) {
    velisto::report_unhandled_exception("ScheduleEditor.updateOverride");
    return false;
}

bool ScheduleEditor::removeOverride(const QString &overrideId)
try {
    if (m_schedule.overrides.removeIf([&](const Timetable &item) { return item.id == overrideId; }) == 0)
        return false;
    announce_overrides();
    return true;
} catch (...) {
    velisto::report_unhandled_exception("ScheduleEditor.removeOverride");
    return false;
}

// Computes the entry as it stands in one given week and weekday and returns the result without
// storing it; getEntry gives the unmodified record.
QVariant ScheduleEditor::getEntryOverride(const QString &entryId, int week, int dayOfWeek) const
{
    const Entry *stored = find_entry(std::as_const(m_schedule), entryId);
    if (!stored)
        return QVariant::fromValue(nullptr);
    const Entry result = entry_for_week(*stored, m_schedule.overrides, week, dayOfWeek, m_schedule.meta.maxWeekCycle);
    return serialised(result);
}

// ---- start date and week cycle

bool ScheduleEditor::setStartDate(const QString &date)
try {
    if (!valid_date_text(date)) {
        log::warning(QStringLiteral("Invalid date format: %1").arg(date));
        return false;
    }
    m_schedule.meta.startDate = date;
    announce_meta();
    return true;
} catch (...) {
    velisto::report_unhandled_exception("ScheduleEditor.setStartDate");
    return false;
}

QString ScheduleEditor::getStartDate() const
{
    return m_schedule.meta.startDate;
}

bool ScheduleEditor::setMaxWeekCycle(int maxWeekCycle)
try {
    m_schedule.meta.maxWeekCycle = maxWeekCycle;
    announce_meta();
    return true;
} catch (...) {
    velisto::report_unhandled_exception("ScheduleEditor.setMaxWeekCycle");
    return false;
}

int ScheduleEditor::getMaxWeekCycle() const
{
    return static_cast<int>(m_schedule.meta.maxWeekCycle);
}

// Sets both values in one step, with one metaChanged and one push. Both are checked before either
// is written, so a valid date with a cycle of 0 changes neither.
bool ScheduleEditor::setTimelineSettings(const QString &date, int maxWeekCycle)
try {
    if (!valid_date_text(date)) {
        log::warning(QStringLiteral("Invalid date format: %1").arg(date));
        return false;
    }
    if (maxWeekCycle < 1) {
        log::warning(QStringLiteral("Invalid schedule meta data or max week cycle."));
        return false;
    }
    MetaInfo &meta = m_schedule.meta;
    // Confirming a dialog without changes counts as success but emits nothing, so the schedule
    // does not become dirty.
    if (meta.startDate == date && meta.maxWeekCycle == maxWeekCycle)
        return true;
    meta.startDate = date;
    meta.maxWeekCycle = maxWeekCycle;
    announce_meta();
    return true;
} catch (...) {
    velisto::report_unhandled_exception("ScheduleEditor.setTimelineSettings");
    return false;
}

} // namespace velisto
