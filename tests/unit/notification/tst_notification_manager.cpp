/*
 * Drives NotificationManager through its three outputs: the notified signal for QML, the system
 * notifier and the sound player. Every test gets a fresh configuration root and manager, with
 * callbacks that record balloons and sounds in lists. Notices for QML wait in a queue until QML is
 * ready, while sounds play at once. Further cases cover stored and given settings, registering
 * providers again under the same id, callbacks that throw, and calls from other threads.
 */
#include "config_root.h"
#include "core/config/config_manager.h"
#include "core/notification/notification_manager.h"
#include "core/notification/notification_provider.h"
#include "test_registry.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

using velisto::json::Json;
using velisto::notification::NotificationData;
using velisto::notification::NotificationProviderConfig;

namespace {

// One recorded call of the sound player callback.
struct SoundCall
{
    QString provider_id;
    int level;
};

// Leaves message, icon, duration and closable at their defaults, which the payload checks below
// rely on.
NotificationData notice(const QString &provider, const QString &title, bool silent = false)
{
    NotificationData data;
    data.provider_id = provider;
    data.level = velisto::notification::ANNOUNCEMENT;
    data.title = title;
    data.silent = silent;
    return data;
}

} // namespace

class TestNotificationManager : public QObject
{
    Q_OBJECT

private:
    // Declared before the manager, so that it is also destroyed after it; the manager is built on
    // this root's configuration.
    std::unique_ptr<ConfigRoot> m_root;
    std::unique_ptr<NotificationManager> m_manager;
    QList<SoundCall> m_sounds;
    QStringList m_balloons;

    // Replaces the stored settings of one provider and leaves the others alone. The id is used as
    // a single object key, so the dots in com.example.p do not split it into a path.
    void store_provider(const QString &id, bool enabled, bool use_system, bool use_app)
    {
        m_root->configs()->edit(QStringLiteral("notifications.providers"), [&](Json &providers) {
            providers[id.toStdString()] = NotificationProviderConfig{enabled, use_system, use_app}.to_json();
        });
    }

private Q_SLOTS:
    // QtTest calls this before each test and before each data row, so no queue, setting or
    // recorded call carries over.
    void init()
    {
        m_root = std::make_unique<ConfigRoot>(ConfigRoot::Load::No);
        m_manager = std::make_unique<NotificationManager>(m_root->configs());
        m_sounds.clear();
        m_balloons.clear();
        // The callbacks capture `this` and write to the lists, so a test that installs its own
        // callbacks records nothing there.
        m_manager->set_sound_player([this](const QString &provider, int level) { m_sounds.append({provider, level}); });
        m_manager->set_system_notifier(
            [this](const QString &title, const QString &message) { m_balloons.append(title + QLatin1Char('|') + message); });
    }

    void cleanup()
    {
        // The manager goes first, because it was constructed with the configuration that the root
        // owns.
        m_manager.reset();
        m_root.reset();
    }

    void provider_without_settings_is_shown_in_app_with_sound()
    {
        // Without this the notice would stay in the queue and the spy would see nothing.
        m_manager->set_qml_ready(true);
        QSignalSpy notified(m_manager.get(), &NotificationManager::notified);
        NotificationData data = notice(QStringLiteral("p"), QStringLiteral("Hello"));
        data.message = QStringLiteral("World");
        m_manager->dispatch(data);

        QCOMPARE(notified.size(), 1);
        const QVariantMap payload = notified.at(0).at(0).toMap();
        // Fixes the number of payload keys, so a field that is added or removed shows up here.
        QCOMPARE(payload.size(), 9);
        QCOMPARE(payload.value(QStringLiteral("provider_id")).toString(), QStringLiteral("p"));
        QCOMPARE(payload.value(QStringLiteral("title")).toString(), QStringLiteral("Hello"));
        QCOMPARE(payload.value(QStringLiteral("message")).toString(), QStringLiteral("World"));
        QVERIFY(payload.value(QStringLiteral("icon")).isNull());
        // The default duration, since notice() sets none.
        QCOMPARE(payload.value(QStringLiteral("duration")).toInt(), 4000);
        QCOMPARE(payload.value(QStringLiteral("closable")).toBool(), true);
        QCOMPARE(payload.value(QStringLiteral("use_system")).toBool(), false);
        QCOMPARE(m_sounds.size(), 1);
        QCOMPARE(m_sounds.at(0).provider_id, QStringLiteral("p"));
        QCOMPARE(m_sounds.at(0).level, 1);
        QVERIFY(m_balloons.isEmpty());
    }

    void routing_data()
    {
        QTest::addColumn<bool>("global");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("use_system");
        QTest::addColumn<bool>("use_app");
        QTest::addColumn<int>("balloons");
        QTest::addColumn<int>("emitted");
        QTest::addColumn<int>("sounds");
        QTest::addColumn<int>("dispatched");

        // The global switch wins over a provider that has both routes enabled.
        QTest::addRow("global switch off") << false << true << true << true << 0 << 0 << 0 << 0;
        QTest::addRow("provider disabled") << true << false << true << true << 0 << 0 << 0 << 0;
        // The sound belongs to the notice inside the app: with the system route alone there is a
        // balloon but no sound from the manager.
        QTest::addRow("system only plays no sound") << true << true << true << false << 1 << 0 << 0 << 1;
        QTest::addRow("both: balloon, notice, one sound") << true << true << true << true << 1 << 1 << 1 << 1;
        // A provider that is enabled but has no route counts as not dispatched at all.
        QTest::addRow("neither route") << true << true << false << false << 0 << 0 << 0 << 0;
    }

    void routing()
    {
        QFETCH(bool, global);
        QFETCH(bool, enabled);
        QFETCH(bool, use_system);
        QFETCH(bool, use_app);
        // The settings change after the manager was built, so it has to work with the current
        // values and not with those from its construction.
        m_root->configs()->assign(QStringLiteral("notifications.enabled"), global);
        store_provider(QStringLiteral("p"), enabled, use_system, use_app);
        m_manager->set_qml_ready(true);
        QSignalSpy notified(m_manager.get(), &NotificationManager::notified);
        QSignalSpy dispatched(m_manager.get(), &NotificationManager::dispatched);

        m_manager->dispatch(notice(QStringLiteral("p"), QStringLiteral("T")));
        // QTEST compares with the column of the same name in the current row.
        QTEST(int(dispatched.size()), "dispatched");

        QTEST(int(m_balloons.size()), "balloons");
        QTEST(int(notified.size()), "emitted");
        QTEST(int(m_sounds.size()), "sounds");
        if (!m_balloons.isEmpty())
            QCOMPARE(m_balloons.at(0), QStringLiteral("T|"));
        if (!notified.isEmpty())
            QCOMPARE(notified.at(0).at(0).toMap().value(QStringLiteral("use_system")).toBool(), use_system);
    }

    void given_settings_win_over_stored_ones()
    {
        store_provider(QStringLiteral("p"), false, false, true);
        m_manager->set_qml_ready(true);
        QSignalSpy notified(m_manager.get(), &NotificationManager::notified);
        // The stored settings disable the provider, but settings passed with the call replace
        // them, and the default ones show the notice in the app.
        m_manager->dispatch(notice(QStringLiteral("p"), QStringLiteral("T")), NotificationProviderConfig{});
        QCOMPARE(notified.size(), 1);
    }

    void queue_is_released_in_order_when_qml_is_ready()
    {
        // QML is not ready after init(), so these notices are held back. The spy is attached
        // before the release to catch every signal.
        QSignalSpy notified(m_manager.get(), &NotificationManager::notified);
        for (const char *title : {"one", "two", "three"})
            m_manager->dispatch(notice(QStringLiteral("p"), QString::fromLatin1(title)));
        QCOMPARE(notified.size(), 0);
        QCOMPARE(m_manager->pending_count(), 3);
        QCOMPARE(m_sounds.size(), 3); // sounds do not wait for QML

        m_manager->notifyQmlReady();
        // The release happens inside the call, in the order of dispatch, so the spy can be read
        // straight away.
        QCOMPARE(notified.size(), 3);
        QCOMPARE(notified.at(0).at(0).toMap().value(QStringLiteral("title")).toString(), QStringLiteral("one"));
        QCOMPARE(notified.at(1).at(0).toMap().value(QStringLiteral("title")).toString(), QStringLiteral("two"));
        QCOMPARE(notified.at(2).at(0).toMap().value(QStringLiteral("title")).toString(), QStringLiteral("three"));
        QCOMPARE(m_manager->pending_count(), 0);

        m_manager->dispatch(notice(QStringLiteral("p"), QStringLiteral("four")));
        QCOMPARE(notified.size(), 4);

        // Readiness can be taken back; the next notice then waits again.
        m_manager->set_qml_ready(false);
        m_manager->dispatch(notice(QStringLiteral("p"), QStringLiteral("five")));
        QCOMPARE(notified.size(), 4);
        // An explicit flush sends what is queued even though QML is marked as not ready.
        m_manager->flush_pending_notifications();
        QCOMPARE(notified.size(), 5);
    }

    void silent_queued_notice_never_plays()
    {
        // The notice must stay quiet at both moments: when it enters the queue and when it is
        // released.
        m_manager->dispatch(notice(QStringLiteral("p"), QStringLiteral("quiet"), true));
        QVERIFY(m_sounds.isEmpty());
        QSignalSpy notified(m_manager.get(), &NotificationManager::notified);
        m_manager->set_qml_ready(true);
        QCOMPARE(notified.size(), 1);
        // The flag travels in the payload, so the QML side can see it too.
        QCOMPARE(notified.at(0).at(0).toMap().value(QStringLiteral("silent")).toBool(), true);
        QVERIFY(m_sounds.isEmpty());
    }

    void failing_tray_and_sound_do_not_stop_the_dispatch()
    {
        // Both routes are enabled, so both throwing callbacks lie on the path of this one notice.
        store_provider(QStringLiteral("p"), true, true, true);
        m_manager->set_system_notifier([](const QString &, const QString &) { throw std::runtime_error("no tray"); });
        m_manager->set_sound_player([](const QString &, int) { throw std::runtime_error("no audio"); });
        m_manager->set_qml_ready(true);
        QSignalSpy notified(m_manager.get(), &NotificationManager::notified);
        m_manager->dispatch(notice(QStringLiteral("p"), QStringLiteral("T")));
        // The exceptions must be caught inside dispatch. If one escaped, the test would end before
        // this line or the signal would be lost.
        QCOMPARE(notified.size(), 1);
    }

    void reregistration_lists_a_provider_once_with_its_settings()
    {
        auto first = std::make_unique<NotificationProvider>(QStringLiteral("com.example.p"), QStringLiteral("Old name"),
                                                            QStringLiteral("ic_fluent_book_20_regular"), true,
                                                            m_manager.get());
        auto other = std::make_unique<NotificationProvider>(QStringLiteral("com.example.q"), QStringLiteral("Q"),
                                                            std::nullopt, false, m_manager.get());
        // The settings are stored under the id and not in the provider object, so they must still
        // apply to the second registration.
        store_provider(QStringLiteral("com.example.p"), false, true, false);

        QSignalSpy changed(m_manager.get(), &NotificationManager::providersChanged);
        // The order matters: the id is released, the new provider takes it, and only then is the
        // old object destroyed. The end of the old object must not remove the new entry.
        m_manager->unregister_provider(QStringLiteral("com.example.p"));
        auto second = std::make_unique<NotificationProvider>(QStringLiteral("com.example.p"), QStringLiteral("New name"),
                                                             QStringLiteral("ic_fluent_book_20_regular"), true,
                                                             m_manager.get());
        first.reset();
        // Removing and registering each announce a change. More signals are allowed, so the check
        // sets only a lower bound.
        QVERIFY(changed.size() >= 2);

        const QVariantList providers = m_manager->get_providers();
        QCOMPARE(providers.size(), 2);
        // Registering again puts a provider at the end of the list, so q now comes before p.
        const QVariantMap q = providers.at(0).toMap();
        QCOMPARE(q.value(QStringLiteral("id")).toString(), QStringLiteral("com.example.q"));
        QVERIFY(q.value(QStringLiteral("icon")).isNull());
        const QVariantMap p = providers.at(1).toMap();
        QCOMPARE(p.value(QStringLiteral("name")).toString(), QStringLiteral("New name"));
        QCOMPARE(p.value(QStringLiteral("icon")).toString(), QStringLiteral("ic_fluent_book_20_regular"));
        QCOMPARE(p.value(QStringLiteral("enabled")).toBool(), false);
        QCOMPARE(p.value(QStringLiteral("useSystemNotify")).toBool(), true);
        QCOMPARE(p.value(QStringLiteral("useAppNotify")).toBool(), false);
        QVERIFY(!m_manager->is_enabled(QStringLiteral("com.example.p")));
        // A provider without stored settings counts as enabled.
        QVERIFY(m_manager->is_enabled(QStringLiteral("com.example.q")));
    }

    void replacing_registration_keeps_one_entry()
    {
        NotificationProvider a(QStringLiteral("x"), QStringLiteral("A"), std::nullopt, false, m_manager.get());
        // Takes over the id while the first provider is still alive. The objects are destroyed in
        // reverse order, so the replaced one outlives its successor.
        NotificationProvider b(QStringLiteral("x"), QStringLiteral("B"), std::nullopt, false, m_manager.get());
        QCOMPARE(m_manager->get_providers().size(), 1);
        QCOMPARE(m_manager->provider(QStringLiteral("x")), &b);
    }

    void provider_icon_path_becomes_file_url()
    {
        const QString path = m_root->filePath(QStringLiteral("assets/images/tray_icon.png"));
        NotificationProvider provider(QStringLiteral("x"), QStringLiteral("X"), path, false, m_manager.get());
        // A file path has to become a URL, while an icon name such as ic_fluent_book_20_regular is
        // passed on unchanged, as the test above shows.
        QCOMPARE(*provider.icon(), QUrl::fromLocalFile(path).toString());
    }

    void push_of_disabled_provider_dispatches_nothing()
    {
        NotificationProvider provider(QStringLiteral("x"), QStringLiteral("X"), std::nullopt, false, m_manager.get());
        store_provider(QStringLiteral("x"), false, false, true);
        m_manager->set_qml_ready(true);
        QSignalSpy notified(m_manager.get(), &NotificationManager::notified);
        // The arguments are level, title, message, duration and closable, as the payload checks
        // below confirm.
        provider.push(2, QStringLiteral("Nope"), QStringLiteral("body"), 1000, false);
        QCOMPARE(notified.size(), 0);
        QVERIFY(m_sounds.isEmpty());

        // Enabling the stored settings is enough; the provider object stays the same and needs no
        // new registration.
        store_provider(QStringLiteral("x"), true, false, true);
        provider.push(2, QStringLiteral("Yes"), QString(), 1000, false);
        QCOMPARE(notified.size(), 1);
        const QVariantMap payload = notified.at(0).at(0).toMap();
        QCOMPARE(payload.value(QStringLiteral("level")).toInt(), 2);
        // An empty message arrives as null, not as empty text.
        QVERIFY(payload.value(QStringLiteral("message")).isNull());
        QCOMPARE(payload.value(QStringLiteral("duration")).toInt(), 1000);
        QCOMPARE(payload.value(QStringLiteral("closable")).toBool(), false);
    }

    void calls_from_another_thread_run_on_the_managers_thread_data()
    {
        QTest::addColumn<bool>("through_provider");
        QTest::addRow("dispatch") << false;
        QTest::addRow("provider push") << true;
    }

    void calls_from_another_thread_run_on_the_managers_thread()
    {
        QFETCH(bool, through_provider);
        m_manager->set_qml_ready(true);
        NotificationProvider provider(QStringLiteral("p"), QStringLiteral("P"), std::nullopt, false, m_manager.get());
        QThread *reader = nullptr;
        // A direct connection runs the lambda on the thread that emits the signal, which is what
        // the test wants to learn. An automatic connection would move it to the thread of the
        // receiver and hide a wrong one.
        connect(m_manager.get(), &NotificationManager::dispatched, this,
                [&reader] { reader = QThread::currentThread(); }, Qt::DirectConnection);
        QThread *worker = QThread::create([&] {
            if (through_provider)
                provider.push(velisto::notification::INFO, QStringLiteral("late"), {}, 1000, true);
            else
                m_manager->dispatch(notice(QStringLiteral("p"), QStringLiteral("late")));
        });
        worker->start();
        // This thread runs no event loop while it waits. A call that blocked until the manager's
        // thread had handled it would run into the five-second limit here.
        QVERIFY(worker->wait(5000));
        delete worker;
        // QTRY_COMPARE processes events while it polls, which lets the call handed over by the
        // worker run on this thread.
        QTRY_COMPARE(m_sounds.size(), 1);
        QCOMPARE(reader, QThread::currentThread());
    }

    void dispatch_from_worker_threads_queues_or_emits_each_once()
    {
        int received = 0;
        // The queued connection runs the counter on the test's own thread, so a plain int needs no
        // lock, whichever thread emits the signal.
        connect(m_manager.get(), &NotificationManager::notified, this, [&received] { ++received; }, Qt::QueuedConnection);
        QList<QThread *> threads;
        for (int t = 0; t < 4; ++t) {
            threads.append(QThread::create([this, t] {
                for (int i = 0; i < 50; ++i) {
                    // Silent notices keep the sound player and its list out of this test.
                    m_manager->dispatch(notice(QStringLiteral("p"), QStringLiteral("t%1-%2").arg(t).arg(i), true));
                    QThread::usleep(50);
                }
            }));
        }
        for (QThread *thread : threads)
            thread->start();
        // Lets the workers run for a moment, so that the switch to ready can fall between their
        // calls. Some notices then take the queue and others go out directly.
        QTest::qWait(5);
        m_manager->set_qml_ready(true);
        for (QThread *thread : threads) {
            // Each thread must have finished before it is deleted, and no dispatch may still be
            // running at the flush below.
            thread->wait();
            delete thread;
        }
        // Sends anything still waiting in the queue, so that the count below does not depend on
        // timing.
        m_manager->flush_pending_notifications();
        // 4 threads * 50 notices = 200. The signals are queued, so the events have to be processed
        // before the count is complete.
        QTRY_COMPARE(received, 200);
    }
};

VELISTO_GUILESS_TEST_CLASS(TestNotificationManager)
#include "tst_notification_manager.moc"
