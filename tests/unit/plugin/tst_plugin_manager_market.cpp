/*
 * Drives a real PluginManager through downloads, pauses, cancellations and update checks while a
 * small local server plays the market. A test fills a temporary folder with an archive or an
 * index, starts a QuarroServer on it and writes the server's address into the configuration, which
 * must happen before the manager is asked to install or check. Transfers go on in the background,
 * so the tests connect signal spies first and then wait with the QTRY macros, which keep the event
 * loop running. The outcome is read from several places that have to agree: the install status,
 * the emitted signals, the newest activity entry, the pending operations and the files on disk.
 */
#include "core/config/config_manager.h"
#include "core/notification/notification_manager.h"
#include "core/plugin/plugin_manager.h"
#include "core/quarro/quarro_activity_store.h"
#include "core/utils/json_value.h"
#include "plugin_api_fixture.h"
#include "plugin_fixture.h"
#include "quarro_server.h"
#include "test_registry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using velisto::PluginManager;

namespace {

// A market archive of `id` in `dir`, padded with `padding` stored random bytes so that a slow
// server takes a while to send it.
bool write_market_archive(const QTemporaryDir &dir, const QString &id, const QString &version, qsizetype padding = 0,
                          const QString &file_name = {})
{
    // The id and version given here go into the package itself, apart from whatever an index says
    // about it. The refusal tests rely on that to serve a package which disagrees with its index
    // entry.
    ZipBuilder archive = plugin_fixture::archive(id, version);
    if (padding > 0) {
        QByteArray noise(padding, Qt::Uninitialized);
        // The fixed seed gives the same noise on each run, so the size and content of the archive
        // do not vary between runs.
        QRandomGenerator generator(7);
        for (char &byte : noise)
            byte = char(generator.bounded(256));
        archive.file(QStringLiteral("assets/noise.bin"), noise, false);
    }
    // Without a file name the archive is called after its id, for example
    // com.example.clock.vlplugin, which is also the name the indexes below refer to.
    return archive.write(dir.filePath(file_name.isEmpty() ? id + QStringLiteral(".vlplugin") : file_name));
}

// Stores the address under the configuration key for the market and reports whether the
// configuration accepted it. Callers wrap it in QVERIFY, so a rejected value fails at the setup
// and not later as a puzzling download error.
bool point_market_at(const PluginFixture &fixture, const QString &url)
{
    return fixture.central->configs()->assign(QStringLiteral("network.quarro_url"), velisto::json::Json(url.toStdString())).ok();
}

// Takes the first activity entry as the newest one. With no entries it returns an empty map, so a
// comparison on one of its fields fails with an empty string instead of reading from an empty
// list.
QVariantMap newest_activity(const PluginManager &manager)
{
    const QVariantList entries = manager.quarroActivity();
    return entries.isEmpty() ? QVariantMap() : entries.constFirst().toMap();
}

bool write_index(const QTemporaryDir &dir, const QByteArray &json)
{
    // The QFile is closed by its destructor when the function returns, so the index is written out
    // before a caller starts the server that reads it.
    QFile index(dir.filePath(QStringLiteral("index.json")));
    return index.open(QIODevice::WriteOnly) && index.write(json) == json.size();
}

} // namespace

// The market side of the plugin manager against the loopback market: installs queued for the
// next start, refused archives, pause, resume and cancel, and the update checks.
class TestPluginManagerMarket : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Follows one install from the request to the queued operation. Nothing is loaded here: the
    // success state is PendingRestart, with an archive kept on disk for the next start.
    void install_is_queued_for_the_next_start()
    {
        QTemporaryDir market;
        QVERIFY(write_market_archive(market, QStringLiteral("com.example.clock"), QStringLiteral("1.2.0")));
        QuarroServer server({QStringLiteral("--plugins"), market.path()});
        QVERIFY2(!server.base_url().isEmpty(), qPrintable(server.error()));
        PluginFixture fixture;
        // The address is given a trailing slash and a space on purpose. The install below succeeds
        // only if the manager still forms working request addresses from such a value.
        QVERIFY(point_market_at(fixture, server.base_url() + QStringLiteral("/ ")));
        PluginManager &manager = *fixture.central->plugin_manager();
        // The spies are connected before the install is requested, because a signal emitted
        // earlier than its spy would not be counted.
        QSignalSpy settled(&manager, &PluginManager::pluginInstallSettled);
        QSignalSpy succeeded(&manager, &PluginManager::quarroTransferSucceeded);
        QSignalSpy notices(fixture.central->notification(), &NotificationManager::dispatched);

        QVERIFY(manager.installFromQuarro(QStringLiteral("com.example.clock")));
        QCOMPARE(manager.installStatus(), QStringLiteral("Downloading"));
        QVERIFY(manager.quarroInstallActive());
        // The path is kept now because the last checks need it after the transfer, when the folder
        // must be gone.
        const QString directory = manager.download_directory();
        QVERIFY(QFileInfo(directory).isDir());
        // A different plugin is refused as well while a transfer is active, so the manager handles
        // one market install at a time.
        QVERIFY(!manager.installFromQuarro(QStringLiteral("com.example.other")));
        // The settled signal marks the end of a transfer, whatever its outcome. Waiting for it
        // lets the same pattern serve the success, refusal and resume tests, which then look at
        // the status to learn what happened.
        QTRY_COMPARE_WITH_TIMEOUT(settled.size(), 1, 20000);

        QCOMPARE(manager.installStatus(), QStringLiteral("PendingRestart"));
        QVERIFY(!manager.quarroInstallActive());
        QCOMPARE(manager.installProgress(), 100.0);
        QCOMPARE(succeeded.size(), 1);
        QCOMPARE(succeeded.at(0), (QVariantList{QStringLiteral("com.example.clock"), QStringLiteral("1.2.0"), QStringLiteral("install")}));
        const QVariantMap pending = manager.pendingPluginOperations().constFirst().toMap();
        QCOMPARE(pending.value(QStringLiteral("plugin_id")).toString(), QStringLiteral("com.example.clock"));
        // The archive is still a file here although the download folder is removed a few lines
        // below. The pending operation therefore points to a copy outside that folder, and the
        // cleanup of a finished download must not take it along.
        QVERIFY(QFileInfo(pending.value(QStringLiteral("archive_path")).toString()).isFile());
        QCOMPARE(newest_activity(manager).value(QStringLiteral("status")).toString(), QStringLiteral("Installed"));
        QCOMPARE(newest_activity(manager).value(QStringLiteral("version")).toString(), QStringLiteral("1.2.0"));
        QVERIFY(!QFileInfo::exists(directory));
        QVERIFY(fixture.central->restart_required());
        // One install leads to one notification, even though two different signals report its end.
        QCOMPARE(notices.size(), 1);
        // A plugin with a pending operation cannot be installed again before the restart.
        QVERIFY(!manager.installFromQuarro(QStringLiteral("com.example.clock")));
    }

    // Installs version 1.2.0 over an installed 1.0 through the update entry point, which needs a
    // plugin that the manager already knows.
    void update_replaces_an_installed_plugin()
    {
        QTemporaryDir market;
        QVERIFY(write_market_archive(market, QStringLiteral("com.example.clock"), QStringLiteral("1.2.0")));
        QuarroServer server({QStringLiteral("--plugins"), market.path()});
        PluginFixture fixture;
        QVERIFY(fixture.root.write(QStringLiteral("plugins/com.example.clock/vlplugin.json"),
                                   plugin_fixture::manifest(QStringLiteral("com.example.clock"), QStringLiteral("1.0"))));
        QVERIFY(point_market_at(fixture, server.base_url()));
        PluginManager &manager = *fixture.central->plugin_manager();
        // The manifest was written by hand into the plugin folder, so the manager has to scan
        // before it can treat com.example.clock as installed.
        manager.scan();
        QSignalSpy settled(&manager, &PluginManager::pluginInstallSettled);
        QSignalSpy succeeded(&manager, &PluginManager::pluginInstallSucceeded);
        QSignalSpy notices(fixture.central->notification(), &NotificationManager::dispatched);
        // Two ids that cannot be updated: a built-in plugin, and one that is not installed. Both
        // are refused at once and leave the manager free, since the valid update right after them
        // is accepted.
        QVERIFY(!manager.installQuarroUpdate(QStringLiteral("builtin.velisto.widgets")));
        QVERIFY(!manager.installQuarroUpdate(QStringLiteral("com.example.missing")));
        QVERIFY(manager.installQuarroUpdate(QStringLiteral("com.example.clock")));
        // The entry starts with what is installed and takes the market's record once resolved.
        QCOMPARE(newest_activity(manager).value(QStringLiteral("version")).toString(), QStringLiteral("1.0"));
        // The kind separates updates from first installs in the activity list, even though both
        // use the same transfer and the same settled signal.
        QCOMPARE(newest_activity(manager).value(QStringLiteral("kind")).toString(), QStringLiteral("update"));
        QTRY_COMPARE_WITH_TIMEOUT(settled.size(), 1, 20000);
        // This signal carries the id and the version. The transfer signal checked in the install
        // test has a third value, the kind of operation.
        QCOMPARE(succeeded.at(0), (QVariantList{QStringLiteral("com.example.clock"), QStringLiteral("1.2.0")}));
        QCOMPARE(newest_activity(manager).value(QStringLiteral("name")).toString(), QStringLiteral("Demo Plugin"));
        // The notification arrives as a map in the first signal argument. Its text uses the
        // plugin's name and the new version, not the id or the version that was replaced.
        QCOMPARE(notices.at(0).at(0).toMap().value(QStringLiteral("message")).toString(),
                 QStringLiteral("Updated Demo Plugin (v1.2.0)."));
    }

    // Each row pairs an index with the error text it must lead to. The market always holds one
    // archive, com.example.clock in version 1.2.0, so it is the index entry that makes the
    // download fail.
    void refused_download_data()
    {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<QString>("message");
        QTest::addRow("archive of another plugin")
            << QByteArray(R"({"plugins": [{"id": "com.example.wanted", "version": "1.0.0", "archive": "com.example.clock.vlplugin"}]})")
            << QStringLiteral("The plugin package does not match the selected plugin.");
        // The index promises 1.2 and the package says 1.2.0. The two are not accepted as the same
        // release, and the message is the general one, not the one for a wrong plugin.
        QTest::addRow("version differing by trailing zeros")
            << QByteArray(R"({"plugins": [{"id": "com.example.clock", "version": "1.2", "archive": "com.example.clock.vlplugin"}]})")
            << QStringLiteral("Plugin installation failed.");
        // The index entry resolves, but the archive it names is not in the folder. The failure
        // thus comes from the download step, before there is a package to compare.
        QTest::addRow("release not found")
            << QByteArray(R"({"plugins": [{"id": "com.example.clock", "version": "1.2.0", "archive": "missing.vlplugin"}]})")
            << QStringLiteral("Unable to download the plugin. Check your connection and try again.");
    }

    // Runs one row and checks that a refused download leaves nothing behind: no pending operation,
    // no file in the plugin cache and no download folder.
    void refused_download()
    {
        QFETCH(QByteArray, index);
        QFETCH(QString, message);
        QTemporaryDir market;
        QVERIFY(write_market_archive(market, QStringLiteral("com.example.clock"), QStringLiteral("1.2.0")));
        QVERIFY(write_index(market, index));
        QuarroServer server({QStringLiteral("--plugins"), market.path(), QStringLiteral("--index"),
                             market.filePath(QStringLiteral("index.json"))});
        PluginFixture fixture;
        QVERIFY(point_market_at(fixture, server.base_url()));
        PluginManager &manager = *fixture.central->plugin_manager();
        QSignalSpy settled(&manager, &PluginManager::pluginInstallSettled);
        QSignalSpy failed(&manager, &PluginManager::quarroTransferFailed);
        // The id to install is taken from the index of the row, so the first row asks for
        // com.example.wanted and receives the clock package.
        const QString id = QString::fromUtf8(velisto::json::parse(index)->at("plugins").at(0).at("id").get<std::string>());
        QVERIFY(manager.installFromQuarro(id));
        const QString directory = manager.download_directory();
        QTRY_COMPARE_WITH_TIMEOUT(settled.size(), 1, 20000);
        QCOMPARE(manager.installStatus(), QStringLiteral("Error"));
        QCOMPARE(manager.installError(), message);
        QCOMPARE(failed.size(), 1);
        // The second argument of the failure signal is the message. It must equal installError(),
        // so listeners and readers of the property see the same text.
        QCOMPARE(failed.at(0).at(1).toString(), message);
        QCOMPARE(newest_activity(manager).value(QStringLiteral("status")).toString(), QStringLiteral("Error"));
        QVERIFY(manager.pendingPluginOperations().isEmpty());
        QVERIFY(QDir(PluginManager::plugin_cache_dir()).entryList(QDir::Files).isEmpty());
        QVERIFY(!QFileInfo::exists(directory));
    }

    // Pauses a running download and resumes it straight away. No event loop turn lies between the
    // two calls, so the resume reaches the manager before it can handle any queued word from the
    // paused worker.
    void pause_and_resume_before_the_worker_ends()
    {
        QTemporaryDir market;
        QVERIFY(write_market_archive(market, QStringLiteral("com.example.clock"), QStringLiteral("1.2.0"), 300000));
        QuarroServer server({QStringLiteral("--plugins"), market.path(), QStringLiteral("--rate"), QStringLiteral("200000")});
        PluginFixture fixture;
        QVERIFY(point_market_at(fixture, server.base_url()));
        PluginManager &manager = *fixture.central->plugin_manager();
        QSignalSpy progress(&manager, &PluginManager::pluginInstallProgressChanged);
        QSignalSpy settled(&manager, &PluginManager::pluginInstallSettled);
        QVERIFY(manager.installFromQuarro(QStringLiteral("com.example.clock")));
        // The archive holds 300 000 bytes of noise and the wait ends once more than 50 000 are
        // counted, so the pause meets a transfer that is partly done.
        QTRY_VERIFY_WITH_TIMEOUT(manager.installDownloadedBytes() > 50000, 10000);

        QVERIFY(manager.pausePluginInstall());
        QCOMPARE(manager.installStatus(), QStringLiteral("Paused"));
        QCOMPARE(newest_activity(manager).value(QStringLiteral("status")).toString(), QStringLiteral("Paused"));
        QVERIFY(manager.resumePluginInstall());
        QTRY_COMPARE_WITH_TIMEOUT(settled.size(), 1, 20000);
        QCOMPARE(manager.installStatus(), QStringLiteral("PendingRestart"));
        const QList<QJsonObject> requests = server.requests();
        // The last request asks for a byte range, which shows that the download went on from the
        // partial file and did not start again from the first byte.
        QVERIFY(requests.constLast().value(QStringLiteral("range")).toString().startsWith(QLatin1String("bytes=")));
        // Pausing and resuming keep the same activity entry. A second entry would make one install
        // look like two.
        QCOMPARE(manager.quarroActivity().size(), 1);
    }

    // Cancels a download whose worker has already stopped because of a pause. No worker is left to
    // report back, so the manager itself has to settle the transfer and remove the folder.
    void cancel_while_paused()
    {
        QTemporaryDir market;
        QVERIFY(write_market_archive(market, QStringLiteral("com.example.clock"), QStringLiteral("1.2.0"), 100000));
        QuarroServer server({QStringLiteral("--plugins"), market.path(), QStringLiteral("--stall-after"), QStringLiteral("20000")});
        PluginFixture fixture;
        QVERIFY(point_market_at(fixture, server.base_url()));
        PluginManager &manager = *fixture.central->plugin_manager();
        QSignalSpy settled(&manager, &PluginManager::pluginInstallSettled);
        QSignalSpy cancelled(&manager, &PluginManager::quarroTransferCancelled);
        QSignalSpy statuses(&manager, &PluginManager::pluginInstallStatusChanged);
        QVERIFY(manager.installFromQuarro(QStringLiteral("com.example.clock")));
        const QString directory = manager.download_directory();
        // The server has sent its 20 000 bytes and gone silent.
        QTest::qWait(1000);
        QVERIFY(manager.pausePluginInstall());
        // The paused worker ends by itself and keeps the partial file in the download folder.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(directory + QStringLiteral("/.plugin.vlplugin.part")), 5000);
        // The extra wait leaves time for a late signal from the ended worker. A pause must not
        // count as settled, and the install stays active so that it can still be resumed or
        // cancelled.
        QTest::qWait(600);
        QCOMPARE(settled.size(), 0);
        QVERIFY(manager.quarroInstallActive());

        QVERIFY(manager.cancelPluginInstall());
        QCOMPARE(manager.installStatus(), QStringLiteral("Cancelled"));
        // This is compared without waiting, so cancelling a paused transfer must emit its signals
        // and delete the folder before the call returns.
        QCOMPARE(settled.size(), 1);
        QCOMPARE(cancelled.size(), 1);
        QVERIFY(!QFileInfo::exists(directory));
        QVERIFY(!manager.quarroInstallActive());
        QCOMPARE(newest_activity(manager).value(QStringLiteral("status")).toString(), QStringLiteral("Cancelled"));
        // Once cancelled there is no transfer left to act on. A second cancel and a resume both
        // return false and do not bring the old one back.
        QVERIFY(!manager.cancelPluginInstall());
        QVERIFY(!manager.resumePluginInstall());
    }

    // Shuts the manager down while the server keeps the connection open without sending more.
    // Cleanup may not wait for the network to time out.
    void shutdown_stops_a_silent_transfer()
    {
        QTemporaryDir market;
        QVERIFY(write_market_archive(market, QStringLiteral("com.example.clock"), QStringLiteral("1.2.0"), 100000));
        QuarroServer server({QStringLiteral("--plugins"), market.path(), QStringLiteral("--stall-after"), QStringLiteral("10000")});
        PluginFixture fixture;
        QVERIFY(point_market_at(fixture, server.base_url()));
        PluginManager &manager = *fixture.central->plugin_manager();
        QVERIFY(manager.installFromQuarro(QStringLiteral("com.example.clock")));
        const QString directory = manager.download_directory();
        QTest::qWait(800);
        QElapsedTimer timer;
        timer.start();
        manager.cleanup();
        // Cleanup has two seconds to stop the transfer and return. The measured milliseconds are
        // printed when the limit is missed. The folder check that follows does not wait, so the
        // removal has to be complete by then.
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!QFileInfo::exists(directory));
    }

    // Runs three checks against changing indexes with the same manager, since the point is what it
    // remembers between checks: an update that was announced once is not announced again.
    void background_checks_announce_only_new_updates()
    {
        PluginFixture fixture;
        // The three plugins are all installed as version 1.0. The indexes below mention alpha and
        // beta but leave out com.example.unknown.
        for (const char *id : {"com.example.alpha", "com.example.beta", "com.example.unknown"})
            QVERIFY(fixture.root.write(QStringLiteral("plugins/%1/vlplugin.json").arg(QLatin1String(id)),
                                       plugin_fixture::manifest(QString::fromLatin1(id), QStringLiteral("1.0"))));
        PluginManager &manager = *fixture.central->plugin_manager();
        manager.scan();
        QSignalSpy completed(&manager, &PluginManager::quarroUpdateCheckCompleted);
        QSignalSpy notices(fixture.central->notification(), &NotificationManager::dispatched);
        QSignalSpy checking(&manager, &PluginManager::quarroUpdatesCheckingChanged);

        // Performs one full check against a new server with its own index. The market address is
        // set again on each call, because every server has its own base URL.
        const auto check = [&](const QByteArray &index) {
            QTemporaryDir market;
            QVERIFY(write_index(market, index));
            QuarroServer server({QStringLiteral("--index"), market.filePath(QStringLiteral("index.json"))});
            QVERIFY(point_market_at(fixture, server.base_url()));
            // The spy keeps counting across calls, so the wait is for one more signal than before
            // and not for a fixed number.
            const qsizetype before = completed.size();
            QVERIFY(manager.check_quarro_updates(true));
            QVERIFY(manager.quarroUpdatesChecking());
            // A second check is refused while the first one is running.
            QVERIFY(!manager.check_quarro_updates(true));
            QTRY_COMPARE_WITH_TIMEOUT(completed.size(), before + 1, 20000);
            // The checking flag is waited for separately, as it may still be set at the moment the
            // completed signal arrives.
            QTRY_VERIFY(!manager.quarroUpdatesChecking());
        };
        // Only alpha has an update here: 1.1 is newer than the installed 1.0, while beta's 1.0.0
        // counts as equal to 1.0. That gives the count of 1 checked below.
        const QByteArray alpha_newer = R"({"plugins": [{"id": "com.example.alpha", "name": "Alpha", "version": "1.1"}, )"
                                       R"({"id": "com.example.beta", "name": "Beta", "version": "1.0.0"}]})";
        check(alpha_newer);
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices.at(0).at(0).toMap().value(QStringLiteral("message")).toString(),
                 QStringLiteral("1 plugin update(s) are ready in Plugin Quarro."));
        QCOMPARE(manager.quarroUpdateCount(), 1);
        // A plugin that the index does not list gets a state of its own with an error text, so it
        // can be told apart from one that is up to date.
        const QVariantMap unknown = manager.pluginUpdateStates().value(QStringLiteral("com.example.unknown")).toMap();
        QCOMPARE(unknown.value(QStringLiteral("available")).toBool(), false);
        QVERIFY(!unknown.value(QStringLiteral("update_error")).toString().isEmpty());
        const QVariantList listed = manager.quarroPlugins();
        QCOMPARE(listed.size(), 2);
        QCOMPARE(listed.at(0).toMap().value(QStringLiteral("id")).toString(), QStringLiteral("com.example.alpha"));
        QCOMPARE(listed.at(0).toMap().value(QStringLiteral("latest_version")).toString(), QStringLiteral("1.1"));
        QVERIFY(!listed.at(0).toMap().value(QStringLiteral("local_updated_at")).toString().isEmpty());

        // The same index again brings no second notification, because the update to alpha 1.1 has
        // been announced already.
        check(alpha_newer);
        QCOMPARE(notices.size(), 1);

        // Alpha is still at 1.1 and beta moves to 2.0. The message speaks of one update, the new
        // one, while the update count covers both and becomes 2.
        check(R"({"plugins": [{"id": "com.example.alpha", "version": "1.1"}, {"id": "com.example.beta", "version": "2.0"}]})");
        QCOMPARE(notices.size(), 2);
        QCOMPARE(notices.at(1).at(0).toMap().value(QStringLiteral("message")).toString(),
                 QStringLiteral("1 plugin update(s) are ready in Plugin Quarro."));
        QCOMPARE(manager.quarroUpdateCount(), 2);
        // The flag changes in pairs, on and off, so an odd number of changes would mean that a
        // check was left marked as running.
        QCOMPARE(checking.size() % 2, 0);
    }

    // Uses an address made of spaces, which has to be treated like no address at all.
    void without_a_market_nothing_starts()
    {
        PluginFixture fixture;
        QVERIFY(fixture.root.write(QStringLiteral("plugins/com.example.alpha/vlplugin.json"),
                                   plugin_fixture::manifest(QStringLiteral("com.example.alpha"), QStringLiteral("1.0"))));
        PluginManager &manager = *fixture.central->plugin_manager();
        manager.scan();
        QVERIFY(point_market_at(fixture, QStringLiteral("  ")));
        QSignalSpy completed(&manager, &PluginManager::quarroUpdateCheckCompleted);
        // The check is accepted but ends inside the call: the completed signal has already been
        // counted on the next line, without waiting.
        QVERIFY(manager.checkQuarroUpdates());
        QCOMPARE(completed.size(), 1);
        // The signal reports failure together with an empty list. The explicit QVariant keeps that
        // empty list as a single second argument.
        QCOMPARE(completed.at(0), (QVariantList{false, QVariant(QVariantList())}));
        QVERIFY(!manager.quarroUpdatesChecking());
        QVERIFY(!manager.installFromQuarro(QStringLiteral("com.example.alpha")));
        QVERIFY(!manager.installQuarroUpdate(QStringLiteral("com.example.alpha")));
        // Refused installs leave the status at Idle and not at Error, so there is no failed
        // transfer to show and nothing that could be paused.
        QCOMPARE(manager.installStatus(), QStringLiteral("Idle"));
        QVERIFY(!manager.pausePluginInstall());
    }
};

// The test class is declared in a source file, so the moc output for its Q_OBJECT is included at
// the end, after the full class definition.
VELISTO_TEST_CLASS(TestPluginManagerMarket)
#include "tst_plugin_manager_market.moc"
