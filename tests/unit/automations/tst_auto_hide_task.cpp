/*
 * Drives AutoHideTask against a fake window probe and a settable clock, and checks what it writes
 * to the configuration. A test sets its switches and windows first and then creates the task,
 * because creating it already runs one check; later checks are explicit update() calls, so no test
 * waits for a timer. The hide state in the configuration and the task's previous_state(), the last
 * result of the window tests, are checked separately because they can differ.
 */
#include "core/automations/auto_hide_task.h"
#include "core/config/config_manager.h"
#include "core/notification/notification_manager.h"
#include "core/platform/window_probe.h"
#include "core/schedule/schedule_runtime.h"
#include "core/utils/log_capture.h"
#include "core/utils/logger.h"

#include "fake_platform.h"
#include "schedule_fixture.h"

#include <QtTest>

#include <memory>

using velisto::AutoHideTask;
using velisto::json::Json;
using Window = FakeWindowProbe::Window;

namespace {

// The fixture's schedule in a live runtime: Monday 08:00-08:40 is a class, 08:40-08:50 a break.
struct AutoHideFixture
{
    // The members are built in the order they are declared, so the schedule's configuration exists
    // before the objects that take it.
    AutoHideFixture()
        : notifications(schedule.root->configs())
        , runtime(schedule.root->configs(), &notifications)
    {
        // Half an hour before the first class, so that the class rule does not hide anything yet.
        at(QTime(7, 30));
    }

    [[nodiscard]] velisto::config::ConfigManager &configs() const { return *schedule.root->configs(); }
    void set(const char *key, const Json &value) const
    {
        QVERIFY(configs().set_json(QString::fromLatin1(key), value));
    }
    [[nodiscard]] bool hidden_state() const { return configs().get<bool>(QStringLiteral("interactions.hide.state")); }
    [[nodiscard]] bool mini_mode() const { return configs().get<bool>(QStringLiteral("preferences.mini_mode")); }
    void at(const QTime &time)
    {
        // The clock moves first, because the refresh has to see the new time.
        ScheduleFixture::set_now(QDateTime(ScheduleFixture::monday().date(), time));
        runtime.refresh(schedule.schedule());
    }
    std::unique_ptr<AutoHideTask> make_task() { return std::make_unique<AutoHideTask>(configs(), runtime, probe); }

    ScheduleFixture schedule;
    NotificationManager notifications;
    ScheduleRuntime runtime;
    FakeWindowProbe probe;
};

Window maximised(const QString &class_name = QStringLiteral("Notepad"))
{
    Window window;
    window.class_name = class_name;
    window.maximized = true;
    // 40 pixels shorter than the 1920x1080 rectangle of the full-screen rows, so this window is
    // maximised without covering the screen.
    window.rect = QRect(0, 0, 1920, 1040);
    return window;
}

} // namespace

class TestAutoHideTask : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void maximised_windows_data();
    void maximised_windows();
    void full_screen_foreground_data();
    void full_screen_foreground();
    void hide_actions_data();
    void hide_actions();
    void in_class_owns_the_state();
    void nothing_without_switches_or_probe();
};

void TestAutoHideTask::maximised_windows_data()
{
    QTest::addColumn<QList<Window>>("windows");
    QTest::addColumn<bool>("hidden");
    // The expected size of windows(): those that are visible, readable and not part of the shell,
    // maximised or not.
    QTest::addColumn<int>("recorded");

    QTest::addRow("the program's own editor maximised")
        << QList<Window>{maximised(QStringLiteral("Qt640QWindowIcon")), Window{}} << true << 2;
    QTest::addRow("nothing maximised") << QList<Window>{Window{}, Window{}} << false << 2;
    QTest::addRow("only the shell") << QList<Window>{maximised(QStringLiteral("Progman")),
                                                     maximised(QStringLiteral("Shell_TrayWnd")),
                                                     maximised(QStringLiteral("Windows.UI.Core.CoreWindow"))}
                                    << false << 0;
    Window invisible = maximised();
    invisible.visible = false;
    QTest::addRow("a hidden maximised window") << QList<Window>{invisible} << false << 0;
    // The class name "fail" makes the probe refuse the read; the window after it is still tested
    // and hides the widgets.
    QTest::addRow("a window that cannot be read is left out")
        << QList<Window>{maximised(QStringLiteral("fail")), maximised()} << true << 1;
}

void TestAutoHideTask::maximised_windows()
{
    QFETCH(QList<Window>, windows);
    QFETCH(bool, hidden);
    QFETCH(int, recorded);
    AutoHideFixture fixture;
    fixture.set("interactions.hide.maximized", true);
    // Handles count from 100, so the unreadable window, first in its row, is the 100 of the
    // expected log message.
    for (qsizetype i = 0; i < windows.size(); ++i)
        fixture.probe.add(static_cast<velisto::platform::WindowHandle>(100 + i), windows[i]);
    // Starts before the task is made, as the first check already logs.
    velisto::log::LogCapture capture;
    const auto task = fixture.make_task();
    QCOMPARE(fixture.hidden_state(), hidden);
    QCOMPARE(task->previous_state(), hidden);
    QCOMPARE(task->windows().size(), recorded);
    velisto::log::flush();
    if (QTest::currentDataTag() == QLatin1String("a window that cannot be read is left out"))
        QVERIFY(capture.contains(QStringLiteral("Check window 100 failed: access denied"), velisto::log::Level::Debug));

    // The window is restored: the widgets come back at the next tick.
    for (const velisto::platform::WindowHandle handle : fixture.probe.order)
        fixture.probe.windows[handle].maximized = false;
    task->update();
    QCOMPARE(fixture.hidden_state(), false);
    QCOMPARE(task->previous_state(), false);
}

void TestAutoHideTask::full_screen_foreground_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("class_name");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("hidden");

    QTest::addRow("covers the primary screen") << QRect(0, 0, 1920, 1080) << "Chrome_WidgetWin_1" << true << true;
    // Each edge lies 2 pixels inside the screen: 2 + 1916 = 1918 of 1920 across, 2 + 1076 = 1078
    // of 1080 down. That still counts as covering it.
    QTest::addRow("within the margin") << QRect(2, 2, 1916, 1076) << "Chrome_WidgetWin_1" << true << true;
    // The right edge still ends at 3 + 1917 = 1920, so the left edge alone is out of range.
    QTest::addRow("one pixel beyond the margin") << QRect(3, 0, 1917, 1080) << "Chrome_WidgetWin_1" << true << false;
    QTest::addRow("on the secondary monitor") << QRect(1920, 0, 1920, 1080) << "Chrome_WidgetWin_1" << true << false;
    // From here the rectangle fits again, so something else has to rule the window out: its class,
    // its visibility or the failed read.
    QTest::addRow("the desktop") << QRect(0, 0, 1920, 1080) << "Progman" << true << false;
    QTest::addRow("not visible") << QRect(0, 0, 1920, 1080) << "Chrome_WidgetWin_1" << false << false;
    QTest::addRow("cannot be read") << QRect(0, 0, 1920, 1080) << "fail" << true << false;
}

void TestAutoHideTask::full_screen_foreground()
{
    QFETCH(QRect, rect);
    QFETCH(QString, class_name);
    QFETCH(bool, visible);
    QFETCH(bool, hidden);
    AutoHideFixture fixture;
    fixture.set("interactions.hide.fullscreen", true);
    Window window;
    window.rect = rect;
    window.class_name = class_name;
    window.visible = visible;
    fixture.probe.add(7, window);
    fixture.probe.foreground = 7;
    velisto::log::LogCapture capture;
    const auto task = fixture.make_task();
    QCOMPARE(fixture.hidden_state(), hidden);
    // The maximised test is off: no window list is read.
    QCOMPARE(fixture.probe.enumerations, 0);
    velisto::log::flush();
    if (class_name == QLatin1String("fail"))
        QVERIFY(capture.contains(QStringLiteral("Check foreground window 7 failed: access denied"),
                                 velisto::log::Level::Debug));

    // With no foreground window, whatever was hidden has to come back.
    fixture.probe.foreground = 0;
    task->update();
    QCOMPARE(fixture.hidden_state(), false);
}

void TestAutoHideTask::hide_actions_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("state");
    QTest::addColumn<bool>("mini_mode");

    QTest::addRow("hide") << "hide" << true << false;
    QTest::addRow("floating widget") << "floating_widget" << true << false;
    // This action switches the mini mode preference and leaves the hide state false; the other two
    // share the hide state.
    QTest::addRow("mini mode") << "mini_mode" << false << true;
}

void TestAutoHideTask::hide_actions()
{
    QFETCH(QString, action);
    QFETCH(bool, state);
    QFETCH(bool, mini_mode);
    AutoHideFixture fixture;
    fixture.set("interactions.hide.maximized", true);
    fixture.set("interactions.hide.action", Json(velisto::json::std_str(action)));
    fixture.probe.add(1, maximised());
    const auto task = fixture.make_task();
    QCOMPARE(fixture.hidden_state(), state);
    QCOMPARE(fixture.mini_mode(), mini_mode);

    fixture.probe.windows[1].maximized = false;
    task->update();
    QCOMPARE(fixture.hidden_state(), false);
    QCOMPARE(fixture.mini_mode(), false);
}

// Follows one morning in which two rules write the same hide state. The window test acts when its
// result changes, not on each tick, so the schedule can show the widgets while a maximised window
// stays open.
void TestAutoHideTask::in_class_owns_the_state()
{
    AutoHideFixture fixture;
    fixture.set("interactions.hide.maximized", true);
    fixture.set("interactions.hide.in_class", true);
    fixture.probe.add(1, maximised());

    // 07:30, before the class: the maximised window hides the widgets.
    const auto task = fixture.make_task();
    QVERIFY(fixture.hidden_state());
    QVERIFY(task->previous_state());

    // The class begins: the schedule rule hides, and the window tests do not run.
    fixture.at(QTime(8, 15));
    QVERIFY(fixture.hidden_state());
    // A steady count proves that update() did not list windows while the class rule was in charge.
    const int enumerations = fixture.probe.enumerations;
    task->update();
    QCOMPARE(fixture.probe.enumerations, enumerations);

    // The break: the widgets show at once, and the window that was maximised all along does not
    // hide them again, as the window test's result has not changed.
    fixture.at(QTime(8, 45));
    QVERIFY(!fixture.hidden_state());
    task->update();
    QCOMPARE(fixture.probe.enumerations, enumerations + 1);
    QVERIFY(!fixture.hidden_state());

    // Its result changes: restored, then maximised again.
    fixture.probe.windows[1].maximized = false;
    // The result goes back to false here; without this step the next true would be no change and
    // would hide nothing.
    task->update();
    QVERIFY(!fixture.hidden_state());
    fixture.probe.windows[1].maximized = true;
    task->update();
    QVERIFY(fixture.hidden_state());

    // With in_class switched off, the schedule leaves the state alone.
    fixture.set("interactions.hide.in_class", false);
    fixture.probe.windows[1].maximized = false;
    task->update();
    // 08:55 lies in the physics class from 08:50 to 09:30, which would hide the widgets if the
    // switch were still on.
    fixture.at(QTime(8, 55));
    QVERIFY(!fixture.hidden_state());
}

void TestAutoHideTask::nothing_without_switches_or_probe()
{
    AutoHideFixture fixture;
    fixture.probe.add(1, maximised());
    fixture.probe.foreground = 1;
    const auto task = fixture.make_task();
    // A maximised foreground window is present, but with both switches off the probe is not asked
    // for a list.
    QCOMPARE(fixture.probe.enumerations, 0);
    QVERIFY(!fixture.hidden_state());

    // Where the system has no window tests, nothing is reported.
    fixture.set("interactions.hide.maximized", true);
    fixture.set("interactions.hide.fullscreen", true);
    const velisto::platform::SystemWindowProbe system;
#ifndef Q_OS_WIN
    QVERIFY(!system.available());
    // The fixture's fake probe still holds the maximised window; this task gets the system probe
    // instead, so both switches find nothing.
    AutoHideTask with_system(fixture.configs(), fixture.runtime, system);
    QVERIFY(!with_system.previous_state());
    QVERIFY(!fixture.hidden_state());
#endif
}

#include "test_registry.h"
// The moc output is included after this because the Q_OBJECT class is defined in a source file.
VELISTO_TEST_CLASS(TestAutoHideTask)
#include "tst_auto_hide_task.moc"
