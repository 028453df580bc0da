/*
 * Checks how QuarroActivityStore keeps a list of plugin transfers, newest first, and how its
 * operations alter them. Operations name a plugin id, and the store applies them to the newest
 * entry with that id that is not yet finished; Installed, Error and Cancelled are final, Paused is
 * not. Tests start an entry, apply operations, and compare the maps returned by entries() along
 * with the number of changed signals. Table rows carry the operations as StoreChange functions, so
 * one test body covers many cases.
 */
#include "core/quarro/quarro_activity_store.h"
#include "test_registry.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using velisto::QuarroActivityStore;

namespace {

using StoreChange = std::function<void(QuarroActivityStore &)>;

// Relies on start() putting new entries in front. With an empty store, value(0) gives an invalid
// QVariant and so an empty map, which makes a comparison fail instead of reading out of range.
QVariantMap newest(const QuarroActivityStore &store)
{
    return store.entries().value(0).toMap();
}

// Fills every metadata field with a non-empty value, so a later test can tell a field that was
// kept from one that was overwritten with nothing.
void start_install(QuarroActivityStore &store, const QString &id)
{
    store.start(id, QStringLiteral("Clock"), QStringLiteral("Ann"), QStringLiteral("file:///icon.png"),
        QStringLiteral("1.0.0"), QStringLiteral("install"));
}

} // namespace

// Lets a StoreChange travel through QVariant, which the test table columns and QFETCH depend on.
// The macro specialises a Qt template and therefore has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(StoreChange)

class TestQuarroActivityStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void start_adds_a_downloading_entry_in_front()
    {
        QuarroActivityStore store;
        QSignalSpy changed(&store, &QuarroActivityStore::changed);
        start_install(store, QStringLiteral("clock"));
        store.start(QStringLiteral("notes"), QString(), QString(), QVariant(), QString(), QStringLiteral("update"));
        // One signal for each start(), with none merged or doubled.
        QCOMPARE(changed.size(), 2);

        const QVariantList entries = store.entries();
        QCOMPARE(entries.size(), 2);
        const QVariantMap first = entries.at(0).toMap();
        QCOMPARE(first.value(QStringLiteral("id")).toString(), QStringLiteral("notes"));
        QCOMPARE(first.value(QStringLiteral("name")).toString(), QStringLiteral("notes")); // no name: the id
        QCOMPARE(first.value(QStringLiteral("kind")).toString(), QStringLiteral("update"));
        const QVariantMap second = entries.at(1).toMap();
        // Compares the whole map, so adding, renaming or dropping a key in the store fails here
        // until this list is brought in line.
        QCOMPARE(second,
            (QVariantMap {
                { QStringLiteral("id"), QStringLiteral("clock") },
                { QStringLiteral("name"), QStringLiteral("Clock") },
                { QStringLiteral("author"), QStringLiteral("Ann") },
                { QStringLiteral("icon"), QStringLiteral("file:///icon.png") },
                { QStringLiteral("version"), QStringLiteral("1.0.0") },
                { QStringLiteral("kind"), QStringLiteral("install") },
                { QStringLiteral("status"), QStringLiteral("Downloading") },
                { QStringLiteral("progress"), 0.0 },
                { QStringLiteral("downloaded_bytes"), qint64(0) },
                { QStringLiteral("total_bytes"), qint64(0) },
                { QStringLiteral("speed"), 0.0 },
                { QStringLiteral("error"), QString() },
            }));
    }

    // Ids run from plugin-0 to plugin-30, and 30 entries are kept, so only plugin-0 is lost. All
    // of them are still downloading at that point: being unfinished does not protect an entry from
    // being pushed out.
    void the_31st_transfer_pushes_the_oldest_out()
    {
        QuarroActivityStore store;
        for (int i = 0; i < 31; ++i)
            start_install(store, QStringLiteral("plugin-%1").arg(i));
        const QVariantList entries = store.entries();
        QCOMPARE(entries.size(), 30);
        QCOMPARE(entries.constFirst().toMap().value(QStringLiteral("id")).toString(), QStringLiteral("plugin-30"));
        QCOMPARE(entries.constLast().toMap().value(QStringLiteral("id")).toString(), QStringLiteral("plugin-1"));
    }

    // Changes both a map taken from the list and the list itself, then reads the store again.
    // Callers may alter what entries() returns without affecting the stored state.
    void entries_are_a_copy()
    {
        QuarroActivityStore store;
        start_install(store, QStringLiteral("clock"));
        QVariantList entries = store.entries();
        QVariantMap changed_copy = entries.at(0).toMap();
        changed_copy.insert(QStringLiteral("status"), QStringLiteral("Error"));
        entries[0] = changed_copy;
        entries.clear();
        QCOMPARE(newest(store).value(QStringLiteral("status")).toString(), QStringLiteral("Downloading"));
    }

    // A row lists only the differences. Since the test compares complete entries, a key left out
    // of the expected map is asserted to keep its starting value.
    void operations_change_the_active_entry_data()
    {
        QTest::addColumn<StoreChange>("change");
        QTest::addColumn<QVariantMap>("expected"); // the keys that differ from a fresh entry

        QTest::addRow("progress") << StoreChange(
            [](QuarroActivityStore &s) { s.set_progress(QStringLiteral("clock"), 40.5, 4050, 10000, 2048.0); })
                                  << QVariantMap { { QStringLiteral("progress"), 40.5 },
                                         { QStringLiteral("downloaded_bytes"), qint64(4050) },
                                         { QStringLiteral("total_bytes"), qint64(10000) },
                                         { QStringLiteral("speed"), 2048.0 } };
        // Pausing resets the speed from 500 to 0 but leaves percent and byte counts alone, so the
        // progress made so far stays visible.
        QTest::addRow("pause stops the speed")
            << StoreChange([](QuarroActivityStore &s) {
                   s.set_progress(QStringLiteral("clock"), 10, 10, 100, 500);
                   s.set_paused(QStringLiteral("clock"));
               })
            << QVariantMap { { QStringLiteral("status"), QStringLiteral("Paused") },
                   { QStringLiteral("progress"), 10.0 }, { QStringLiteral("downloaded_bytes"), qint64(10) },
                   { QStringLiteral("total_bytes"), qint64(100) }, { QStringLiteral("speed"), 0.0 } };
        // The empty map demands an entry identical to a fresh one, so pausing and resuming must
        // leave no trace.
        QTest::addRow("resume after pause") << StoreChange([](QuarroActivityStore &s) {
            s.set_paused(QStringLiteral("clock"));
            s.set_downloading(QStringLiteral("clock"));
        }) << QVariantMap {};
        // Progress jumps to 100 although no progress was ever reported; the byte counts stay at 0,
        // because completing does not invent them.
        QTest::addRow("complete with a version")
            << StoreChange([](QuarroActivityStore &s) { s.complete(QStringLiteral("clock"), QStringLiteral("2.0.0")); })
            << QVariantMap { { QStringLiteral("status"), QStringLiteral("Installed") },
                   { QStringLiteral("progress"), 100.0 }, { QStringLiteral("version"), QStringLiteral("2.0.0") } };
        // An empty version means "unknown", so the 1.0.0 given at the start must survive.
        QTest::addRow("complete without a version keeps it")
            << StoreChange([](QuarroActivityStore &s) { s.complete(QStringLiteral("clock"), QString()); })
            << QVariantMap { { QStringLiteral("status"), QStringLiteral("Installed") },
                   { QStringLiteral("progress"), 100.0 } };
        // Shows that a paused entry can still fail, and that the status and the error text change
        // together.
        QTest::addRow("fail while paused")
            << StoreChange([](QuarroActivityStore &s) {
                   s.set_paused(QStringLiteral("clock"));
                   s.fail(QStringLiteral("clock"), QStringLiteral("The plugin package is invalid."));
               })
            << QVariantMap { { QStringLiteral("status"), QStringLiteral("Error") },
                   { QStringLiteral("error"), QStringLiteral("The plugin package is invalid.") } };
        // Only the percentage goes back to 0. The 60 of 100 bytes and the speed of 1 remain as
        // last reported, unlike pausing, which clears the speed.
        QTest::addRow("cancel drops the progress")
            << StoreChange([](QuarroActivityStore &s) {
                   s.set_progress(QStringLiteral("clock"), 60, 60, 100, 1);
                   s.cancel(QStringLiteral("clock"));
               })
            << QVariantMap { { QStringLiteral("status"), QStringLiteral("Cancelled") },
                   { QStringLiteral("progress"), 0.0 }, { QStringLiteral("downloaded_bytes"), qint64(60) },
                   { QStringLiteral("total_bytes"), qint64(100) }, { QStringLiteral("speed"), 1.0 } };
        // Empty values are not treated alike: an empty name keeps "Clock", while an empty author
        // replaces "Ann".
        QTest::addRow("metadata with an empty name")
            << StoreChange([](QuarroActivityStore &s) {
                   s.update_metadata(QStringLiteral("clock"), QString(), QString(),
                       QStringLiteral("https://x/icon.png"), QStringLiteral("1.2.0"));
               })
            << QVariantMap { { QStringLiteral("author"), QString() },
                   { QStringLiteral("icon"), QStringLiteral("https://x/icon.png") },
                   { QStringLiteral("version"), QStringLiteral("1.2.0") } };
        // The counterpart to the row above: an empty version keeps 1.0.0, but an invalid icon
        // replaces the old one.
        QTest::addRow("metadata with a name and no version")
            << StoreChange([](QuarroActivityStore &s) {
                   s.update_metadata(QStringLiteral("clock"), QStringLiteral("Big Clock"), QStringLiteral("Bo"),
                       QVariant(), QString());
               })
            << QVariantMap { { QStringLiteral("name"), QStringLiteral("Big Clock") },
                   { QStringLiteral("author"), QStringLiteral("Bo") }, { QStringLiteral("icon"), QVariant() } };
    }

    void operations_change_the_active_entry()
    {
        QFETCH(StoreChange, change);
        QFETCH(QVariantMap, expected);
        QuarroActivityStore store;
        start_install(store, QStringLiteral("clock"));
        // The expected entry starts from the real fresh one and is then overlaid with the row's
        // differences, so the rows need not repeat the twelve keys.
        QVariantMap wanted = newest(store);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            wanted.insert(it.key(), it.value());
        // Created after start_install(), so the signal from starting the entry is not counted and
        // cannot hide a change that fails to notify.
        QSignalSpy changed(&store, &QuarroActivityStore::changed);
        change(store);
        // A lower bound, because some rows call two operations and may signal for each.
        QVERIFY(changed.size() >= 1);
        QCOMPARE(newest(store), wanted);
    }

    // One row for each way an entry can end; the test then throws the same calls at all three.
    void final_entries_never_change_data()
    {
        QTest::addColumn<StoreChange>("finish");
        QTest::addRow("cancelled") << StoreChange([](QuarroActivityStore &s) { s.cancel(QStringLiteral("clock")); });
        QTest::addRow("installed") << StoreChange(
            [](QuarroActivityStore &s) { s.complete(QStringLiteral("clock"), {}); });
        QTest::addRow("failed") << StoreChange(
            [](QuarroActivityStore &s) { s.fail(QStringLiteral("clock"), QStringLiteral("x")); });
    }

    // Once an entry is final, late calls must be ignored silently, for instance a progress report
    // that arrives after a cancel. That includes the finishing calls themselves, so a failed entry
    // cannot turn into an installed one.
    void final_entries_never_change()
    {
        QFETCH(StoreChange, finish);
        QuarroActivityStore store;
        start_install(store, QStringLiteral("clock"));
        finish(store);
        const QVariantList before = store.entries();
        QSignalSpy changed(&store, &QuarroActivityStore::changed);
        store.update_metadata(
            QStringLiteral("clock"), QStringLiteral("n"), QStringLiteral("a"), QVariant(), QStringLiteral("9"));
        store.set_progress(QStringLiteral("clock"), 50, 5, 10, 1);
        store.set_paused(QStringLiteral("clock"));
        store.set_downloading(QStringLiteral("clock"));
        store.complete(QStringLiteral("clock"), QStringLiteral("9"));
        store.fail(QStringLiteral("clock"), QStringLiteral("e"));
        store.cancel(QStringLiteral("clock"));
        // An id that was never started is ignored in the same way and does not create an entry.
        store.set_progress(QStringLiteral("unknown"), 50, 5, 10, 1);
        // Checks the signal as well as the data: a call without effect must not make listeners
        // refresh.
        QCOMPARE(changed.size(), 0);
        QCOMPARE(store.entries(), before);
    }

    // Two entries share the id "clock", the older one paused. Progress of 30 must reach only the
    // newer entry at index 0, while the older one at index 1 stays at 0.
    void only_the_newer_entry_of_a_plugin_changes()
    {
        QuarroActivityStore store;
        start_install(store, QStringLiteral("clock"));
        store.set_paused(QStringLiteral("clock"));
        start_install(store, QStringLiteral("clock"));
        store.set_progress(QStringLiteral("clock"), 30, 3, 10, 5);
        QVariantList entries = store.entries();
        QCOMPARE(entries.at(0).toMap().value(QStringLiteral("progress")).toDouble(), 30.0);
        QCOMPARE(entries.at(1).toMap().value(QStringLiteral("progress")).toDouble(), 0.0);

        // Once the newer one is final the older, still paused entry is the active one again.
        store.cancel(QStringLiteral("clock"));
        // The cancelled entry in front is skipped, so the failure lands on the older one. Matching
        // by id alone would hit the final entry and lose the error.
        store.fail(QStringLiteral("clock"), QStringLiteral("late"));
        entries = store.entries();
        QCOMPARE(entries.at(0).toMap().value(QStringLiteral("status")).toString(), QStringLiteral("Cancelled"));
        QCOMPARE(entries.at(1).toMap().value(QStringLiteral("status")).toString(), QStringLiteral("Error"));
    }
};

#include "test_registry.h"
VELISTO_GUILESS_TEST_CLASS(TestQuarroActivityStore)
#include "tst_quarro_activity_store.moc"
