/*
 * Checks how QuarroClient turns market answers into plugin records, lists and download URLs, and
 * which error text each kind of bad answer produces. Lookups by ID are blocking calls against a
 * local QuarroServer, fed either by an index file or by a redirect to a prepared body. List
 * parsing and URL building are tested without a server, on JSON given in the rows.
 * client_failure() turns an exception into text so that success and failure fit in one comparison.
 */
#include "core/quarro/quarro_client.h"
#include "core/utils/exception_text.h"
#include "quarro_server.h"
#include "test_registry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using velisto::json::Json;
using velisto::quarro::QuarroClient;

namespace {

// Gives the text of whatever get_plugin() throws, or an empty string when it returns. Rows that
// expect success can therefore carry an empty failure text.
QString client_failure(const QuarroClient &client, const QString &id)
{
    try {
        (void)client.get_plugin(id);
    } catch (...) {
        return velisto::exception_text(std::current_exception());
    }
    return {};
}

} // namespace

// The worker side of the market: one record by ID with its failure texts, and release URLs.
class TestQuarroClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blank_base_url_is_not_configured()
    {
        // Blanks and slashes are both stripped from the base URL, so "  / " leaves nothing and the
        // constructor throws, just as it must for an empty string.
        QVERIFY_THROWS_EXCEPTION(velisto::quarro::QuarroClientError, QuarroClient(QStringLiteral("  / ")));
        try {
            QuarroClient client(QString{});
        } catch (const std::exception &error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Plugin quarro URL is not configured."));
        }
    }

    void record_with_and_without_envelope()
    {
        QTemporaryDir dir;
        QFile index(dir.filePath(QStringLiteral("index.json")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write(R"({"plugins": [{"id": "com.example.a/b", "name": "Slash", "version": "2.0"}]})");
        // Closing flushes the index to disk, which has to happen before the server is started with
        // it.
        index.close();
        QuarroServer server({QStringLiteral("--index"), index.fileName()});
        QVERIFY2(!server.base_url().isEmpty(), qPrintable(server.error()));
        const QuarroClient client(server.base_url() + QStringLiteral("/"));
        // The slash in the ID must travel as %2F. Sent raw, it would split the ID into two path
        // segments and ask for a different resource.
        const Json record = client.get_plugin(QStringLiteral("com.example.a/b"));
        QCOMPARE(velisto::json::string_or(record, "version"), QStringLiteral("2.0"));
        QCOMPARE(server.requests().constLast().value(QStringLiteral("path")).toString(),
                 QStringLiteral("/api/plugins/com.example.a%2Fb"));
        // The failing URL follows this prefix and holds the server's changing address, so only the
        // start is compared.
        QVERIFY(client_failure(client, QStringLiteral("com.example.missing")).startsWith(QLatin1String("404 Client Error: Not Found for url: ")));
    }

    // An empty failure text marks a body that must be accepted. A record may come bare or inside
    // an ok/data envelope. Null data and unparsable text share one message, while a refusal passes
    // on the market's own reason if it gives one.
    void answers_of_the_market_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("failure");
        QTest::addRow("record without envelope") << QByteArray(R"({"id": "p", "version": "1"})") << QString();
        QTest::addRow("envelope") << QByteArray(R"({"ok": true, "data": {"id": "p"}})") << QString();
        QTest::addRow("data null") << QByteArray(R"({"ok": true, "data": null})")
                                   << QStringLiteral("Invalid plugin response from the quarro.");
        QTest::addRow("not JSON") << QByteArray("<html>") << QStringLiteral("Invalid plugin response from the quarro.");
        QTest::addRow("refused with a reason") << QByteArray(R"({"ok": false, "error": "Plugin is hidden."})")
                                               << QStringLiteral("Plugin is hidden.");
        QTest::addRow("refused without one") << QByteArray(R"({"ok": false})")
                                             << QStringLiteral("The quarro rejected the request.");
        // The test asks for "p" and gets "q". The ID in the answer is compared with the requested
        // one, so a valid record for another plugin is still refused.
        QTest::addRow("another plugin") << QByteArray(R"({"id": "q"})")
                                        << QStringLiteral("The quarro returned a different plugin ID.");
    }

    void answers_of_the_market()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        QTemporaryDir dir;
        QFile answer(dir.filePath(QStringLiteral("p.json")));
        QVERIFY(answer.open(QIODevice::WriteOnly));
        answer.write(body);
        answer.close();
        // The record's path is redirected to a file of the static folder.
        QuarroServer server({QStringLiteral("--static"), dir.path(), QStringLiteral("--redirect"),
                             QStringLiteral("/api/plugins/p=/p.json")});
        QVERIFY2(!server.base_url().isEmpty(), qPrintable(server.error()));
        // QString comparison treats null and empty as equal, so the default-constructed text in
        // the success rows matches the empty result of client_failure().
        QCOMPARE(client_failure(QuarroClient(server.base_url()), QStringLiteral("p")), failure);
    }

    // A count of -1 means the body must be refused. An empty page is a valid list of 0. Unlike a
    // single record, a list has to come in an envelope, so a bare array is refused.
    void plugin_list_answers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("records");
        QTest::addRow("records") << QByteArray(R"({"ok": true, "data": [{"id": "a"}, {"id": "b"}]})") << 2;
        QTest::addRow("empty page") << QByteArray(R"({"ok": true, "data": []})") << 0;
        QTest::addRow("data an object") << QByteArray(R"({"ok": true, "data": {"id": "a"}})") << -1;
        QTest::addRow("no data") << QByteArray(R"({"ok": true})") << -1;
        QTest::addRow("a bare list") << QByteArray(R"([{"id": "a"}])") << -1;
    }

    void plugin_list_answers()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, records);
        try {
            // A size can't be -1, so a body that should be refused but is accepted fails here. One
            // that throws by mistake fails in the handler, where records would be 0 or more.
            QCOMPARE(static_cast<int>(QuarroClient::plugin_list(QuarroClient::read_answer(body)).size()), records);
        } catch (const velisto::quarro::QuarroClientError &error) {
            QCOMPARE(records, -1);
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Invalid plugin response from the quarro."));
        }
    }

    void release_url_forms_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("url");
        QTest::addRow("no resources") << QByteArray(R"({"id": "com.example.a/b"})")
                                      << QStringLiteral("https://m.example/market/api/plugins/com.example.a%2Fb/resources/release?format=vlplugin");
        // A leading slash resolves against the host, so /market drops out. The existing format
        // value is replaced in place, from zip to vlplugin, and channel=beta keeps its position.
        QTest::addRow("root-relative path with a query")
            << QByteArray(R"({"id": "p", "resources": {"release": "/files/p.zip?format=zip&channel=beta"}})")
            << QStringLiteral("https://m.example/files/p.zip?format=vlplugin&channel=beta");
        // Without a leading slash the path is placed under the base, so files/p.zip becomes
        // /market/files/p.zip.
        QTest::addRow("relative path")
            << QByteArray(R"({"id": "p", "resources": {"release": "files/p.zip"}})")
            << QStringLiteral("https://m.example/market/files/p.zip?format=vlplugin");
        // An absolute URL keeps its own host. The blank a= survives, b=1&b=2 shrinks to the last
        // value b=2, format is appended, and the fragment stays at the end.
        QTest::addRow("absolute URL, blank value and repeated key")
            << QByteArray("{\"id\": \"p\", \"resources\": {\"release\": \"http://cdn.example/p?a=&b=1&b=2#top\"}}")
            << QStringLiteral("http://cdn.example/p?a=&b=2&format=vlplugin#top");
        QTest::addRow("empty release") << QByteArray(R"({"id": "p", "resources": {"release": ""}})")
                                       << QStringLiteral("https://m.example/market/api/plugins/p/resources/release?format=vlplugin");
    }

    void release_url_forms()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, url);
        // Surrounding blanks and both trailing slashes must be removed first, or the expected URLs
        // would contain /market//.
        const QuarroClient client(QStringLiteral(" https://m.example/market// "));
        // The parse result is dereferenced unchecked, so each row must hold valid JSON. The fully
        // encoded form keeps %2F visible in the comparison.
        QCOMPARE(client.release_url(*velisto::json::parse(record)).toString(QUrl::FullyEncoded), url);
    }
};

VELISTO_TEST_CLASS(TestQuarroClient)
#include "tst_quarro_client.moc"
