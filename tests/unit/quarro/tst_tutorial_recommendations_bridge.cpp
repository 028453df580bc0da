/*
 * Exercises the bridge that fetches recommended plugins, with a canned HTTP server giving the
 * answers. A test points the quarro URL setting at the server, registers a body for the certified
 * path and calls fetch(), which waits until loading has gone on and off again. Held answers allow
 * a look at the state while a request is under way. Configuration, server and bridge are built
 * anew for each test, and the bridge is the first to go because it works on the configuration.
 */
#include "canned_http_server.h"
#include "config_root.h"
#include "core/quarro/tutorial_recommendations_bridge.h"
#include "core/utils/log_capture.h"
#include "test_registry.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using velisto::TutorialRecommendationsBridge;

namespace {

const QString CERTIFIED_PATH = QStringLiteral("/api/plugins/certified");

// With hold set, the server keeps the request open until release_held(), which lets a test act
// while the bridge is still loading.
CannedHttpServer::Answer certified(const QByteArray &body, bool hold = false)
{
    CannedHttpServer::Answer answer;
    answer.body = body;
    answer.hold = hold;
    return answer;
}

} // namespace

class TestTutorialRecommendationsBridge : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ConfigRoot> m_root;
    std::unique_ptr<CannedHttpServer> m_server;
    std::unique_ptr<TutorialRecommendationsBridge> m_bridge;

    void point_at_server()
    {
        // The slash added at the end checks that the bridge strips it: baseUrl() must equal the
        // server's URL without it, and the request paths must not begin with two slashes.
        QVERIFY(m_root->configs()->set_json(
            QStringLiteral("network.quarro_url"), velisto::json::Json(m_server->url().toStdString() + "/")));
    }

    // Fetches and waits for the answer.
    void fetch()
    {
        QSignalSpy loading(m_bridge.get(), &TutorialRecommendationsBridge::loadingChanged);
        m_bridge->fetchRecommendations();
        // loading must be true as soon as the call returns, without an event loop turn. A check
        // that fails in this helper leaves the helper and not the calling test, which then goes
        // on.
        QVERIFY(m_bridge->loading());
        QTRY_VERIFY(!m_bridge->loading());
        // Two changes, on and off. More would mean that the state flickers during a single fetch.
        QCOMPARE(loading.size(), 2);
    }

private Q_SLOTS:
    void init()
    {
        m_root = std::make_unique<ConfigRoot>(ConfigRoot::Load::No);
        m_server = std::make_unique<CannedHttpServer>();
        m_bridge = std::make_unique<TutorialRecommendationsBridge>(m_root->configs());
    }

    void cleanup()
    {
        // The reverse of the order of creation. The bridge was given the configuration object, so
        // that has to live longer than the bridge.
        m_bridge.reset();
        m_server.reset();
        m_root.reset();
    }

    void base_url_follows_the_setting()
    {
        // With no configuration loaded the setting is absent and the built-in address applies.
        QCOMPARE(m_bridge->baseUrl(), QStringLiteral("https://quarro.velisto.app"));
        QSignalSpy changed(m_bridge.get(), &TutorialRecommendationsBridge::baseUrlChanged);
        point_at_server();
        QCOMPARE(m_bridge->baseUrl(), m_server->url());
        QCOMPARE(changed.size(), 1);
        m_root->configs()->set_json(QStringLiteral("network.current_mirror"), velisto::json::Json("kkgithub"));
        QCOMPARE(changed.size(), 1); // another key: no change
        QVERIFY(m_root->configs()->set_json(QStringLiteral("network.quarro_url"), velisto::json::Json("")));
        QCOMPARE(m_bridge->baseUrl(), QStringLiteral("https://quarro.velisto.app"));
        QCOMPARE(changed.size(), 2);
    }

    void keeps_objects_and_marks_them_certified()
    {
        point_at_server();
        // Four elements go in and three come out: the number 7 is no object and is dropped. The
        // first object gets certified set to true because it lacks the key, while an explicit
        // false or true is kept.
        m_server->answer(CERTIFIED_PATH, certified(R"({"ok": true, "data": [
            {"id": "clock", "name": "Clock"}, 7, {"id": "notes", "certified": false}, {"id": "tips", "certified": true}]})"));
        QSignalSpy changed(m_bridge.get(), &TutorialRecommendationsBridge::recommendationsChanged);
        QSignalSpy error(m_bridge.get(), &TutorialRecommendationsBridge::errorChanged);
        fetch();
        // The canned answer is registered by path alone, but the recorded request shows the query
        // as well, so this also pins the limit of 6.
        QCOMPARE(m_server->requests(), QStringList { QStringLiteral("/api/plugins/certified?limit=6") });
        QCOMPARE(changed.size(), 1);
        QCOMPARE(error.size(), 0);
        const QVariantList list = m_bridge->recommendations();
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0).toMap(),
            (QVariantMap { { QStringLiteral("id"), QStringLiteral("clock") },
                { QStringLiteral("name"), QStringLiteral("Clock") }, { QStringLiteral("certified"), true } }));
        QCOMPARE(list.at(1).toMap().value(QStringLiteral("certified")), QVariant(false));
        QCOMPARE(list.at(2).toMap().value(QStringLiteral("certified")), QVariant(true));
    }

    void an_empty_answer_empties_the_list()
    {
        point_at_server();
        m_server->answer(CERTIFIED_PATH, certified(R"({"ok": true, "data": [{"id": "clock"}]})"));
        fetch();
        QCOMPARE(m_bridge->recommendations().size(), 1);
        // A positive answer without data counts as an empty list and not as an error, so the one
        // old entry has to disappear.
        m_server->answer(CERTIFIED_PATH, certified(R"({"ok": true})"));
        QSignalSpy changed(m_bridge.get(), &TutorialRecommendationsBridge::recommendationsChanged);
        fetch();
        QCOMPARE(changed.size(), 1);
        QVERIFY(m_bridge->recommendations().isEmpty());
    }

    void a_second_fetch_while_loading_sends_nothing()
    {
        point_at_server();
        m_server->answer(CERTIFIED_PATH, certified(R"({"ok": true, "data": []})", true));
        m_bridge->fetchRecommendations();
        // Waits until the first request has reached the server, so that the second call surely
        // falls into the loading phase.
        QTRY_COMPARE(m_server->held_count(), 1);
        m_bridge->fetchRecommendations();
        // Gives a wrongly sent second request time to arrive. Counting at once would pass even if
        // one was on its way.
        QTest::qWait(100);
        QCOMPARE(m_server->requests().size(), 1);
        m_server->release_held();
        QTRY_VERIFY(!m_bridge->loading());
    }

    void refused_answers_keep_the_list_data()
    {
        QTest::addColumn<QByteArray>("body");
        // The first row carries a usable list, so it is the false flag alone that must cause the
        // refusal.
        QTest::addRow("ok false") << QByteArray(R"({"ok": false, "data": [{"id": "x"}]})");
        QTest::addRow("data an object") << QByteArray(R"({"ok": true, "data": {"id": "x"}})");
        QTest::addRow("ok missing") << QByteArray(R"({"data": [{"id": "x"}]})");
        QTest::addRow("a list body") << QByteArray(R"([{"id": "x"}])");
    }

    void refused_answers_keep_the_list()
    {
        QFETCH(QByteArray, body);
        point_at_server();
        m_server->answer(CERTIFIED_PATH, certified(R"({"ok": true, "data": [{"id": "kept"}]})"));
        fetch();
        m_server->answer(CERTIFIED_PATH, certified(body));
        // Created after the good fetch, so it records just what the refused one logs. The
        // comparison with a one-element list also rules out a repeated warning.
        velisto::log::LogCapture capture;
        QSignalSpy changed(m_bridge.get(), &TutorialRecommendationsBridge::recommendationsChanged);
        fetch();
        QCOMPARE(m_bridge->error(), QStringLiteral("Invalid OOBE recommendation response"));
        QCOMPARE(capture.messages(velisto::log::Level::Warning),
            QStringList { QStringLiteral(
                "Unable to load tutorial plugin recommendations: Invalid OOBE recommendation response") });
        // The list stays as the earlier good answer left it, and no change is announced because
        // there is none.
        QCOMPARE(changed.size(), 0);
        QCOMPARE(m_bridge->recommendations().size(), 1);
        QCOMPARE(
            m_bridge->recommendations().at(0).toMap().value(QStringLiteral("id")).toString(), QStringLiteral("kept"));
    }

    void the_first_failure_leaves_the_list_empty()
    {
        point_at_server();
        m_server->answer(CERTIFIED_PATH, certified("not json"));
        fetch();
        // The text comes from the JSON parser or its caller, so just its presence is checked.
        QVERIFY(!m_bridge->error().isEmpty());
        QVERIFY(m_bridge->recommendations().isEmpty());
    }

    void network_failures_set_the_error()
    {
        point_at_server();
        CannedHttpServer::Answer missing = certified(R"({"ok": false})");
        missing.status = 500;
        m_server->answer(CERTIFIED_PATH, missing);
        QSignalSpy error(m_bridge.get(), &TutorialRecommendationsBridge::errorChanged);
        fetch();
        // These words come from Qt's own description of the HTTP error, which shows that status
        // 500 is reported before the body is judged.
        QVERIFY2(m_bridge->error().contains(QStringLiteral("server replied")), qPrintable(m_bridge->error()));
        QCOMPARE(error.size(), 1);

        // Nothing listens here: the connection is refused. A new fetch clears the error first.
        const QString closed = m_server->url();
        m_server.reset();
        QVERIFY(m_root->configs()->set_json(
            QStringLiteral("network.quarro_url"), velisto::json::Json(closed.toStdString())));
        fetch();
        QVERIFY2(m_bridge->error().contains(QStringLiteral("refused")), qPrintable(m_bridge->error()));
        // One change came from the 500 answer, one from clearing that error when the second fetch
        // began, and one from the refused connection: 3 in all.
        QCOMPARE(error.size(), 3);
    }

    void a_late_answer_after_shutdown_changes_nothing()
    {
        point_at_server();
        m_server->answer(CERTIFIED_PATH, certified(R"({"ok": true, "data": [{"id": "late"}]})", true));
        m_bridge->fetchRecommendations();
        // The request must be open at the server before shutdown(), or there would be no late
        // answer to ignore.
        QTRY_COMPARE(m_server->held_count(), 1);
        QSignalSpy changed(m_bridge.get(), &TutorialRecommendationsBridge::recommendationsChanged);
        QSignalSpy error(m_bridge.get(), &TutorialRecommendationsBridge::errorChanged);
        m_bridge->shutdown();
        // Loading ends within shutdown() itself and does not wait for the request to finish.
        QVERIFY(!m_bridge->loading());
        m_server->release_held();
        QTest::qWait(200);
        // A second shutdown() must do no harm, and a fetch after it must not start loading again.
        m_bridge->shutdown();
        m_bridge->fetchRecommendations();
        QVERIFY(!m_bridge->loading());
        // The late answer carried a valid entry, so an empty list and silent signals show that it
        // was really discarded.
        QCOMPARE(changed.size(), 0);
        QCOMPARE(error.size(), 0);
        QVERIFY(m_bridge->recommendations().isEmpty());
    }
};

#include "test_registry.h"
VELISTO_GUILESS_TEST_CLASS(TestTutorialRecommendationsBridge)
#include "tst_tutorial_recommendations_bridge.moc"
