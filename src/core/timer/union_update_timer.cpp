#include "core/timer/union_update_timer.h"

#include "core/utils/clock.h"

namespace velisto {

UnionUpdateTimer::UnionUpdateTimer(QObject *parent)
    : QObject(parent)
    , m_timer(this)
{
    m_timer.setInterval(POLL_INTERVAL_MS);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &UnionUpdateTimer::poll);
}

void UnionUpdateTimer::start()
{
    m_last_second = clock::now().time().second();
    m_timer.start();
}

void UnionUpdateTimer::stop()
{
    m_timer.stop();
}

void UnionUpdateTimer::poll()
{
    const int second = clock::now().time().second();
    if (m_last_second == second)
        return;
    m_last_second = second;
    Q_EMIT tick();
}

} // namespace velisto
