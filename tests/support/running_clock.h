#pragma once

#include "core/utils/clock.h"

#include <QDateTime>
#include <QElapsedTimer>

// The program's clock for a test that runs the real event loop: it starts at `start` and goes on
// in real time while the object lives.
class RunningClock
{
public:
    explicit RunningClock(const QDateTime &start)
    {
        m_started.start();
        velisto::clock::set_source([this, start] { return start.addMSecs(m_started.elapsed()); });
    }
    ~RunningClock() { velisto::clock::set_source({}); }
    RunningClock(const RunningClock &) = delete;
    RunningClock &operator=(const RunningClock &) = delete;

private:
    QElapsedTimer m_started;
};
