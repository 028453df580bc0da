/*
 * Drives UpdaterBridge through its whole course, from check to download to installation, against a
 * loopback HTTP server and a fake hand-over that records script starts and exits instead of
 * performing them. Each test builds an UpdaterFixture, publishes a manifest and usually an
 * archive, then calls the bridge and follows its status string and signals. The steps depend on
 * each other: a download needs an offer from a finished check, and an installation needs a
 * downloaded file. Server switches inject delays, stalls and error statuses, so the tests can
 * reach the moments between two states.
 */
#include "core/config/config_manager.h"
#include "core/updater/release_package.h"
#include "core/updater/updater_bridge.h"
#include "core/utils/json_value.h"
#include "core/utils/services/tray_icon.h"

#include "config_root.h"
#include "fake_platform.h"
#include "quarro_server.h"
#include "served_files.h"
#include "temp_root.h"
#include "zip_builder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using velisto::UpdaterBridge;
using velisto::json::Json;

namespace {

// Upper limit for a wait, not a pause: the QTRY macros return as soon as their condition holds. It
// exceeds the fixture's idle timeout of 10000 ms.
constexpr int WAIT_MS = 15000;

// Gives small hexadecimal letters, 64 of them for any input.
QString sha256_of(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// A loopback release server with its own folder of static files, a configuration pointed at it,
// and a bridge with a fake hand-over and its own work and installation folders.
struct UpdaterFixture
{
    // The switches are added to the server's command line after the folder of static files, so a
    // test picks its faults when it creates the fixture; they cannot be changed afterwards.
    explicit UpdaterFixture(const QStringList &server_switches = {})
        : server(QStringList{QStringLiteral("--static"), files.path()} + server_switches)
    {
        configs().set_json(QStringLiteral("network.releases_url"), Json(velisto::json::std_str(url("/2/releases.json"))));
        velisto::UpdaterEnvironment environment;
        environment.work_folder = root.filePath(QStringLiteral("tmp/vl2_update"));
        environment.installation_folder = root.filePath(QStringLiteral("install"));
        environment.handover = &handover;
        // The callbacks capture this, and the bridge also keeps the address of handover, so the
        // fixture must stay where it was built for as long as the bridge lives.
        environment.tray = [this] { return &tray; };
        // Counts the calls, which lets a test tell whether and when the bridge asked for a save
        // before exiting.
        environment.before_exit = [this] { ++saves_before_exit; };
        environment.download_idle_timeout_ms = 10000;
        bridge = std::make_unique<UpdaterBridge>(configs(), environment);
    }

    [[nodiscard]] velisto::config::ConfigManager &configs() const { return *root.configs(); }
    [[nodiscard]] QString url(const QString &path) const { return server.base_url() + path; }
    [[nodiscard]] QString running_version() const { return configs().get<QString>(QStringLiteral("app.version")); }

    // A failing QVERIFY returns from this helper only, not from the calling test; the test is
    // marked as failed but runs on. The same goes for the other checks inside the fixture's
    // helpers.
    void publish(const Json &manifest) const
    {
        QVERIFY(files.write(QStringLiteral("2/releases.json"), velisto::json::dump(manifest)));
    }
    // A release archive under /releases/ and a manifest offering it for Linux (the platform of
    // the test) on the alpha channel; `digest` null publishes the archive's own digest.
    void publish_release(const QByteArray &archive, const std::optional<QString> &digest = std::nullopt,
                         const QString &version = QStringLiteral("2.1.0")) const
    {
        QVERIFY(files.write(QStringLiteral("releases/Velisto-2.1.0.zip"), archive));
        Json record{{"version", velisto::json::std_str(version)},
                    {"url", {{"linux", velisto::json::std_str(url("/releases/Velisto-2.1.0.zip"))}}}};
        // Three cases: no value publishes the archive's true digest, an empty string leaves
        // "sha256" out of the record, and other text is published as given, even if wrong.
        const QString published = digest.value_or(sha256_of(archive));
        if (!published.isEmpty())
            record["sha256"] = {{"linux", velisto::json::std_str(published)}};
        publish(Json{{"alpha", record}});
    }

    // checkUpdate until its outcome.
    void check()
    {
        bridge->checkUpdate();
        // Works because checkUpdate sets "Checking" before it returns. If the status changed
        // later, this wait would end at once on the old status.
        QTRY_VERIFY_WITH_TIMEOUT(bridge->status() != QLatin1String("Checking"), WAIT_MS);
    }
    // Returns once the transfer has ended in whatever way, so callers still have to compare the
    // status with "Downloaded" or "Error".
    void check_and_download()
    {
        check();
        QCOMPARE(bridge->status(), QStringLiteral("UpdateAvailable"));
        bridge->startDownload();
        QTRY_VERIFY_WITH_TIMEOUT(bridge->status() != QLatin1String("Downloading"), WAIT_MS);
    }

    // The order of these members matters. The server's arguments use files.path(), so files must
    // be built first; the bridge comes last so that it is destroyed first, while the hand-over,
    // tray and configuration it uses still exist.
    ConfigRoot root;
    ServedFiles files;
    QuarroServer server;
    FakeUpdateHandover handover;
    TrayIcon tray;
    int saves_before_exit = 0;
    std::unique_ptr<UpdaterBridge> bridge;
};

// A file that cannot be opened reads as empty, so compare the result with content that is not
// empty, or a missing file would pass.
QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hands the archive on as bytes, because the tests publish it through the server and hash it. An
// archive that could not be written gives an empty array.
QByteArray release_archive(const ZipBuilder &builder)
{
    TempRoot scratch;
    const QString path = scratch.filePath(QStringLiteral("release.zip"));
    if (!builder.write(path))
        return {};
    return read_file(path);
}

// The smallest useful release: the program that the script restarts and one file in a subfolder,
// to show that folders survive the installation. The install test compares both contents.
QByteArray small_release()
{
    return release_archive(ZipBuilder()
                               .file(QStringLiteral("Velisto 2.exe"), QByteArray("new program"))
                               .file(QStringLiteral("assets/readme.txt"), QByteArray("new assets")));
}

} // namespace

// Tests share no state: each one makes its own server, configuration and folders, so a fault left
// running in one cannot reach the next.
class TestUpdaterBridge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void check_outcomes_data();
    void check_outcomes();
    void missing_platform_url_cannot_download();
    void new_check_abandons_the_running_one();
    void downloads_only_where_installs_are_supported();
    void downloads_directly_or_through_the_mirror_data();
    void downloads_directly_or_through_the_mirror();
    void download_without_content_length();
    void failed_download_reports_the_status();
    void stop_during_download();
    void restart_during_download();
    void install_before_download();
    void install_hands_over_after_saving();
    void install_refuses_unverified_archives_data();
    void install_refuses_unverified_archives();
    void failed_script_start_keeps_running();
    void update_complete_removes_the_work_folder();
};

void TestUpdaterBridge::check_outcomes_data()
{
    QTest::addColumn<QByteArray>("manifest"); // "%1" stands for the running version
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("version");

    // The placeholder makes the offer equal to the running version, whatever that is. Equal
    // versions raise no signal, hence the empty version column.
    QTest::addRow("up to date") << QByteArray(R"({"alpha": {"version": "%1", "url": {"linux": "http://x/a.zip"}}})")
                                << "UpToDate" << QString() << QString();
    QTest::addRow("newer version") << QByteArray(R"({"alpha": {"version": "2.1.0", "url": {"linux": "http://x/a.zip"}}})")
                                   << "UpdateAvailable" << QString() << "2.1.0";
    // An offer counts when it differs from the running version, not only when it is higher, so a
    // release can be rolled back through the manifest. The fixed numbers here and in the row above
    // must therefore not equal the configured app.version.
    QTest::addRow("older version still offered")
        << QByteArray(R"({"alpha": {"version": "1.0.0", "url": {"linux": "http://x/a.zip"}}})") << "UpdateAvailable"
        << QString() << "1.0.0";
    QTest::addRow("channel missing") << QByteArray(R"({"beta": {"version": "2.1.0"}})") << "Error"
                                     << "Check update failed: Missing channel info" << QString();
    // A channel that is present but empty is reported just like one that is absent.
    QTest::addRow("channel empty") << QByteArray(R"({"alpha": {}})") << "Error"
                                   << "Check update failed: Missing channel info" << QString();
    // A server may answer with a web page instead of the manifest; this has to end as an error
    // with a readable text, not as "up to date".
    QTest::addRow("not JSON") << QByteArray("<html>") << "Error"
                              << "Check update failed: The release manifest is not valid JSON" << QString();
    QTest::addRow("not an object") << QByteArray("[1, 2]") << "Error"
                                   << "Check update failed: The release manifest is not a JSON object" << QString();
}

void TestUpdaterBridge::check_outcomes()
{
    QFETCH(QByteArray, manifest);
    QFETCH(QString, status);
    QFETCH(QString, error);
    QFETCH(QString, version);
    UpdaterFixture fixture;
    // Stops early with the server's own message if it did not start; otherwise the later waits
    // would fail without a clue.
    QVERIFY2(!fixture.server.base_url().isEmpty(), qPrintable(fixture.server.error()));
    // Written as raw text instead of through publish(), since some rows are no valid JSON. Only
    // the first row holds a placeholder; the others pass through arg() unchanged.
    QVERIFY(fixture.files.write(QStringLiteral("2/releases.json"),
                                QString::fromUtf8(manifest).arg(fixture.running_version()).toUtf8()));
    QSignalSpy statuses(fixture.bridge.get(), &UpdaterBridge::statusChanged);
    QSignalSpy available(fixture.bridge.get(), &UpdaterBridge::updateAvailable);
    QSignalSpy errors(fixture.bridge.get(), &UpdaterBridge::errorOccurred);

    fixture.check();
    QCOMPARE(fixture.bridge->status(), status);
    // The spies were attached before the check, so the first entry must be the move into
    // "Checking" and not the outcome.
    QCOMPARE(statuses.first().at(0).toString(), QStringLiteral("Checking"));
    // The rows hold just the start of each message, which leaves the text after it free.
    QVERIFY2(fixture.bridge->errorDetails().startsWith(error), qPrintable(fixture.bridge->errorDetails()));
    // One error signal for a failed check and none for a good one; the next line asks the same of
    // updateAvailable, so a check never reports both.
    QCOMPARE(errors.count(), error.isEmpty() ? 0 : 1);
    QCOMPARE(available.count(), version.isEmpty() ? 0 : 1);
    if (!version.isEmpty()) {
        QCOMPARE(available.first().at(0).toString(), version);
        QCOMPARE(available.first().at(1).toString(), QStringLiteral("http://x/a.zip"));
        QCOMPARE(fixture.bridge->latest_version(), version);
    }
}

void TestUpdaterBridge::missing_platform_url_cannot_download()
{
    UpdaterFixture fixture;
    // A newer version exists, but only for another platform than the one the test runs on. The
    // check still announces it, with an empty address.
    fixture.publish(Json::parse(R"({"alpha": {"version": "2.1.0", "url": {"windows": "http://x/w.zip"}}})"));
    QSignalSpy available(fixture.bridge.get(), &UpdaterBridge::updateAvailable);
    fixture.check();
    QCOMPARE(fixture.bridge->status(), QStringLiteral("UpdateAvailable"));
    QCOMPARE(available.count(), 1);
    QCOMPARE(available.first().at(1).toString(), QString());

    fixture.bridge->startDownload();
    // Compared without waiting: a missing address is noticed inside startDownload, before any
    // request is made.
    QCOMPARE(fixture.bridge->status(), QStringLiteral("Error"));
    QCOMPARE(fixture.bridge->errorDetails(), QStringLiteral("No download URL available."));
}

void TestUpdaterBridge::new_check_abandons_the_running_one()
{
    // The first answer comes two seconds late; the second check's comes at once.
    UpdaterFixture fixture({QStringLiteral("--header-delay"), QStringLiteral("2"), QStringLiteral("--fault-times"),
                            QStringLiteral("1")});
    fixture.publish_release(small_release());
    QSignalSpy available(fixture.bridge.get(), &UpdaterBridge::updateAvailable);
    fixture.bridge->checkUpdate();
    // Waits until the first request has reached the server and used up the single fault. A second
    // check sent earlier could be the one delayed, and the test would prove nothing.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.server.request_count(QStringLiteral("/2/releases.json")), 1, WAIT_MS);
    fixture.check();
    QCOMPARE(fixture.bridge->status(), QStringLiteral("UpdateAvailable"));
    QCOMPARE(available.count(), 1);
    // Outlasts the two-second delay, so the abandoned answer has had time to arrive. A second
    // updateAvailable would mean that the old reply was still being listened to.
    QTest::qWait(2500);
    QCOMPARE(available.count(), 1);
    QCOMPARE(fixture.bridge->status(), QStringLiteral("UpdateAvailable"));
}

void TestUpdaterBridge::downloads_only_where_installs_are_supported()
{
    UpdaterFixture fixture;
    // Takes effect although the bridge already exists, because the bridge holds a pointer to this
    // object and not a copy.
    fixture.handover.supported = false;
    fixture.publish_release(small_release());
    fixture.check();
    QCOMPARE(fixture.bridge->status(), QStringLiteral("UpdateAvailable"));
    fixture.bridge->startDownload();
    // Checking for updates stays possible on such a platform; the refusal comes with the download
    // and has a status of its own, apart from "Error".
    QCOMPARE(fixture.bridge->status(), QStringLiteral("UnsupportedPlatform"));
    // Gives a request sent by mistake time to reach the server before the count is read.
    QTest::qWait(200);
    QCOMPARE(fixture.server.request_count(QStringLiteral("/releases/")), 0);
    QVERIFY(!QFileInfo::exists(fixture.bridge->work_folder()));
}

void TestUpdaterBridge::downloads_directly_or_through_the_mirror_data()
{
    QTest::addColumn<bool>("release_on_code_host");
    QTest::addColumn<bool>("mirror_enabled");
    QTest::addColumn<QString>("requested_prefix");

    // The mirrored request carries the full release address in its path. The expected text stops
    // at the colon because the server's port differs from run to run.
    QTest::addRow("code host through the mirror") << true << true << "/mirror/http://127.0.0.1:";
    QTest::addRow("mirror switched off") << true << false << "/releases/";
    QTest::addRow("other host directly") << false << true << "/releases/";
}

void TestUpdaterBridge::downloads_directly_or_through_the_mirror()
{
    QFETCH(bool, release_on_code_host);
    QFETCH(bool, mirror_enabled);
    QFETCH(QString, requested_prefix);
    UpdaterFixture fixture;
    const QByteArray archive = small_release();
    fixture.publish_release(archive);
    // The mirror answers the whole release URL under its prefix.
    const QString release_url = fixture.url(QStringLiteral("/releases/Velisto-2.1.0.zip"));
    // The archive is stored a second time under a path that contains the whole address, so both
    // routes deliver the same bytes and neither can fail for lack of a file.
    QVERIFY(fixture.files.write(QStringLiteral("mirror/") + release_url, archive));
    fixture.configs().set_json(QStringLiteral("network.mirrors"),
                               Json{{"local", velisto::json::std_str(fixture.url(QStringLiteral("/mirror/")))}});
    fixture.configs().set_json(QStringLiteral("network.current_mirror"), Json("local"));
    fixture.configs().set_json(QStringLiteral("network.mirror_enabled"), Json(mirror_enabled));
    // The host that counts as code host is part of the environment given at construction, so the
    // fixture's bridge is replaced. Spies must be attached after this point, since those on the
    // old bridge would hear nothing.
    velisto::UpdaterEnvironment environment;
    environment.work_folder = fixture.root.filePath(QStringLiteral("tmp/vl2_update"));
    environment.handover = &fixture.handover;
    environment.tray = [&fixture] { return &fixture.tray; };
    environment.code_host = release_on_code_host ? QStringLiteral("127.0.0.1") : QStringLiteral("github.com");
    fixture.bridge = std::make_unique<UpdaterBridge>(fixture.configs(), environment);
    QSignalSpy ready(fixture.bridge.get(), &UpdaterBridge::installReady);
    QSignalSpy balloons(&fixture.tray, &TrayIcon::balloonShown);

    fixture.check_and_download();
    QCOMPARE(fixture.bridge->status(), QStringLiteral("Downloaded"));
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.first().at(0).toString(), QStringLiteral("2.1.0"));
    QCOMPARE(fixture.bridge->progress(), 100.0);
    QCOMPARE(balloons.count(), 1);
    QCOMPARE(balloons.first().at(0).toString(), QStringLiteral("Update Downloaded"));
    QFile downloaded(fixture.bridge->downloaded_file());
    QVERIFY(downloaded.open(QIODevice::ReadOnly));
    QCOMPARE(downloaded.readAll(), archive);
    // The only check that tells the routes apart, as the file, status and signals are the same for
    // both.
    QCOMPARE(fixture.server.request_count(requested_prefix), 1);
}

void TestUpdaterBridge::download_without_content_length()
{
    // 200 kB without a length: progress stays 0 until the end, and the download still completes.
    UpdaterFixture fixture({QStringLiteral("--no-length"), QStringLiteral("--rate"), QStringLiteral("400000")});
    // A SHA-512 hash has 64 bytes, and 64 * 3200 = 204800 bytes of content. That is large enough,
    // with the limited rate, for reports to arrive while the transfer is running.
    const QByteArray archive = release_archive(ZipBuilder().file(QStringLiteral("big.bin"),
                                                                 QCryptographicHash::hash("seed", QCryptographicHash::Sha512).repeated(3200),
                                                                 false));
    fixture.publish_release(archive);
    QSignalSpy progress(fixture.bridge.get(), &UpdaterBridge::progressChanged);
    fixture.check_and_download();
    QCOMPARE(fixture.bridge->status(), QStringLiteral("Downloaded"));
    // The reset at the start, then the reports of the transfer.
    QVERIFY(progress.count() > 1);
    // Each report holds the progress and then the speed; both are set back to zero before the
    // first byte.
    QCOMPARE(progress.first(), (QList<QVariant>{0.0, 0.0}));
    // Without a total no percentage can be worked out, so progress stays at 0 and the speed is the
    // only sign that data is coming in.
    for (const QList<QVariant> &report : progress.mid(1)) {
        QCOMPARE(report.at(0).toDouble(), 0.0);
        QVERIFY(report.at(1).toDouble() > 0);
    }
    QCOMPARE(QFileInfo(fixture.bridge->downloaded_file()).size(), archive.size());
}

void TestUpdaterBridge::failed_download_reports_the_status()
{
    // The pattern covers the archive but not "/2/releases.json", so the check succeeds and just
    // the download gets the 503.
    UpdaterFixture fixture({QStringLiteral("--status"), QStringLiteral("/releases/*=503")});
    fixture.publish_release(small_release());
    QSignalSpy errors(fixture.bridge.get(), &UpdaterBridge::errorOccurred);
    fixture.check_and_download();
    QCOMPARE(fixture.bridge->status(), QStringLiteral("Error"));
    QVERIFY2(fixture.bridge->errorDetails().startsWith(QStringLiteral("Download failed: 503 Server Error")),
             qPrintable(fixture.bridge->errorDetails()));
    QCOMPARE(errors.count(), 1);
    // The error page is not taken for the archive.
    QCOMPARE(QFileInfo(fixture.bridge->downloaded_file()).size(), 0);
}

void TestUpdaterBridge::stop_during_download()
{
    // The server falls silent after 1000 bytes. The manifest is shorter and arrives whole, while
    // the archive with its 50000 bytes of content hangs partway, which keeps the download open for
    // as long as the test needs.
    UpdaterFixture fixture({QStringLiteral("--stall-after"), QStringLiteral("1000")});
    fixture.publish_release(release_archive(ZipBuilder().file(QStringLiteral("a.bin"), QByteArray(50000, 'x'), false)));
    fixture.check();
    // Attached after the check, so it records only what the download and its stop cause.
    QSignalSpy statuses(fixture.bridge.get(), &UpdaterBridge::statusChanged);
    fixture.bridge->startDownload();
    // Makes sure that data has arrived, so that the stop meets a transfer in progress and there is
    // a progress value to reset.
    QTRY_VERIFY_WITH_TIMEOUT(fixture.bridge->progress() > 0, WAIT_MS);

    fixture.bridge->stopDownload();
    QTRY_COMPARE_WITH_TIMEOUT(fixture.bridge->status(), QStringLiteral("Idle"), WAIT_MS);
    QCOMPARE(fixture.bridge->progress(), 0.0);
    QCOMPARE(fixture.bridge->speed(), 0.0);
    // Leaves room for late events of the cancelled transfer, which must neither bring the progress
    // back nor turn the stop into an error.
    QTest::qWait(200);
    QCOMPARE(fixture.bridge->progress(), 0.0);
    QCOMPARE(fixture.bridge->errorDetails(), QString());
    // Cancelling a request commonly ends it with a network error; the bridge has to tell its own
    // stop from a real failure and not pass through "Error" on the way.
    QVERIFY(!statuses.contains(QList<QVariant>{QStringLiteral("Error")}));
    QVERIFY(!fixture.bridge->download_running());
}

void TestUpdaterBridge::restart_during_download()
{
    // The faults hit the manifest and the first download (which stalls); the restarted download
    // gets the whole file.
    UpdaterFixture fixture({QStringLiteral("--stall-after"), QStringLiteral("1000"), QStringLiteral("--fault-times"),
                            QStringLiteral("2")});
    const QByteArray archive = release_archive(ZipBuilder().file(QStringLiteral("a.bin"), QByteArray(50000, 'x'), false));
    fixture.publish_release(archive);
    fixture.check();
    QSignalSpy statuses(fixture.bridge.get(), &UpdaterBridge::statusChanged);
    fixture.bridge->startDownload();
    QTRY_VERIFY_WITH_TIMEOUT(fixture.bridge->progress() > 0, WAIT_MS);

    // A second start during a transfer is allowed: it drops the running one and begins again,
    // without an error in between.
    fixture.bridge->startDownload();
    QTRY_COMPARE_WITH_TIMEOUT(fixture.bridge->status(), QStringLiteral("Downloaded"), WAIT_MS);
    QVERIFY(!statuses.contains(QList<QVariant>{QStringLiteral("Error")}));
    QCOMPARE(fixture.bridge->errorDetails(), QString());
    QFile downloaded(fixture.bridge->downloaded_file());
    QVERIFY(downloaded.open(QIODevice::ReadOnly));
    // The bytes must match exactly, so nothing of the first, broken transfer may remain in the
    // file in front of or behind the new content.
    QCOMPARE(downloaded.readAll(), archive);
    // One request for the stalled download and one for the restart, so the restart neither reused
    // the old transfer nor retried more than once.
    QCOMPARE(fixture.server.request_count(QStringLiteral("/releases/")), 2);
}

void TestUpdaterBridge::install_before_download()
{
    UpdaterFixture fixture;
    QSignalSpy errors(fixture.bridge.get(), &UpdaterBridge::errorOccurred);
    fixture.bridge->startInstall();
    // The missing file is noticed inside startInstall itself, so no waiting is needed, and the
    // application is not asked to exit.
    QCOMPARE(fixture.bridge->status(), QStringLiteral("Error"));
    QCOMPARE(fixture.bridge->errorDetails(), QStringLiteral("Downloaded file not found."));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(fixture.handover.exits, 0);
}

void TestUpdaterBridge::install_hands_over_after_saving()
{
    UpdaterFixture fixture;
    fixture.publish_release(small_release());
    fixture.check_and_download();
    QCOMPARE(fixture.bridge->status(), QStringLiteral("Downloaded"));
    // The start value -1 cannot come from the counter, so it would show that the script was never
    // started. The callback copies the counter at the moment of the start.
    int saves_at_start = -1;
    fixture.handover.on_start = [&] { saves_at_start = fixture.saves_before_exit; };

    fixture.bridge->startInstall();
    QCOMPARE(fixture.bridge->status(), QStringLiteral("Installing"));
    // startInstall returns with the status "Installing" while the work goes on. The exit is the
    // last step, so once it is counted the script and the extracted files can be examined.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.handover.exits, 1, WAIT_MS);
    // Exactly one save had happened when the script started. In the other order the script could
    // begin replacing files while settings were still unsaved.
    QCOMPARE(saves_at_start, 1);
    const QDir work(fixture.bridge->work_folder());
    QCOMPARE(fixture.handover.started_scripts, QStringList{work.filePath(QStringLiteral("replace_and_restart.cmd"))});
    QCOMPARE(read_file(work.filePath(QStringLiteral("extracted/Velisto 2.exe"))), QByteArray("new program"));
    QCOMPARE(read_file(work.filePath(QStringLiteral("extracted/assets/readme.txt"))), QByteArray("new assets"));

    // Built with the same function the bridge's script must agree with; its exact lines have a
    // test of their own. What is checked here is that the bridge passes the right folders and
    // program name.
    const QStringList expected = velisto::updater::handover_script_lines(
        work.filePath(QStringLiteral("extracted")), fixture.bridge->installation_folder(), QStringLiteral("Velisto 2.exe"));
    QCOMPARE(read_file(work.filePath(QStringLiteral("replace_and_restart.cmd"))),
             (expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

void TestUpdaterBridge::install_refuses_unverified_archives_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QString>("digest"); // "own": the archive's digest
    QTest::addColumn<QString>("error");

    // The digest is well formed but belongs to other data. In this row and the next the archive
    // itself is sound, so the digest alone decides.
    QTest::addRow("wrong digest") << small_release() << sha256_of("another archive")
                                  << "Install failed: The downloaded archive does not match its published SHA-256 digest.";
    QTest::addRow("no published digest") << small_release() << QString()
                                         << "Install failed: The release has no published SHA-256 digest.";
    // Rows marked "own" carry a matching digest and so get past the digest check, which lets the
    // later checks on the archive's content be reached.
    QFile bomb(corpusPath(QStringLiteral("zip/zbsm.zip")));
    QVERIFY(bomb.open(QIODevice::ReadOnly));
    QTest::addRow("zip bomb past 1 GiB") << bomb.readAll() << "own"
                                         << "Install failed: The extracted archive would be too large.";
    // 20 * 1024 * 1024 = 20971520 zero bytes are far below the 1 GiB limit for content but shrink
    // to very little, so the ratio limit is what refuses this archive.
    QTest::addRow("compression ratio") << release_archive(ZipBuilder().zeros(QStringLiteral("zeros.bin"), 20971520))
                                       << "own" << "Install failed: The archive has an unsafe compression ratio.";
    // One ordinary file stands before the link, yet the test expects no extracted folder at all: a
    // single bad entry rejects the whole archive.
    QTest::addRow("link inside") << release_archive(ZipBuilder().file(QStringLiteral("a.txt"), "a").symlink(
                                        QStringLiteral("evil"), "/etc/passwd"))
                                 << "own" << "Install failed: Symbolic links are not allowed: evil";
    QTest::addRow("not an archive") << QByteArray("MZ not a zip") << "own"
                                    << "Install failed: The archive is not a valid ZIP file";
}

void TestUpdaterBridge::install_refuses_unverified_archives()
{
    QFETCH(QByteArray, archive);
    QFETCH(QString, digest);
    QFETCH(QString, error);
    UpdaterFixture fixture;
    // "own" becomes an absent value, which publishes the true digest. An empty digest is passed on
    // as a present but empty value and leaves the digest out of the manifest.
    fixture.publish_release(archive, digest == QLatin1String("own") ? std::nullopt : std::optional<QString>(digest));
    fixture.check_and_download();
    // The download completes even for a bad archive, as digest and content are judged when the
    // installation starts.
    QCOMPARE(fixture.bridge->status(), QStringLiteral("Downloaded"));

    fixture.bridge->startInstall();
    QTRY_COMPARE_WITH_TIMEOUT(fixture.bridge->status(), QStringLiteral("Error"), WAIT_MS);
    QVERIFY2(fixture.bridge->errorDetails().startsWith(error), qPrintable(fixture.bridge->errorDetails()));
    // A refused archive leaves neither files nor a script behind, so nothing half unpacked can be
    // copied over the installation later.
    QVERIFY(!QFileInfo::exists(QDir(fixture.bridge->work_folder()).filePath(QStringLiteral("extracted"))));
    QVERIFY(!QFileInfo::exists(QDir(fixture.bridge->work_folder()).filePath(QStringLiteral("replace_and_restart.cmd"))));
    QCOMPARE(fixture.handover.exits, 0);
    // The refusal comes before the save step, so a failed installation has no side effect on the
    // running application.
    QCOMPARE(fixture.saves_before_exit, 0);
}

void TestUpdaterBridge::failed_script_start_keeps_running()
{
    UpdaterFixture fixture;
    fixture.publish_release(small_release());
    fixture.check_and_download();
    // Set after the download, so everything up to the start of the script succeeds and this one
    // step fails.
    fixture.handover.start_fails = true;
    fixture.bridge->startInstall();
    QTRY_COMPARE_WITH_TIMEOUT(fixture.bridge->status(), QStringLiteral("Error"), WAIT_MS);
    QCOMPARE(fixture.bridge->errorDetails(), QStringLiteral("Install failed: cmd could not be started"));
    // Exiting without a running script would leave the user with no application and no update, so
    // the exit must wait for a successful start.
    QCOMPARE(fixture.handover.exits, 0);
}

void TestUpdaterBridge::update_complete_removes_the_work_folder()
{
    UpdaterFixture fixture;
    // Stands for what an installation leaves behind: a work folder that is not empty, so plain
    // removal of a folder would not be enough.
    QVERIFY(fixture.root.write(QStringLiteral("tmp/vl2_update/extracted/a.txt"), "a"));
    QSignalSpy balloons(&fixture.tray, &TrayIcon::balloonShown);
    fixture.bridge->update_complete();
    QVERIFY(!QFileInfo::exists(fixture.bridge->work_folder()));
    QCOMPARE(balloons.count(), 1);
    QCOMPARE(balloons.first().at(0).toString(), QStringLiteral("Update Completed ヾ(≧▽≦*)o"));
    QCOMPARE(balloons.first().at(1).toString(),
             QStringLiteral("Velisto has been updated to the latest version: ") + fixture.running_version());
    QCOMPARE(balloons.first().at(2).toString(), TrayIcon::UP_TO_DATE_ICON);

    // A work folder that is a link loses the link only.
    QVERIFY(fixture.root.write(QStringLiteral("elsewhere/keep.txt"), "keep"));
    // Relies on the first half of the test: the link can only be created because the work folder's
    // name is free again and its parent folder is still there.
    QVERIFY(QFile::link(fixture.root.filePath(QStringLiteral("elsewhere")), fixture.bridge->work_folder()));
    fixture.bridge->update_complete();
    // Asks for the link itself, since exists() follows a link and would describe its target. The
    // next line then shows that the removal did not go through the link into the other folder.
    QVERIFY(!QFileInfo(fixture.bridge->work_folder()).isSymLink());
    QCOMPARE(fixture.root.read(QStringLiteral("elsewhere/keep.txt")), QByteArray("keep"));
}

#include "test_registry.h"
VELISTO_TEST_CLASS(TestUpdaterBridge)
#include "tst_updater_bridge.moc"
