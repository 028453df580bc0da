/*
 * Drives AppCentral through construction, run(), update() and cleanup() and checks that notices,
 * lesson status, the tray icon and the language follow. Tests that need settings write them into a
 * TempRoot before AppCentral is built, and attach their signal spies before run() so that start-up
 * signals are counted too. Work that finishes in the event loop is waited for with the QTRY
 * macros, while plain QCOMPARE marks what must already hold when a call returns. The time and the
 * default locale are process-wide, so cleanup() resets both between tests.
 */
#include "core/central/app_central.h"
#include "core/config/config_manager.h"
#include "core/notification/notification_manager.h"
#include "core/notification/notification_provider.h"
#include "core/notification/notification_service.h"
#include "core/schedule/schedule_data.h"
#include "core/schedule/schedule_manager.h"
#include "core/schedule/schedule_runtime.h"
#include "core/timer/union_update_timer.h"
#include "core/utils/clock.h"
#include "core/utils/id.h"
#include "core/utils/services/app_translator.h"
#include "core/utils/services/tray_icon.h"
#include "core/utils/services/utils_backend.h"
#include "temp_root.h"
#include "test_registry.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

using velisto::AppCentral;
using velisto::AppCentralOptions;
using velisto::UtilsBackend;

namespace {

// One lesson from 08:00 to 08:40 on all seven weekdays in a one-week cycle. From the start date
// on, the date therefore does not matter and the clock time alone decides between lesson and free
// time.
const QByteArray SCHEDULE = R"({
    "meta": {"id": "meta_wired", "version": 1, "maxWeekCycle": 1, "startDate": "2026-09-01"},
    "subjects": [{"id": "math", "name": "Mathematics", "teacher": "Ms. Li"}],
    "days": [{"id": "day_1", "dayOfWeek": [1, 2, 3, 4, 5, 6, 7], "entries": [
        {"id": "e1", "type": "class", "startTime": "08:00", "endTime": "08:40", "subjectId": "math"}
    ]}]
})";

// A generated lock name per call keeps one AppCentral from meeting the instance lock of another,
// whether from an earlier test or from a test program running beside this one.
AppCentralOptions test_options()
{
    AppCentralOptions options;
    options.lock_name = velisto::generate_id(QStringLiteral("tst_central_notify")) + QStringLiteral(".lock");
    return options;
}

QApplication *application()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance());
}

// Must run before AppCentral is constructed and started, so that the files are there to be loaded.
// A completed tutorial lets run() reach RUNNING instead of stopping at the first-run window.
// QVERIFY returns only from this helper: a failed write is recorded as a test failure, but the
// calling test carries on.
void prepare(const TempRoot &root, const QString &language)
{
    const QByteArray configs = QStringLiteral(R"({"app": {"tutorial_completed": true, "no_logs": true},
        "locale": {"language": "%1"}, "schedule": {"current_schedule": "Term"}})")
                                   .arg(language)
                                   .toUtf8();
    QVERIFY(root.write(QStringLiteral("configs/configs.json"), configs));
    QVERIFY(root.write(QStringLiteral("configs/schedules/Term.json"), SCHEDULE));
}

// The name of the provider `id` in a get_providers list, or "absent".
QString provider_name(const QVariantList &providers, const QString &id)
{
    for (const QVariant &provider : providers) {
        if (provider.toMap().value(QStringLiteral("id")).toString() == id)
            return provider.toMap().value(QStringLiteral("name")).toString();
    }
    return QStringLiteral("absent");
}

} // namespace

// The notification, runtime, tray and translator parts of start-up and shutdown.
class TestAppCentralNotifications : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function, also after one that failed halfway. A clock
    // source set by a test refers to that test's local variable, so it has to be gone before the
    // next test reads the time.
    void cleanup()
    {
        velisto::clock::set_source({});
        // A test that switches the language must not decide the locale the next one starts with.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void construction_registers_the_runtime_providers()
    {
        // The root is declared before AppCentral, and locals are destroyed in reverse order, so
        // the folder still exists while AppCentral is being torn down.
        TempRoot root;
        AppCentral central(application(), test_options());
        QVERIFY(central.notification());
        QVERIFY(central.notification_service());
        QCOMPARE(NotificationManager::application_manager(), central.notification());
        // The runtime's five, the market's and the utilities' debug provider.
        QCOMPARE(central.notification()->get_providers().size(), 7);
        // Construction alone creates no tray icon; that is left to run().
        QVERIFY(!central.tray_icon());
        // The properties are read by name through the meta-object, the way QML reaches them, so a
        // renamed property or one that returns another object fails here.
        QCOMPARE(central.property("notification").value<QObject *>(), central.notification());
        QCOMPARE(central.property("scheduleRuntime").value<QObject *>(), central.runtime());
        QCOMPARE(central.property("translator").value<QObject *>(), central.app_translator());
        QCOMPARE(central.property("scheduleManager").value<QObject *>(), central.schedule_manager());

        // A provider built without a manager joins the application's.
        NotificationProvider plugin(QStringLiteral("com.example.plugin"), QStringLiteral("Plugin"));
        QCOMPARE(plugin.manager(), central.notification());
        // Seven built-in providers plus the one just created make eight.
        QCOMPARE(central.notification()->get_providers().size(), 8);
    }

    void start_up_refreshes_the_runtime_and_ticks_drive_it()
    {
        TempRoot root;
        prepare(root, QStringLiteral("en_US"));
        // 08:10 lies inside the 08:00 to 08:40 lesson. The clock source captures this variable by
        // reference, so assigning to it later moves the program's time without installing a new
        // source.
        QDateTime now(QDate(2026, 9, 7), QTime(8, 10));
        velisto::clock::set_source([&now] { return now; });
        AppCentral central(application(), test_options());
        QSignalSpy notified(central.notification(), &NotificationManager::notified);
        central.run();
        QCOMPARE(central.state(), velisto::StartupState::RUNNING);

        ScheduleRuntime *runtime = central.runtime();
        QCOMPARE(runtime->currentStatus(), QStringLiteral("class"));
        QCOMPARE(runtime->currentSubject().value(QStringLiteral("name")).toString(), QStringLiteral("Mathematics"));
        // The "Class Started" of a program started during a lesson waits for QML: the main interface
        // takes it once it can show notices.
        QTRY_COMPARE(notified.size(), 1);
        // A delivered notice must also leave the queue, or it would be shown a second time.
        QCOMPARE(central.notification()->pending_count(), 0);
        QCOMPARE(notified.at(0).at(0).toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Class Started"));

        // Each update (the tick) refreshes the runtime before announcing itself.
        QSignalSpy updated(&central, &AppCentral::updated);
        // 08:40 is exactly the lesson's end time and already counts as free: the end of an entry
        // is exclusive.
        now = QDateTime(QDate(2026, 9, 7), QTime(8, 40));
        central.update();
        QCOMPARE(updated.size(), 1);
        QCOMPARE(runtime->currentStatus(), QStringLiteral("free"));
        // No waiting here: the second notice must have been sent by the time update() returns.
        QCOMPARE(notified.size(), 2);
        QTRY_VERIFY(central.union_update_timer()->is_active());

        // Edits of the schedule reach the runtime, coalesced.
        velisto::ScheduleData edited = central.schedule_manager()->schedule();
        // The clock still stands at 08:40. With the end moved from 08:40 to 09:00 the same moment
        // falls inside the lesson again, so the status goes back to "class" without any time
        // passing.
        edited.days[0].entries[0].endTime = QStringLiteral("09:00");
        QSignalSpy refreshed(runtime, &ScheduleRuntime::updated);
        QVERIFY(central.schedule_manager()->modify(edited));
        // The refresh comes later through the event loop, and only a lower bound is checked
        // because a timer tick may refresh the runtime as well.
        QTRY_VERIFY(refreshed.size() >= 1);
        QCOMPARE(runtime->currentStatus(), QStringLiteral("class"));

        // The tray comes after the widgets' first frame (a second after init at the latest) and
        // carries system notices; shutdown removes it.
        QTRY_VERIFY(central.tray_icon());
        QSignalSpy balloons(central.tray_icon(), &TrayIcon::balloonShown);
        // System notices are switched on for this provider before the clock reaches 09:00, the
        // edited end of the lesson. The update then turns "class" into "free" and the notice has
        // to appear as a tray balloon.
        central.notification_service()->setNotificationProviderSystemNotify(ScheduleRuntime::FREE_PROVIDER_ID, true);
        now = QDateTime(QDate(2026, 9, 7), QTime(9, 0));
        central.update();
        QCOMPARE(balloons.size(), 1);
        // In the recorded signal, argument 0 is the title and argument 2 the icon.
        QCOMPARE(balloons.at(0).at(0).toString(), QStringLiteral("Free Time"));
        QCOMPARE(balloons.at(0).at(2).toString(), TrayIcon::DEFAULT_ICON);

        QSignalSpy toggled(&central, &AppCentral::togglePanel);
        // Calling the handler directly stands in for a click, which a test cannot make on a real
        // system tray.
        central.tray_icon()->on_activated();
        QCOMPARE(toggled.size(), 1);

        // The provider's system switch is still on after shutdown, so only the absence of the tray
        // keeps the late notice from becoming a balloon. The spy keeps its earlier record, hence
        // the count stays at one.
        central.cleanup();
        QVERIFY(!central.tray_icon());
        velisto::notification::NotificationData late;
        late.provider_id = ScheduleRuntime::FREE_PROVIDER_ID;
        late.title = QStringLiteral("After shutdown");
        central.notification()->dispatch(late);
        QCOMPARE(balloons.size(), 1);
    }

    void configured_language_is_applied_at_run()
    {
        TempRoot root;
        prepare(root, QStringLiteral("zh_CN"));
        AppCentral central(application(), test_options());
        QSignalSpy retranslated(&central, &AppCentral::retranslate);
        central.run();
        // The English default is replaced by the configured language during run(), and this must
        // be announced once, not once per translated part.
        QCOMPARE(retranslated.size(), 1);
        QCOMPARE(central.app_translator()->getLanguage(), QStringLiteral("zh_CN"));

        const QVariantList providers = central.notification()->get_providers();
        QCOMPARE(providers.size(), 7);
        QCOMPARE(providers.at(0).toMap().value(QStringLiteral("name")).toString(), QStringLiteral("上课提醒"));
        QCOMPARE(provider_name(providers, UtilsBackend::DEBUG_PROVIDER_ID), QStringLiteral("调试通知"));

        // Switched off before the language changes, so that the last check can tell a provider
        // that kept its setting from one that was registered afresh with defaults.
        central.notification_service()->setNotificationProviderEnabled(ScheduleRuntime::BREAK_PROVIDER_ID, false);
        central.app_translator()->setLanguage(QStringLiteral("en_US"));
        QCOMPARE(retranslated.size(), 2);
        const QVariantList renamed = central.notification()->get_providers();
        // Still seven: a language change renames or replaces the providers and must not add a
        // second set. The order holds as well, with the class provider at index 0 and the break
        // provider at index 2.
        QCOMPARE(renamed.size(), 7);
        QCOMPARE(renamed.at(0).toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Class Notifications"));
        QCOMPARE(provider_name(renamed, UtilsBackend::DEBUG_PROVIDER_ID), QStringLiteral("Debug Notification"));
        QCOMPARE(renamed.at(2).toMap().value(QStringLiteral("enabled")).toBool(), false);
        central.cleanup();
    }

    // Start-up itself changes nothing, so after the load's save nothing more is written.
    void start_up_leaves_nothing_to_save()
    {
        TempRoot root;
        prepare(root, QStringLiteral("zh_CN"));
        AppCentral central(application(), test_options());
        // A 20 ms delay against the 200 ms wait below leaves ten times the delay for a pending
        // autosave to overwrite the marker. With a longer delay the test could pass without
        // proving anything.
        central.configs()->set_autosave_delay(20);
        central.run();
        QCOMPARE(central.state(), velisto::StartupState::RUNNING);
        QVERIFY(root.write(QStringLiteral("configs/configs.json"), "marker"));
        QTest::qWait(200);
        QCOMPARE(root.read(QStringLiteral("configs/configs.json")), QByteArray("marker"));
        central.cleanup();
        QVERIFY(root.read(QStringLiteral("configs/configs.json")) != "marker"); // shutdown still saves
    }

    // A name too long for a ".invalid-<time>" copy beside it: the rejected file cannot be kept
    // aside, so it stays as it is, the user is told, and nothing writes it.
    void configuration_that_cannot_be_kept_aside_is_reported_and_left_alone()
    {
        TempRoot root;
        AppCentralOptions options = test_options();
        // The name has 235 + 5 = 240 characters. Common file systems allow 255, so the file itself
        // can be created, but ".invalid-" brings it to 249 and leaves only six characters for the
        // time.
        options.config_file_name = QString(235, QLatin1Char('c')) + QStringLiteral(".json");
        const QString relative = QStringLiteral("configs/") + options.config_file_name;
        // The text where a boolean belongs is what gets this configuration rejected; the JSON
        // itself is well formed.
        const QByteArray file = R"({"app": {"tutorial_completed": "yes please", "no_logs": true}})";
        QVERIFY(root.write(relative, file));

        AppCentral central(application(), options);
        central.configs()->set_autosave_delay(20);
        QSignalSpy dispatched(central.notification(), &NotificationManager::dispatched);
        central.run();
        QVERIFY(central.configs()->saving_blocked());

        QCOMPARE(dispatched.size(), 1);
        const QVariantMap notice = dispatched.first().first().toMap();
        QCOMPARE(notice.value(QStringLiteral("provider_id")).toString(), QStringLiteral("velisto.configs"));
        QCOMPARE(notice.value(QStringLiteral("use_system")).toBool(), true);
        QVERIFY(notice.value(QStringLiteral("message")).toString().contains(options.config_file_name));
        // The defaults lead to the first-run window; the tray that carries the notice is there.
        QCOMPARE(central.state(), velisto::StartupState::WAITING_FOR_TUTORIAL);
        QVERIFY(central.tray_icon());

        // The change is accepted in memory even though saving is blocked. The wait covers the 20
        // ms autosave and cleanup() covers the save at shutdown, so the comparison below shows
        // that neither touched the file.
        QVERIFY(central.configs()->set(QStringLiteral("preferences.opacity"), 0.5));
        QTest::qWait(100);
        central.cleanup();
        QCOMPARE(root.read(relative), file);
        QVERIFY(!central.tray_icon());
    }
};

// The .moc include after this line is required because a class with Q_OBJECT is defined in a
// source file rather than in a header.
VELISTO_TEST_CLASS(TestAppCentralNotifications)
#include "tst_app_central_notifications.moc"
