/*
 * Checks what AppCentral does at start-up with class swaps saved in the configuration: restore
 * them, ask the user about them, or drop them once their day has passed. The clock is frozen on
 * one Monday for each test. Apart from the first test, each writes a configuration and a schedule
 * into a temporary root, builds an AppCentral and calls run(). The saved swap date and the main
 * QML path are what vary in that setup, and together they decide whether swaps survive and whether
 * a prompt appears. Files must exist before run(), and spies must be attached before the signals
 * they count.
 */
#include "core/central/app_central.h"
#include "core/config/config_manager.h"
#include "core/schedule/class_swap_manager.h"
#include "core/schedule/class_swap_records.h"
#include "core/schedule/schedule_editor.h"
#include "core/schedule/schedule_manager.h"
#include "core/utils/clock.h"
#include "core/utils/id.h"
#include "core/widgets/widgets_window.h"
#include "core/windows/app_window_manager.h"
#include "temp_root.h"
#include "test_registry.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

using velisto::AppCentral;
using velisto::AppCentralOptions;
using velisto::StartupState;

namespace {

// The ids here are tied to config_with_swaps(): its record swaps e1 with e2 and names math and
// chem, and its day_of_week 1 matches day_mon. Renaming an id in one place only would leave the
// record pointing at nothing.
const QByteArray SCHEDULE = R"({
    "meta": {"id": "meta_t", "version": 1, "maxWeekCycle": 1, "startDate": "2026-09-01"},
    "subjects": [{"id": "math", "name": "Mathematics"}, {"id": "chem", "name": "Chemistry"}],
    "days": [{"id": "day_mon", "dayOfWeek": [1], "entries": [
        {"id": "e1", "type": "class", "startTime": "08:00", "endTime": "08:40", "subjectId": "math"},
        {"id": "e2", "type": "class", "startTime": "08:50", "endTime": "09:30", "subjectId": "chem"}
    ]}]
})";

// Configuration with the tutorial done, no log files and the given class-swap value.
QByteArray config_with_swaps(const QString &date)
{
    // Both %1 markers take the same date, because arg() replaces every occurrence of the
    // lowest-numbered marker. With 2026-09-07 the timestamp becomes 2026-09-07T07:58:00, one
    // minute before the frozen clock. "Term" has to match the Term.json file that the tests write.
    return QStringLiteral(R"({"app": {"tutorial_completed": true, "no_logs": true},
        "schedule": {"current_schedule": "Term", "class_swap": {"date": "%1", "day_of_week": 1, "week_of_cycle": 1,
        "records": [{"type": "swap", "entry_a": "e1", "entry_b": "e2", "old_subject": "math",
                     "new_subject": "chem", "timestamp": "%1T07:58:00"}]}}})")
        .arg(date)
        .toUtf8();
}

AppCentralOptions test_options(const QString &main_qml = {})
{
    AppCentralOptions options;
    // A newly generated lock name for each call keeps one AppCentral from sharing its lock file
    // with another.
    options.lock_name = velisto::generate_id(QStringLiteral("tst_central_swaps")) + QStringLiteral(".lock");
    options.main_qml = main_qml;
    return options;
}

// One swap record yields two overrides, one for each entry, so the tests expect 2 here while
// getSwapRecords() holds 1.
qsizetype swap_override_count(const velisto::ScheduleData &schedule)
{
    return std::count_if(schedule.overrides.cbegin(), schedule.overrides.cend(), velisto::class_swap::is_swap_override);
}

} // namespace

class TestAppCentralClassSwaps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before every test function and every data row. The fixed time, 07:59, is a
    // minute before the first lesson, and the date decides whether a saved swap counts as today's.
    void init()
    {
        // Monday 2026-09-07.
        velisto::clock::set_source([] { return QDateTime(QDate(2026, 9, 7), QTime(7, 59)); });
    }
    // Runs after failed tests too, so the frozen time does not leak into later tests.
    void cleanup() { velisto::clock::set_source({}); }

    void exposesEditorAndSwaps()
    {
        // Declared before AppCentral in each test, so it is destroyed after it and the root
        // outlives the object using it.
        TempRoot root;
        AppCentral central(qobject_cast<QApplication *>(QCoreApplication::instance()), test_options());
        QVERIFY(central.schedule_editor());
        QVERIFY(central.class_swap_manager());
        // Reading through property() checks the name that QML binds to, which the C++ getter alone
        // would not cover.
        QCOMPARE(central.property("scheduleEditor").value<QObject *>(), central.schedule_editor());
        QCOMPARE(central.property("classSwapManager").value<QObject *>(), central.class_swap_manager());
        QQmlEngine engine;
        central.setup_qml_context(&engine);
        QCOMPARE(engine.rootContext()->contextProperty(QStringLiteral("ClassSwapManager")).value<QObject *>(),
                 central.class_swap_manager());
        QVERIFY(!central.has_today_class_swaps());
    }

    void startUpRestoresTodaysSwaps()
    {
        TempRoot root;
        QVERIFY(root.write(QStringLiteral("configs/configs.json"), config_with_swaps(QStringLiteral("2026-09-07"))));
        QVERIFY(root.write(QStringLiteral("configs/schedules/Term.json"), SCHEDULE));
        AppCentral central(qobject_cast<QApplication *>(QCoreApplication::instance()), test_options());
        central.run();
        QCOMPARE(central.state(), StartupState::RUNNING);
        // Kept as a reference and read again after the discard below, so the final count of 0 also
        // shows that the live schedule changed and not a copy.
        const velisto::ScheduleData &schedule = central.schedule_manager()->schedule();
        QCOMPARE(swap_override_count(schedule), 2);
        QVERIFY(central.has_today_class_swaps());
        QCOMPARE(central.class_swap_manager()->getSwapRecords().size(), 1);
        // The editor edits the very schedule that holds the swaps.
        QCOMPARE(central.schedule_editor()->overrides().size(), 2);

        // Attached after run(), so updates emitted during start-up are not counted and the discard
        // alone must account for the single signal.
        QSignalSpy updated(&central, &AppCentral::updated);
        central.class_swap_manager()->discardTodaySwaps();
        QCOMPARE(updated.count(), 1);
        QVERIFY(!central.has_today_class_swaps());
        QCOMPARE(swap_override_count(schedule), 0);
    }

    void restorePrompt_data()
    {
        QTest::addColumn<bool>("discard");
        QTest::addRow("continue") << false;
        QTest::addRow("discard") << true;
    }

    void restorePrompt()
    {
        QFETCH(bool, discard);
        TempRoot root;
        QVERIFY(root.write(QStringLiteral("configs/configs.json"), config_with_swaps(QStringLiteral("2026-09-07"))));
        QVERIFY(root.write(QStringLiteral("configs/schedules/Term.json"), SCHEDULE));
        AppCentral central(qobject_cast<QApplication *>(QCoreApplication::instance()),
                           test_options(sourcePath(QStringLiteral("tests/gui/fixtures/widgets/main.qml"))));
        AppWindowManager *windows = central.window_manager();
        const QString dialog = QStringLiteral("class_swap_restore");
        QSignalSpy ready(central.widgets_window(), &velisto::WidgetsWindow::qmlReady);
        // Starts as true so that the later check fails if the lambda never runs. The lambda
        // records whether the dialog was already open at the moment qmlReady was emitted.
        bool open_at_ready = true;
        connect(central.widgets_window(), &velisto::WidgetsWindow::qmlReady, this,
                [&] { open_at_ready = windows->live_ids().contains(dialog); });
        central.run();
        QVERIFY(central.class_swap_restore_pending());
        // The prompt waits for the widgets' QML, then comes queued behind the current event, once.
        QVERIFY(!central.widgets_window()->is_qml_ready());
        // An early request, made before the QML is ready, must neither open the dialog now nor
        // lead to a second one later, hence the count of 1 below.
        central.schedule_class_swap_restore();
        QTRY_COMPARE(ready.count(), 1);
        QVERIFY(!open_at_ready);
        QTRY_VERIFY(windows->live_ids().contains(dialog));
        QCOMPARE(windows->live_ids().count(dialog), 1);

        if (discard)
            windows->classSwapRestoreDiscard();
        else
            windows->classSwapRestoreContinue();
        QVERIFY(!central.class_swap_restore_pending());
        // Continuing keeps the swap, giving true and 2 overrides; discarding gives false and 0.
        // Either answer clears the pending flag.
        QCOMPARE(central.has_today_class_swaps(), !discard);
        QCOMPARE(swap_override_count(central.schedule_manager()->schedule()), discard ? 0 : 2);
        QTRY_VERIFY(!windows->live_ids().contains(dialog));

        // Later readiness notices do not bring it back.
        central.schedule_class_swap_restore();
        // The prompt is opened through the event loop, so the loop has to run for a while before
        // its absence proves anything.
        QTest::qWait(50);
        QVERIFY(!windows->live_ids().contains(dialog));
    }

    void noPromptWhileTheWidgetsFailToLoad()
    {
        TempRoot root;
        QVERIFY(root.write(QStringLiteral("configs/configs.json"), config_with_swaps(QStringLiteral("2026-09-07"))));
        QVERIFY(root.write(QStringLiteral("configs/schedules/Term.json"), SCHEDULE));
        AppCentral central(qobject_cast<QApplication *>(QCoreApplication::instance()),
                           test_options(root.filePath(QStringLiteral("no/MainInterface.qml"))));
        QSignalSpy failed(central.widgets_window(), &velisto::WidgetsWindow::themeLoadFailed);
        central.run();
        QTRY_COMPARE(failed.count(), 1);
        central.schedule_class_swap_restore();
        QTest::qWait(50);
        // The question stays pending because nobody has answered it; only the dialog is held back.
        QVERIFY(central.class_swap_restore_pending());
        QVERIFY(!central.window_manager()->live_ids().contains(QStringLiteral("class_swap_restore")));
    }

    void noPromptWithoutSwaps()
    {
        TempRoot root;
        // Three days before the frozen Monday, so the saved swap is stale and there is nothing to
        // ask about even though the QML loads.
        QVERIFY(root.write(QStringLiteral("configs/configs.json"), config_with_swaps(QStringLiteral("2026-09-04"))));
        QVERIFY(root.write(QStringLiteral("configs/schedules/Term.json"), SCHEDULE));
        AppCentral central(qobject_cast<QApplication *>(QCoreApplication::instance()),
                           test_options(sourcePath(QStringLiteral("tests/gui/fixtures/widgets/main.qml"))));
        QSignalSpy ready(central.widgets_window(), &velisto::WidgetsWindow::qmlReady);
        central.run();
        QVERIFY(!central.class_swap_restore_pending());
        QTRY_COMPARE(ready.count(), 1);
        QTest::qWait(50);
        // Stricter than looking for one id: no window at all may be open.
        QVERIFY(central.window_manager()->live_ids().isEmpty());
    }

    void startUpOnALaterDayDropsThem()
    {
        TempRoot root;
        QVERIFY(root.write(QStringLiteral("configs/configs.json"), config_with_swaps(QStringLiteral("2026-09-04"))));
        QVERIFY(root.write(QStringLiteral("configs/schedules/Term.json"), SCHEDULE));
        AppCentral central(qobject_cast<QApplication *>(QCoreApplication::instance()), test_options());
        central.run();
        QVERIFY(!central.has_today_class_swaps());
        // The stale entry must be emptied in the configuration itself, not merely ignored when the
        // schedule is built.
        QVERIFY(central.configs()->value(QStringLiteral("schedule.class_swap")).empty());
        QCOMPARE(swap_override_count(central.schedule_manager()->schedule()), 0);
    }
};

VELISTO_TEST_CLASS(TestAppCentralClassSwaps)
#include "tst_app_central_class_swaps.moc"
