/*
 * Runs the release check task with a real updater bridge that fetches its manifest from a local
 * server, so timer, request, status and tray notice are tested together. The fixture publishes a
 * manifest and points the configuration at it. The task then triggers the bridge, whose status
 * leaves Checking once the outcome is known. Publishing a higher version turns the answer from up
 * to date into an available update.
 */
#include "core/automations/update_check_task.h"
#include "core/config/config_manager.h"
#include "core/updater/updater_bridge.h"
#include "core/utils/json_value.h"
#include "core/utils/services/tray_icon.h"

#include "config_root.h"
#include "fake_platform.h"
#include "quarro_server.h"
#include "served_files.h"
#include "temp_root.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using velisto::UpdateCheckTask;
using velisto::UpdaterBridge;
using velisto::json::Json;

namespace {

// An upper bound, not a fixed delay: the waits end as soon as their condition holds.
constexpr int CHECK_WAIT_MS = 15000;

// A bridge reading its manifest from the loopback server, and the tray it announces in.
struct UpdateCheckFixture
{
    UpdateCheckFixture()
        : server({QStringLiteral("--static"), files.path()})
    {
        // The manifest first offers the version that is running, so a check ends in UpToDate until
        // a test publishes another.
        publish(configs().get<QString>(QStringLiteral("app.version")));
        // The address is known once the server is up, and is set before the bridge is created.
        configs().set_json(QStringLiteral("network.releases_url"),
                           Json(velisto::json::std_str(server.base_url() + QStringLiteral("/2/releases.json"))));
        velisto::UpdaterEnvironment environment;
        environment.work_folder = root.filePath(QStringLiteral("tmp/vl2_update"));
        environment.handover = &handover;
        bridge = std::make_unique<UpdaterBridge>(configs(), environment);
    }

    [[nodiscard]] velisto::config::ConfigManager &configs() const { return *root.configs(); }
    void publish(const QString &version) const
    {
        QVERIFY(files.write(QStringLiteral("2/releases.json"),
                            velisto::json::dump(Json{{"alpha", {{"version", velisto::json::std_str(version)}}}})));
    }
    std::unique_ptr<UpdateCheckTask> make_task()
    {
        // The task gets a function that returns the tray, not the tray itself. The function
        // captures the fixture, which must therefore outlive the task.
        return std::make_unique<UpdateCheckTask>(configs(), *bridge, [this] { return &tray; });
    }
    // One timer expiry of the task, until the check's outcome.
    void run_check(UpdateCheckTask &task) const
    {
        QSignalSpy statuses(bridge.get(), &UpdaterBridge::statusChanged);
        task.run_check();
        // Relies on run_check() having set Checking by the time it returns. Otherwise the previous
        // outcome would be taken for the new one.
        QTRY_VERIFY_WITH_TIMEOUT(bridge->status() != QLatin1String("Checking"), CHECK_WAIT_MS);
    }

    ConfigRoot root;
    // Order matters here: the server is constructed with the path of files, and the bridge,
    // declared last, is destroyed before the handover it points to.
    ServedFiles files;
    QuarroServer server;
    FakeUpdateHandover handover;
    TrayIcon tray;
    std::unique_ptr<UpdaterBridge> bridge;
};

} // namespace

class TestUpdateCheckTask : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void first_check_after_a_second();
    void switched_off_at_start();
    void ten_checks_one_announcement();
    void disabled_task_does_not_check();
};

void TestUpdateCheckTask::first_check_after_a_second()
{
    UpdateCheckFixture fixture;
    const auto task = fixture.make_task();
    QVERIFY(task->timer().isActive());
    QCOMPARE(task->timer().interval(), 1000);
    QVERIFY(!task->timer().isSingleShot());
    QTRY_COMPARE_WITH_TIMEOUT(fixture.bridge->status(), QStringLiteral("UpToDate"), CHECK_WAIT_MS);
    // The first expiry replaces the one-second interval with half an hour, which is why the server
    // has seen exactly one request.
    QCOMPARE(task->timer().interval(), 1800000);
    QVERIFY(task->timer().isActive());
    QCOMPARE(fixture.server.request_count(QStringLiteral("/2/releases.json")), 1);
}

void TestUpdateCheckTask::switched_off_at_start()
{
    UpdateCheckFixture fixture;
    QVERIFY(fixture.configs().set_json(QStringLiteral("network.auto_check_updates"), false));
    const auto task = fixture.make_task();
    // Here the switch is read when the task is created: if it is off, the timer does not start.
    QVERIFY(!task->timer().isActive());
    // Switched on later in the same run: still no check.
    QVERIFY(fixture.configs().set_json(QStringLiteral("network.auto_check_updates"), true));
    // Longer than the first interval of 1000 ms, so a timer that had been started would have fired
    // by now.
    QTest::qWait(1500);
    QVERIFY(!task->timer().isActive());
    QCOMPARE(fixture.bridge->status(), QStringLiteral("Idle"));
    QCOMPARE(fixture.server.request_count(QStringLiteral("/2/")), 0);
}

void TestUpdateCheckTask::ten_checks_one_announcement()
{
    UpdateCheckFixture fixture;
    const auto task = fixture.make_task();
    QSignalSpy balloons(&fixture.tray, &TrayIcon::balloonShown);
    // Ten checks that find nothing new show no balloon. The eleventh, after 9.0.0 is published,
    // brings the count to 1.
    for (int i = 0; i < 10; ++i) {
        fixture.run_check(*task);
        QCOMPARE(fixture.bridge->status(), QStringLiteral("UpToDate"));
    }
    fixture.publish(QStringLiteral("9.0.0"));
    fixture.run_check(*task);
    QCOMPARE(fixture.bridge->status(), QStringLiteral("UpdateAvailable"));
    QCOMPARE(balloons.count(), 1);
    QCOMPARE(balloons.first().at(0).toString(), QStringLiteral("Velisto Update Available"));
    QCOMPARE(balloons.first().at(1).toString(),
             QStringLiteral("\"9.0.0\" is available!\nGo to \"Settings\" → \"Update\" for more details."));
    QCOMPARE(balloons.first().at(2).toString(), TrayIcon::UPDATE_AVAILABLE_ICON);

    // Announced once: a check from the settings page finds it again without a second notice.
    fixture.bridge->checkUpdate();
    QTRY_COMPARE_WITH_TIMEOUT(fixture.bridge->status(), QStringLiteral("UpdateAvailable"), CHECK_WAIT_MS);
    QCOMPARE(balloons.count(), 1);
}

void TestUpdateCheckTask::disabled_task_does_not_check()
{
    UpdateCheckFixture fixture;
    const auto task = fixture.make_task();
    task->set_enabled(false);
    // A disabled task returns before it reaches the bridge and before it lengthens the interval,
    // which is still 1000 ms.
    task->run_check();
    QCOMPARE(fixture.bridge->status(), QStringLiteral("Idle"));
    QCOMPARE(task->timer().interval(), 1000);
}

#include "test_registry.h"
VELISTO_TEST_CLASS(TestUpdateCheckTask)
#include "tst_update_check_task.moc"
