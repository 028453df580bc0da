/*
 * Tests the utilities backend inside a constructed AppCentral whose run() is not called here, so
 * what is checked has to work from construction on. Each test creates a TempRoot first and then
 * AppCentral through utilities_central(). Calls go in through the backend, directly or from QML,
 * and the results are read back from the configuration, the notification manager or the saved
 * file. Counting change signals shows whether a call that alters nothing also stays silent.
 */
#include "core/central/app_central.h"
#include "core/config/config_manager.h"
#include "core/notification/notification_manager.h"
#include "core/notification/notification_provider.h"
#include "core/notification/notification_service.h"
#include "core/platform/autostart.h"
#include "core/utils/id.h"
#include "core/utils/log_capture.h"
#include "core/utils/services/utils_backend.h"
#include "temp_root.h"
#include "test_registry.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QTest>

using velisto::AppCentral;
using velisto::UtilsBackend;

namespace {

// The three shown ids and the last one belong to registered shortcuts. NOT_REGISTERED stands for
// an entry left in the configuration by a plugin that is no longer there: it must survive edits
// although it is not counted as a place.
const QString SHOWN_A = QStringLiteral("com.velisto.settings");
const QString SHOWN_B = QStringLiteral("com.velisto.schedules");
const QString SHOWN_C = QStringLiteral("com.velisto.class-swap");
const QString NOT_REGISTERED = QStringLiteral("plugin.gone.shortcut");
const QString NOT_SHOWN = QStringLiteral("com.velisto.plugin-quarro");

// A TempRoot must already exist when this is called, and must outlive the result. The caller owns
// the returned AppCentral.
std::unique_ptr<AppCentral> utilities_central()
{
    velisto::AppCentralOptions options;
    options.lock_name = velisto::generate_id(QStringLiteral("tst_central_utils")) + QStringLiteral(".lock");
    return std::make_unique<AppCentral>(qobject_cast<QApplication *>(QCoreApplication::instance()), options);
}

QStringList configured_shortcuts(const AppCentral &central)
{
    return central.configs()->get<QStringList>(UtilsBackend::SHORTCUTS_KEY);
}

// Answers as a system with a start entry would.
class RecordingAutostart final : public velisto::platform::Autostart
{
public:
    [[nodiscard]] bool supported() const override { return true; }
    bool set_enabled(bool on) override
    {
        enabled = on;
        return true;
    }
    [[nodiscard]] bool is_enabled() const override { return enabled; }
    bool enabled = false;
};

} // namespace

// The utilities backend as AppCentral builds it: shortcut order, notification forwarders, the
// sound route and the debug provider.
class TestAppCentralUtilities : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Target positions count registered shortcuts only. In the start list A is place 0, B place 1
    // and C place 2, although B and C are entries 2 and 3 of the stored list. Moving A to place 2
    // therefore puts it after C, and the unregistered id moves up to the front merely because A
    // left.
    void moves_keep_unregistered_ids_in_place_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("expected");
        const QStringList start{SHOWN_A, NOT_REGISTERED, SHOWN_B, SHOWN_C};
        QTest::addRow("last to the front") << SHOWN_C << 0 << true
                                           << QStringList{SHOWN_C, SHOWN_A, NOT_REGISTERED, SHOWN_B};
        QTest::addRow("first goes right after the last")
            << SHOWN_A << 2 << true << QStringList{NOT_REGISTERED, SHOWN_B, SHOWN_C, SHOWN_A};
        QTest::addRow("beyond the end is the last place")
            << SHOWN_A << 40 << true << QStringList{NOT_REGISTERED, SHOWN_B, SHOWN_C, SHOWN_A};
        QTest::addRow("below zero is the first place")
            << SHOWN_C << -3 << true << QStringList{SHOWN_C, SHOWN_A, NOT_REGISTERED, SHOWN_B};
        // B is already at place 1, as the unregistered id before it is not counted. Had it been, B
        // would be at place 2 and this row would describe a real move.
        QTest::addRow("same place writes nothing") << SHOWN_B << 1 << true << start;
        // These two rows fail for opposite reasons: one id is in the list but has no shortcut
        // behind it, the other has a shortcut but is not in the list. Both must be present for a
        // move.
        QTest::addRow("configured but not registered") << NOT_REGISTERED << 0 << false << start;
        QTest::addRow("registered but not shown") << NOT_SHOWN << 0 << false << start;
    }
    void moves_keep_unregistered_ids_in_place()
    {
        QFETCH(QString, id);
        QFETCH(int, target);
        QFETCH(bool, result);
        QFETCH(QStringList, expected);
        TempRoot root;
        auto central = utilities_central();
        QVERIFY(central->configs()->set(UtilsBackend::SHORTCUTS_KEY,
                                        QStringList{SHOWN_A, NOT_REGISTERED, SHOWN_B, SHOWN_C}));
        // Created after the start list is stored, so only the signal from the move is counted.
        QSignalSpy changed(central->configs(), &velisto::config::ConfigManager::configChanged);

        QCOMPARE(central->utils_backend()->moveShortcutTo(id, target), result);
        QCOMPARE(configured_shortcuts(*central), expected);
        const QStringList unchanged{SHOWN_A, NOT_REGISTERED, SHOWN_B, SHOWN_C};
        // A move that leaves the order alone must not announce a change, even where it returns
        // true. The other moves write once, not once for the removal and again for the insertion.
        QCOMPARE(changed.count(), expected == unchanged ? 0 : 1);
    }

    void enabling_and_disabling_shortcuts()
    {
        TempRoot root;
        auto central = utilities_central();
        UtilsBackend &utils = *central->utils_backend();
        QVERIFY(central->configs()->set(UtilsBackend::SHORTCUTS_KEY, QStringList{SHOWN_A, SHOWN_B}));
        QSignalSpy changed(central->configs(), &velisto::config::ConfigManager::configChanged);

        // Enabling a shown id, or disabling one not shown, writes nothing.
        QVERIFY(utils.setShortcutEnabled(SHOWN_A, true));
        QVERIFY(utils.setShortcutEnabled(SHOWN_C, false));
        QCOMPARE(changed.count(), 0);

        // A newly enabled shortcut goes to the end: A, B becomes A, B, C. Disabling A then leaves
        // B, C, and the two calls announce one change each.
        QVERIFY(utils.setShortcutEnabled(SHOWN_C, true));
        QVERIFY(utils.setShortcutEnabled(SHOWN_A, false));
        QCOMPARE(configured_shortcuts(*central), (QStringList{SHOWN_B, SHOWN_C}));
        QCOMPARE(changed.count(), 2);
    }

    void locked_shortcut_list_refuses_every_change()
    {
        TempRoot root;
        auto central = utilities_central();
        UtilsBackend &utils = *central->utils_backend();
        const QStringList before = configured_shortcuts(*central);
        // The list is read before the lock, so the comparison below covers whatever the default
        // shortcuts are.
        central->configs()->lock(UtilsBackend::SHORTCUTS_KEY);
        velisto::log::LogCapture capture;

        QVERIFY(!utils.setShortcutEnabled(NOT_SHOWN, false));
        QVERIFY(!utils.moveShortcutTo(SHOWN_A, 3));
        QCOMPARE(configured_shortcuts(*central), before);
        // Two refused calls leave exactly one warning in the log, so repeated attempts do not fill
        // it with the same line.
        QCOMPARE(capture.messages(velisto::log::Level::Warning),
                 QStringList{QStringLiteral("Attempt to modify locked config key: preferences.shortcuts. Blocked.")});
    }

    // The forwarders are the only QML route to the provider switches: the ids hold dots, which
    // Configs.set would read as a deeper path.
    void provider_switch_and_level_sound_from_qml_are_saved()
    {
        TempRoot root;
        auto central = utilities_central();
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("UtilsBackend"), central->utils_backend());
        engine.rootContext()->setContextProperty(QStringLiteral("Configs"), central->configs());
        // A script error is returned as its text instead of being dropped, so a failing comparison
        // shows what went wrong in the QML code.
        const auto evaluate = [&engine](const QString &code) {
            QQmlExpression expression(engine.rootContext(), nullptr, code);
            const QVariant value = expression.evaluate();
            return expression.hasError() ? QVariant(expression.error().toString()) : value;
        };
        // The dotted id is split into path segments here, so the call must be refused instead of
        // creating nested entries that no provider would read.
        QCOMPARE(evaluate(QStringLiteral("Configs.set('notifications.providers.com.velisto.debug.enabled', false)")),
                 QVariant(false));
        // All calls run within one evaluation, so the values returned at the end prove that the
        // setters take effect at once, without a trip through the event loop.
        const QVariant result = evaluate(QStringLiteral(
            "(function () {"
            "UtilsBackend.setNotificationProviderEnabled('com.velisto.debug', false);"
            "UtilsBackend.setNotificationProviderSystemNotify('com.velisto.debug', false);"
            "UtilsBackend.setLevelSound(2, 'bell.wav');"
            "UtilsBackend.setGlobalVolume(0.25);"
            "return [UtilsBackend.getLevelSound(2), UtilsBackend.getGlobalLevelSound(2), UtilsBackend.getGlobalVolume(),"
            " UtilsBackend.getNotificationsEnabled()] })()"));
        QCOMPARE(result.toList(), (QVariantList{QStringLiteral("bell.wav"), QStringLiteral("bell.wav"), 0.25, true}));

        // Saving by hand avoids waiting for the autosave, and reading the file back shows the
        // stored layout rather than the values in memory.
        QVERIFY(central->configs()->save());
        const QJsonObject saved = QJsonDocument::fromJson(root.read(QStringLiteral("configs/configs.json")))
                                      .object()
                                      .value(QStringLiteral("notifications"))
                                      .toObject();
        const QJsonObject debug = saved.value(QStringLiteral("providers")).toObject().value(UtilsBackend::DEBUG_PROVIDER_ID).toObject();
        // Each fallback is the opposite of the expected value, so a key that is missing from the
        // file fails the check instead of passing by default.
        QCOMPARE(debug.value(QStringLiteral("enabled")).toBool(true), false);
        QCOMPARE(debug.value(QStringLiteral("use_system_notify")).toBool(true), false);
        // This switch was not touched above, yet it is stored as true: changing one switch writes
        // the provider's whole record.
        QCOMPARE(debug.value(QStringLiteral("use_app_notify")).toBool(false), true);
        QCOMPARE(saved.value(QStringLiteral("level_sounds")).toObject().value(QStringLiteral("2")).toString(),
                 QStringLiteral("bell.wav"));
        QCOMPARE(saved.value(QStringLiteral("volume")).toDouble(), 0.25);
    }

    void notices_play_their_sound_through_the_utilities()
    {
        TempRoot root;
        auto central = utilities_central();
        auto *debug = qobject_cast<NotificationProvider *>(central->utils_backend()->debugNotificationProvider());
        QVERIFY(debug);
        QCOMPARE(debug->manager(), central->notification());
        // Sent through the provider like a real notice, so the path from the manager to the
        // notification service is covered. The service keeps its players by provider id and level,
        // which gives the id followed by "_2" for this warning.
        debug->push(velisto::notification::WARNING, QStringLiteral("Probe"));
        QVERIFY(central->notification_service()->player(UtilsBackend::DEBUG_PROVIDER_ID + QStringLiteral("_2")));
    }

    void debug_provider_follows_the_language()
    {
        TempRoot root;
        auto central = utilities_central();
        UtilsBackend &utils = *central->utils_backend();
        QSignalSpy replaced(&utils, &UtilsBackend::debugNotificationProviderChanged);
        central->utils_backend()->setNotificationProviderEnabled(UtilsBackend::DEBUG_PROVIDER_ID, false);

        // The signal is emitted by hand, without changing the language. The provider is rebuilt
        // all the same, and its name can stay English.
        Q_EMIT central->retranslate();
        QCOMPARE(replaced.count(), 1);
        const QVariantList providers = central->notification()->get_providers();
        const auto is_debug = [](const QVariant &entry) {
            return entry.toMap().value(QStringLiteral("id")).toString() == UtilsBackend::DEBUG_PROVIDER_ID;
        };
        QCOMPARE(std::count_if(providers.cbegin(), providers.cend(), is_debug), 1);
        // The manager and the backend must hold the same new object. If the manager kept the old
        // one, notices pushed by the backend would come from a provider it does not know.
        QCOMPARE(central->notification()->provider(UtilsBackend::DEBUG_PROVIDER_ID), utils.debugNotificationProvider());
        // The result can be dereferenced because the count above was exactly one; QCOMPARE would
        // have left the test otherwise.
        const QVariantMap debug = std::find_if(providers.cbegin(), providers.cend(), is_debug)->toMap();
        QCOMPARE(debug.value(QStringLiteral("name")).toString(), QStringLiteral("Debug Notification"));
        // The user's switch is kept by id.
        QCOMPARE(debug.value(QStringLiteral("enabled")).toBool(), false);
    }

    void clipboard_and_start_with_the_system()
    {
        TempRoot root;
        auto central = utilities_central();
        UtilsBackend &utils = *central->utils_backend();
        QVERIFY(utils.copyToClipboard(QStringLiteral("08:00:00 INFO copied")));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("08:00:00 INFO copied"));

        // Only Windows starts programs with the session; here every answer is false.
        QVERIFY(!utils.autostartSupported());
        QVERIFY(!utils.setAutostart(true));
        QVERIFY(!utils.autostartEnabled());
        QVERIFY(!utils.createDesktopShortcut());

        // The backend takes ownership of the replacement, which makes the supported case testable
        // on a system without a start entry.
        utils.set_autostart(std::make_unique<RecordingAutostart>());
        QVERIFY(utils.setAutostart(true));
        QVERIFY(utils.autostartEnabled());
        // False is the resulting state, not a failure: the recording object accepts the change and
        // returns true, while setAutostart answers whether starting with the system is now on.
        QVERIFY(!utils.setAutostart(false));
    }

    void licence_text_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::addRow("file") << QStringLiteral("file") << QStringLiteral("Velisto licence\n© the authors\n");
        // An empty kind creates nothing in the root, so the text must come from the fallback for
        // an absent file.
        QTest::addRow("missing") << QString() << QStringLiteral("License file not found.");
        // A folder named LICENSE exists but cannot be read as a file. This reaches the error path
        // without depending on file permissions, which an administrator account may ignore.
        QTest::addRow("unreadable") << QStringLiteral("folder") << QStringLiteral("Error loading license.");
    }
    void licence_text()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        TempRoot root;
        if (kind == QLatin1String("file"))
            QVERIFY(root.write(QStringLiteral("LICENSE"), expected.toUtf8()));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir(root.filePath(QString())).mkpath(QStringLiteral("LICENSE")));
        velisto::log::LogCapture capture;
        auto central = utilities_central();
        QCOMPARE(central->utils_backend()->licenseText(), expected);
        // The same text has to be available as a property, since QML binds to it by name.
        QCOMPARE(central->utils_backend()->property("licenseText").toString(), expected);
        const QStringList errors = capture.messages(velisto::log::Level::Error);
        const bool logged = std::any_of(errors.cbegin(), errors.cend(), [](const QString &line) {
            return line.startsWith(QLatin1String("Failed to load license: "));
        });
        // An error is logged for the unreadable case alone. An absent licence file is an expected
        // situation with its own text and must not appear in the log as an error.
        QCOMPARE(logged, kind == QLatin1String("folder"));
    }
};

VELISTO_TEST_CLASS(TestAppCentralUtilities)
#include "tst_app_central_utilities.moc"
