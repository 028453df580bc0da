#pragma once

#include "core/schedule/schedule_data.h"
#include "core/utils/json_value.h"

#include <QObject>
#include <QVariantList>

namespace velisto::config {
class ConfigManager;
}

namespace velisto {

class ScheduleManager;

// Temporary changes to today's lessons: exchange two lessons' subjects, replace one lesson's
// subject, or make today follow another day of the week and week of the cycle (the picker
// context). The changes are swap overrides (ids "swap_...") in the schedule in use; the records of
// today's swaps and the picker context are kept under schedule.class_swap, so a restart on the same
// day rebuilds them and the first start of a later day drops them.
//
// Every operation changes a copy of the manager's schedule and hands it in through
// ScheduleManager::modify(); while the manager is read-only the schedule is not changed and the
// operation fails.
//
// Days of the week run 1 (Monday) to 7, weeks of the cycle 1 to the cycle length. "Today" is the
// date of velisto::clock.
class ClassSwapManager : public QObject
{
    Q_OBJECT

public:
    ClassSwapManager(config::ConfigManager &configs, ScheduleManager &schedules, QObject *parent = nullptr);

    [[nodiscard]] const QString &records_date() const { return m_date; }

public Q_SLOTS:
    // Views of the class and activity entries that (dayOfWeek, weekOfCycle) shows.
    QVariantList getDayEntries(int dayOfWeek, int weekOfCycle) const;
    QVariantList getAllSubjects() const;
    QString getSubjectName(const QString &subjectId) const;
    int getCurrentDayOfWeek() const;
    int getCurrentWeekOfCycle() const;
    int getMaxWeekCycle() const;
    int getPreferredDayOfWeek() const;
    int getPreferredWeekOfCycle() const;

    void setSwapPickerContext(int dayOfWeek, int weekOfCycle);
    bool applyPickerToToday(int dayOfWeek, int weekOfCycle);
    bool swapTwoEntries(const QString &entryIdA, const QString &entryIdB, int dayOfWeek, int weekOfCycle);
    bool replaceEntry(const QString &entryId, const QString &newSubjectId, int dayOfWeek, int weekOfCycle);

    void saveSwapRecords();
    void loadSwapRecords();
    bool hasTodaySwaps() const;
    QVariantList getSwapRecords() const;
    void discardTodaySwaps();

Q_SIGNALS:
    // Today's effective schedule changed.
    void updated();
    // A swap or a replacement was made.
    void swapCommitted();

private:
    [[nodiscard]] json::Json stored() const;
    void store(const json::Json &value);
    [[nodiscard]] qint64 clamp_week(qint64 week) const;
    // A copy of the schedule with the picker's timeline pinned; nothing when the day is out of
    // range. The week is clamped.
    std::optional<ScheduleData> pin_picker_day(int day, int &week);
    // Hands a changed copy to the schedule manager; true when it is in force (or was unchanged).
    bool commit(const ScheduleData &schedule);
    // Commits and, once the schedule is in force, sets the picker context to (day, week).
    bool settle(const ScheduleData &schedule, int day, int week);
    bool clean_up_swap_overrides();
    void rebuild_overrides(qint64 day, qint64 week);

    config::ConfigManager &m_configs;
    ScheduleManager &m_schedules;
    json::Json m_records = json::Json::array();
    QString m_date;
};

} // namespace velisto
