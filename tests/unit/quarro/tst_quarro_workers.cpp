/*
 * Drives a download worker and an update worker against a QuarroServer that serves two generated
 * plugin archives, then checks version comparison and the wording of install errors by table. In
 * the worker tests spies are attached first, start() launches the work and wait() blocks until it
 * has ended, so the signal counts are final when they are compared. The archives are written once
 * before the tests and shared by them, while servers, workers and target directories are local to
 * a test.
 */
#include "core/plugin/plugin_downloader.h"
#include "core/plugin/plugin_install_error_message.h"
#include "core/quarro/quarro_download_worker.h"
#include "core/quarro/quarro_update_worker.h"
#include "plugin_fixture.h"
#include "quarro_server.h"
#include "test_registry.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using velisto::quarro::QuarroDownloadWorker;
using velisto::quarro::QuarroUpdateWorker;

// The two market workers end to end against the loopback market, the update rule and the table
// of user messages.
class TestQuarroWorkers : public QObject
{
    Q_OBJECT

private:
    // Has to outlive the servers, which are handed its path. QTemporaryDir deletes the directory
    // when the test object is destroyed.
    QTemporaryDir m_archives;

private Q_SLOTS:
    void initTestCase()
    {
        // The versions matter later: 1.2.0 must count as newer than an installed 1.0, and the 0.9
        // of the second archive must count as equal to an installed 0.9.0.
        QVERIFY(plugin_fixture::archive(QStringLiteral("com.example.clock"), QStringLiteral("1.2.0"))
                    .write(m_archives.filePath(QStringLiteral("com.example.clock.vlplugin"))));
        QVERIFY(plugin_fixture::archive(QStringLiteral("com.example.notes"), QStringLiteral("0.9"))
                    .write(m_archives.filePath(QStringLiteral("com.example.notes.vlplugin"))));
    }

    void download_worker_resolves_and_downloads()
    {
        QuarroServer server({QStringLiteral("--plugins"), m_archives.path()});
        // An empty base URL is how a server that did not start shows itself, so its error text is
        // printed here instead of leaving a puzzling worker failure further down.
        QVERIFY2(!server.base_url().isEmpty(), qPrintable(server.error()));
        QTemporaryDir target;
        const QString destination = target.filePath(QStringLiteral("plugin.vlplugin"));
        QuarroDownloadWorker worker(QStringLiteral("com.example.clock"), server.base_url(), destination);
        // The spies must exist before start(), or an early signal would be missed. QSignalSpy
        // records in the emitting thread, so no event loop has to run here while wait() blocks.
        QSignalSpy resolved(&worker, &QuarroDownloadWorker::pluginResolved);
        QSignalSpy progress(&worker, &QuarroDownloadWorker::progress);
        QSignalSpy completed(&worker, &QuarroDownloadWorker::completed);
        QSignalSpy failed(&worker, &QuarroDownloadWorker::failed);
        worker.start();
        // wait() returns false when the 20 seconds run out, so a worker that hangs fails the test
        // here and does not block the run.
        QVERIFY(worker.wait(20000));
        // Compared before the others so that a failed download is reported as such. The size
        // checks also guard the at(0) calls below, since a failing QCOMPARE leaves the test
        // function at once.
        QCOMPARE(failed.size(), 0);
        QCOMPARE(resolved.size(), 1);
        QCOMPARE(resolved.at(0).at(0).toMap().value(QStringLiteral("version")).toString(), QStringLiteral("1.2.0"));
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed.at(0).at(0).toString(), destination);
        // Just the final report is fixed at 100. How many reports come before it, and with which
        // values, is left open because that depends on how the data arrives.
        QCOMPARE(progress.constLast().at(0).toFloat(), 100.0f);
        QCOMPARE(QFileInfo(destination).size(), QFileInfo(m_archives.filePath(QStringLiteral("com.example.clock.vlplugin"))).size());
        // The last request has to be the archive itself, which shows that resolving the plugin
        // comes before the download. The recorded path includes the query string.
        QCOMPARE(server.requests().constLast().value(QStringLiteral("path")).toString(),
                 QStringLiteral("/api/plugins/com.example.clock/resources/release?format=vlplugin"));
    }

    void download_worker_reports_each_outcome_once_data()
    {
        // base_url is a switch and not an address: the server does not exist yet when the rows are
        // built, so a non-empty text means that the test puts in the address of its own server.
        QTest::addColumn<QString>("base_url");
        QTest::addColumn<QString>("interrupt");
        // Names the one signal that must fire once; the other three must stay silent.
        QTest::addColumn<QString>("signal");
        QTest::addRow("no market") << QString() << QString() << QStringLiteral("failed");
        QTest::addRow("cancelled before it runs") << QStringLiteral("server") << QStringLiteral("cancel")
                                                  << QStringLiteral("cancelled");
        QTest::addRow("paused before it runs") << QStringLiteral("server") << QStringLiteral("pause")
                                               << QStringLiteral("paused");
        QTest::addRow("unknown plugin") << QStringLiteral("server") << QString() << QStringLiteral("failed");
    }

    void download_worker_reports_each_outcome_once()
    {
        QFETCH(QString, base_url);
        QFETCH(QString, interrupt);
        QFETCH(QString, signal);
        QuarroServer server({QStringLiteral("--plugins"), m_archives.path()});
        QTemporaryDir target;
        // This ID belongs to neither archive, so a run that reaches the server without being
        // interrupted ends in failed. The two interrupted rows must report their own signal
        // instead of that failure.
        QuarroDownloadWorker worker(QStringLiteral("com.example.unknown"), base_url.isEmpty() ? QString() : server.base_url(),
                                    target.filePath(QStringLiteral("plugin.vlplugin")));
        QSignalSpy completed(&worker, &QuarroDownloadWorker::completed);
        QSignalSpy failed(&worker, &QuarroDownloadWorker::failed);
        QSignalSpy cancelled(&worker, &QuarroDownloadWorker::cancelled);
        QSignalSpy paused(&worker, &QuarroDownloadWorker::paused);
        // The interruption is requested before start(), so these rows prove that starting the
        // worker does not forget an earlier cancel or pause.
        if (interrupt == QLatin1String("cancel"))
            worker.cancel();
        if (interrupt == QLatin1String("pause"))
            worker.pause();
        worker.start();
        QVERIFY(worker.wait(20000));
        // The spies are keyed by signal name so that a row can pick its expected one by text. For
        // the row "unknown plugin" the counts must be failed 1 and completed, cancelled and paused
        // 0.
        const QMap<QString, qsizetype> counts{{QStringLiteral("completed"), completed.size()},
                                             {QStringLiteral("failed"), failed.size()},
                                             {QStringLiteral("cancelled"), cancelled.size()},
                                             {QStringLiteral("paused"), paused.size()}};
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            QCOMPARE(it.value(), it.key() == signal ? 1 : 0);
        // The exact text matters because user_messages feeds the same sentence to the message
        // table. The other failing row leaves its text open.
        if (base_url.isEmpty())
            QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Plugin quarro URL is not configured."));
    }

    void update_worker_asks_for_every_plugin()
    {
        QuarroServer server({QStringLiteral("--plugins"), m_archives.path()});
        QVERIFY2(!server.base_url().isEmpty(), qPrintable(server.error()));
        // One plugin with a newer release, one that the server does not have, and one whose
        // installed version is the served one written differently.
        const QVariantList plugins{
            QVariantMap{{QStringLiteral("id"), QStringLiteral("com.example.clock")}, {QStringLiteral("installed_version"), QStringLiteral("1.0")}},
            QVariantMap{{QStringLiteral("id"), QStringLiteral("com.example.gone")}, {QStringLiteral("installed_version"), QStringLiteral("1.0")}},
            QVariantMap{{QStringLiteral("id"), QStringLiteral("com.example.notes")}, {QStringLiteral("installed_version"), QStringLiteral("0.9.0")}},
        };
        QuarroUpdateWorker worker(plugins, server.base_url());
        QSignalSpy completed(&worker, &QuarroUpdateWorker::completed);
        worker.start();
        QVERIFY(worker.wait(20000));
        QCOMPARE(completed.size(), 1);
        const QVariantList results = completed.at(0).at(0).toList();
        // Three plugins in, three results out, in the order of the input. The unknown plugin in
        // the middle neither stops the check nor shifts the result after it.
        QCOMPARE(results.size(), 3);
        const QVariantMap clock = results.at(0).toMap();
        QCOMPARE(clock.value(QStringLiteral("latest_version")).toString(), QStringLiteral("1.2.0"));
        QCOMPARE(clock.value(QStringLiteral("update_available")).toBool(), true);
        QCOMPARE(clock.value(QStringLiteral("available")).toBool(), true);
        const QVariantMap gone = results.at(1).toMap();
        // A failed lookup is told inside the result, by available being false and an error text,
        // with latest_version left empty. There is no separate signal for it in this test.
        QCOMPARE(gone.value(QStringLiteral("available")).toBool(), false);
        QVERIFY(!gone.value(QStringLiteral("update_error")).toString().isEmpty());
        QCOMPARE(gone.value(QStringLiteral("latest_version")).toString(), QString());
        const QVariantMap notes = results.at(2).toMap();
        // The server offers 0.9 and 0.9.0 is installed. The missing third part counts as zero, so
        // there is no update, and that is not an error either.
        QCOMPARE(notes.value(QStringLiteral("update_available")).toBool(), false);
        QCOMPARE(notes.value(QStringLiteral("update_error")).toString(), QString());
    }

    void cancelled_update_check_emits_nothing()
    {
        // No server is started for this address. The worker is cancelled before it starts, so the
        // short wait must be enough.
        QuarroUpdateWorker worker({QVariantMap{{QStringLiteral("id"), QStringLiteral("a")}}}, QStringLiteral("http://127.0.0.1:9"));
        QSignalSpy completed(&worker, &QuarroUpdateWorker::completed);
        worker.cancel();
        worker.start();
        QVERIFY(worker.wait(5000));
        // Not even an empty result list may be emitted: a receiver could take that for a finished
        // check.
        QCOMPARE(completed.size(), 0);
    }

    void newer_versions_data()
    {
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<bool>("newer");
        // Parts are compared as numbers, 10 against 9. A plain text comparison would put "1.10"
        // before "1.9" and hide the update.
        QTest::addRow("greater") << QStringLiteral("1.10") << QStringLiteral("1.9") << true;
        QTest::addRow("trailing zeros") << QStringLiteral("1.0.0") << QStringLiteral("1.0") << false;
        QTest::addRow("older") << QStringLiteral("1.0") << QStringLiteral("1.0.1") << false;
        // A release candidate ranks below the release with the same number, so somebody on 2.0 is
        // not offered 2.0rc1.
        QTest::addRow("pre-release below release") << QStringLiteral("2.0rc1") << QStringLiteral("2.0") << false;
        // Text that cannot be read as a version can still give an update when it differs from what
        // is installed, but the same text on both sides does not.
        QTest::addRow("not versions, different") << QStringLiteral("nightly-b") << QStringLiteral("nightly-a") << true;
        QTest::addRow("not versions, same") << QStringLiteral("x") << QStringLiteral("x") << false;
        // Without an installed version there is nothing to update, whatever the latest one is.
        QTest::addRow("nothing installed") << QStringLiteral("1.0") << QString() << false;
    }

    void newer_versions()
    {
        QFETCH(QString, latest);
        QFETCH(QString, installed);
        QFETCH(bool, newer);
        QCOMPARE(velisto::quarro::is_newer_version(latest, installed), newer);
    }

    void user_messages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString download = QStringLiteral("Unable to download the plugin. Check your connection and try again.");
        const QString failed = QStringLiteral("Plugin installation failed.");
        const QString security = QStringLiteral("The plugin package failed security checks.");
        const QString manifest = QStringLiteral("The plugin manifest is invalid.");
        const QString large = QStringLiteral("The plugin package is too large.");
        // The spaces around the text must not spoil the match. Both versions are carried over in
        // order: 2.0 comes from the archive and 2.1 from the release.
        QTest::addRow("installer's version mismatch")
            << QStringLiteral(" Archive version '2.0' does not match release version '2.1'. ")
            << QStringLiteral("The package version (2.0) does not match the Plugin Quarro version (2.1).");
        // Nearly the same sentence, but without the words "release version", so it must not match
        // the rule above and ends in the general message.
        QTest::addRow("manager's version mismatch") << QStringLiteral("Archive version '2.0' does not match '2.1'.") << failed;
        QTest::addRow("another plugin") << QStringLiteral("Archive contains 'a', expected 'b'.")
                                        << QStringLiteral("The plugin package does not match the selected plugin.");
        QTest::addRow("missing archive") << QStringLiteral("Plugin archive does not exist: /tmp/x")
                                         << QStringLiteral("The plugin package could not be found.");
        QTest::addRow("archive too large") << QStringLiteral("Plugin archive is too large.") << large;
        QTest::addRow("download too large") << QStringLiteral("Plugin download is too large.") << large;
        QTest::addRow("extracted too large") << QStringLiteral("Extracted plugin is too large.") << large;
        QTest::addRow("not a ZIP") << QStringLiteral("Plugin archive is not a valid ZIP file.")
                                   << QStringLiteral("The plugin package is invalid.");
        QTest::addRow("manifest") << QStringLiteral("Missing vlplugin.json in archive.") << manifest;
        QTest::addRow("version") << QStringLiteral("Invalid plugin version: x") << manifest;
        QTest::addRow("ID") << QStringLiteral("Invalid plugin ID: ../x") << manifest;
        // The text serves as both row name and input. It goes through "%s" because addRow takes a
        // printf format, and a percent sign in a text would otherwise be read as a placeholder.
        for (const char *text : {"Symbolic links are not allowed: a", "Unsafe path in plugin archive: ../a",
                                 "Unsafe entry path in plugin manifest: /a", "Plugin archive has an unsafe compression ratio.",
                                 "Plugin archive contains files outside its plugin root.",
                                 "Extracted manifest ID changed during installation."})
            QTest::addRow("%s", text) << QString::fromLatin1(text) << security;
        // The 403, 404 and 500 answers share the download message with refused connections and
        // timeouts, and so do malformed answers from the server.
        for (const char *text : {"Plugin quarro URL is not configured.", "The quarro rejected the request.",
                                 "Invalid plugin response from the quarro.", "The quarro returned a different plugin ID.",
                                 "Download ended before the archive was complete (1/2 bytes).",
                                 "403 Client Error: Forbidden for url: http://x", "404 Client Error: Not Found for url: http://x",
                                 "500 Server Error: Internal Server Error for url: http://x",
                                 "Connection error: Connection refused (http://x)",
                                 "Connect timeout: no connection to x within 10 seconds.",
                                 "Read timeout: no answer from x within 60 seconds."})
            QTest::addRow("%s", text) << QString::fromLatin1(text) << download;
        // These fall through to the general message. Note the near misses: 401 is not treated like
        // 403, and the stalled download is not treated like the read timeout above.
        for (const char *text : {"401 Client Error: Unauthorized for url: http://x", "Plugin is hidden by its author.",
                                 "No data received for 30 seconds while downloading.", "anything else"})
            QTest::addRow("%s", text) << QString::fromLatin1(text) << failed;
    }

    void user_messages()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QCOMPARE(velisto::plugin::plugin_install_error_message(text), message);
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so the generated moc code has to be
// included after it.
VELISTO_TEST_CLASS(TestQuarroWorkers)
#include "tst_quarro_workers.moc"
