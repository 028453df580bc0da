#pragma once

#include <QDateTime>

#include <functional>

// The one source of "now" for the runtime, class swaps, configuration clean-up and logs, so tests
// and the simulator can drive time. Local time, as the timetable is read by the wall clock.
namespace velisto::clock {

using Source = std::function<QDateTime()>;

[[nodiscard]] QDateTime now();
[[nodiscard]] QDate today();
// The same moment as milliseconds since the epoch. Cheap on the system clock (no time-zone look-up),
// for code that only watches time pass, such as the tick's 50 ms poll.
[[nodiscard]] qint64 now_msecs_since_epoch();
// Replaces the source; an empty function restores the system clock.
void set_source(Source source);

} // namespace velisto::clock
