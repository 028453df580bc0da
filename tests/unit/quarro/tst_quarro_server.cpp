/*
 * Tests the helper server itself, so that a failure in the client or bridge tests can be told
 * apart from a broken server. One plugin archive is written once into a shared folder, and each
 * test starts its own server on that folder with different switches. fetch() sends a request and
 * blocks until the answer is complete, after which status, body and range header are compared.
 */
#include "plugin_fixture.h"
#include "quarro_server.h"
#include "test_registry.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Answer
{
    // Stays 0 when no HTTP answer arrived, for example after a refused connection, because the
    // missing attribute converts to 0.
    int status = 0;
    QByteArray body;
    QByteArray content_range;
};

// Makes an asynchronous request look synchronous by running a local event loop until the reply is
// finished. An empty range sends no Range header.
Answer fetch(const QString &url, const QByteArray &range = {})
{
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(url)};
    if (!range.isEmpty())
        request.setRawHeader("Range", range);
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // Everything needed is copied out here, because the manager owns the reply and is destroyed
    // when the function returns.
    Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                  reply->rawHeader("Content-Range")};
    reply->deleteLater();
    return answer;
}

} // namespace

// The market the tests talk to: its endpoints, its ranges and the switches that change its answers.
class TestQuarroServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests and writes the archive they share. If it fails, Qt Test skips the
    // test functions.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(plugin_fixture::archive(QStringLiteral("com.example.clock"), QStringLiteral("1.2.0"))
                    .write(m_dir.filePath(QStringLiteral("com.example.clock.vlplugin"))));
    }

    void lists_the_archives_of_its_folder()
    {
        QuarroServer server({QStringLiteral("--plugins"), m_dir.path()});
        QVERIFY2(!server.base_url().isEmpty(), qPrintable(server.error()));
        const Answer list = fetch(server.base_url() + QStringLiteral("/api/plugins?page=1&per_page=50&sort=latest"));
        QCOMPARE(list.status, 200);
        const QJsonArray plugins = QJsonDocument::fromJson(list.body).object().value(QStringLiteral("data")).toArray();
        QCOMPARE(plugins.size(), 1);
        QCOMPARE(plugins.at(0).toObject().value(QStringLiteral("version")).toString(), QStringLiteral("1.2.0"));
        QCOMPARE(fetch(server.base_url() + QStringLiteral("/api/plugins/com.example.missing")).status, 404);
        // The listing and the lookup of the missing plugin both count, so request_count() includes
        // requests with a query as well as paths below the given one.
        QCOMPARE(server.request_count(QStringLiteral("/api/plugins")), 2);
    }

    void answers_ranges_unless_told_not_to_data()
    {
        QTest::addColumn<QString>("ranges");
        QTest::addColumn<int>("status");
        QTest::addRow("ranges on") << QStringLiteral("on") << 206;
        QTest::addRow("ranges off") << QStringLiteral("off") << 200;
    }

    // Asks for the archive from byte 10 onwards. With ranges on, the answer is 206 and the rest of
    // the file; with ranges off, it is 200 and the whole file, as a client meets when a server
    // ignores the header.
    void answers_ranges_unless_told_not_to()
    {
        QFETCH(QString, ranges);
        QFETCH(int, status);
        QuarroServer server({QStringLiteral("--plugins"), m_dir.path(), QStringLiteral("--ranges"), ranges});
        QVERIFY2(!server.base_url().isEmpty(), qPrintable(server.error()));
        QFile archive(m_dir.filePath(QStringLiteral("com.example.clock.vlplugin")));
        QVERIFY(archive.open(QIODevice::ReadOnly));
        const QByteArray whole = archive.readAll();
        const Answer answer = fetch(server.base_url()
                                        + QStringLiteral("/api/plugins/com.example.clock/resources/release?format=vlplugin"),
                                    "bytes=10-");
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.body, status == 206 ? whole.mid(10) : whole);
        // The last position is inclusive, hence size minus one: a 500-byte archive would give
        // "bytes 10-499/500".
        if (status == 206)
            QCOMPARE(answer.content_range, QByteArray("bytes 10-%1/%2").replace("%1", QByteArray::number(whole.size() - 1))
                                               .replace("%2", QByteArray::number(whole.size())));
        // The header is logged even when ranges are off, so tests can check what a client asked
        // for whatever the server answered.
        QCOMPARE(server.requests().constLast().value(QStringLiteral("range")).toString(), QStringLiteral("bytes=10-"));
    }

    void chosen_statuses_redirects_and_static_files()
    {
        QuarroServer server({QStringLiteral("--static"), m_dir.path(), QStringLiteral("--status"),
                             QStringLiteral("/api/banners=503"), QStringLiteral("--redirect"),
                             QStringLiteral("/latest=/com.example.clock.vlplugin")});
        QVERIFY2(!server.base_url().isEmpty(), qPrintable(server.error()));
        // The chosen status applies to the path although the request carries a query.
        QCOMPARE(fetch(server.base_url() + QStringLiteral("/api/banners?name=home")).status, 503);
        const Answer redirected = fetch(server.base_url() + QStringLiteral("/latest"));
        QCOMPARE(redirected.status, 200);
        // Zip archives begin with PK, so this shows that the redirect ended at the archive itself
        // and not at an error page.
        QVERIFY(redirected.body.startsWith("PK"));
        QCOMPARE(fetch(server.base_url() + QStringLiteral("/missing.json")).status, 404);
    }

private:
    // Lives as long as the test object, and its files are only read after initTestCase(), so the
    // tests can share it in any order.
    QTemporaryDir m_dir;
};

VELISTO_TEST_CLASS(TestQuarroServer)
#include "tst_quarro_server.moc"
