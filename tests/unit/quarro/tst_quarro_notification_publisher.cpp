/*
 * Checks that QuarroNotificationPublisher registers its notification provider and turns transfer
 * results and update counts into notices. A fresh temporary root and application central are built
 * for each test run, with the tray notifier replaced by a lambda that records into m_balloons and
 * the sound player by one that does nothing. Constructing a publisher registers the provider and
 * fills in its stored settings, and these settings then decide where a notice goes. Tests that
 * need other settings beforehand must therefore edit the configuration before creating the
 * publisher.
 */
#include "core/central/app_central.h"
#include "core/config/config_manager.h"
#include "core/notification/notification_data.h"
#include "core/notification/notification_manager.h"
#include "core/notification/notification_provider.h"
#include "core/quarro/quarro_notification_publisher.h"
#include "core/utils/id.h"
#include "temp_root.h"
#include "test_registry.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

using velisto::AppCentral;
using velisto::QuarroNotificationPublisher;
using velisto::json::Json;

namespace {

using Publish = std::function<void(QuarroNotificationPublisher &)>;

const QString QUARRO_PROVIDER = QString::fromLatin1(QuarroNotificationPublisher::PROVIDER_ID);

// Builds a central on the running application object. The cast yields null if the test binary runs
// a plain QCoreApplication. The lock name is generated anew on each call, so centrals created one
// after another do not share a fixed name.
std::unique_ptr<AppCentral> publisher_central()
{
    velisto::AppCentralOptions options;
    options.lock_name = velisto::generate_id(QStringLiteral("tst_quarro_notices")) + QStringLiteral(".lock");
    return std::make_unique<AppCentral>(qobject_cast<QApplication *>(QCoreApplication::instance()), options);
}

// Reads the provider's entry as it is stored in the configuration, not as the manager reports it.
// A null Json comes back when there is no entry, which can't equal the objects the tests compare
// with.
Json stored_settings(AppCentral &central)
{
    const Json providers = central.configs()->value(QStringLiteral("notifications.providers"));
    return providers.value(QUARRO_PROVIDER.toStdString(), Json());
}

// Looks the provider up in the manager's own listing, the counterpart to stored_settings(). An
// empty map means it isn't listed.
QVariantMap listed_provider(AppCentral &central)
{
    for (const QVariant &entry : central.notification()->get_providers()) {
        if (entry.toMap().value(QStringLiteral("id")).toString() == QUARRO_PROVIDER)
            return entry.toMap();
    }
    return {};
}

} // namespace

// Registers the function type with the meta-type system, so that test rows can hold a callable and
// QFETCH can take it out again. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Publish)

class TestQuarroNotificationPublisher : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempRoot> m_root;
    std::unique_ptr<AppCentral> m_central;
    // One entry per tray message, joined as title|message.
    QStringList m_balloons;

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so no registration, setting
    // or recorded message carries over from one to the next.
    void init()
    {
        m_root = std::make_unique<TempRoot>();
        m_central = publisher_central();
        m_balloons.clear();
        // The lambda captures this and is held by the central, which cleanup() destroys while the
        // test object is still alive.
        m_central->notification()->set_system_notifier(
            [this](const QString &title, const QString &message) { m_balloons << title + QLatin1Char('|') + message; });
        m_central->notification()->set_sound_player([](const QString &, int) {});
        m_central->notification()->set_qml_ready(true);
    }

    void cleanup()
    {
        // The central goes first because it was built on top of the temporary root. Reversing the
        // order would take the folder away from under a live application.
        m_central.reset();
        m_root.reset();
    }

    void registers_the_provider_with_system_only_defaults()
    {
        QuarroNotificationPublisher publisher(*m_central);
        QVERIFY(publisher.provider());
        // The manager must hand back the very object the publisher holds, not an equal copy.
        QCOMPARE(m_central->notification()->provider(QUARRO_PROVIDER), publisher.provider());
        QCOMPARE(publisher.provider()->name(), QStringLiteral("Plugin Quarro"));
        QCOMPARE(publisher.provider()->icon().value_or(QString()),
            QUrl::fromLocalFile(m_root->filePath(QStringLiteral("assets/images/icons/vl2_plugin.png"))).toString());
        QVERIFY(publisher.provider()->use_system_notify());
        // Registration also writes the defaults: enabled, tray on, in-app off. The comparison
        // covers the whole object, so an extra key would fail too.
        QCOMPARE(stored_settings(*m_central),
            (Json { { "enabled", true }, { "use_system_notify", true }, { "use_app_notify", false } }));
    }

    void keeps_the_users_own_settings()
    {
        // Each of the three flags is the opposite of its default. If the constructor overwrote
        // even one of them, the comparison below would show it.
        m_central->configs()->edit(QStringLiteral("notifications.providers"), [](Json &providers) {
            providers[QUARRO_PROVIDER.toStdString()]
                = { { "enabled", false }, { "use_system_notify", false }, { "use_app_notify", true } };
        });
        QuarroNotificationPublisher publisher(*m_central);
        QCOMPARE(stored_settings(*m_central),
            (Json { { "enabled", false }, { "use_system_notify", false }, { "use_app_notify", true } }));
    }

    // Each row pairs a publisher call with the level, title and message it must produce. Success
    // is INFO, failure WARNING and available updates ANNOUNCEMENT, and the last argument of a
    // transfer call chooses between install and update wording.
    void notices_data()
    {
        QTest::addColumn<Publish>("publish");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");

        QTest::addRow("installed") << Publish([](QuarroNotificationPublisher &p) {
            p.transfer_succeeded(QStringLiteral("Clock"), QStringLiteral("1.2.0"), QStringLiteral("install"));
        }) << int(velisto::notification::INFO)
                                   << QStringLiteral("Plugin Quarro") << QStringLiteral("Installed Clock (v1.2.0).");
        // An empty version is not treated specially: the parentheses and the v remain, giving
        // "(v)".
        QTest::addRow("updated") << Publish([](QuarroNotificationPublisher &p) {
            p.transfer_succeeded(QStringLiteral("clock"), QString(), QStringLiteral("update"));
        }) << int(velisto::notification::INFO)
                                 << QStringLiteral("Plugin Quarro") << QStringLiteral("Updated clock (v).");
        QTest::addRow("installation failed") << Publish([](QuarroNotificationPublisher &p) {
            p.transfer_failed(
                QStringLiteral("Clock"), QStringLiteral("The plugin package is invalid."), QStringLiteral("install"));
        }) << int(velisto::notification::WARNING)
                                             << QStringLiteral("Plugin Quarro installation failed")
                                             << QStringLiteral("Clock: The plugin package is invalid.");
        // Names and errors may contain placeholder marks, which must come through untouched.
        // Filling "%1: %2" one argument at a time would first give "%1 Clock: %2", and the second
        // argument would then replace the wrong mark.
        QTest::addRow("update failed") << Publish([](QuarroNotificationPublisher &p) {
            p.transfer_failed(QStringLiteral("%1 Clock"), QStringLiteral("%2 broke"), QStringLiteral("update"));
        }) << int(velisto::notification::WARNING)
                                       << QStringLiteral("Plugin Quarro update failed")
                                       << QStringLiteral("%1 Clock: %2 broke");
        QTest::addRow("updates available")
            << Publish([](QuarroNotificationPublisher &p) { p.updates_available(3); })
            << int(velisto::notification::ANNOUNCEMENT) << QStringLiteral("Plugin updates available")
            << QStringLiteral("3 plugin update(s) are ready in Plugin Quarro.");
    }

    // With the default settings every notice reaches the tray and never the in-app queue.
    void notices()
    {
        QFETCH(Publish, publish);
        QFETCH(int, level);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QuarroNotificationPublisher publisher(*m_central);
        // The spies are attached after the publisher is built, so they count what the notice
        // itself causes. The checks follow without waiting, which requires dispatching to be
        // synchronous.
        QSignalSpy dispatched(m_central->notification(), &NotificationManager::dispatched);
        QSignalSpy in_app(m_central->notification(), &NotificationManager::notified);
        publish(publisher);

        QCOMPARE(dispatched.size(), 1);
        const QVariantMap payload = dispatched.at(0).at(0).toMap();
        QCOMPARE(payload.value(QStringLiteral("provider_id")).toString(), QUARRO_PROVIDER);
        QCOMPARE(payload.value(QStringLiteral("level")).toInt(), level);
        QCOMPARE(payload.value(QStringLiteral("title")).toString(), title);
        QCOMPARE(payload.value(QStringLiteral("message")).toString(), message);
        QCOMPARE(payload.value(QStringLiteral("duration")).toInt(), 6000);
        QCOMPARE(payload.value(QStringLiteral("closable")).toBool(), true);
        QCOMPARE(payload.value(QStringLiteral("silent")).toBool(), false);
        QCOMPARE(payload.value(QStringLiteral("icon")).toString(), QuarroNotificationPublisher::provider_icon());
        // The tray gets the same title and message as the payload, once.
        QCOMPARE(m_balloons, QStringList { title + QLatin1Char('|') + message });
        QCOMPARE(in_app.size(), 0);
    }

    void a_language_change_renames_the_provider_and_keeps_its_settings()
    {
        QuarroNotificationPublisher publisher(*m_central);
        // The provider is switched off before the language change, so that resetting it to the
        // defaults would be noticed.
        m_central->configs()->edit(QStringLiteral("notifications.providers"),
            [](Json &providers) { providers[QUARRO_PROVIDER.toStdString()]["enabled"] = false; });
        QTranslator chinese;
        QVERIFY(chinese.load(m_root->filePath(QStringLiteral("assets/locales/zh_CN.qm"))));
        // The translator has to be installed while retranslate() runs, since the name is looked up
        // then. It is removed right after, so later tests see the source texts and no installed
        // translator is destroyed with this function.
        QCoreApplication::installTranslator(&chinese);
        publisher.retranslate();
        QCoreApplication::removeTranslator(&chinese);

        QCOMPARE(m_central->notification()->provider(QUARRO_PROVIDER), publisher.provider());
        const QVariantMap listed = listed_provider(*m_central);
        // The translator is already gone here, so the Chinese name comes from what retranslate()
        // stored, not from a new lookup.
        QCOMPARE(listed.value(QStringLiteral("name")).toString(), QStringLiteral("插件市场"));
        QCOMPARE(listed.value(QStringLiteral("enabled")).toBool(), false);
        // Only enabled differs from the defaults: renaming the provider kept the edit and left the
        // other two flags alone.
        QCOMPARE(stored_settings(*m_central),
            (Json { { "enabled", false }, { "use_system_notify", true }, { "use_app_notify", false } }));

        // A disabled provider sends nothing.
        QSignalSpy dispatched(m_central->notification(), &NotificationManager::dispatched);
        publisher.updates_available(1);
        QCOMPARE(dispatched.size(), 0);
    }
};

#include "test_registry.h"
VELISTO_TEST_CLASS(TestQuarroNotificationPublisher)
#include "tst_quarro_notification_publisher.moc"
