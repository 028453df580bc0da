/*
 * Downloads one file of pseudo-random bytes from a local lighttpd, once from nothing and once on
 * top of a partial file, and compares the result byte for byte. The server's access log then tells
 * which HTTP status the transfer really got.
 */
#include "core/plugin/plugin_downloader.h"
#include "lighttpd_server.h"
#include "test_registry.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using velisto::plugin::PluginDownloader;

// Downloads against Debian's lighttpd, whose range answers nobody here wrote: a partial file is
// resumed with a 206 and a fresh download gets the whole file with a 200.
class TestRealServerDownload : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_site;
    QByteArray m_bytes;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_site.isValid());
        m_bytes.resize(300000);
        // The fixed seed gives the same bytes on each run. The bound 256 is exclusive, so the
        // values are 0 to 255.
        QRandomGenerator generator(11);
        for (char &byte : m_bytes)
            byte = char(generator.bounded(256));
        QFile file(m_site.filePath(QStringLiteral("plugin.vlplugin")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(m_bytes), qint64(m_bytes.size()));
    }

    void download_data()
    {
        QTest::addColumn<qsizetype>("held");
        QTest::addColumn<QString>("status");
        // The spaces around the status keep it from matching digits inside a longer number in the
        // log line, such as a byte count.
        QTest::addRow("resume from 40 000 bytes") << qsizetype(40000) << QStringLiteral(" 206 ");
        QTest::addRow("fresh download") << qsizetype(0) << QStringLiteral(" 200 ");
    }

    void download()
    {
        QFETCH(qsizetype, held);
        QFETCH(QString, status);
        LighttpdServer server(m_site.path());
        QVERIFY2(!server.base_url().isEmpty(), qPrintable(server.error()));
        QTemporaryDir target;
        const QString destination = target.filePath(QStringLiteral("plugin.vlplugin"));
        if (held > 0) {
            // Placed where the downloader looks for earlier data. The file is closed at the end of
            // this block, so its bytes are written out before the download starts.
            QFile partial(PluginDownloader::partial_path(destination));
            QVERIFY(partial.open(QIODevice::WriteOnly));
            partial.write(m_bytes.left(held));
        }
        PluginDownloader downloader(QUrl(server.base_url() + QStringLiteral("/plugin.vlplugin")), destination);
        // Starts below any real percentage, so the first report can be told from later ones.
        double first_percent = -1;
        qint64 last_total = 0;
        QCOMPARE(downloader.download([&](double percent, double, qint64, qint64 total) {
            if (first_percent < 0)
                first_percent = percent;
            last_total = total;
        }),
                 destination);
        QFile result(destination);
        QVERIFY(result.open(QIODevice::ReadOnly));
        QVERIFY(result.readAll() == m_bytes);
        QCOMPARE(last_total, qint64(m_bytes.size()));
        // When resuming, the first report must already count the held bytes: 100 * 40000 / 300000
        // is about 13.3. For a fresh download the bound is 0, which still fails if no report came.
        QVERIFY(first_percent >= 100.0 * double(held) / double(m_bytes.size()));
        // The server may write its log a little after the client has finished, hence the retry.
        // One entry means that a single request did the whole job.
        QTRY_COMPARE(server.access_log().size(), 1);
        QVERIFY2(server.access_log().constFirst().contains(status), qPrintable(server.access_log().constFirst()));
    }
};

VELISTO_TEST_CLASS(TestRealServerDownload)
#include "tst_real_server_download.moc"
