#pragma once

#include "core/schedule/schedule_snapshots.h"

#include <QObject>
#include <QTimer>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace velisto {

class ScheduleManager;

// The QML face of the schedule editor window. It edits its own copy of the schedule manager's
// schedule, keeps serialised snapshots of the days for QML, tracks unsaved changes and hands the
// copy to the manager's modify() 100 ms after the last edit, so the live runtime follows; a save,
// or a copy the manager hands out for another change, takes a waiting edit in at once. A push that
// the manager refuses (read-only) puts the editor back on the manager's schedule, and a change that
// reaches the manager from elsewhere (class swaps, plugins) is taken over.
//
// Every successful edit ends with a fixed sequence of argument-less signals; `updated` is the one
// that marks the editor dirty. Day-level edits rebuild both snapshots; entry edits re-serialise only
// the changed day in the entries snapshot and bump `entriesRevision`, so the day list is not rebuilt.
class ScheduleEditor : public QObject
{
    Q_OBJECT
    /// The schedule's meta record.
    Q_PROPERTY(QVariant meta READ meta NOTIFY metaChanged)
    /// Every subject, serialised on each read.
    Q_PROPERTY(QVariantList subjects READ subjects NOTIFY subjectsChanged)
    /// The days as of the last day-level change.
    Q_PROPERTY(QVariantList days READ days NOTIFY daysChanged)
    /// Grows at every change of entries; bindings into nested entry lists depend on it.
    Q_PROPERTY(int entriesRevision READ entriesRevision NOTIFY entriesChanged)
    /// The days with current entries, index-aligned with `days`.
    Q_PROPERTY(QVariantList entriesData READ entriesData NOTIFY entriesChanged)
    /// Every override, serialised on each read.
    Q_PROPERTY(QVariantList overrides READ overrides NOTIFY overridesChanged)
    /// The whole schedule.
    Q_PROPERTY(QVariant scheduleData READ scheduleData NOTIFY updated)
    /// File URL of the schedule file in use.
    Q_PROPERTY(QVariant path READ path NOTIFY updated)
    /// Name of the schedule file in use, without extension.
    Q_PROPERTY(QVariant filename READ filename NOTIFY updated)
    /// Whether there are edits not yet marked as saved.
    Q_PROPERTY(bool dirty READ dirty NOTIFY dirtyChanged)
    /// Why the last entry edit was refused (translated), or empty after an accepted one.
    Q_PROPERTY(QString refusal READ refusal NOTIFY refusalChanged)
    /// Whether the schedule is read-only: edits are then refused when they are handed in.
    Q_PROPERTY(bool readonly READ readonly NOTIFY readonlyChanged)

public:
    static constexpr int PUSH_DELAY_MS = 100;

    explicit ScheduleEditor(ScheduleManager &manager, QObject *parent = nullptr);

    [[nodiscard]] QVariant meta() const;
    [[nodiscard]] QVariantList subjects() const;
    [[nodiscard]] QVariantList days() const { return m_snapshots.days(); }
    [[nodiscard]] int entriesRevision() const { return m_snapshots.revision(); }
    [[nodiscard]] QVariantList entriesData() const { return m_snapshots.entries(); }
    [[nodiscard]] QVariantList overrides() const;
    [[nodiscard]] QVariant scheduleData() const;
    [[nodiscard]] QVariant path() const;
    [[nodiscard]] QVariant filename() const { return m_file_name; }
    [[nodiscard]] bool dirty() const { return m_dirty; }
    [[nodiscard]] const QString &refusal() const { return m_refusal; }
    [[nodiscard]] bool readonly() const;
    [[nodiscard]] bool push_pending() const { return m_push_timer.isActive(); }
    // The schedule as edited, which the manager holds too once the push has happened.
    [[nodiscard]] const ScheduleData &schedule() const { return m_schedule; }

    // Adopts the manager's schedule after a switch (connected to scheduleSwitched).
    void refresh();

public Q_SLOTS:
    QString addSubject(const QString &name, const QString &teacher, const QString &icon, const QString &color,
                       const QString &location, bool isLocalClassroom);
    void updateSubject(const QString &subjectId, const QString &name, const QString &simplifiedName,
                       const QString &teacher, const QString &icon, const QString &color, const QString &location,
                       bool isLocalClassroom);
    void removeSubject(const QString &subjectId);
    QVariant getSubject(const QString &subjectId) const;
    QString subjectNameById(const QString &subjectId) const;
    bool restoreDefaultSubjects();

    QString addDay(const QVariant &daysOfWeek, const QVariant &weeks, const QString &date);
    // `weeks` left out (undefined or null) keeps the stored value.
    void updateDay(const QString &dayId, const QVariant &daysOfWeek, const QVariant &weeks = QVariant(),
                   const QString &date = QString());
    void removeDay(const QString &dayId);
    QString duplicateDay(const QString &dayId);
    QVariant getDay(const QString &dayId) const;

    QString addEntry(const QString &dayId, const QString &entryType, const QString &startTime, const QString &endTime,
                     const QString &subjectId, const QString &title);
    void updateEntry(const QString &entryId, const QString &entryType, const QString &startTime,
                     const QString &endTime, const QString &subjectId, const QString &title);
    void removeEntry(const QString &entryId);
    QVariant getEntry(const QString &entryId) const;

    QString findOverride(const QString &entryId, const QVariant &daysOfWeek, const QVariant &weeks) const;
    bool addOverride(const QString &entryId, const QVariant &daysOfWeek, const QVariant &weeks,
                     const QString &subjectId, const QString &title);
    bool updateOverride(const QString &overrideId, const QString &subjectId, const QString &title);
    bool removeOverride(const QString &overrideId);
    QVariant getEntryOverride(const QString &entryId, int week, int dayOfWeek) const;

    bool setStartDate(const QString &date);
    QString getStartDate() const;
    bool setMaxWeekCycle(int maxWeekCycle);
    int getMaxWeekCycle() const;
    bool setTimelineSettings(const QString &date, int maxWeekCycle);

    void markSaved();

Q_SIGNALS:
    void updated();
    void subjectsChanged();
    void daysChanged();
    void entriesChanged();
    void metaChanged();
    void overridesChanged();
    void dirtyChanged();
    // Emitted at every refusal, also when the reason is the same as before, and when it is cleared.
    void refusalChanged();
    void readonlyChanged();

private:
    void mark_dirty();
    void push();
    void push_now_if_pending();
    // Takes over the manager's schedule when it differs from the copy, announcing what changed;
    // the dirty state is left as it is.
    void follow_manager();

    void announce_subjects();
    void announce_days();
    void announce_entries(const QString &day_id);
    void announce_overrides();
    void announce_meta();
    // Checks an entry's time range; a refusal is logged, kept as `refusal` and announced.
    bool accept_range(const QString &start, const QString &end);
    void clear_refusal();

    ScheduleManager &m_manager;
    ScheduleData m_schedule;
    QString m_file_name;
    bool m_dirty = false;
    bool m_suppress_dirty = false;
    QString m_refusal;
    ScheduleSnapshots m_snapshots;
    QTimer m_push_timer;
};

} // namespace velisto
