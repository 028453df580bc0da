/*
 * Runs QuarroBridge against a local QuarroServer and checks what it emits, stores and requests.
 * Where a case needs prepared answers, answering() writes them to a temporary folder and returns
 * the server switches, and point_at() then puts the server's address into the configuration the
 * bridge reads. Fetches finish through the event loop, so signal spies are attached before the
 * fetch and QTRY_COMPARE or qWait keeps events running until the outcome is known. The folder and
 * the configuration are declared before the objects that use them, so they are destroyed after
 * them.
 */
#include "core/config/config_defaults.h"
#include "core/quarro/quarro_bridge.h"
#include "config_root.h"
#include "quarro_server.h"
#include "test_registry.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using velisto::QuarroBridge;

namespace {

// A static folder whose files stand for the market's answers, reached through redirects.
QStringList answering(const QTemporaryDir &dir, const QByteArray &banners, const QByteArray &plugins)
{
    // Both pairs must deduce to the same type, here QString with QByteArray, or the braced list
    // would not form one range to loop over.
    for (const auto &[name, body] : {std::pair{QStringLiteral("banners.json"), banners},
                                     std::pair{QStringLiteral("plugins.json"), plugins}}) {
        // The QFile closes at the end of each pass, which flushes the body to disk before a server
        // started with these switches can read it.
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(body);
    }
    // A redirect switch has the form from=to. A request for /api/banners?name=home still reaches
    // banners.json, so the query plays no part in the match.
    return {QStringLiteral("--static"), dir.path(), QStringLiteral("--redirect"), QStringLiteral("/api/banners=/banners.json"),
            QStringLiteral("--redirect"), QStringLiteral("/api/plugins=/plugins.json")};
}

// Returns false when the configuration refuses the value, so callers wrap it in QVERIFY. It also
// works on a live bridge: base_url_follows_the_setting() calls it after construction to provoke
// the change signal.
bool point_at(velisto::config::ConfigManager &configs, const QString &url)
{
    return configs.assign(QStringLiteral("network.quarro_url"), velisto::json::Json(url.toStdString())).ok();
}

} // namespace

// The market window's bridge: statuses, stored lists, error texts, one request per list at a
// time, base-URL changes and silence after shutdown.
class TestQuarroBridge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refresh_loads_both_lists()
    {
        QTemporaryDir dir;
        QuarroServer server(answering(dir, R"({"ok": true, "data": {"slides": [{"title": "Welcome"}]}})",
                                      R"({"ok": true, "data": [{"id": "a"}, {"id": "b"}]})"));
        QVERIFY2(!server.base_url().isEmpty(), qPrintable(server.error()));
        ConfigRoot root;
        // The added slash checks normalisation: the bridge has to report the address without it,
        // or joining it with /api/... would double the slash.
        QVERIFY(point_at(*root.configs(), server.base_url() + QStringLiteral("/")));
        QuarroBridge bridge(*root.configs());
        QCOMPARE(bridge.baseUrl(), server.base_url());
        QSignalSpy statuses(&bridge, &QuarroBridge::statusChanged);
        QSignalSpy banners(&bridge, &QuarroBridge::bannersChanged);
        QSignalSpy plugins(&bridge, &QuarroBridge::pluginsChanged);
        bridge.refreshAll();
        // Both statuses are read before the event loop runs again, so refreshAll() must announce
        // the two fetches synchronously, banners first.
        QCOMPARE(statuses.at(0).at(0).toString(), QStringLiteral("FetchingBanners"));
        QCOMPARE(statuses.at(1).at(0).toString(), QStringLiteral("FetchingPlugins"));
        // The two answers may arrive in either order, so the test waits for the sum of both
        // signals and later accepts either loaded status as the last one.
        QTRY_COMPARE(banners.size() + plugins.size(), 2);
        QCOMPARE(bridge.banners().size(), 1);
        QCOMPARE(bridge.plugins().size(), 2);
        const QString last = statuses.constLast().at(0).toString();
        QVERIFY(last == QLatin1String("BannersLoaded") || last == QLatin1String("PluginsLoaded"));
        QCOMPARE(bridge.status(), last);
        // The recorded path includes the query. Index 0 is the banner request and index 1 the
        // plugin request, matching the order in which refreshAll() starts them.
        QVERIFY(server.requests().at(0).value(QStringLiteral("path")).toString() == QLatin1String("/api/banners?name=home"));
        QVERIFY(server.requests().at(1).value(QStringLiteral("path")).toString()
                == QLatin1String("/api/plugins?page=1&per_page=50&sort=latest"));
    }

    // Each row gives the list to fetch, the body to serve and the start of the expected error. The
    // prefix names the list, and the reason after it comes from the server's error field when
    // there is one.
    void failed_answers_data()
    {
        QTest::addColumn<bool>("banner_list");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addRow("plugins refused") << false << QByteArray(R"({"ok": false, "error": "Maintenance"})")
                                         << QStringLiteral("Failed to load plugins: Maintenance");
        QTest::addRow("plugins without data") << false << QByteArray(R"({"ok": true})")
                                              << QStringLiteral("Failed to load plugins: Invalid response format");
        // The body is cut off after the comma, so parsing fails. The row stops at the prefix
        // because what follows is not pinned down here; the same holds for the banner row below.
        QTest::addRow("plugins not JSON") << false << QByteArray("[1,") << QStringLiteral("Failed to load plugins: ");
        QTest::addRow("banner data not an object") << true << QByteArray(R"({"ok": true, "data": []})")
                                                   << QStringLiteral("Failed to load banners: ");
    }

    void failed_answers()
    {
        QFETCH(bool, banner_list);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // The same body is served for both lists, so banner_list alone decides which request and
        // which parsing path is exercised.
        QuarroServer server(answering(dir, body, body));
        QVERIFY2(!server.base_url().isEmpty(), qPrintable(server.error()));
        ConfigRoot root;
        QVERIFY(point_at(*root.configs(), server.base_url()));
        QuarroBridge bridge(*root.configs());
        QSignalSpy errors(&bridge, &QuarroBridge::errorOccurred);
        // Both signals have the same pointer type, which lets the conditional pick one. The spy
        // must stay empty: a failed fetch may not announce a new list.
        QSignalSpy lists(&bridge, banner_list ? &QuarroBridge::bannersChanged : &QuarroBridge::pluginsChanged);
        banner_list ? bridge.fetchBanners() : bridge.fetchPlugins();
        QTRY_COMPARE(errors.size(), 1);
        QVERIFY2(errors.at(0).at(0).toString().startsWith(message), qPrintable(errors.at(0).at(0).toString()));
        QCOMPARE(bridge.status(), QStringLiteral("Error"));
        QCOMPARE(lists.size(), 0);
    }

    void unreachable_market_is_an_error()
    {
        ConfigRoot root;
        QString gone;
        {
            // The server lives only inside this block. Its address is copied out first, leaving a
            // well-formed URL whose server object is already gone when the bridge uses it.
            QuarroServer server;
            gone = server.base_url();
        }
        QVERIFY(point_at(*root.configs(), gone));
        QuarroBridge bridge(*root.configs());
        QSignalSpy errors(&bridge, &QuarroBridge::errorOccurred);
        bridge.fetchPlugins();
        QTRY_COMPARE(errors.size(), 1);
        QVERIFY(errors.at(0).at(0).toString().startsWith(QLatin1String("Failed to load plugins: ")));
        QCOMPARE(bridge.status(), QStringLiteral("Error"));
    }

    // A missing slides key counts as a valid answer with nothing to show, unlike data of the wrong
    // type, which failed_answers() expects to be an error. The change signal still fires although
    // the list stays empty.
    void banners_without_slides_are_an_empty_list()
    {
        QTemporaryDir dir;
        QuarroServer server(answering(dir, R"({"ok": true, "data": {}})", "{}"));
        ConfigRoot root;
        QVERIFY(point_at(*root.configs(), server.base_url()));
        QuarroBridge bridge(*root.configs());
        QSignalSpy banners(&bridge, &QuarroBridge::bannersChanged);
        bridge.fetchBanners();
        QTRY_COMPARE(banners.size(), 1);
        QCOMPARE(bridge.banners(), QVariantList());
        QCOMPARE(bridge.status(), QStringLiteral("BannersLoaded"));
    }

    void second_fetch_waits_for_the_first()
    {
        QTemporaryDir dir;
        QStringList switches = answering(dir, "{}", R"({"ok": true, "data": []})");
        switches << QStringLiteral("--delay") << QStringLiteral("/api/plugins=0.5");
        QuarroServer server(switches);
        ConfigRoot root;
        QVERIFY(point_at(*root.configs(), server.base_url()));
        QuarroBridge bridge(*root.configs());
        QSignalSpy plugins(&bridge, &QuarroBridge::pluginsChanged);
        // No events are processed between the two calls, so the first request is certainly still
        // open when the second call comes. That call has to be dropped, not queued: one signal and
        // one request are expected in total.
        bridge.fetchPlugins();
        bridge.fetchPlugins();
        QTRY_COMPARE(plugins.size(), 1);
        // A second request or signal would come later than the first signal, so the test lingers
        // before counting again. Without the pause a duplicate could slip by unnoticed.
        QTest::qWait(300);
        QCOMPARE(plugins.size(), 1);
        QCOMPARE(server.request_count(QStringLiteral("/api/plugins")), 1);
    }

    void late_answer_after_shutdown_changes_nothing()
    {
        QTemporaryDir dir;
        QStringList switches = answering(dir, R"({"ok": true, "data": {"slides": [1]}})", "{}");
        switches << QStringLiteral("--delay") << QStringLiteral("/api/banners=0.5");
        QuarroServer server(switches);
        ConfigRoot root;
        QVERIFY(point_at(*root.configs(), server.base_url()));
        QuarroBridge bridge(*root.configs());
        QSignalSpy banners(&bridge, &QuarroBridge::bannersChanged);
        QSignalSpy errors(&bridge, &QuarroBridge::errorOccurred);
        bridge.fetchBanners();
        // Shutdown must happen while a request is in flight. Waiting until the server has counted
        // it ensures that, and the delay switch holds back the answer meanwhile.
        QTRY_COMPARE(server.request_count(QStringLiteral("/api/banners")), 1);
        bridge.shutdown();
        QCOMPARE(bridge.status(), QStringLiteral("Idle"));
        // This leaves time for the delayed answer to arrive. The fetch after it checks the other
        // half of the rule: once shut down, the bridge starts no new request, so the server's
        // count stays at 1.
        QTest::qWait(900);
        bridge.fetchBanners();
        QTest::qWait(200);
        QCOMPARE(banners.size(), 0);
        QCOMPARE(errors.size(), 0);
        QCOMPARE(bridge.status(), QStringLiteral("Idle"));
        QCOMPARE(server.request_count(QStringLiteral("/api/banners")), 1);
    }

    void base_url_follows_the_setting()
    {
        ConfigRoot root;
        QuarroBridge bridge(*root.configs());
        QSignalSpy changed(&bridge, &QuarroBridge::baseUrlChanged);
        QVERIFY(point_at(*root.configs(), QStringLiteral("http://127.0.0.1:9/market/")));
        QCOMPARE(bridge.baseUrl(), QStringLiteral("http://127.0.0.1:9/market"));
        // An empty setting falls back to the built-in address, which counts as the second change
        // after the one to 127.0.0.1.
        QVERIFY(point_at(*root.configs(), QString()));
        QCOMPARE(bridge.baseUrl(), QString::fromUtf8(velisto::config::DEFAULT_MARKET_URL));
        QCOMPARE(changed.size(), 2);
        // Blanks are treated like an empty setting. The effective address is already the default,
        // so nothing changes and the signal count stays at 2.
        QVERIFY(point_at(*root.configs(), QStringLiteral("  ")));
        QCOMPARE(changed.size(), 2);
    }
};

VELISTO_TEST_CLASS(TestQuarroBridge)
#include "tst_quarro_bridge.moc"
