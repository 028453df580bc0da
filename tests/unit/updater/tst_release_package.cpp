/*
 * Exercises the updater's stateless helpers directly, without a bridge or a server: building and
 * writing the hand-over script, choosing the download address, reading a release offer from a
 * manifest, checking a digest and unpacking an archive. The table-driven tests get their rows from
 * the method of the same name ending in _data, which Qt Test runs first. Tests that touch the disk
 * work below a TempRoot of their own, so no test relies on another's files or on the order of the
 * tests. Failures of the helpers are expected as std::runtime_error.
 */
#include "core/updater/download_source.h"
#include "core/updater/release_manifest.h"
#include "core/updater/release_package.h"

#include "temp_root.h"
#include "zip_builder.h"

#include <QDir>
#include <QDirIterator>
#include <QtTest>

#include <stdexcept>

namespace {

// Paths come back relative to the folder, with forward slashes, hidden files included. Folders are
// not reported, so an empty one leaves no trace here and needs its own check.
QStringList files_under(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    // The iterator gives no promised order, so the list is sorted to be comparable with a fixed
    // one. QStringList sorts by code point, which puts "Velisto 2.exe" before "absolute.txt".
    found.sort();
    return found;
}

} // namespace

class TestReleasePackage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void script_lines_data();
    void script_lines();
    void script_is_utf8_with_crlf();
    void download_source_data();
    void download_source();
    void unknown_mirror_fails();
    void offer_for_this_platform();
    void digest_check();
    void extraction_cleans_names();
    void release_limits();
};

void TestReleasePackage::script_lines_data()
{
    QTest::addColumn<QString>("extracted");
    QTest::addColumn<QString>("installation");
    QTest::addColumn<QStringList>("lines");

    // The script is expected with native separators: this turns slashes into backslashes on
    // Windows and changes nothing elsewhere, so the same rows hold on each platform.
    const QString exe = QDir::toNativeSeparators(QStringLiteral("/opt/Velisto/Velisto 2.exe"));
    QTest::addRow("plain paths") << "/tmp/vl2_update/extracted" << "/opt/Velisto"
                                 << QStringList{"@echo off", "timeout /t 2 /nobreak >nul", "echo Updating files...",
                                                QStringLiteral("xcopy /E /Y /Q \"%1\" \"%2\"")
                                                    .arg(QDir::toNativeSeparators(QStringLiteral("/tmp/vl2_update/extracted")),
                                                         QDir::toNativeSeparators(QStringLiteral("/opt/Velisto"))),
                                                "echo Done. Restarting...",
                                                QStringLiteral("start \"\" \"%1\" --update-done").arg(exe)};
    // cmd reads a script in the console's code page unless told otherwise.
    const QString chinese = QStringLiteral("/home/张三/Temp/vl2_update/extracted");
    // One character beyond ASCII in a path adds the chcp line. It has to stand before the xcopy
    // line, because cmd decodes the script as it goes and would otherwise misread the path.
    QTest::addRow("path beyond ASCII") << chinese << "/opt/Velisto"
                                       << QStringList{"@echo off", "chcp 65001 >nul", "timeout /t 2 /nobreak >nul",
                                                      "echo Updating files...",
                                                      QStringLiteral("xcopy /E /Y /Q \"%1\" \"%2\"")
                                                          .arg(QDir::toNativeSeparators(chinese),
                                                               QDir::toNativeSeparators(QStringLiteral("/opt/Velisto"))),
                                                      "echo Done. Restarting...",
                                                      QStringLiteral("start \"\" \"%1\" --update-done").arg(exe)};
    // A % would start a variable in a batch file.
    const QString percent_exe = QDir::toNativeSeparators(QStringLiteral("/opt/100%% sure/Velisto 2.exe"));
    // Doubling applies to both lines that carry the installation path: "/opt/100% sure" becomes
    // "/opt/100%% sure" in xcopy and in start. The two-argument arg() fills both places in one
    // pass, so a percent sign inside the first path is not taken for a place marker.
    QTest::addRow("percent sign") << "/tmp/x" << "/opt/100% sure"
                                  << QStringList{"@echo off", "timeout /t 2 /nobreak >nul", "echo Updating files...",
                                                 QStringLiteral("xcopy /E /Y /Q \"%1\" \"%2\"")
                                                     .arg(QDir::toNativeSeparators(QStringLiteral("/tmp/x")),
                                                          QDir::toNativeSeparators(QStringLiteral("/opt/100%% sure"))),
                                                 "echo Done. Restarting...",
                                                 QStringLiteral("start \"\" \"%1\" --update-done").arg(percent_exe)};
}

void TestReleasePackage::script_lines()
{
    QFETCH(QString, extracted);
    QFETCH(QString, installation);
    QFETCH(QStringList, lines);
    // The program name is passed apart from its folder; the function joins them for the start
    // line, as in "/opt/Velisto" and "Velisto 2.exe" giving "/opt/Velisto/Velisto 2.exe".
    QCOMPARE(velisto::updater::handover_script_lines(extracted, installation, QStringLiteral("Velisto 2.exe")), lines);
}

void TestReleasePackage::script_is_utf8_with_crlf()
{
    TempRoot root;
    const QString path = root.filePath(QStringLiteral("replace_and_restart.cmd"));
    velisto::updater::write_handover_script(path, {QStringLiteral("@echo off"), QStringLiteral("echo 张三")});
    // Comparing raw bytes also shows that no byte order mark precedes the first line and that the
    // last line is ended by CRLF like the others.
    QCOMPARE(root.read(QStringLiteral("replace_and_restart.cmd")), QStringLiteral("@echo off\r\necho 张三\r\n").toUtf8());
}

void TestReleasePackage::download_source_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("source");

    const QString release = QStringLiteral("https://github.com/velisto/velisto/releases/download/v2/Velisto.zip");
    // The mirror prefix goes in front of the complete address, scheme included, rather than
    // replacing the host.
    QTest::addRow("code host through the mirror") << release << true << "gh_proxy"
                                                  << QStringLiteral("https://gh-proxy.example/") + release;
    // The prefix is used exactly as configured: no slash is added between it and the address.
    QTest::addRow("prefix without slash") << release << true << "plain" << QStringLiteral("https://plain.example") + release;
    // The host matches by domain, so "objects.github.com" counts as belonging to "github.com".
    QTest::addRow("sub-domain of the code host") << "https://objects.github.com/a.zip" << true << "gh_proxy"
                                                 << "https://gh-proxy.example/https://objects.github.com/a.zip";
    QTest::addRow("mirror switched off") << release << false << "gh_proxy" << release;
    // An empty current mirror means a direct download, unlike a name that is absent from the
    // table, which is an error.
    QTest::addRow("no current mirror") << release << true << "" << release;
    QTest::addRow("other host") << "https://downloads.example.org/a.zip" << true << "gh_proxy"
                                << "https://downloads.example.org/a.zip";
}

void TestReleasePackage::download_source()
{
    QFETCH(QString, url);
    QFETCH(bool, enabled);
    QFETCH(QString, current);
    QFETCH(QString, source);
    velisto::updater::MirrorSettings settings;
    settings.mirrors = {{QStringLiteral("gh_proxy"), QStringLiteral("https://gh-proxy.example/")},
                        {QStringLiteral("plain"), QStringLiteral("https://plain.example")}};
    settings.current_mirror = current;
    settings.enabled = enabled;
    QCOMPARE(velisto::updater::download_source(url, settings, QStringLiteral("github.com")), source);

    // With no mirrors configured the address stays as it is, even when mirroring is on and a
    // current mirror is still named. This runs for each row after the main comparison.
    settings.mirrors.clear();
    QCOMPARE(velisto::updater::download_source(url, settings, QStringLiteral("github.com")), url);
}

void TestReleasePackage::unknown_mirror_fails()
{
    velisto::updater::MirrorSettings settings;
    settings.mirrors = {{QStringLiteral("gh_proxy"), QStringLiteral("https://gh-proxy.example/")}};
    settings.current_mirror = QStringLiteral("gone");
    // The table holds an entry but not the one named, so the call must throw instead of quietly
    // falling back to a direct download.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             (void)velisto::updater::download_source(QStringLiteral("https://github.com/a.zip"), settings,
                                                                     QStringLiteral("github.com")));
}

void TestReleasePackage::offer_for_this_platform()
{
    // The digest is given for one platform only and with spaces and capitals, so one manifest
    // covers both the cleaning of a digest and its absence: " ABCDEF " is read as "abcdef".
    const QByteArray manifest = R"({"alpha": {"version": "2.1.0",
        "url": {"windows": "https://x/w.zip", "darwin": "https://x/m.zip"},
        "sha256": {"windows": " ABCDEF "}}})";
    const velisto::updater::ReleaseOffer windows =
        velisto::updater::read_release_offer(manifest, QStringLiteral("alpha"), QStringLiteral("windows"));
    QCOMPARE(windows.version, QStringLiteral("2.1.0"));
    QCOMPARE(windows.url, QStringLiteral("https://x/w.zip"));
    QCOMPARE(windows.sha256, QStringLiteral("abcdef"));
    const velisto::updater::ReleaseOffer mac =
        velisto::updater::read_release_offer(manifest, QStringLiteral("alpha"), QStringLiteral("darwin"));
    QCOMPARE(mac.url, QStringLiteral("https://x/m.zip"));
    // A missing digest is no error while reading; it comes back empty, and verify_digest is what
    // rejects it later.
    QCOMPARE(mac.sha256, QString());
    const velisto::updater::ReleaseOffer linux_offer =
        velisto::updater::read_release_offer(manifest, QStringLiteral("alpha"), QStringLiteral("linux"));
    // A platform the manifest does not list also yields an offer, with an empty address, so
    // callers have to test the address before downloading.
    QCOMPARE(linux_offer.url, QString());
    // A record without a version offers the empty version.
    QCOMPARE(velisto::updater::read_release_offer(R"({"alpha": {"url": {}}})", QStringLiteral("alpha"),
                                                  QStringLiteral("linux"))
                 .version,
             QString());
#if defined(Q_OS_WIN)
    // These keys must equal the ones used in the manifest's "url" and "sha256" objects, or no
    // entry would be found for the running platform.
    QCOMPARE(velisto::updater::platform_key(), QStringLiteral("windows"));
#elif defined(Q_OS_MACOS)
    QCOMPARE(velisto::updater::platform_key(), QStringLiteral("darwin"));
#else
    QCOMPARE(velisto::updater::platform_key(), QStringLiteral("linux"));
#endif
}

void TestReleasePackage::digest_check()
{
    TempRoot root;
    QVERIFY(root.write(QStringLiteral("a.zip"), "abc"));
    const QString path = root.filePath(QStringLiteral("a.zip"));
    const QString digest = QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    QCOMPARE(velisto::updater::file_sha256(path), digest);
    // Passes by not throwing: the published digest may be in capitals although file_sha256 returns
    // small letters.
    velisto::updater::verify_digest(path, digest.toUpper());
    // A digest of the right length that differs, an empty digest and an unreadable file all end in
    // an exception, so a caller that gets past verify_digest has a file that matched.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, velisto::updater::verify_digest(path, QString(64, QLatin1Char('0'))));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, velisto::updater::verify_digest(path, QString()));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, velisto::updater::verify_digest(root.filePath(QStringLiteral("none")), digest));
}

void TestReleasePackage::extraction_cleans_names()
{
    TempRoot root;
    const QString archive = root.filePath(QStringLiteral("release.zip"));
    // Each name tries another way out of the target: parent steps, a root slash, a drive letter
    // and backslashes as separators. Such parts are dropped, not resolved, so "dir\..\..\back.txt"
    // keeps its folder and lands at "dir/back.txt".
    QVERIFY(ZipBuilder()
                .file(QStringLiteral("../../outside.txt"), "1")
                .file(QStringLiteral("/absolute.txt"), "2")
                .file(QStringLiteral("C:/drive.txt"), "3")
                .file(QStringLiteral("dir\\..\\..\\back.txt"), "4")
                .folder(QStringLiteral("empty/"))
                .file(QStringLiteral("Velisto 2.exe"), "5")
                .write(archive));
    const QString target = root.filePath(QStringLiteral("work/extracted"));
    // A leftover of an earlier extraction. It is missing from the list expected below, so
    // extract_release has to empty the target before it unpacks.
    QVERIFY(root.write(QStringLiteral("work/extracted/stale.txt"), "old"));
    velisto::updater::extract_release(archive, target);
    QCOMPARE(files_under(target),
             (QStringList{"Velisto 2.exe", "absolute.txt", "dir/back.txt", "drive.txt", "outside.txt"}));
    QVERIFY(QFileInfo(QDir(target).filePath(QStringLiteral("empty"))).isDir());
    // Searches the whole temporary root, not just the target: "../../outside.txt" taken literally
    // from work/extracted would land directly in the root and show up here as a second or
    // different path.
    QCOMPARE(files_under(root.path()).filter(QStringLiteral("outside")), QStringList{"work/extracted/outside.txt"});
}

void TestReleasePackage::release_limits()
{
    const velisto::archive::Limits limits = velisto::updater::release_limits();
    // 1024 * 1024 * 1024 = 1073741824, thus 1 GiB for the archive and for its content. The braces
    // give each number the exact type of its field, which QCOMPARE needs.
    QCOMPARE(limits.extracted_size, quint64{1073741824});
    QCOMPARE(limits.archive_size, qint64{1073741824});
    QCOMPARE(limits.entry_count, qint64{100000});
    QCOMPARE(limits.compression_ratio, velisto::archive::Limits().compression_ratio);
}

#include "test_registry.h"
VELISTO_GUILESS_TEST_CLASS(TestReleasePackage)
#include "tst_release_package.moc"
