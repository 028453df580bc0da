#include "core/timer/union_update_timer.h"

#include "core/utils/clock.h"

namespace velisto {

UnionUpdateTimer::UnionUpdateTimer(QObject *parent)
    : QObject(parent)
    , m_timer(this)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &UnionUpdateTimer::poll);
}

void UnionUpdateTimer::start()
{
    m_last_second = current_second();
    arm();
}

void UnionUpdateTimer::arm()
{
    const qint64 into_second = clock::now_msecs_since_epoch() % 1000;
    m_timer.start(static_cast<int>(1000 - (into_second < 0 ? into_second + 1000 : into_second)) + LATE_MS);
}

void UnionUpdateTimer::stop()
{
    m_timer.stop();
}

int UnionUpdateTimer::current_second()
{
    // The wall clock's second without a time-zone look-up at every look: time-zone offsets
    // are whole minutes, so the seconds since the epoch modulo 60 are the local time's seconds.
    return static_cast<int>(clock::now_msecs_since_epoch() / 1000 % 60);
}

void UnionUpdateTimer::poll()
{
    const int second = current_second();
    arm();
    if (m_last_second == second)
        return;
    m_last_second = second;
    Q_EMIT tick();
}

} // namespace velisto
