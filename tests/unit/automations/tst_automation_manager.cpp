/*
 * Registers tasks by name with the automation manager and runs them, first on bare managers with
 * stub tasks, then through a whole AppCentral. The bare managers get a null central, which is
 * enough for registration, lookup and update passes. The AppCentral tests work under a TempRoot
 * with a generated lock name and cover the tick, the QML plugin API and the built-in tasks. Log
 * text is part of what is checked, so a LogCapture is opened before the calls that write it.
 */
#include "core/automations/automation_manager.h"
#include "core/automations/automation_task.h"
#include "core/central/app_central.h"
#include "core/plugin/automation_api.h"
#include "core/plugin/plugin_api.h"
#include "core/timer/union_update_timer.h"
#include "core/utils/id.h"
#include "core/utils/log_capture.h"
#include "core/utils/logger.h"
#include "fake_platform.h"
#include "temp_root.h"
#include "test_registry.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <stdexcept>

using velisto::AutomationManager;
using velisto::AutomationTask;
using velisto::log::LogCapture;

namespace {

// Makes a run visible to the test through a counter and an optional hook. No object name is set,
// so the class name serves as the task name, and two instances collide on purpose.
class CountingTask : public AutomationTask
{
    Q_OBJECT

public:
    using AutomationTask::AutomationTask;
    void update() override
    {
        ++runs;
        // Calling an empty std::function throws, so the hook is tested first. The count is already
        // raised when the hook runs.
        if (on_update)
            on_update();
    }
    int runs = 0;
    std::function<void()> on_update;
};

// Throws out of update(), to show that one bad task does not stop those behind it. The text
// reappears in the manager's error log.
class FailingTask : public AutomationTask
{
    Q_OBJECT

public:
    using AutomationTask::AutomationTask;
    void update() override { throw std::runtime_error("boom"); }
};

} // namespace

class TestAutomationManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refuses_what_is_no_task();
    void tasks_by_name();
    void update_runs_enabled_tasks_past_failures();
    void tick_refreshes_then_runs_tasks();
    void qml_task_through_the_plugin_api();
    void builtin_tasks_in_order();
};

void TestAutomationManager::refuses_what_is_no_task()
{
    AutomationManager manager(nullptr);
    QObject plain;
    try {
        // add_task() accepts a plain QObject pointer, so the type is checked at run time and a
        // wrong one is reported by exception.
        manager.add_task(&plain);
        QFAIL("a plain object was accepted");
    } catch (const std::invalid_argument &error) {
        const QString message = QString::fromUtf8(error.what());
        // The message starts with the class name and address of the object. The address differs
        // between runs, so just the two ends are compared.
        QVERIFY2(message.startsWith(QStringLiteral("QObject(0x")), qPrintable(message));
        QVERIFY(message.endsWith(QStringLiteral(" must be an instance of AutomationTask")));
    }
    QVERIFY(manager.task_names().isEmpty());
}

void TestAutomationManager::tasks_by_name()
{
    // Declared before the tasks, the manager is destroyed after them and so outlives what was
    // registered with it.
    AutomationManager manager(nullptr);
    CountingTask first(static_cast<velisto::AppCentral *>(nullptr));
    FailingTask failing(static_cast<velisto::AppCentral *>(nullptr));
    CountingTask second(static_cast<velisto::AppCentral *>(nullptr));
    QCOMPARE(first.name(), QStringLiteral("CountingTask"));
    LogCapture capture;
    manager.add_task(&first);
    manager.add_task(&failing);
    manager.add_task(&second);
    // Flushed before the capture is searched, so that a record still on its way cannot make the
    // check fail.
    velisto::log::flush();
    QVERIFY(capture.contains(QStringLiteral("Task 'CountingTask' already exists, overwriting old instance"),
                             velisto::log::Level::Warning));
    QVERIFY(capture.contains(QStringLiteral("Added automation task: FailingTask")));
    // Three additions under two names leave two entries. The replacement keeps the place of the
    // first registration: CountingTask still comes before FailingTask, although its second
    // instance was added last.
    QCOMPARE(manager.task_names(), (QStringList{"CountingTask", "FailingTask"}));
    QCOMPARE(manager.task(QStringLiteral("CountingTask")), &second);

    // Removing an unknown name is not an error and leaves the other entries alone.
    manager.remove_task(QStringLiteral("Absent"));
    manager.remove_task(QStringLiteral("FailingTask"));
    QCOMPARE(manager.task_names(), (QStringList{"CountingTask"}));
}

void TestAutomationManager::update_runs_enabled_tasks_past_failures()
{
    AutomationManager manager(nullptr);
    FailingTask failing(static_cast<velisto::AppCentral *>(nullptr));
    CountingTask counting(static_cast<velisto::AppCentral *>(nullptr));
    // The failing task goes in first, so its exception comes before the counting task's turn. The
    // other way round, the count would prove nothing.
    manager.add_task(&failing);
    manager.add_task(&counting);
    QSignalSpy updated(&manager, &AutomationManager::updated);
    LogCapture capture;
    manager.update();
    velisto::log::flush();
    QCOMPARE(counting.runs, 1);
    // The signal marks the end of a pass, not of a task: two tasks, one of them failing, still
    // give one emission.
    QCOMPARE(updated.count(), 1);
    QVERIFY(capture.contains(QStringLiteral("Error executing task 'FailingTask': boom"), velisto::log::Level::Error));

    // A disabled task is skipped, but the pass still counts: runs stays at 1 while the signal
    // count goes from 1 to 2.
    counting.set_enabled(false);
    manager.update();
    QCOMPARE(counting.runs, 1);
    QCOMPARE(updated.count(), 2);
}

// Shows the order inside one tick: central refreshes first, then the tasks run and can read fresh
// data. The hook notes how many central updates had happened when it ran, 1 and then 2; tasks
// running first would give 0 and 1.
void TestAutomationManager::tick_refreshes_then_runs_tasks()
{
    TempRoot root;
    velisto::AppCentralOptions options;
    options.lock_name = velisto::generate_id(QStringLiteral("tst_automation")) + QStringLiteral(".lock");
    velisto::AppCentral central(qobject_cast<QApplication *>(QCoreApplication::instance()), options);
    for (const velisto::NamedStep &step : central.init_steps()) {
        if (step.name == QLatin1String("runtime"))
            step.action();
    }
    // With the real timer stopped, the two ticks emitted by hand are the only ones and the counts
    // are exact.
    central.union_update_timer()->stop();

    int central_updates = 0;
    connect(&central, &velisto::AppCentral::updated, this, [&] { ++central_updates; });
    CountingTask task(&central);
    QList<int> seen;
    task.on_update = [&] { seen.append(central_updates); };
    central.automation_manager()->add_task(&task);
    Q_EMIT central.union_update_timer()->tick();
    Q_EMIT central.union_update_timer()->tick();
    QCOMPARE(seen, (QList<int>{1, 2}));
    QCOMPARE(task.central(), &central);
}

void TestAutomationManager::qml_task_through_the_plugin_api()
{
    TempRoot root;
    velisto::AppCentralOptions options;
    options.lock_name = velisto::generate_id(QStringLiteral("tst_automation")) + QStringLiteral(".lock");
    velisto::AppCentral central(qobject_cast<QApplication *>(QCoreApplication::instance()), options);

    QQmlEngine engine;
    // Set before create(), because Component.onCompleted already uses this name while the object
    // is being made.
    engine.rootContext()->setContextProperty(QStringLiteral("automation"), central.plugin_api()->automationObject());
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import Velisto.SDK
        QtObject {
            property int runs: 0
            property string refusal: ""
            property AutomationTask task: AutomationTask {
                objectName: "Counter"
                function update() { runs += 1 }
            }
            Component.onCompleted: {
                automation.registerTask(task)
                try { automation.registerTask(this) } catch (error) { refusal = error.message }
            }
        })", QUrl(QStringLiteral("file:///tasks.qml")));
    // A failed import or a syntax error gives a null object, and the component's error string then
    // becomes the test's message.
    std::unique_ptr<QObject> holder(component.create());
    QVERIFY2(holder, qPrintable(component.errorString()));
    QVERIFY(holder->property("refusal").toString().endsWith(QStringLiteral(" must be an instance of AutomationTask")));
    QCOMPARE(central.automation_manager()->task_names(), (QStringList{"Counter"}));
    // The manager's call reaches the update() function written in QML, so two passes bring runs
    // from 0 to 2.
    central.automation_manager()->update();
    central.automation_manager()->update();
    QCOMPARE(holder->property("runs").toInt(), 2);
}

void TestAutomationManager::builtin_tasks_in_order()
{
    TempRoot root;
    velisto::AppCentralOptions options;
    options.lock_name = velisto::generate_id(QStringLiteral("tst_automation")) + QStringLiteral(".lock");
    velisto::AppCentral central(qobject_cast<QApplication *>(QCoreApplication::instance()), options);
    // No release check leaves the machine during the test.
    QVERIFY(central.configs()->set_json(QStringLiteral("network.auto_check_updates"), false));
    central.automation_manager()->set_window_probe(std::make_unique<FakeWindowProbe>());
    central.automation_manager()->init_builtin_tasks();
    // The comparison covers order as well as names. The order is that of registration, not of the
    // alphabet.
    QCOMPARE(central.automation_manager()->task_names(),
             (QStringList{"AutoHideTask", "UpdateCheckTask", "QuarroUpdateCheckTask"}));
    for (const QString &name : central.automation_manager()->task_names())
        QCOMPARE(central.automation_manager()->task(name)->central(), &central);
    // The start-up step that creates them comes after the tray icon and before the widgets window.
    QStringList steps;
    for (const velisto::NamedStep &step : central.init_steps())
        steps << step.name;
    // A missing automations step gives -1, which cannot equal another index plus one, so its
    // absence fails here too.
    QCOMPARE(steps.indexOf(QStringLiteral("automations")), steps.indexOf(QStringLiteral("tray icon")) + 1);
    QCOMPARE(steps.indexOf(QStringLiteral("widgets window")), steps.indexOf(QStringLiteral("automations")) + 1);
}

VELISTO_TEST_CLASS(TestAutomationManager)

#include "tst_automation_manager.moc"
