/*
 * Takes the application's central object through its life: construction, ordered start-up,
 * ticking, restart, clean-up and destruction. Tests that need one build it under a TempRoot with a
 * lock name of their own, and write configuration files before run(), which reads them. The
 * start-up state, signals and captured log text serve as evidence. The executable also has a
 * second mode that just holds the instance lock, so that a test can start it as a rival process.
 */
#include "core/central/app_central.h"
#include "core/central/widgets_edit_mode.h"
#include "core/config/config_manager.h"
#include "core/convertor/schedule_io.h"
#include "core/directories/path_manager.h"
#include "core/directories/paths.h"
#include "core/notification/notification_manager.h"
#include "core/platform/single_instance_guard.h"
#include "core/plugin/plugin_api.h"
#include "core/plugin/ui_api.h"
#include "core/schedule/class_swap_manager.h"
#include "core/schedule/schedule_editor.h"
#include "core/schedule/schedule_manager.h"
#include "core/schedule/schedule_runtime.h"
#include "core/themes/theme_manager.h"
#include "core/timer/union_update_timer.h"
#include "core/utils/services/app_translator.h"
#include "core/utils/clock.h"
#include "core/utils/id.h"
#include "core/utils/log_capture.h"
#include "core/utils/logger.h"
#include "core/utils/services/utils_backend.h"
#include "core/windows/app_window_manager.h"
#include "tessui/tessui_window.h"
#include "core/widgets/widget_list_model.h"
#include "core/widgets/widgets_window.h"
#include "temp_root.h"
#include "test_registry.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QQuickWindow>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <iostream>
#include <stdexcept>
#include <string>

using velisto::AppCentral;
using velisto::AppCentralOptions;
using velisto::StartupState;
using velisto::log::LogCapture;

namespace {

// Helper mode of this executable: `--hold-lock NAME` takes the lock, prints "locked" and holds it
// until stdin closes (a first instance of the program).
int hold_lock(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    velisto::SingleInstanceGuard guard(QString::fromLocal8Bit(argv[2]));
    // Exit code 3 tells the parent that the lock was already taken.
    if (!guard.try_acquire())
        return 3;
    // std::endl flushes. Without that the word could stay in the buffer of the pipe while the
    // parent waits for it.
    std::cout << "locked" << std::endl;
    std::string line;
    // Blocks until a line or the end of input arrives. The guard is local, so the lock is held for
    // as long as this function runs.
    std::getline(std::cin, line);
    return 0;
}

QApplication *application()
{
    // Gives null when the running application is not a QApplication, which is why the entry point
    // below creates one.
    return qobject_cast<QApplication *>(QCoreApplication::instance());
}

AppCentralOptions test_options()
{
    AppCentralOptions options;
    // A generated name keeps a test from meeting the lock of another test or of a running program.
    options.lock_name = velisto::generate_id(QStringLiteral("tst_central")) + QStringLiteral(".lock");
    return options;
}

// A configuration file with the tutorial done (and whatever else the test needs).
void write_config(const TempRoot &root, bool tutorial_completed, bool no_logs = false)
{
    // The placeholders take bare JSON literals, not quoted strings. With both arguments true the
    // text is {"app": {"tutorial_completed": true, "no_logs": true}}.
    const QByteArray content = QStringLiteral(R"({"app": {"tutorial_completed": %1, "no_logs": %2}})")
                                   .arg(tutorial_completed ? "true" : "false", no_logs ? "true" : "false")
                                   .toUtf8();
    QVERIFY(root.write(QStringLiteral("configs/configs.json"), content));
}

bool has_message_starting(LogCapture &capture, const QString &start)
{
    // Kept in a local list so that begin() and end() belong to the same container.
    const QStringList messages = capture.messages();
    return std::any_of(messages.begin(), messages.end(), [&](const QString &m) { return m.startsWith(start); });
}

// Returns the position of the first match, or -1 if there is none. Positions of two messages can
// be compared to show which was logged first.
qsizetype index_of_message_starting(LogCapture &capture, const QString &start)
{
    const QStringList messages = capture.messages();
    for (qsizetype i = 0; i < messages.size(); ++i) {
        if (messages.at(i).startsWith(start))
            return i;
    }
    return -1;
}

// Lives outside the window, because the last field is written in the window's destructor and read
// after that. The defaults are false, so a step that does not happen fails the test.
struct ProbeResult
{
    bool released = false;
    bool members_at_release = false;
    bool members_at_destruction = false;
};

// A window that notes whether the objects its QML would reach still exist when it is released
// and when it is destroyed.
class MemberProbeWindow : public TessUIWindow
{
public:
    // The pointers are collected at construction, while central is complete. One that was null
    // from the start would count as dead in both later checks.
    MemberProbeWindow(AppCentral &central, ProbeResult &result)
        : TessUIWindow(nullptr, false)
        , m_result(result)
        , m_members{central.configs(),        central.utils_backend(),      central.schedule_manager(),
                    central.schedule_editor(), central.class_swap_manager(), central.runtime(),
                    central.notification(),    central.app_translator(),     central.path_manager()}
    {
    }
    // Runs before the base class destructor, so the members are looked at while the window is
    // still being taken down.
    ~MemberProbeWindow() override { m_result.members_at_destruction = members_alive(); }
    void release() override
    {
        m_result.released = true;
        // Looked at before the base class releases anything, so the result describes the moment at
        // which release() was called.
        m_result.members_at_release = members_alive();
        TessUIWindow::release();
    }

private:
    [[nodiscard]] bool members_alive() const
    {
        return std::all_of(m_members.begin(), m_members.end(), [](const QPointer<QObject> &member) { return !member.isNull(); });
    }
    ProbeResult &m_result;
    // A QPointer turns null when its object is destroyed, which lets the window ask about objects
    // that may be gone without touching them.
    QList<QPointer<QObject>> m_members;
};

} // namespace

class TestAppCentral : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void singleton_errors();
    void construction();
    void run_starts_up_with_file_logging();
    void init_twice_only_warns();
    void language_change_renames_builtin_shortcuts();
    void init_loads_the_current_schedule();
    void no_logs_keeps_file_logging_off();
    void tutorial_gate();
    void failing_step_fails_start_up();
    void second_instance_waits_for_the_dialog();
    void tick_drives_update();
    void cleanup_runs_every_step_in_order();
    void cleanup_saves_the_configuration();
    void restart_arguments_data();
    void restart_arguments();
    void failed_restart_keeps_running();
    void mark_restart_required_once();
    void font_families_data();
    void font_families();
    void qml_context();
    void debugger_needs_debug_mode();
    void widgets_edit_mode_toggle();
    void destruction_releases_windows_before_the_members_they_use();
    void failures_stop_at_the_qml_and_timer_boundaries();
    void widgets_window_runs_with_the_program();
};

// Qt Test calls this after each test function. File logging and the clock source belong to the
// process, so without the reset one test's settings would reach the next.
void TestAppCentral::cleanup()
{
    velisto::log::disable_file_output();
    velisto::clock::set_source({});
}

void TestAppCentral::singleton_errors()
{
    TempRoot root;
    // Also shows that no earlier test has left its instance behind.
    QVERIFY(!AppCentral::has_instance());
    try {
        (void)AppCentral::instance();
        QFAIL("instance() before construction must fail");
    } catch (const std::logic_error &error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("AppCentral instance not created. Create an instance first."));
    }
    {
        AppCentral central(application(), test_options());
        QCOMPARE(&AppCentral::instance(), &central);
        try {
            // The constructor throws, so no second object comes into being. The first must remain
            // the registered instance, which is checked after the catch block.
            AppCentral second(application(), test_options());
            QFAIL("a second instance must be refused");
        } catch (const std::logic_error &error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("AppCentral is a singleton. Use AppCentral.instance() instead."));
        }
        QCOMPARE(&AppCentral::instance(), &central);
    }
    // Leaving the block destroyed central and cleared the registration. The later tests depend on
    // this to build their own.
    QVERIFY(!AppCentral::has_instance());
}

void TestAppCentral::construction()
{
    TempRoot root;
    // Opened before construction, because the message looked for below is logged by the
    // constructor.
    LogCapture capture;
    AppCentral central(application(), test_options());
    QCOMPARE(central.state(), StartupState::CREATED);
    QVERIFY(!central.multi_instances());
    // The lock is taken during construction, before run() is called.
    QVERIFY(central.instance_guard()->lock_acquired());
    QCOMPARE(central.app_instance(), application());
    QVERIFY(central.path_manager());
    QVERIFY(central.configs());
    QVERIFY(central.platform());
    QVERIFY(!central.union_update_timer()->is_active());
    QVERIFY(!central.restart_required());
    QVERIFY(!central.cleanup_started());
    QVERIFY(capture.contains(QStringLiteral("AppCentral initialization completed")));
    // Nothing is read before run().
    QVERIFY(!QFile::exists(root.filePath(QStringLiteral("configs/configs.json"))));
}

void TestAppCentral::run_starts_up_with_file_logging()
{
    TempRoot root;
    write_config(root, true);
    LogCapture capture;
    AppCentral central(application(), test_options());
    // Attached before run(), which emits the signal before it returns.
    QSignalSpy initialized(&central, &AppCentral::initialized);
    central.run();

    QCOMPARE(central.state(), StartupState::RUNNING);
    QCOMPARE(initialized.count(), 1);
    QVERIFY(central.union_update_timer()->is_active());
    // The {time} part is literal: the log names the pattern, not the finished file name. The real
    // file is therefore looked up with a wildcard further down.
    const QString pattern = velisto::paths::under(velisto::paths::LOGS_PATH) + QStringLiteral("/Velisto-{time}.log");
    QVERIFY(capture.contains(QStringLiteral("File logging enabled at ") + pattern));
    QVERIFY(capture.contains(QStringLiteral("Initialization completed.")));
    // Pending records must be in the file before it is opened and read.
    velisto::log::flush();
    const QFileInfoList files = QDir(root.filePath(QStringLiteral("logs"))).entryInfoList({"Velisto-*.log"}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QFile file(files.first().absoluteFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("Initialization completed."));
}

void TestAppCentral::init_twice_only_warns()
{
    TempRoot root;
    write_config(root, true);
    AppCentral central(application(), test_options());
    QSignalSpy initialized(&central, &AppCentral::initialized);
    central.run();
    // Opened after the first start-up, so it holds just what the second request logs.
    LogCapture capture;
    central.init();
    QCOMPARE(central.state(), StartupState::RUNNING);
    QCOMPARE(initialized.count(), 1);
    QCOMPARE(capture.messages(velisto::log::Level::Warning),
             QStringList{QStringLiteral("Ignoring duplicate initialization request in state RUNNING")});
}

void TestAppCentral::language_change_renames_builtin_shortcuts()
{
    // Stands for a catalogue of another language: every shortcut name comes back marked.
    class ShortcutNamesTranslator : public QTranslator
    {
    public:
        // A translator with no catalogue loaded counts as empty, and installTranslator() then
        // reports failure.
        [[nodiscard]] bool isEmpty() const override { return false; }
        [[nodiscard]] QString translate(const char *context, const char *source, const char *, int) const override
        {
            // A null string means no translation here, so Qt falls back to other translators or
            // the source text. Names outside the Shortcuts context stay as they are.
            return QByteArrayView(context) == "Shortcuts" ? QStringLiteral("*") + QString::fromUtf8(source) : QString();
        }
    };
    TempRoot root;
    write_config(root, true);
    AppCentral central(application(), test_options());
    velisto::UiAPI &ui = central.plugin_api()->ui();
    QCOMPARE(ui.shortcuts().constFirst().toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Settings"));
    central.run();

    ShortcutNamesTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QSignalSpy retranslated(&central, &AppCentral::retranslate);
    // Emitted by hand with an invented locale. The translator is already installed, so names
    // looked up in response come back marked.
    Q_EMIT central.app_translator()->languageChanged(QStringLiteral("xx_XX"));
    // Removed before the names are read. The stars found below must therefore have been stored
    // during the signal, not added by a lookup at reading time.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(retranslated.count(), 1);
    QStringList names;
    for (const QVariant &shortcut : ui.shortcuts())
        names << shortcut.toMap().value(QStringLiteral("name")).toString();
    QCOMPARE(names, (QStringList{"*Settings", "*Schedules", "*Plugin Quarro", "*Reschedule Day", "*Class Swap"}));
}

void TestAppCentral::init_loads_the_current_schedule()
{
    TempRoot root;
    QVERIFY(root.write(QStringLiteral("configs/configs.json"),
                       R"({"app": {"tutorial_completed": true}, "schedule": {"current_schedule": "Term"}})"));
    // The configured name Term selects the file Term.json. The id inside it differs from the file
    // name, so the test can tell that the content was loaded.
    QVERIFY(root.write(QStringLiteral("configs/schedules/Term.json"),
                       R"({"meta": {"id": "meta_t", "version": 1, "maxWeekCycle": 1, "startDate": "2026-09-01"}})"));
    AppCentral central(application(), test_options());
    QVERIFY(central.schedule_manager());
    QCOMPARE(central.property("scheduleManager").value<QObject *>(), central.schedule_manager());
    QVERIFY(qobject_cast<velisto::ScheduleIO *>(central.schedule_manager()->scheduleIO()));
    // Attached before run(), so that the single switch made during start-up is counted.
    QSignalSpy switched(central.schedule_manager(), &velisto::ScheduleManager::scheduleSwitched);
    central.run();
    QCOMPARE(central.state(), StartupState::RUNNING);
    QCOMPARE(switched.count(), 1);
    QCOMPARE(central.schedule_manager()->currentScheduleName(), QStringLiteral("Term"));
    QCOMPARE(central.schedule_manager()->schedule().meta.id, QStringLiteral("meta_t"));
}

void TestAppCentral::no_logs_keeps_file_logging_off()
{
    TempRoot root;
    write_config(root, true, true);
    LogCapture capture;
    AppCentral central(application(), test_options());
    central.run();
    QCOMPARE(central.state(), StartupState::RUNNING);
    QVERIFY(capture.contains(QStringLiteral("File logging disabled by configuration")));
    QVERIFY(!velisto::log::file_output_enabled());
    // Logging that is switched off does not even create the folder.
    QVERIFY(!QDir(root.filePath(QStringLiteral("logs"))).exists());
}

void TestAppCentral::tutorial_gate()
{
    TempRoot root;
    LogCapture capture;
    // No configuration file was written, so the defaults apply, and with them the tutorial counts
    // as not done.
    AppCentral central(application(), test_options());
    QSignalSpy initialized(&central, &AppCentral::initialized);
    central.run();

    QCOMPARE(central.state(), StartupState::WAITING_FOR_TUTORIAL);
    QVERIFY(capture.contains(QStringLiteral("Tutorial not completed, showing tutorial window first.")));
    // Start-up stops at the gate: no initialized signal, no timer and no log file.
    QCOMPARE(initialized.count(), 0);
    QVERIFY(!central.union_update_timer()->is_active());
    QVERIFY(!velisto::log::file_output_enabled());
    // The first-run window is the only window.
    QCOMPARE(central.window_manager()->live_ids(), QStringList{QStringLiteral("tutorial")});
    QVERIFY(central.window_manager()->window(QStringLiteral("tutorial"))->root_window());

    // Completing the tutorial does not resume this process: a restart does.
    QVERIFY(central.configs()->assign(QStringLiteral("app.tutorial_completed"), true).ok());
    central.init();
    QCOMPARE(central.state(), StartupState::WAITING_FOR_TUTORIAL);
    QVERIFY(capture.contains(QStringLiteral("Ignoring duplicate initialization request in state WAITING_FOR_TUTORIAL")));
}

void TestAppCentral::failing_step_fails_start_up()
{
    TempRoot root;
    write_config(root, true);
    AppCentral central(application(), test_options());
    bool later_step_ran = false;
    // Placed at index 1, the broken step follows the first real one, so the failure comes in the
    // middle of start-up. The step added at the end must then not be reached.
    central.init_steps().insert(central.init_steps().begin() + 1,
                                {QStringLiteral("broken"), [] { throw std::runtime_error("disk on fire"); }});
    central.init_steps().push_back({QStringLiteral("later"), [&] { later_step_ran = true; }});
    QSignalSpy initialized(&central, &AppCentral::initialized);
    LogCapture capture;

    // The exception is logged and the state set to FAILED, and then it still reaches the caller of
    // run().
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, central.run());
    QCOMPARE(central.state(), StartupState::FAILED);
    QVERIFY(!later_step_ran);
    QCOMPARE(initialized.count(), 0);
    QVERIFY(has_message_starting(capture, QStringLiteral("Application initialization failed: disk on fire")));
    // Nothing is cleaned up at that point: the lock is still held.
    QVERIFY(central.instance_guard()->lock_acquired());
}

void TestAppCentral::second_instance_waits_for_the_dialog()
{
    TempRoot root;
    write_config(root, true);
    // The same options go to both processes, so they compete for one lock name.
    const AppCentralOptions options = test_options();
    QProcess first;
    // Starts this test executable again in its lock-holding mode.
    first.start(QCoreApplication::applicationFilePath(),
                velisto::test::rerun_arguments({QStringLiteral("--hold-lock"), options.lock_name}));
    // Central may be built only after the child has reported the lock, or this process could win
    // it.
    QVERIFY(first.waitForStarted() && first.waitForReadyRead(10000));
    QCOMPARE(first.readLine().trimmed(), QByteArray("locked"));

    LogCapture capture;
    {
        AppCentral central(application(), options);
        QVERIFY(central.multi_instances());
        QVERIFY(has_message_starting(capture, QStringLiteral("Another instance is already running: pid %1").arg(first.processId())));
        central.run();
        // The state stays CREATED, unlike the tutorial case, and that is why the later init() is
        // accepted and not ignored as a duplicate.
        QCOMPARE(central.state(), StartupState::CREATED);
        QVERIFY(!central.union_update_timer()->is_active());
        QVERIFY(!velisto::log::file_output_enabled());
        QVERIFY(capture.contains(QStringLiteral("Not running in a frozen macOS app. Skipped single instance check.")));
        QCOMPARE(central.window_manager()->live_ids(), QStringList{QStringLiteral("single_instance")});
        QVERIFY(central.window_manager()->window(QStringLiteral("single_instance"))->root_window()->isVisible());

        // The dialog's "continue": start-up proceeds without the lock.
        central.init();
        QCOMPARE(central.state(), StartupState::RUNNING);
        QVERIFY(central.union_update_timer()->is_active());
        // The second instance runs its full clean-up here, including the lock step, so the probe
        // below can show that the first one's lock survived it.
        central.cleanup();
    }
    // The second never held the lock and left the first's alone.
    velisto::SingleInstanceGuard probe(options.lock_name);
    QVERIFY(!probe.try_acquire(50));
    // The child sees the end of its input, returns from its read and gives up the lock on exit.
    first.closeWriteChannel();
    QVERIFY(first.waitForFinished(10000));
}

void TestAppCentral::tick_drives_update()
{
    TempRoot root;
    write_config(root, true, true);
    QDateTime now(QDate(2026, 9, 1), QTime(8, 0, 0, 200));
    // The source reads now by reference, so the test moves time by changing the variable. Until
    // then the clock stands still.
    velisto::clock::set_source([&] { return now; });
    AppCentral central(application(), test_options());
    QSignalSpy updated(&central, &AppCentral::updated);
    central.run();
    // A frozen clock gives no tick, however long the timer runs. Moving from 08:00:00.200 to
    // 08:00:01.200 gives exactly one.
    QTest::qWait(150);
    QCOMPARE(updated.count(), 0);
    now = now.addSecs(1);
    QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 1000);
    // A direct call sends the same signal without waiting for the clock.
    central.update();
    QCOMPARE(updated.count(), 2);
}

void TestAppCentral::cleanup_runs_every_step_in_order()
{
    TempRoot root;
    write_config(root, true, true);
    AppCentral central(application(), test_options());
    central.run();
    QVERIFY(central.union_update_timer()->is_active());

    QStringList ran;
    velisto::StepList &steps = central.cleanup_steps();
    QCOMPARE(steps.front().name, QStringLiteral("configuration save"));
    QCOMPARE(steps.back().name, QStringLiteral("single instance lock release"));
    // A folder where the file should be: the real save fails.
    QVERIFY(QFile::remove(root.filePath(QStringLiteral("configs/configs.json"))));
    // Creating the subfolder turns configs.json itself into a folder that is not empty, so a file
    // cannot take its place.
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("configs/configs.json/blocked"))));
    for (velisto::NamedStep &step : steps) {
        // Name and action are captured as copies. The wrapper replaces step.action, so a reference
        // to it would end up calling itself.
        step.action = [&ran, name = step.name, action = step.action] {
            ran << name;
            action();
        };
    }
    LogCapture capture;
    central.cleanup();

    // The first step fails, yet the seven behind it still run, in this order.
    QCOMPARE(ran, (QStringList{"configuration save", "update timer stop", "main window release", "auxiliary window release",
                             "plugin cleanup", "TessUI theme cleanup", "tray icon cleanup", "single instance lock release"}));
    const qsizetype failure = index_of_message_starting(capture, QStringLiteral("Failed during configuration save: the configuration could not be written"));
    QVERIFY(failure >= 0);
    // The closing message comes after the failure, which shows that clean-up went on past it to
    // the end.
    QVERIFY(index_of_message_starting(capture, QStringLiteral("Clean up.")) > failure);
    QVERIFY(central.cleanup_started());
    QVERIFY(!central.union_update_timer()->is_active());
    QVERIFY(!central.instance_guard()->lock_acquired());
    // The guard takes a bare name, so the part after the last slash is cut from the path. A lock
    // that was truly released can be taken with no waiting time.
    velisto::SingleInstanceGuard next(central.instance_guard()->lock_path().section(QLatin1Char('/'), -1));
    QVERIFY(next.try_acquire(0));
    next.release();

    // Only once.
    capture.clear();
    const qsizetype steps_run = ran.size();
    // The second call runs no step and logs nothing.
    central.cleanup();
    QCOMPARE(ran.size(), steps_run);
    QVERIFY(capture.messages().isEmpty());
}

void TestAppCentral::cleanup_saves_the_configuration()
{
    TempRoot root;
    write_config(root, true, true);
    AppCentral central(application(), test_options());
    central.run();
    // This changes the value in memory. The file read below shows that cleanup() wrote it to disk.
    QVERIFY(central.configs()->assign(QStringLiteral("app.debug_mode"), true).ok());
    central.cleanup();
    QVERIFY(root.read(QStringLiteral("configs/configs.json")).contains("\"debug_mode\": true"));
}

void TestAppCentral::restart_arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QStringList>("expected");

    // Each row passes 77 as the process id. The wait option and its number come last, after the
    // extra argument.
    QTest::addRow("no extra") << QStringList{"-a"} << QString() << QStringList{"-a", "--wait-for-pid", "77"};
    QTest::addRow("extra appended") << QStringList{"-a"} << "--update-done" << QStringList{"-a", "--update-done", "--wait-for-pid", "77"};
    // An extra argument that is already there is not repeated and keeps its place.
    QTest::addRow("extra already present") << QStringList{"--update-done", "-a"} << "--update-done"
                                           << QStringList{"--update-done", "-a", "--wait-for-pid", "77"};
    QTest::addRow("no arguments") << QStringList{} << "--update-done" << QStringList{"--update-done", "--wait-for-pid", "77"};
}

void TestAppCentral::restart_arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, extra);
    QFETCH(QStringList, expected);
    QCOMPARE(AppCentral::restart_arguments(arguments, extra, 77), expected);
}

void TestAppCentral::failed_restart_keeps_running()
{
    TempRoot root;
    AppCentralOptions options = test_options();
    // Nothing exists at this path, so the replacement process cannot start.
    options.program = root.filePath(QStringLiteral("no-such-program"));
    AppCentral central(application(), options);
    LogCapture capture;
    central.restart(QStringLiteral("--update-done"));

    QVERIFY(capture.contains(QStringLiteral("Failed to start replacement process for restart")));
    // The request is taken back and the lock kept, so the program carries on as if no restart had
    // been asked for.
    QVERIFY(!central.restart_requested());
    QVERIFY(central.instance_guard()->lock_acquired());
    // It can be tried again.
    capture.clear();
    central.restart();
    QVERIFY(capture.contains(QStringLiteral("Failed to start replacement process for restart")));
}

void TestAppCentral::mark_restart_required_once()
{
    TempRoot root;
    AppCentral central(application(), test_options());
    QSignalSpy changed(&central, &AppCentral::restartRequiredChanged);
    central.markRestartRequired();
    // The flag is already set, so this call emits nothing.
    central.markRestartRequired();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toBool(), true);
    QVERIFY(central.property("restartRequired").toBool());
}

void TestAppCentral::font_families_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QStringList>("families");

    // Both names are trimmed, blank ones are dropped, and the target stands before the fallback.
    // Two blank names leave an empty list.
    QTest::addRow("both") << "Noto Sans" << "Microsoft YaHei" << QStringList{"Noto Sans", "Microsoft YaHei"};
    QTest::addRow("blank target") << "   " << "Microsoft YaHei" << QStringList{"Microsoft YaHei"};
    QTest::addRow("empty fallback") << "Noto Sans" << "" << QStringList{"Noto Sans"};
    QTest::addRow("trimmed") << "  Noto Sans\t" << " Arial " << QStringList{"Noto Sans", "Arial"};
    QTest::addRow("nothing") << "" << " " << QStringList{};
}

void TestAppCentral::font_families()
{
    QFETCH(QString, target);
    QFETCH(QString, fallback);
    QFETCH(QStringList, families);

    TempRoot root;
    AppCentral central(application(), test_options());
    const QFont font = central.getQFont(target, fallback);
    QCOMPARE(font.families(), families);
    QCOMPARE(font.styleHint(), QFont::SansSerif);
    // Leaving the fallback out is not the same as passing an empty one: the default adds a second
    // family, the empty string adds none.
    QCOMPARE(central.getQFont(QStringLiteral("Noto Sans")).families(), (QStringList{"Noto Sans", "Microsoft YaHei"}));
}

void TestAppCentral::qml_context()
{
    TempRoot root;
    AppCentral central(application(), test_options());
    QQmlEngine engine;
    central.setup_qml_context(&engine);

    // The engine keeps an existing folder in its canonical form (src/qml is a link in a test root).
    const QString qml = velisto::paths::under(velisto::paths::QML_PATH);
    const QString canonical = QFileInfo(qml).canonicalFilePath();
    // Either form of the path will do. canonicalFilePath() is empty for a folder that does not
    // exist, so that case is ruled out before the search.
    QVERIFY(engine.importPathList().contains(qml) || (!canonical.isEmpty() && engine.importPathList().contains(canonical)));
    QQmlContext *context = engine.rootContext();
    QCOMPARE(context->contextProperty(QStringLiteral("AppCentral")).value<QObject *>(), &central);
    QCOMPARE(context->contextProperty(QStringLiteral("PathManager")).value<QObject *>(), central.path_manager());
    QCOMPARE(context->contextProperty(QStringLiteral("Configs")).value<QObject *>(), central.configs());
    QCOMPARE(context->contextProperty(QStringLiteral("WindowManager")).value<QObject *>(), central.window_manager());
    QCOMPARE(context->contextProperty(QStringLiteral("WidgetsModel")).value<QObject *>(), central.widgets_model());
    QCOMPARE(context->contextProperty(QStringLiteral("VLThemeManager")).value<QObject *>(), central.theme_manager());

    // The main interface tells the notification manager when it can show notices.
    QVERIFY(!central.notification()->is_qml_ready());
    // Evaluated as QML, so the check covers the context property, the notification property and
    // the method call in one go.
    QQmlExpression ready(context, nullptr, QStringLiteral("AppCentral.notification.notifyQmlReady()"));
    ready.evaluate();
    QVERIFY(!ready.hasError());
    QVERIFY(central.notification()->is_qml_ready());
}

void TestAppCentral::debugger_needs_debug_mode()
{
    TempRoot root;
    AppCentral central(application(), test_options());
    LogCapture capture;
    // Without debug mode the call logs an error and opens no window.
    central.openDebugger();
    QCOMPARE(capture.messages(velisto::log::Level::Error),
             QStringList{QStringLiteral("Looks like you tried to open the debugger without debug mode enabled, zako~")});
    QVERIFY(central.window_manager()->live_ids().isEmpty());

    QVERIFY(central.configs()->assign(QStringLiteral("app.debug_mode"), true).ok());
    // The setting is read at each call, so the change takes effect without a restart.
    central.openDebugger();
    QCOMPARE(central.window_manager()->live_ids(), QStringList{QStringLiteral("debugger")});
    QVERIFY(central.window_manager()->window(QStringLiteral("debugger"))->root_window());
    central.window_manager()->release_all();
}

void TestAppCentral::widgets_edit_mode_toggle()
{
    QObject root_window;
    // Both a missing root and a root without the loader are reported by false, not by a crash.
    QVERIFY(!velisto::toggle_widgets_edit_mode(nullptr));
    QVERIFY(!velisto::toggle_widgets_edit_mode(&root_window));

    QObject loader(&root_window);
    // The loader is found by this object name among the children of the root, and its editMode
    // property is read and written by name. A plain QObject with a dynamic property is therefore
    // enough.
    loader.setObjectName(QStringLiteral("widgetsLoader"));
    loader.setProperty("editMode", false);
    QVERIFY(velisto::toggle_widgets_edit_mode(&root_window));
    QCOMPARE(loader.property("editMode").toBool(), true);
    QVERIFY(velisto::toggle_widgets_edit_mode(&root_window));
    QCOMPARE(loader.property("editMode").toBool(), false);
}

void TestAppCentral::destruction_releases_windows_before_the_members_they_use()
{
    TempRoot root;
    ProbeResult result;
    {
        AppCentral central(application(), test_options());
        // The factory puts the probe in place of the settings window. It writes to result, which
        // is declared outside the block and so outlives central.
        central.window_manager()->set_factory(QStringLiteral("settings"),
                                              [&central, &result] { return new MemberProbeWindow(central, result); });
        QVERIFY(central.window_manager()->ensure(QStringLiteral("settings")));
    }
    // Leaving the block destroyed central. Windows must be released and deleted first, because
    // their QML still reaches these members; with the order reversed, the two member checks would
    // be false.
    QVERIFY(result.released);
    QVERIFY(result.members_at_release);
    QVERIFY(result.members_at_destruction);
}

void TestAppCentral::failures_stop_at_the_qml_and_timer_boundaries()
{
    TempRoot root;
    write_config(root, true, true);
    // Unreadable: loading it backs it up under a name taken from the clock.
    QVERIFY(root.write(QStringLiteral("configs/schedules/broken.json"), "{"));
    AppCentral central(application(), test_options());
    central.run();
    QSignalSpy updated(&central, &AppCentral::updated);

    // From here on, reading the clock throws, which makes both update() and the backup of the
    // broken schedule fail.
    velisto::clock::set_source([]() -> QDateTime { throw std::runtime_error("clock stopped"); });
    LogCapture capture;
    central.update(); // what the tick runs
    // Starts as true, so a false value must have come from the call.
    bool loaded = true;
    // Called by name through the meta-object, as QML does. The invoked flag tells a method that
    // was not found from one that ran and returned false.
    const bool invoked = QMetaObject::invokeMethod(central.schedule_manager(), "load", Q_RETURN_ARG(bool, loaded),
                                                   Q_ARG(QString, QStringLiteral("broken")));
    velisto::clock::set_source({});

    QVERIFY(invoked);
    QVERIFY(!loaded);
    // The exception struck before the signal was sent, so no listener was told of a refresh.
    QCOMPARE(updated.size(), 0);
    QVERIFY(has_message_starting(capture, QStringLiteral("Unhandled error in AppCentral.update: clock stopped")));
    QVERIFY(has_message_starting(capture, QStringLiteral("Unhandled error in ScheduleManager.load: clock stopped")));
    // The program goes on: the next tick works.
    central.update();
    QCOMPARE(updated.size(), 1);
}

void TestAppCentral::widgets_window_runs_with_the_program()
{
    TempRoot root;
    write_config(root, true, true);
    AppCentralOptions options = test_options();
    options.main_qml = sourcePath(QStringLiteral("tests/gui/fixtures/widgets/main.qml"));
    AppCentral central(application(), options);
    velisto::WidgetsWindow *window = central.widgets_window();
    QVERIFY(window);
    QCOMPARE(window->engine()->rootContext()->contextProperty(QStringLiteral("WidgetsModel")).value<QObject *>(),
             central.widgets_model());
    // The window object exists from construction, but its QML is loaded during run().
    QVERIFY(!window->root_window());
    // Nothing toggles before the window has its QML.
    central.toggleWidgetsEditMode();

    QSignalSpy ready(window, &velisto::WidgetsWindow::qmlReady);
    central.run();
    // Loading may finish after run() has returned, so the signal is waited for.
    QTRY_COMPARE(ready.count(), 1);
    // The presets were loaded at start-up: the default preset is current (no widget types here).
    QCOMPARE(central.widgets_model()->currentPreset(), QStringLiteral("default"));
    QObject *loader = window->root_window()->findChild<QObject *>(QStringLiteral("widgetsLoader"));
    QVERIFY(loader);
    central.toggleWidgetsEditMode();
    QCOMPARE(loader->property("editMode").toBool(), true);
    central.toggleWidgetsEditMode();
    QCOMPARE(loader->property("editMode").toBool(), false);

    // QML re-reads the schedule manager on each refresh.
    const QMetaObject *meta = central.metaObject();
    // The property shares its notify signal with the refresh. Bindings on scheduleManager are
    // therefore evaluated again when updated is sent.
    QCOMPARE(meta->property(meta->indexOfProperty("scheduleManager")).notifySignal().name(), QByteArray("updated"));

    central.cleanup();
    // Clean-up drops the QML root but keeps the window object, so the pointer can still be used
    // here.
    QVERIFY(window->is_released());
    QVERIFY(!window->root_window());
}

namespace {

int run(int argc, char *argv[])
{
    // Tested before Qt Test sees the arguments, since it would reject the unknown option. The
    // count of 3 is the program, the flag and the lock name, so argv[2] exists in hold_lock().
    if (argc == 3 && qstrcmp(argv[1], "--hold-lock") == 0)
        return hold_lock(argc, argv);
    return velisto::test::run_class<TestAppCentral, QApplication>(argc, argv);
}

} // namespace

VELISTO_TEST_MAIN(TestAppCentral, run)

#include "tst_app_central.moc"
