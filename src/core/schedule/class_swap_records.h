#pragma once

#include "core/schedule/schedule_data.h"

#include <QDateTime>

// The stored side of the class swaps: the records kept under schedule.class_swap and the overrides
// that belong to the swaps (ids beginning "swap_").
namespace velisto::class_swap {

inline constexpr const char *CONFIG_KEY = "schedule.class_swap";
inline const QString SWAP_PREFIX = QStringLiteral("swap");

[[nodiscard]] bool is_swap_override(const Timetable &override_record);
// The schedule as it is written to a file: swap overrides are rebuilt from the records at start-up
// and must not become part of the schedule.
[[nodiscard]] ScheduleData without_swap_overrides(const ScheduleData &schedule);

// "yyyy-mm-ddTHH:MM:SS", then ".ffffff" (microseconds) unless they are zero.
[[nodiscard]] QString timestamp(const QDateTime &moment);

// A new record, time-stamped now: "type", "entry_a", "entry_b", "old_subject", "new_subject", "timestamp".
[[nodiscard]] json::Json make_record(const QString &type, const QString &entry_a, const QString &entry_b,
                                     const QString &old_subject, const QString &new_subject);
// Exactly the six keys in their order; a missing type reads as "replace", missing ids and subjects
// as empty strings, a missing time stamp as now. Other keys are dropped.
[[nodiscard]] json::Json normalise_record(const json::Json &stored);

} // namespace velisto::class_swap
