/*
 * Tests the lock file that keeps a second copy of the program from running, using real second
 * processes. The test executable starts itself in a helper mode that takes a lock and either holds
 * it or dies with it, and the parent continues once the helper has printed "locked". The tests
 * then check who owns the file, when it may be taken over and what release leaves behind.
 * PlatformIntegration is tested on top of the same guard.
 */
#include "core/platform/platform_integration.h"
#include "core/platform/single_instance_guard.h"
#include "core/utils/id.h"
#include "temp_root.h"
#include "test_registry.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QProcess>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

using velisto::PlatformIntegration;
using velisto::SingleInstanceGuard;

namespace {

// Helper modes of this executable, run as a second process:
//   --hold-lock NAME     takes the lock, prints "locked" and holds it until stdin closes;
//   --abandon-lock NAME  takes the lock and dies without releasing it.
int run_helper(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString mode = QString::fromLocal8Bit(argv[1]);
    SingleInstanceGuard guard(QString::fromLocal8Bit(argv[2]));
    // Status 3 stands for a refused lock; the test of PlatformIntegration relies on it.
    if (!guard.try_acquire())
        return 3;
    // endl flushes. Without that the line could stay in the buffer of the pipe while the parent
    // waits for it.
    std::cout << "locked" << std::endl;
    // _Exit runs no destructors, so the guard cannot clean up and its lock file stays behind as
    // after a crash.
    if (mode == QLatin1String("--abandon-lock"))
        std::_Exit(0);
    std::string line;
    // Blocks until the parent closes its write channel, which ends the input.
    std::getline(std::cin, line);
    guard.release();
    return 0;
}

// A fresh name keeps a test clear of the other tests, of parallel runs and of the default lock of
// a running program.
QString unique_lock_name()
{
    return velisto::generate_id(QStringLiteral("tst_lock")) + QStringLiteral(".lock");
}

// True means that the helper holds or has held the lock, since it prints after acquiring. A
// refused helper prints nothing and exits, so the wait for output fails and the result is false.
bool start_helper(QProcess &helper, const QString &mode, const QString &lock_name)
{
    helper.start(QCoreApplication::applicationFilePath(), velisto::test::rerun_arguments({mode, lock_name}));
    return helper.waitForStarted() && helper.waitForReadyRead(10000) && helper.readLine().trimmed() == "locked";
}

} // namespace

class TestSingleInstanceGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lock_file_in_temporary_folder();
    void acquire_and_release();
    void second_instance_is_refused();
    void stale_lock_is_taken_over();
    void unreadable_lock_is_taken_over_once_it_is_old_data();
    void unreadable_lock_is_taken_over_once_it_is_old();
    void release_before_acquire_does_nothing();
    void platform_integration_reports_second_instance();
    void platform_integration_sets_icon();
};

void TestSingleInstanceGuard::lock_file_in_temporary_folder()
{
    // Building a guard takes no lock, so using the default name here does not disturb a running
    // program.
    const SingleInstanceGuard guard;
    QCOMPARE(guard.lock_path(), QDir::temp().filePath(QStringLiteral("Velisto2.lock")));
    QVERIFY(!guard.lock_acquired());
}

void TestSingleInstanceGuard::acquire_and_release()
{
    SingleInstanceGuard guard(unique_lock_name());
    QVERIFY(guard.try_acquire());
    QVERIFY(guard.lock_acquired());
    QVERIFY(QFile::exists(guard.lock_path()));
    QVERIFY2(guard.try_acquire(), "a held lock is acquired again at once");

    const QVariantMap info = guard.get_lock_info().toMap();
    QCOMPARE(info.value(QStringLiteral("pid")).toLongLong(), QCoreApplication::applicationPid());
    QVERIFY(info.contains(QStringLiteral("hostname")));
    QVERIFY(info.contains(QStringLiteral("appname")));

    // One release is enough after two successful calls to try_acquire: they are not counted.
    guard.release();
    QVERIFY(!guard.lock_acquired());
    QVERIFY(!QFile::exists(guard.lock_path()));
    QVERIFY(guard.get_lock_info().isNull());
    // A repeated release must be harmless.
    guard.release();
    QVERIFY(!QFile::exists(guard.lock_path()));
}

void TestSingleInstanceGuard::second_instance_is_refused()
{
    const QString name = unique_lock_name();
    QProcess first;
    QVERIFY(start_helper(first, QStringLiteral("--hold-lock"), name));

    SingleInstanceGuard second(name);
    QElapsedTimer elapsed;
    elapsed.start();
    QVERIFY(!second.try_acquire(100));
    // The guard has to keep trying for about the 100 ms it was given. The lower limit leaves 10 ms
    // for timer tolerance and the upper one leaves room for a slow machine.
    QVERIFY(elapsed.elapsed() >= 90);
    QVERIFY(elapsed.elapsed() < 2000);
    QVERIFY(!second.lock_acquired());
    // The second guard reads the holder's pid, so the information comes from the lock file and not
    // from its own state.
    QCOMPARE(second.get_lock_info().toMap().value(QStringLiteral("pid")).toLongLong(), first.processId());

    // Not holding it, the second must leave the first's lock alone.
    second.release();
    QVERIFY(QFile::exists(second.lock_path()));

    // Ends the helper's getline, after which it releases the lock and returns 0. Waiting for its
    // exit makes sure the lock is free before the next attempt.
    first.closeWriteChannel();
    QVERIFY(first.waitForFinished(10000));
    QCOMPARE(first.exitCode(), 0);
    QVERIFY(second.try_acquire(100));
    second.release();
}

void TestSingleInstanceGuard::stale_lock_is_taken_over()
{
    const QString name = unique_lock_name();
    QProcess crashed;
    QVERIFY(start_helper(crashed, QStringLiteral("--abandon-lock"), name));
    QVERIFY(crashed.waitForFinished(10000));
    const qint64 dead_pid = crashed.processId();

    SingleInstanceGuard guard(name);
    // The file has outlived its process, so its mere existence must not count as a held lock.
    QVERIFY(QFile::exists(guard.lock_path()));
    QVERIFY(guard.try_acquire(100));
    QCOMPARE(guard.get_lock_info().toMap().value(QStringLiteral("pid")).toLongLong(), QCoreApplication::applicationPid());
    QVERIFY(dead_pid != QCoreApplication::applicationPid());
    guard.release();
}

void TestSingleInstanceGuard::unreadable_lock_is_taken_over_once_it_is_old_data()
{
    QTest::addColumn<qint64>("age_ms");
    QTest::addColumn<bool>("taken");
    QTest::addRow("just created") << qint64(0) << false;
    // One second past the limit keeps this row clear of the border itself.
    QTest::addRow("older than the limit") << SingleInstanceGuard::UNREADABLE_LOCK_AGE_MS + 1000 << true;
}

// What a holder killed between creating the lock file and writing into it leaves behind. While it
// is new, its holder may still be writing it.
void TestSingleInstanceGuard::unreadable_lock_is_taken_over_once_it_is_old()
{
    QFETCH(qint64, age_ms);
    QFETCH(bool, taken);
    SingleInstanceGuard guard(unique_lock_name());
    QFile file(guard.lock_path());
    // The file stays empty, so there is no pid to check and its age has to decide.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addMSecs(-age_ms), QFileDevice::FileModificationTime));
    file.close();

    // A timeout of 0 asks for a decision at once; the new file does not grow older while the guard
    // waits.
    QCOMPARE(guard.try_acquire(0), taken);
    // A refused guard does not own the file and its release leaves it alone, so the test removes
    // it by hand. The last check then holds for both rows.
    if (taken)
        QCOMPARE(guard.get_lock_info().toMap().value(QStringLiteral("pid")).toLongLong(), QCoreApplication::applicationPid());
    else
        QVERIFY(QFile::remove(guard.lock_path()));
    guard.release();
    QVERIFY(!QFile::exists(guard.lock_path()));
}

void TestSingleInstanceGuard::release_before_acquire_does_nothing()
{
    const QString name = unique_lock_name();
    SingleInstanceGuard holder(name);
    QVERIFY(holder.try_acquire());

    // Both guards live in one process, so the pid in the file fits either of them. Ownership must
    // come from what the guard itself acquired.
    SingleInstanceGuard other(name);
    other.release();
    QVERIFY(QFile::exists(holder.lock_path()));
    QVERIFY(holder.lock_acquired());
    holder.release();
}

void TestSingleInstanceGuard::platform_integration_reports_second_instance()
{
    const QString name = unique_lock_name();
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    // The constructor already tries to take the lock; initialize is not called here.
    PlatformIntegration first(app, name);
    QVERIFY(!first.multi_instances());
    QVERIFY(first.instance_guard()->lock_acquired());

    QProcess second;
    // Started directly and not through start_helper, because this helper is expected to be refused
    // and prints nothing.
    second.start(QCoreApplication::applicationFilePath(),
                 velisto::test::rerun_arguments({QStringLiteral("--hold-lock"), name}));
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitCode(), 3);

    first.instance_guard()->release();
    // With the lock free again, the helper takes it first, and the integration built next has to
    // find itself the second instance.
    QVERIFY(start_helper(second, QStringLiteral("--hold-lock"), name));
    PlatformIntegration late(app, name);
    QVERIFY(late.multi_instances());
    QVERIFY(!late.instance_guard()->lock_acquired());
    second.closeWriteChannel();
    QVERIFY(second.waitForFinished(10000));
}

void TestSingleInstanceGuard::platform_integration_sets_icon()
{
    TempRoot root;
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    PlatformIntegration platform(app, unique_lock_name());
    platform.initialize();
    QVERIFY(PlatformIntegration::application_icon_path().endsWith(QStringLiteral("assets/images/logo.png")));
    QVERIFY(QFile::exists(PlatformIntegration::application_icon_path()));
    // The icon is set for the whole application, so it is read from QGuiApplication and not from a
    // window.
    QVERIFY(!QGuiApplication::windowIcon().isNull());
}

namespace {

int run(int argc, char *argv[])
{
    // Helper modes are caught before the test runner starts, or the second process would run the
    // tests again. The count of 3 is program name, mode and lock name.
    if (argc == 3 && (qstrcmp(argv[1], "--hold-lock") == 0 || qstrcmp(argv[1], "--abandon-lock") == 0))
        return run_helper(argc, argv);
    return velisto::test::run_class<TestSingleInstanceGuard, QApplication>(argc, argv);
}

} // namespace

VELISTO_TEST_MAIN(TestSingleInstanceGuard, run)

#include "tst_single_instance_guard.moc"
