/*
 * Checks when UnionUpdateTimer emits tick as the seconds of a simulated clock change. The timer
 * still polls in real time, so each test moves m_now by hand and then waits for the next poll.
 * What counts is the seconds field differing from the last one seen, not the time that has passed.
 */
#include "core/timer/union_update_timer.h"
#include "core/utils/clock.h"
#include "test_registry.h"

#include <QSignalSpy>
#include <QtTest>

using velisto::UnionUpdateTimer;

class TestUnionUpdateTimer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void ticks_once_per_second_change();
    void missed_seconds_give_one_tick();
    void whole_minute_jump_gives_no_tick();
    void restart_gives_no_immediate_tick();
    void stopped_timer_is_silent();

private:
    // Waits past the next look at the clock (at most a second and a little apart).
    static void let_it_poll() { QTest::qWait(UnionUpdateTimer::MAX_WAIT_MS + 100); }
    // How long a tick may take once the second has changed.
    static constexpr int TICK_TIMEOUT_MS = 2 * UnionUpdateTimer::MAX_WAIT_MS;

    // The clock source reads this member on each call, so an assignment is seen at the timer's
    // next poll.
    QDateTime m_now;
};

void TestUnionUpdateTimer::init()
{
    // Starting half a second in leaves room for a step that stays within the same second.
    m_now = QDateTime(QDate(2026, 8, 31), QTime(8, 0, 0, 500));
    velisto::clock::set_source([this] { return m_now; });
}

void TestUnionUpdateTimer::cleanup()
{
    velisto::clock::set_source({});
}

void TestUnionUpdateTimer::ticks_once_per_second_change()
{
    UnionUpdateTimer timer;
    QSignalSpy ticks(&timer, &UnionUpdateTimer::tick);
    timer.start();
    let_it_poll();
    QCOMPARE(ticks.count(), 0);

    m_now = m_now.addMSecs(400); // 08:00:00.900, same second
    let_it_poll();
    QCOMPARE(ticks.count(), 0);

    m_now = m_now.addMSecs(100); // 08:00:01.000
    QTRY_COMPARE_WITH_TIMEOUT(ticks.count(), 1, TICK_TIMEOUT_MS);
    // Waits one more poll to show that an unchanged second does not tick again.
    let_it_poll();
    QCOMPARE(ticks.count(), 1);

    m_now = m_now.addSecs(1);
    QTRY_COMPARE_WITH_TIMEOUT(ticks.count(), 2, TICK_TIMEOUT_MS);
}

void TestUnionUpdateTimer::missed_seconds_give_one_tick()
{
    UnionUpdateTimer timer;
    QSignalSpy ticks(&timer, &UnionUpdateTimer::tick);
    timer.start();
    // The field goes from 0 to 7, which is one change and hence one tick, not seven.
    m_now = m_now.addSecs(7);
    QTRY_COMPARE_WITH_TIMEOUT(ticks.count(), 1, TICK_TIMEOUT_MS);
    let_it_poll();
    QCOMPARE(ticks.count(), 1);
}

void TestUnionUpdateTimer::whole_minute_jump_gives_no_tick()
{
    UnionUpdateTimer timer;
    QSignalSpy ticks(&timer, &UnionUpdateTimer::tick);
    timer.start();
    // 08:00:00.500 becomes 08:02:00.500; the seconds field is 0 both times, so no change is seen.
    m_now = m_now.addSecs(120);
    let_it_poll();
    QCOMPARE(ticks.count(), 0);
}

void TestUnionUpdateTimer::restart_gives_no_immediate_tick()
{
    UnionUpdateTimer timer;
    QSignalSpy ticks(&timer, &UnionUpdateTimer::tick);
    timer.start();
    m_now = m_now.addSecs(1);
    QTRY_COMPARE_WITH_TIMEOUT(ticks.count(), 1, TICK_TIMEOUT_MS);

    timer.stop();
    m_now = m_now.addSecs(3); // the second changes while stopped
    // start() takes the present second, 4, as its new reference. Had it kept the 1 from before the
    // stop, the first poll would tick.
    timer.start();
    let_it_poll();
    QCOMPARE(ticks.count(), 1);

    m_now = m_now.addSecs(1);
    QTRY_COMPARE_WITH_TIMEOUT(ticks.count(), 2, TICK_TIMEOUT_MS);
}

void TestUnionUpdateTimer::stopped_timer_is_silent()
{
    UnionUpdateTimer timer;
    QSignalSpy ticks(&timer, &UnionUpdateTimer::tick);
    timer.start();
    timer.stop();
    QVERIFY(!timer.is_active());
    m_now = m_now.addSecs(1);
    // The second has changed and a full poll interval passes, so a timer that was still running
    // would have ticked.
    let_it_poll();
    QCOMPARE(ticks.count(), 0);
}

VELISTO_GUILESS_TEST_CLASS(TestUnionUpdateTimer)
#include "tst_union_update_timer.moc"
