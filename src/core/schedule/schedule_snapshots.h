#pragma once

#include "core/schedule/schedule_data.h"
#include "core/utils/json_variant.h"

#include <QVariantList>

namespace velisto {

template<typename Record>
[[nodiscard]] QVariant serialised(const Record &record)
{
    return json::to_variant(json::Json(record));
}

template<typename Record>
[[nodiscard]] QVariantList serialised_list(const QList<Record> &records)
{
    QVariantList list;
    list.reserve(records.size());
    for (const Record &record : records)
        list.append(serialised(record));
    return list;
}

// The serialised days QML reads: the day list as of the last day-level change, and the entries of
// every day, index-aligned with it, refreshed per changed day. The revision grows at every change
// of entries so that bindings into nested entry lists re-evaluate.
class ScheduleSnapshots
{
public:
    [[nodiscard]] const QVariantList &days() const { return m_days; }
    [[nodiscard]] const QVariantList &entries() const { return m_entries; }
    [[nodiscard]] int revision() const { return m_revision; }

    // Both lists anew (they are then the same list); the revision is left as it is.
    void rebuild(const ScheduleData &schedule);
    // The entries list anew; revision + 1.
    void rebuild_entries(const ScheduleData &schedule);
    // Only the named day in a copy of the entries list (all days when it is not found); revision + 1.
    void refresh_day(const ScheduleData &schedule, const QString &day_id);
    void bump_revision() { ++m_revision; }

private:
    QVariantList m_days;
    QVariantList m_entries;
    int m_revision = 0;
};

} // namespace velisto
