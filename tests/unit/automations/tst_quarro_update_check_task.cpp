/*
 * Drives the market update task against a fake market, to pin down its check timer and its install
 * queue. A completed background check fills the queue, the first id starts at once if no transfer
 * is running, and a later settle signal starts the next. The tests emit the fake's signals by
 * hand, then read the calls it recorded and the task's active id and queue. A transfer ends in two
 * stages, its outcome and then its settle, and the task must not start the next install between
 * them.
 */
#include "core/automations/quarro_update_check_task.h"
#include "core/automations/quarro_updates.h"
#include "core/config/config_manager.h"

#include "config_root.h"

#include <QtTest>

using velisto::QuarroUpdateCheckTask;

namespace {

// The plugin manager's market updates: records the calls, refuses the ids it is told to, and
// emits its signals when the test says so.
class FakeQuarroUpdates final : public velisto::QuarroUpdates
{
public:
    bool check_quarro_updates(bool background) override
    {
        // Keeps the background flag of the call. The outcome does not follow by itself: the test
        // emits quarroUpdateCheckCompleted when it wants one.
        checks.append(background);
        return true;
    }
    bool install_quarro_update(const QString &plugin_id) override
    {
        // Recorded before the refusal, so the list holds attempts, including refused ones.
        installs.append(plugin_id);
        if (refused.contains(plugin_id))
            return false;
        // Stays set until succeed() or the test clears it, as during a running transfer.
        active = true;
        return true;
    }
    [[nodiscard]] bool quarro_install_active() const override { return active; }

    // The transfer of `plugin_id` ended one way or another, then settled.
    void succeed(const QString &plugin_id)
    {
        // Cleared before the signal, so that a slot asking quarro_install_active() already sees no
        // transfer.
        active = false;
        Q_EMIT pluginInstallSucceeded(plugin_id, QStringLiteral("2.0"));
    }
    void settle() { Q_EMIT pluginInstallSettled(); }

    QList<bool> checks;
    QStringList installs;
    QStringList refused;
    bool active = false;
};

// Builds the list that a check reports, one map for each plugin. A pair with an empty id gives a
// record without the id key: {"", true} becomes a map holding just update_available.
QVariantList results(std::initializer_list<std::pair<const char *, bool>> plugins)
{
    QVariantList list;
    for (const auto &[id, update] : plugins) {
        QVariantMap record{{QStringLiteral("update_available"), update}};
        if (*id)
            record.insert(QStringLiteral("id"), QString::fromLatin1(id));
        list.append(record);
    }
    return list;
}

// The task is built on references to the configuration and the market, so it is declared last and
// destroyed first. Auto install is switched on before the task exists; a test that wants it off
// changes it afterwards.
struct MarketTaskFixture
{
    MarketTaskFixture()
    {
        QVERIFY(root.configs()->set_json(QStringLiteral("plugins.auto_install_quarro_updates"), true));
        task = std::make_unique<QuarroUpdateCheckTask>(*root.configs(), market);
    }

    ConfigRoot root;
    FakeQuarroUpdates market;
    std::unique_ptr<QuarroUpdateCheckTask> task;
};

} // namespace

class TestQuarroUpdateCheckTask : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checks_in_the_background();
    void installs_one_after_another();
    void cancel_empties_the_queue();
    void check_ignored_while_the_queue_works();
    void only_background_checks_with_auto_install();
    void waits_for_another_transfer();
    void refused_or_failed_installs_go_on();
};

void TestQuarroUpdateCheckTask::checks_in_the_background()
{
    MarketTaskFixture fixture;
    QVERIFY(fixture.task->timer().isActive());
    // The first expiry is due after 5000 ms, and running it sets the interval to 1800000 ms, half
    // an hour. Calling run_check() directly spares the wait.
    QCOMPARE(fixture.task->timer().interval(), 5000);
    fixture.task->run_check();
    QCOMPARE(fixture.market.checks, QList<bool>{true});
    QCOMPARE(fixture.task->timer().interval(), 1800000);

    // The switch is read at each expiry.
    QVERIFY(fixture.root.configs()->set_json(QStringLiteral("plugins.auto_check_quarro_updates"), false));
    // With the switch off an expiry asks the market nothing, so the list keeps its one entry.
    // Switched on again, the next expiry adds the second.
    fixture.task->run_check();
    QCOMPARE(fixture.market.checks, QList<bool>{true});
    QVERIFY(fixture.root.configs()->set_json(QStringLiteral("plugins.auto_check_quarro_updates"), true));
    fixture.task->run_check();
    QCOMPARE(fixture.market.checks, (QList<bool>{true, true}));
}

void TestQuarroUpdateCheckTask::installs_one_after_another()
{
    MarketTaskFixture fixture;
    // Of the four records, b has no update and the third has no id, so a and c remain. The first
    // starts at once and c is left in the queue.
    Q_EMIT fixture.market.quarroUpdateCheckCompleted(true, results({{"a", true}, {"b", false}, {"", true}, {"c", true}}));
    QCOMPARE(fixture.market.installs, QStringList{"a"});
    QCOMPARE(fixture.task->active_id(), QStringLiteral("a"));
    QCOMPARE(fixture.task->queue(), QStringList{"c"});

    // The finished update does not start the next one; its settle does.
    fixture.market.succeed(QStringLiteral("a"));
    QCOMPARE(fixture.task->active_id(), QString());
    QCOMPARE(fixture.market.installs, QStringList{"a"});
    fixture.market.settle();
    QCOMPARE(fixture.market.installs, (QStringList{"a", "c"}));
    QCOMPARE(fixture.task->active_id(), QStringLiteral("c"));
    fixture.market.succeed(QStringLiteral("c"));
    // The queue is empty by now, so this settle starts nothing.
    fixture.market.settle();
    QCOMPARE(fixture.market.installs, (QStringList{"a", "c"}));
    QVERIFY(fixture.task->queue().isEmpty());
}

void TestQuarroUpdateCheckTask::cancel_empties_the_queue()
{
    MarketTaskFixture fixture;
    Q_EMIT fixture.market.quarroUpdateCheckCompleted(true, results({{"a", true}, {"c", true}}));
    QCOMPARE(fixture.task->active_id(), QStringLiteral("a"));
    // Another plugin's cancel is not ours.
    Q_EMIT fixture.market.pluginInstallCancelled(QStringLiteral("x"));
    QCOMPARE(fixture.task->queue(), QStringList{"c"});

    fixture.market.active = false;
    // Cancelling the active install also drops what is still waiting. The settle that follows
    // finds an empty queue, and c is not installed.
    Q_EMIT fixture.market.pluginInstallCancelled(QStringLiteral("a"));
    QCOMPARE(fixture.task->active_id(), QString());
    QVERIFY(fixture.task->queue().isEmpty());
    fixture.market.settle();
    QCOMPARE(fixture.market.installs, QStringList{"a"});
}

void TestQuarroUpdateCheckTask::check_ignored_while_the_queue_works()
{
    MarketTaskFixture fixture;
    Q_EMIT fixture.market.quarroUpdateCheckCompleted(true, results({{"a", true}, {"c", true}}));
    // A result that arrives while a is active is dropped whole, not merged into the queue, so d
    // does not appear behind c.
    Q_EMIT fixture.market.quarroUpdateCheckCompleted(true, results({{"d", true}}));
    QCOMPARE(fixture.task->queue(), QStringList{"c"});
    QCOMPARE(fixture.market.installs, QStringList{"a"});

    // With only the active update left, a new result is still ignored.
    fixture.market.succeed(QStringLiteral("a"));
    fixture.market.settle();
    Q_EMIT fixture.market.quarroUpdateCheckCompleted(true, results({{"d", true}}));
    QCOMPARE(fixture.market.installs, (QStringList{"a", "c"}));
}

void TestQuarroUpdateCheckTask::only_background_checks_with_auto_install()
{
    MarketTaskFixture fixture;
    // Both conditions are needed. This result comes from a check that was not in the background;
    // the later one is a background result with auto install switched off. Neither queues
    // anything.
    Q_EMIT fixture.market.quarroUpdateCheckCompleted(false, results({{"a", true}}));
    QVERIFY(fixture.market.installs.isEmpty());
    QVERIFY(fixture.root.configs()->set_json(QStringLiteral("plugins.auto_install_quarro_updates"), false));
    Q_EMIT fixture.market.quarroUpdateCheckCompleted(true, results({{"a", true}}));
    QVERIFY(fixture.market.installs.isEmpty());
    QVERIFY(fixture.task->queue().isEmpty());
}

void TestQuarroUpdateCheckTask::waits_for_another_transfer()
{
    MarketTaskFixture fixture;
    fixture.market.active = true; // the user installs a plugin from the market
    Q_EMIT fixture.market.quarroUpdateCheckCompleted(true, results({{"a", true}}));
    QVERIFY(fixture.market.installs.isEmpty());
    // A foreign transfer delays the install but does not drop it: the id waits in the queue until
    // that transfer settles.
    QCOMPARE(fixture.task->queue(), QStringList{"a"});
    fixture.market.active = false;
    fixture.market.settle();
    QCOMPARE(fixture.market.installs, QStringList{"a"});
}

void TestQuarroUpdateCheckTask::refused_or_failed_installs_go_on()
{
    MarketTaskFixture fixture;
    fixture.market.refused = {QStringLiteral("a")};
    Q_EMIT fixture.market.quarroUpdateCheckCompleted(true, results({{"a", true}, {"b", true}, {"c", true}}));
    // A refused install starts no transfer, so no settle will come to move the queue on. The task
    // has to continue by itself, and it does so later, not inside the signal.
    QCOMPARE(fixture.market.installs, QStringList{"a"});
    // The next id on the next turn of the event loop.
    QTRY_COMPARE(fixture.market.installs, (QStringList{"a", "b"}));
    QCOMPARE(fixture.task->active_id(), QStringLiteral("b"));

    // A failure ends the active update, whichever plugin failed; the queue goes on at the settle.
    fixture.market.active = false;
    // The signal carries a text and no plugin id, so the task cannot tell whose install failed.
    Q_EMIT fixture.market.pluginInstallFailed(QStringLiteral("Plugin installation failed."));
    QCOMPARE(fixture.task->active_id(), QString());
    fixture.market.settle();
    QCOMPARE(fixture.market.installs, (QStringList{"a", "b", "c"}));
}

#include "test_registry.h"
VELISTO_GUILESS_TEST_CLASS(TestQuarroUpdateCheckTask)
#include "tst_quarro_update_check_task.moc"
