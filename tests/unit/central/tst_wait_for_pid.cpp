/*
 * Covers the start-up option that makes one process wait for another to end: taking it out of the
 * arguments, probing whether a process exists, and the wait itself with its limit. parse() feeds a
 * table to the splitting step alone, while the other tests use real process ids and, for the
 * waits, a steady clock. Where a wait is expected, its length is bounded from below and above, so
 * both an early and a late return fail.
 */
#include "core/central/wait_for_pid.h"
#include "core/utils/log_capture.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

using namespace velisto::startup;
using velisto::log::Level;
using velisto::log::LogCapture;
using Clock = std::chrono::steady_clock;

namespace {
// Given to the parser as the caller's own process id, so that the table doesn't depend on the real
// one. The "own pid" row passes the same number and must ask for no wait, since a process waiting
// for itself would never see the end.
constexpr qint64 OWN_PID = 4242;
}

class TestWaitForPid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void probe_sees_running_and_ended_processes();
    void waits_until_the_process_ends();
    void no_wait_without_usable_value();
    void gives_up_after_the_limit();
};

// The flag and the element after it are removed together, even when that element is no usable id:
// velisto --wait-for-pid --update-done -b becomes velisto -b. In rows that don't wait, the pid of
// 0 is only a filler that parse() doesn't compare.
void TestWaitForPid::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<bool>("waits");
    QTest::addColumn<qint64>("pid");

    const QString flag = QStringLiteral("--wait-for-pid");
    QTest::addRow("absent") << QStringList{"velisto", "--update-done"} << QStringList{"velisto", "--update-done"} << false << qint64(0);
    QTest::addRow("valid") << QStringList{"velisto", "-a", flag, "1234", "-b"} << QStringList{"velisto", "-a", "-b"} << true << qint64(1234);
    QTest::addRow("no value") << QStringList{"velisto", "-a", flag} << QStringList{"velisto", "-a"} << false << qint64(0);
    QTest::addRow("non-numeric drops the next element") << QStringList{"velisto", flag, "--update-done", "-b"}
                                                       << QStringList{"velisto", "-b"} << false << qint64(0);
    QTest::addRow("own pid") << QStringList{"velisto", flag, QString::number(OWN_PID), "-b"} << QStringList{"velisto", "-b"} << false << qint64(0);
    // Only the first pair is consumed: 77 becomes the pid, while the second flag and 88 stay in
    // the arguments.
    QTest::addRow("first occurrence only") << QStringList{"velisto", flag, "77", flag, "88"} << QStringList{"velisto", flag, "88"}
                                          << true << qint64(77);
    QTest::addRow("negative is no process id") << QStringList{"velisto", flag, "-1"} << QStringList{"velisto"} << false << qint64(0);
    QTest::addRow("zero is no process id") << QStringList{"velisto", flag, "0"} << QStringList{"velisto"} << false << qint64(0);
    QTest::addRow("leading zero is still a process id") << QStringList{"velisto", flag, "012"} << QStringList{"velisto"} << true << qint64(12);
    // A lenient number conversion would read both "+12" and " 12" as 12; here only plain digits
    // count.
    QTest::addRow("signed") << QStringList{"velisto", flag, "+12"} << QStringList{"velisto"} << false << qint64(0);
    QTest::addRow("blanks") << QStringList{"velisto", flag, " 12"} << QStringList{"velisto"} << false << qint64(0);
    // Twenty digits exceed the largest qint64, 9223372036854775807, so the value must be refused
    // and not wrapped to some other process id.
    QTest::addRow("too large") << QStringList{"velisto", flag, "99999999999999999999"} << QStringList{"velisto"} << false << qint64(0);
    // The search begins after element 0, which holds the program name, so this list comes back
    // whole.
    QTest::addRow("program name is not the flag") << QStringList{flag, "12"} << QStringList{flag, "12"} << false << qint64(0);
}

void TestWaitForPid::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, remaining);
    QFETCH(bool, waits);
    QFETCH(qint64, pid);

    const WaitRequest request = parse_wait_for_pid(arguments, OWN_PID);
    QCOMPARE(request.arguments, remaining);
    QCOMPARE(request.pid.has_value(), waits);
    // Reading an empty optional is undefined, so the pid is compared only in rows that expect one.
    if (waits)
        QCOMPARE(*request.pid, pid);
}

void TestWaitForPid::probe_sees_running_and_ended_processes()
{
    QVERIFY(process_exists(QCoreApplication::applicationPid()));
    QProcess child;
    child.start(QStringLiteral("true"), {});
    QVERIFY(child.waitForStarted());
    // Taken while the child counts as running, because processId() gives 0 once it has finished.
    const qint64 pid = child.processId();
    // This also reaps the child. Until then an ended process stays in the process table as a
    // zombie and its id is still in use.
    QVERIFY(child.waitForFinished());
    QVERIFY(!process_exists(pid));
}

void TestWaitForPid::waits_until_the_process_ends()
{
    QProcess child;
    // Clock ticks since the epoch of the clock; 0 means that the finished signal has not arrived
    // yet.
    std::atomic<qint64> finished_at{0};
    connect(&child, &QProcess::finished, this, [&] { finished_at = Clock::now().time_since_epoch().count(); });
    child.start(QStringLiteral("sleep"), {QStringLiteral("2")});
    QVERIFY(child.waitForStarted());
    const Clock::time_point started = Clock::now();
    const QStringList arguments{QStringLiteral("velisto"), QStringLiteral("--first"), QStringLiteral("--wait-for-pid"),
                                QString::number(child.processId()), QStringLiteral("--second"), QStringLiteral("third")};

    // The wait runs on its own thread so that this one's event loop can reap the child.
    std::atomic<bool> done{false};
    std::atomic<qint64> returned_at{0};
    QStringList remaining;
    std::thread waiter([&] {
        remaining = handle_wait_for_pid(arguments);
        returned_at = Clock::now().time_since_epoch().count();
        // Set last, so that once done is seen both results are written. The plain list remaining
        // is read only after join().
        done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done.load(), 10000);
    waiter.join();

    QVERIFY(finished_at.load() != 0);
    const auto finished = Clock::time_point(Clock::duration(finished_at.load()));
    const auto returned = Clock::time_point(Clock::duration(returned_at.load()));
    // The child may have slept a little before started was read, so the bound is 1900 ms and not
    // the full 2000.
    QVERIFY2(returned - started >= std::chrono::milliseconds(1900), "returned before the process ended");
    // A negative difference passes too: the waiting thread may notice the end before the finished
    // slot has stored its time.
    QVERIFY2(returned - finished <= std::chrono::milliseconds(200),
             qPrintable(QStringLiteral("returned %1 ms after the end")
                            .arg(std::chrono::duration_cast<std::chrono::milliseconds>(returned - finished).count())));
    QCOMPARE(remaining, (QStringList{"velisto", "--first", "--second", "third"}));
}

void TestWaitForPid::no_wait_without_usable_value()
{
    const QString own = QString::number(QCoreApplication::applicationPid());
    // A missing value, a value that is no number, and this process's own id: each must return
    // almost at once with the flag gone.
    const QList<QStringList> cases = {{"velisto", "--wait-for-pid"},
                                      {"velisto", "--wait-for-pid", "soon", "-x"},
                                      {"velisto", "--wait-for-pid", own, "-x"}};
    for (const QStringList &arguments : cases) {
        const Clock::time_point started = Clock::now();
        const QStringList remaining = handle_wait_for_pid(arguments);
        QVERIFY(Clock::now() - started < std::chrono::milliseconds(100));
        QVERIFY(!remaining.contains(QStringLiteral("--wait-for-pid")));
    }
}

// The child sleeps for 30 s, so only the 400 ms limit can end the call. Giving up isn't an error
// for the caller: the cleaned arguments still come back, and a single warning tells of the process
// left running.
void TestWaitForPid::gives_up_after_the_limit()
{
    QProcess child;
    child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(child.waitForStarted());
    const QString pid = QString::number(child.processId());

    LogCapture capture;
    const Clock::time_point started = Clock::now();
    const QStringList remaining =
        handle_wait_for_pid({QStringLiteral("velisto"), QStringLiteral("--wait-for-pid"), pid, QStringLiteral("-x")},
                            std::chrono::milliseconds(400));
    const auto waited = Clock::now() - started;
    // Ends the child before the checks, since a failing check leaves the function at once.
    child.kill();
    child.waitForFinished();

    QVERIFY2(waited >= std::chrono::milliseconds(400), "returned before the limit");
    QVERIFY2(waited < std::chrono::milliseconds(1500), "waited past the limit");
    QCOMPARE(remaining, (QStringList{"velisto", "-x"}));
    const QStringList warnings = capture.messages(Level::Warning);
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.first().startsWith(QStringLiteral("Process %1 still runs after").arg(pid)));
    QVERIFY(!capture.contains(QStringLiteral("Process %1 has exited").arg(pid)));
}

VELISTO_GUILESS_TEST_CLASS(TestWaitForPid)
#include "tst_wait_for_pid.moc"
