#pragma once

#include "core/schedule/schedule_services.h"
#include "core/schedule/schedule_snapshot.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

#include <array>
#include <optional>

class NotificationManager;
class NotificationProvider;
namespace velisto::config {
class ConfigManager;
}

Q_DECLARE_METATYPE(velisto::EntryType)

// The live state of the day. Each refresh takes the schedule in use, the clock plus
// schedule.time_offset, resolves today, publishes the result as QML properties and announces each
// change of the current entry (and the preparation bell) through five notification providers.
class ScheduleRuntime : public QObject
{
    Q_OBJECT
    /// The wall clock (without the offset) at the last refresh, "HH:MM:SS".
    Q_PROPERTY(QString currentTime READ currentTime NOTIFY updated)
    /// Day of the week of the offset moment, 1 (Monday) to 7; 0 before the first refresh.
    Q_PROPERTY(int currentDayOfWeek READ currentDayOfWeek NOTIFY updated)
    /// The wall clock's date as {year, month, day}.
    Q_PROPERTY(QVariantMap currentDate READ currentDate NOTIFY updated)
    /// Week of the term of the offset moment.
    Q_PROPERTY(int currentWeek READ currentWeek NOTIFY updated)
    /// Cycle week of currentWeek.
    Q_PROPERTY(int currentWeekOfCycle READ currentWeekOfCycle NOTIFY updated)
    /// The schedule's subjects.
    Q_PROPERTY(QVariantList subjects READ subjects NOTIFY updated)
    /// The schedule's meta record, or an empty map.
    Q_PROPERTY(QVariantMap scheduleMeta READ scheduleMeta NOTIFY updated)
    /// Every entry of today's resolved timeline, in timeline order.
    Q_PROPERTY(QVariantList currentDayEntries READ currentDayEntries NOTIFY updated)
    /// The current entry, or an empty map.
    Q_PROPERTY(QVariantMap currentEntry READ currentEntry NOTIFY updated)
    /// Class and activity entries still to start today, by start time.
    Q_PROPERTY(QVariantList nextEntries READ nextEntries NOTIFY updated)
    /// Seconds added to the clock.
    Q_PROPERTY(int timeOffset READ timeOffset NOTIFY updated)
    /// {minute, second} of the remaining time.
    Q_PROPERTY(QVariantMap remainingTime READ remainingTime NOTIFY updated)
    /// Progress of the current entry, 0 to 1.
    Q_PROPERTY(double progress READ progress NOTIFY updated)
    /// "class", "break", "activity", "free" or "preparation".
    Q_PROPERTY(QString currentStatus READ currentStatus NOTIFY updated)
    /// The current subject, or an empty map.
    Q_PROPERTY(QVariantMap currentSubject READ currentSubject NOTIFY updated)
    /// The current entry's title, or the empty string.
    Q_PROPERTY(QString currentTitle READ currentTitle NOTIFY updated)

public:
    static constexpr int COALESCE_MS = 50;
    static constexpr int NOTICE_DURATION_MS = 5000;

    static inline const QString CLASS_PROVIDER_ID = QStringLiteral("com.velisto.schedule.runtime.class");
    static inline const QString ACTIVITY_PROVIDER_ID = QStringLiteral("com.velisto.schedule.runtime.activity");
    static inline const QString BREAK_PROVIDER_ID = QStringLiteral("com.velisto.schedule.runtime.break");
    static inline const QString FREE_PROVIDER_ID = QStringLiteral("com.velisto.schedule.runtime.free");
    static inline const QString PREPARATION_PROVIDER_ID = QStringLiteral("com.velisto.schedule.runtime.preparation");

    ScheduleRuntime(velisto::config::ConfigManager *configs, NotificationManager *notifications,
                    QObject *parent = nullptr);
    ~ScheduleRuntime() override;

    // Recomputes now: with the given schedule, else the pending one, else the one in use; without
    // any schedule nothing happens.
    void refresh(const std::optional<velisto::ScheduleData> &schedule = std::nullopt);
    // Remembers the schedule and refreshes with it 50 ms after the last such call.
    void schedule_refresh(const velisto::ScheduleData &schedule);
    [[nodiscard]] double get_progress_percent() const { return m_snapshot.progress; }

    [[nodiscard]] const std::optional<velisto::ScheduleData> &schedule() const { return m_schedule; }
    [[nodiscard]] const velisto::ScheduleSnapshot &snapshot() const { return m_snapshot; }
    [[nodiscard]] const velisto::ScheduleServices &services() const { return m_services; }
    [[nodiscard]] QDateTime current_time() const { return m_current_time; }
    [[nodiscard]] QDateTime current_offset_time() const { return m_current_offset_time; }
    [[nodiscard]] velisto::EntryType current_status() const { return m_snapshot.current_status; }
    [[nodiscard]] NotificationProvider *provider(const QString &provider_id) const;

    [[nodiscard]] QString currentTime() const;
    [[nodiscard]] int currentDayOfWeek() const { return static_cast<int>(m_snapshot.day_of_week); }
    [[nodiscard]] QVariantMap currentDate() const;
    [[nodiscard]] int currentWeek() const { return static_cast<int>(m_snapshot.week); }
    [[nodiscard]] int currentWeekOfCycle() const { return static_cast<int>(m_snapshot.week_of_cycle); }
    [[nodiscard]] QVariantList subjects() const;
    [[nodiscard]] QVariantMap scheduleMeta() const;
    [[nodiscard]] QVariantList currentDayEntries() const;
    [[nodiscard]] QVariantMap currentEntry() const;
    [[nodiscard]] QVariantList nextEntries() const;
    [[nodiscard]] int timeOffset() const { return static_cast<int>(m_time_offset); }
    [[nodiscard]] QVariantMap remainingTime() const;
    [[nodiscard]] double progress() const { return m_snapshot.progress; }
    [[nodiscard]] QString currentStatus() const;
    [[nodiscard]] QVariantMap currentSubject() const;
    [[nodiscard]] QString currentTitle() const;

public Q_SLOTS:
    // Creates the five providers anew with names in the current language (AppCentral.retranslate).
    void retranslate();

Q_SIGNALS:
    void updated();
    // The current entry changed at a refresh; `status` is the new status.
    void currentsChanged(velisto::EntryType status);

private:
    enum ProviderSlot { ClassSlot, ActivitySlot, BreakSlot, FreeSlot, PreparationSlot, ProviderCount };

    void recompute();
    void send_status_notice();
    void ring_preparation_bell();
    void notify(ProviderSlot slot, const QString &title, const std::optional<QString> &message);
    void register_providers();
    [[nodiscard]] std::optional<QString> next_entry_text(bool coming_up) const;
    [[nodiscard]] qint64 preparation_minutes() const;

    velisto::config::ConfigManager *m_configs;
    QPointer<NotificationManager> m_notifications;
    velisto::ScheduleServices m_services;
    std::optional<velisto::ScheduleData> m_schedule;
    velisto::ScheduleIndex m_index;
    std::optional<velisto::ScheduleData> m_pending;
    QTimer m_coalesce_timer;

    qint64 m_time_offset = 0;
    QDateTime m_current_time;
    QDateTime m_current_offset_time;
    velisto::ScheduleSnapshot m_snapshot;
    std::optional<velisto::Entry> m_previous_entry;

    // The values of the list and map properties, converted on their first read after the change
    // they come from: at every refresh each widget's bindings read them again, most of them
    // several times. The schedule's own values change with a new schedule, the rest with every
    // snapshot.
    struct ScheduleValues
    {
        std::optional<QVariantList> subjects;
        std::optional<QVariantMap> schedule_meta;
    };
    struct SnapshotValues
    {
        std::optional<QVariantList> day_entries;
        std::optional<QVariantMap> current_entry;
        std::optional<QVariantList> next_entries;
        std::optional<QVariantMap> remaining_time;
        std::optional<QVariantMap> current_subject;
    };
    mutable ScheduleValues m_schedule_values;
    mutable SnapshotValues m_snapshot_values;
    std::array<NotificationProvider *, ProviderCount> m_providers{};
};
