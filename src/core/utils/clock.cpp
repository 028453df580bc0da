/*
 * Serves the current time from one replaceable function held in a process-wide static; while it is
 * empty, the readers use the system clock.
 */
#include "core/utils/clock.h"

namespace velisto::clock {

namespace {
// Function-local, so it is constructed on first use.
Source &current_source()
{
    static Source source;
    return source;
}
} // namespace

QDateTime now()
{
    const Source &source = current_source();
    return source ? source() : QDateTime::currentDateTime();
}

qint64 now_msecs_since_epoch()
{
    const Source &source = current_source();
    return source ? source().toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
}

QDate today()
{
    return now().date();
}

void set_source(Source source)
{
    current_source() = std::move(source);
}

} // namespace velisto::clock
