#pragma once

#include <QDateTime>

#include <functional>

// The one source of "now" for the runtime, class swaps, configuration clean-up and logs, so tests
// and the simulator can drive time. Local time, as the timetable is read by the wall clock.
namespace velisto::clock {

using Source = std::function<QDateTime()>;

[[nodiscard]] QDateTime now();
[[nodiscard]] QDate today();
// Replaces the source; an empty function restores the system clock.
void set_source(Source source);

} // namespace velisto::clock
