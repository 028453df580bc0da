#pragma once

#include "core/plugin/base_api.h"

#include <QDateTime>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace velisto {

// A read-only view of the live schedule state, refreshed with the runtime.
class RuntimeAPI : public BaseAPI
{
    Q_OBJECT
    Q_PROPERTY(QDateTime current_time READ current_time NOTIFY updated)
    Q_PROPERTY(int current_day_of_week READ current_day_of_week NOTIFY updated)
    Q_PROPERTY(int current_week READ current_week NOTIFY updated)
    Q_PROPERTY(int current_week_of_cycle READ current_week_of_cycle NOTIFY updated)
    Q_PROPERTY(int time_offset READ time_offset NOTIFY updated)
    Q_PROPERTY(QVariant schedule_meta READ schedule_meta NOTIFY updated)
    Q_PROPERTY(QVariantList current_day_entries READ current_day_entries NOTIFY updated)
    Q_PROPERTY(QVariant current_entry READ current_entry NOTIFY updated)
    Q_PROPERTY(QVariantList next_entries READ next_entries NOTIFY updated)
    Q_PROPERTY(QVariantMap remaining_time READ remaining_time NOTIFY updated)
    Q_PROPERTY(double progress READ progress NOTIFY updated)
    Q_PROPERTY(QString current_status READ current_status NOTIFY updated)
    Q_PROPERTY(QVariant current_subject READ current_subject NOTIFY updated)
    Q_PROPERTY(QVariant current_title READ current_title NOTIFY updated)

public:
    explicit RuntimeAPI(PluginAPI &api, QObject *parent = nullptr);

    // The wall clock of the last refresh, without the offset.
    [[nodiscard]] QDateTime current_time() const;
    [[nodiscard]] int current_day_of_week() const;
    [[nodiscard]] int current_week() const;
    [[nodiscard]] int current_week_of_cycle() const;
    [[nodiscard]] int time_offset() const;
    // {id, version, maxWeekCycle, startDate}, or null without a schedule.
    [[nodiscard]] QVariant schedule_meta() const;
    [[nodiscard]] QVariantList current_day_entries() const;
    // {id, type, startTime, endTime, subjectId, title}, or null.
    [[nodiscard]] QVariant current_entry() const;
    [[nodiscard]] QVariantList next_entries() const;
    // {minute, second}; minutes are not capped.
    [[nodiscard]] QVariantMap remaining_time() const;
    // 0 to 1, two decimals; 1 without a current entry.
    [[nodiscard]] double progress() const;
    [[nodiscard]] QString current_status() const;
    [[nodiscard]] QVariant current_subject() const;
    [[nodiscard]] QVariant current_title() const;

Q_SIGNALS:
    void updated();
    void statusChanged(const QString &status);
    // After every refresh, changed or not; the empty map when there is no current entry.
    void entryChanged(const QVariantMap &entry);
};

} // namespace velisto
