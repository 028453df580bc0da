/*
 * Runs PluginDownloader, mostly against a local QuarroServer, and compares the returned path, the
 * failure text, the progress reports and what is left on disk. The archive is written once into a
 * directory that every server gets through --static, and extra switches make that server slow,
 * silent, cut off or failing. run() turns a return value or an exception into an Outcome, so the
 * tests compare plain values. It blocks until the download ends, which is why the interrupt test
 * calls pause() or cancel() from a second thread.
 */
#include "core/plugin/plugin_download_directory.h"
#include "core/plugin/plugin_download_outcome.h"
#include "core/plugin/plugin_downloader.h"
#include "core/plugin/plugin_install_error_message.h"
#include "core/utils/exception_text.h"
#include "quarro_server.h"
#include "test_registry.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <thread>

using velisto::plugin::PluginDownloader;

namespace {

// Other numbers in the tests derive from this size: a 40000-byte partial file is 40.0 percent, and
// a drop after 50000 bytes must read "(50000/100000 bytes)".
constexpr qint64 FILE_SIZE = 100000;

// The i / 251 term keeps the pattern from repeating every 256 bytes: byte 0 is 0, while byte 256
// is (1792 + 1) % 256 = 1. Data appended at a wrong offset, such as the archive's start written
// again at 40000, therefore fails the byte comparison.
QByteArray file_bytes()
{
    // The buffer may start uninitialized because the loop below writes each index from 0 to
    // FILE_SIZE - 1.
    QByteArray bytes(FILE_SIZE, Qt::Uninitialized);
    for (qint64 i = 0; i < FILE_SIZE; ++i)
        bytes[i] = char((i * 7 + i / 251) % 256);
    return bytes;
}

// One progress callback. The callback's second argument is dropped in run() because no test
// compares it.
struct Report
{
    double percent;
    qint64 downloaded;
    qint64 total;
};

// How one download ended: the result path, or the outcome ("paused", "cancelled") or failure text.
struct Outcome
{
    QString path;
    // Empty after a successful download; path in turn stays empty when download() throws, since
    // the assignment is then never reached.
    QString failure;
    QList<Report> reports;
    qint64 elapsed_ms = 0;
};

Outcome run(PluginDownloader &downloader)
{
    Outcome outcome;
    QElapsedTimer timer;
    timer.start();
    // The two named exceptions are caught before the catch-all. In the other order they would not
    // get their own short words, which the interrupt test compares exactly.
    try {
        outcome.path = downloader.download([&outcome](double percent, double, qint64 downloaded, qint64 total) {
            outcome.reports.append({percent, downloaded, total});
        });
    } catch (const velisto::plugin::PluginDownloadPaused &) {
        outcome.failure = QStringLiteral("paused");
    } catch (const velisto::plugin::PluginDownloadCancelled &) {
        outcome.failure = QStringLiteral("cancelled");
    } catch (...) {
        // std::current_exception() has to be called inside the handler; after it, the pointer
        // would be null and the text lost.
        outcome.failure = velisto::exception_text(std::current_exception());
    }
    outcome.elapsed_ms = timer.elapsed();
    return outcome;
}

} // namespace

// Downloads of one archive against the loopback market: resume and restart, size limits, stalls,
// cut connections, error statuses, and pause and cancel at every stage.
class TestPluginDownloader : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_files;
    // Both the content written to disk for the servers and the reference that finished downloads
    // are compared with.
    QByteArray m_bytes = file_bytes();

    [[nodiscard]] QStringList serve(const QStringList &switches) const
    {
        return QStringList{QStringLiteral("--static"), m_files.path()} + switches;
    }
    [[nodiscard]] static QUrl archive_url(const QuarroServer &server)
    {
        return QUrl(server.base_url() + QStringLiteral("/plugin.vlplugin"));
    }

private Q_SLOTS:
    // QtTest runs this once before the first test. The QFile is closed when the function returns,
    // which flushes the bytes before any server is started on the directory.
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        QFile file(m_files.filePath(QStringLiteral("plugin.vlplugin")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(m_bytes);
    }

    void partial_file_resumes_or_restarts_data()
    {
        QTest::addColumn<QString>("ranges");
        QTest::addColumn<double>("first_percent");
        // 40.0 is 40000 of 100000 bytes already present; in the second row the server ignores the
        // range, so counting starts again at 0.
        QTest::addRow("206 appends to the partial file") << QStringLiteral("on") << 40.0;
        QTest::addRow("200 overwrites it from the start") << QStringLiteral("off") << 0.0;
    }

    void partial_file_resumes_or_restarts()
    {
        QFETCH(QString, ranges);
        QFETCH(double, first_percent);
        // Slow enough for reports before the end.
        QuarroServer server(serve({QStringLiteral("--ranges"), ranges, QStringLiteral("--rate"), QStringLiteral("150000")}));
        // A server that did not start shows up as an empty base_url(), so this is checked before a
        // URL is built from it.
        QVERIFY2(!server.base_url().isEmpty(), qPrintable(server.error()));
        QTemporaryDir target;
        const QString destination = target.filePath(QStringLiteral("plugin.vlplugin"));
        QFile partial(PluginDownloader::partial_path(destination));
        QCOMPARE(QFileInfo(partial).fileName(), QStringLiteral(".plugin.vlplugin.part"));
        QVERIFY(partial.open(QIODevice::WriteOnly));
        // Restarting must not keep these bytes: they differ from the file's first 40 000.
        partial.write(ranges == QLatin1String("on") ? m_bytes.left(40000) : QByteArray(40000, 'x'));
        // Closing flushes the buffered bytes. The downloader takes its resume offset from the file
        // on disk, so it has to be complete before run().
        partial.close();

        PluginDownloader downloader(archive_url(server), destination);
        const Outcome outcome = run(downloader);
        QCOMPARE(outcome.failure, QString());
        QCOMPARE(outcome.path, destination);
        QFile result(destination);
        QVERIFY(result.open(QIODevice::ReadOnly));
        QCOMPARE(result.readAll(), m_bytes);
        QVERIFY(!QFileInfo::exists(partial.fileName()));
        QVERIFY(!outcome.reports.isEmpty());
        // The first report may come some way into the transfer, so a band is accepted: 40 up to 90
        // percent when resuming, 0 up to 50 when restarting.
        QVERIFY(outcome.reports.first().percent >= first_percent);
        QVERIFY(outcome.reports.first().percent < first_percent + 50);
        QCOMPARE(outcome.reports.last().percent, 100.0);
        // After a resume the counts still cover the whole archive, including the 40000 bytes that
        // were there before, not just the 60000 fetched now.
        QCOMPARE(outcome.reports.last().downloaded, FILE_SIZE);
        QCOMPARE(outcome.reports.last().total, FILE_SIZE);
        // Both rows expect the same header: the downloader asks to continue at 40000 either way,
        // and the server's 206 or 200 decides between appending and overwriting.
        QCOMPARE(server.requests().constLast().value(QStringLiteral("range")).toString(), QStringLiteral("bytes=40000-"));
    }

    void oversized_partial_file_fails_before_any_request()
    {
        QuarroServer server(serve({}));
        QVERIFY2(!server.base_url().isEmpty(), qPrintable(server.error()));
        QTemporaryDir target;
        const QString destination = target.filePath(QStringLiteral("plugin.vlplugin"));
        QFile partial(PluginDownloader::partial_path(destination));
        QVERIFY(partial.open(QIODevice::WriteOnly));
        // One byte more than the limit of 60000 passed to the downloader below. The file alone
        // settles the case: it is deleted and the server sees no request.
        partial.write(QByteArray(60001, 'x'));
        partial.close();
        PluginDownloader downloader(archive_url(server), destination, 60000);
        QCOMPARE(run(downloader).failure, QStringLiteral("Plugin download is too large."));
        QVERIFY(!QFileInfo::exists(partial.fileName()));
        QCOMPARE(server.requests().size(), 0);
    }

    void size_limit_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<qint64>("most_reported");
        // 104857601 is 100 * 1024 * 1024 + 1. The announced length alone must cause the refusal,
        // so no report may show a single received byte.
        QTest::addRow("announced total over the limit")
            << QStringList{QStringLiteral("--announce-length"), QStringLiteral("104857601")}
            << PluginDownloader::SIZE_LIMIT << qint64(0);
        // Without a length there is nothing to refuse up front. The received bytes have to be
        // counted, and the 100000-byte body is stopped when it passes 50000.
        QTest::addRow("body without length passing the limit")
            << QStringList{QStringLiteral("--no-length")} << qint64(50000) << qint64(50000);
    }

    void size_limit()
    {
        QFETCH(QStringList, switches);
        QFETCH(qint64, limit);
        QFETCH(qint64, most_reported);
        QuarroServer server(serve(switches));
        QVERIFY2(!server.base_url().isEmpty(), qPrintable(server.error()));
        QTemporaryDir target;
        const QString destination = target.filePath(QStringLiteral("plugin.vlplugin"));
        PluginDownloader downloader(archive_url(server), destination, limit);
        const Outcome outcome = run(downloader);
        QCOMPARE(outcome.failure, QStringLiteral("Plugin download is too large."));
        // This bounds the reports but does not require one: a download refused before its first
        // report passes too.
        for (const Report &report : outcome.reports)
            QVERIFY(report.downloaded <= most_reported);
        // Neither the final file nor the partial one may remain, so a later attempt does not
        // resume from an oversized download.
        QVERIFY(!QFileInfo::exists(destination));
        QVERIFY(!QFileInfo::exists(PluginDownloader::partial_path(destination)));
        QCOMPARE(velisto::plugin::plugin_install_error_message(outcome.failure),
                 QStringLiteral("The plugin package is too large."));
    }

    void failures_and_their_messages_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        const QString download = QStringLiteral("Unable to download the plugin. Check your connection and try again.");
        // The server sends headers and no body. The 0.8 in the text comes from the 800 ms timeout
        // that the test passes to the downloader.
        QTest::addRow("silent after the headers")
            << QStringList{QStringLiteral("--stall-after"), QStringLiteral("0")}
            << QStringLiteral("No data received for 0.8 seconds while downloading.")
            << QStringLiteral("Plugin installation failed.");
        QTest::addRow("connection closed half-way")
            << QStringList{QStringLiteral("--drop-after"), QStringLiteral("50000")}
            << QStringLiteral("Download ended before the archive was complete (50000/100000 bytes).") << download;
        // Only the start of the status text is listed, because the test compares with startsWith()
        // and leaves what follows the colon open.
        QTest::addRow("not found") << QStringList{QStringLiteral("--status"), QStringLiteral("/plugin.vlplugin=404")}
                                   << QStringLiteral("404 Client Error:") << download;
        QTest::addRow("server error") << QStringList{QStringLiteral("--status"), QStringLiteral("/plugin.vlplugin=500")}
                                      << QStringLiteral("500 Server Error:") << download;
        // 502 gets the general message although 500 gets the download one, so the mapping does not
        // treat all 5xx statuses alike.
        QTest::addRow("other status") << QStringList{QStringLiteral("--status"), QStringLiteral("/plugin.vlplugin=502")}
                                      << QStringLiteral("502 Server Error:") << QStringLiteral("Plugin installation failed.");
    }

    void failures_and_their_messages()
    {
        QFETCH(QStringList, switches);
        QFETCH(QString, failure);
        QFETCH(QString, message);
        QuarroServer server(serve(switches));
        QVERIFY2(!server.base_url().isEmpty(), qPrintable(server.error()));
        QTemporaryDir target;
        const QString destination = target.filePath(QStringLiteral("plugin.vlplugin"));
        // The short timeout keeps the silent row quick; the other rows run with it as well.
        PluginDownloader downloader(archive_url(server), destination, PluginDownloader::SIZE_LIMIT,
                                    std::chrono::milliseconds(800));
        const Outcome outcome = run(downloader);
        QVERIFY2(outcome.failure.startsWith(failure), qPrintable(outcome.failure));
        QCOMPARE(velisto::plugin::plugin_install_error_message(outcome.failure), message);
        // These failures delete the partial file, even with half the archive received, so the next
        // attempt starts from zero. Pause and cancel, tested further down, keep it.
        QVERIFY(!QFileInfo::exists(PluginDownloader::partial_path(destination)));
    }

    void stall_text_names_thirty_seconds()
    {
        // Whole seconds are written without a decimal part, "30" rather than "30.0", while 800 ms
        // reads "0.8".
        QCOMPARE(velisto::http::stall_text(std::chrono::seconds(30)),
                 QStringLiteral("No data received for 30 seconds while downloading."));
    }

    void refused_connection_is_a_download_failure()
    {
        QTemporaryDir target;
        QString port;
        {
            // The server lives only in this block. Afterwards its address is well formed but
            // nobody listens there, which gives a refused connection without a fixed port number.
            QuarroServer gone(serve({}));
            // Despite its name, the variable holds the whole base URL with scheme and host, so
            // only the path is appended below.
            port = QUrl(gone.base_url()).toString();
        }
        PluginDownloader downloader(QUrl(port + QStringLiteral("/plugin.vlplugin")),
                                    target.filePath(QStringLiteral("plugin.vlplugin")));
        const Outcome outcome = run(downloader);
        QVERIFY2(velisto::http::is_connection_failure(outcome.failure), qPrintable(outcome.failure));
        QCOMPARE(velisto::plugin::plugin_install_error_message(outcome.failure),
                 QStringLiteral("Unable to download the plugin. Check your connection and try again."));
    }

    // The name is looked up before the connection is set up; an unknown one fails with the text of
    // the network stack's own failure (the .invalid domain never resolves).
    void unknown_host_is_a_connection_failure_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addRow("https") << QStringLiteral("https://velisto-test.invalid/plugin.vlplugin");
        QTest::addRow("http with a port") << QStringLiteral("http://velisto-test.invalid:8080/plugin.vlplugin");
    }

    void unknown_host_is_a_connection_failure()
    {
        QFETCH(QString, url);
        QTemporaryDir target;
        PluginDownloader downloader((QUrl(url)), target.filePath(QStringLiteral("plugin.vlplugin")));
        const Outcome outcome = run(downloader);
        // The text names the bare host first and the full URL in parentheses, so port 8080 of the
        // second row appears only in the latter.
        QCOMPARE(outcome.failure,
                 QStringLiteral("Connection error: Host velisto-test.invalid not found (%1)").arg(url));
        QVERIFY(velisto::http::is_connection_failure(outcome.failure));
    }

    // Behind a proxy the proxy resolves the name: nothing is looked up here, and the failure is
    // the proxy's (here: nothing listens at its address), not an unknown host.
    void proxy_resolves_the_name()
    {
        QUrl proxy_address;
        {
            QuarroServer gone(serve({}));
            proxy_address = QUrl(gone.base_url());
        }
        // The application proxy is shared by the whole process, so it also affects other downloads
        // until it is reset.
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, proxy_address.host(), quint16(proxy_address.port())));
        QTemporaryDir target;
        PluginDownloader downloader(QUrl(QStringLiteral("http://velisto-test.invalid/plugin.vlplugin")),
                                    target.filePath(QStringLiteral("plugin.vlplugin")));
        const Outcome outcome = run(downloader);
        // Reset before the comparison: a failing QCOMPARE returns from the function at once and
        // would leave the dead proxy in place for later tests.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        QCOMPARE(outcome.failure,
                 QStringLiteral("Connection error: Connection refused (http://velisto-test.invalid/plugin.vlplugin)"));
    }

    void redirect_is_followed()
    {
        QuarroServer server(serve({QStringLiteral("--redirect"), QStringLiteral("/latest=/plugin.vlplugin")}));
        QVERIFY2(!server.base_url().isEmpty(), qPrintable(server.error()));
        QTemporaryDir target;
        PluginDownloader downloader(QUrl(server.base_url() + QStringLiteral("/latest")),
                                    target.filePath(QStringLiteral("plugin.vlplugin")));
        QCOMPARE(run(downloader).failure, QString());
        // The full size shows that the body behind the redirect was saved, not the redirect reply
        // itself.
        QCOMPARE(QFileInfo(target.filePath(QStringLiteral("plugin.vlplugin"))).size(), FILE_SIZE);
    }

    void interrupt_takes_effect_promptly_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<bool>("cancel");
        // Bytes expected in the partial file after the interrupt; -1 stands for no partial file at
        // all.
        QTest::addColumn<qint64>("kept");
        QTest::addRow("pause while the server is silent")
            << QStringList{QStringLiteral("--stall-after"), QStringLiteral("20000")} << false << qint64(20000);
        // The interrupt arrives while the server is still holding back its headers, before any
        // body byte, so no partial file has been created.
        QTest::addRow("pause while the request is set up")
            << QStringList{QStringLiteral("--header-delay"), QStringLiteral("5")} << false << qint64(-1);
        // Cancelling also leaves the 20000 bytes on disk; in this respect the downloader treats it
        // like a pause.
        QTest::addRow("cancel while the server is silent")
            << QStringList{QStringLiteral("--stall-after"), QStringLiteral("20000")} << true << qint64(20000);
    }

    void interrupt_takes_effect_promptly()
    {
        QFETCH(QStringList, switches);
        QFETCH(bool, cancel);
        QFETCH(qint64, kept);
        QuarroServer server(serve(switches));
        QVERIFY2(!server.base_url().isEmpty(), qPrintable(server.error()));
        QTemporaryDir target;
        const QString destination = target.filePath(QStringLiteral("plugin.vlplugin"));
        PluginDownloader downloader(archive_url(server), destination);
        QElapsedTimer since_interrupt;
        std::thread interrupter([&] {
            // Leaves time for the first 20000 bytes to arrive and the server to go silent, yet
            // falls well inside the delayed headers of the second row.
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            // Started before the interrupt, because run() may return on the main thread as soon as
            // pause() or cancel() has been called.
            since_interrupt.start();
            if (cancel)
                downloader.cancel();
            else
                downloader.pause();
        });
        const Outcome outcome = run(downloader);
        const qint64 reaction = since_interrupt.elapsed();
        // Joined before the checks: a failing check returns early, and destroying a std::thread
        // that is still joinable terminates the program. The reaction time is read first so that
        // joining does not count.
        interrupter.join();
        QCOMPARE(outcome.failure, cancel ? QStringLiteral("cancelled") : QStringLiteral("paused"));
        // About 0.2 s by design; the bound leaves room for a loaded machine, far below the 5 s and 3600 s waits.
        QVERIFY2(reaction < 1000, qPrintable(QString::number(reaction)));
        const QFileInfo partial(PluginDownloader::partial_path(destination));
        QCOMPARE(partial.exists() ? partial.size() : qint64(-1), kept);
    }

    void download_directory_is_private_and_removable()
    {
        const QString directory = velisto::plugin::create_plugin_download_directory();
        QVERIFY(QFileInfo(directory).fileName().startsWith(QLatin1String("velisto-plugin-")));
        QCOMPARE(QFileInfo(directory).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
        // The temporary QFile closes at the end of the statement and leaves an empty file behind,
        // so the removal below has to cope with a directory that has content.
        QVERIFY(QFile(directory + QStringLiteral("/plugin.vlplugin")).open(QIODevice::WriteOnly));
        velisto::plugin::remove_plugin_download_directory(directory);
        QVERIFY(!QFileInfo::exists(directory));
        velisto::plugin::remove_plugin_download_directory(QString());
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its generated moc code is included after the
// definition; without it the meta-object would be missing at link time.
VELISTO_TEST_CLASS(TestPluginDownloader)
#include "tst_plugin_downloader.moc"
