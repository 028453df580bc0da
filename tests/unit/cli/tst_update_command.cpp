/*
 * Runs the CLI's update check against release manifests served by a local server and checks the
 * exit code, the stderr text and the JSON report. The manifest is written to a served directory
 * first, then the server is started on that directory, and its base URL is handed to the CLI. The
 * table-driven test passes that URL with --manifest, while the other stores it in the
 * configuration under the root directory. Both give the CLI a root of their own.
 */
#include "core/utils/json_value.h"
#include "version.h"

#include "cli_run.h"
#include "config_root.h"
#include "quarro_server.h"
#include "served_files.h"
#include "temp_root.h"

#include <QtTest>

using velisto::json::Json;

class TestUpdateCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void check_data();
    void check();
    void manifest_from_the_configuration();
};

void TestUpdateCommand::check_data()
{
    QTest::addColumn<QByteArray>("manifest"); // "%1" stands for the running version
    QTest::addColumn<QStringList>("extra");
    // 0 means up to date, 10 an update on offer, 1 a manifest that could not be used and 2 bad
    // arguments.
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QByteArray>("error"); // a part of stderr

    QTest::addRow("up to date") << QByteArray(R"({"alpha": {"version": "%1"}})") << QStringList() << 0 << QByteArray();
    // The hash is in upper case on purpose: the report is expected to give it as "ab".
    QTest::addRow("update offered")
        << QByteArray(R"({"alpha": {"version": "9.0", "url": {"linux": "https://x/l.zip"}, "sha256": {"linux": "AB"}}})")
        << QStringList() << 10 << QByteArray();
    // alpha is at the running version here, so exit code 10 can only come from --channel having
    // selected beta.
    QTest::addRow("other channel") << QByteArray(R"({"alpha": {"version": "%1"}, "beta": {"version": "9.1"}})")
                                   << QStringList{"--channel", "beta"} << 10 << QByteArray();
    // Without --channel the check looks for alpha. It does not fall back to the beta entry,
    // although that one is newer.
    QTest::addRow("channel missing") << QByteArray(R"({"beta": {"version": "9.1"}})") << QStringList() << 1
                                     << QByteArray("Missing channel info");
    QTest::addRow("not JSON") << QByteArray("oops") << QStringList() << 1
                              << QByteArray("The release manifest is not valid JSON");
    QTest::addRow("unknown switch") << QByteArray("{}") << QStringList{"--force"} << 2
                                    << QByteArray("unexpected argument '--force'");
}

void TestUpdateCommand::check()
{
    QFETCH(QByteArray, manifest);
    QFETCH(QStringList, extra);
    QFETCH(int, exit_code);
    QFETCH(QByteArray, error);
    ServedFiles files;
    const QString current = QString::fromLatin1(velisto::version::APP_VERSION);
    // arg() puts the running version in place of %1, so the "up to date" rows hold for any build.
    // Manifests without the marker are served unchanged.
    QVERIFY(files.write(QStringLiteral("2/releases.json"), QString::fromUtf8(manifest).arg(current).toUtf8()));
    QuarroServer server({QStringLiteral("--static"), files.path()});
    // An empty base URL is taken as a server that did not start. Stopping here shows the server's
    // own error instead of a confusing CLI failure.
    QVERIFY2(!server.base_url().isEmpty(), qPrintable(server.error()));
    ConfigRoot root;

    const CliRun run = run_cli(QStringList{QStringLiteral("update"), QStringLiteral("check"), QStringLiteral("--manifest"),
                                           server.base_url() + QStringLiteral("/2/releases.json"),
                                           QStringLiteral("--root"), root.path()}
                               + extra);
    // QVERIFY2 rather than QCOMPARE, so that a wrong exit code is reported together with what the
    // CLI wrote to stderr.
    QVERIFY2(run.exit_code == exit_code, qPrintable(run.err));
    // Rows with an empty error pass this whatever stderr holds, since every string contains the
    // empty one.
    QVERIFY2(run.err.contains(QString::fromUtf8(error)), qPrintable(run.err));
    // Failures must print nothing on stdout, so there is no report to parse for these rows.
    if (exit_code == 1 || exit_code == 2) {
        QCOMPARE(run.out, QString());
        return;
    }
    const std::optional<Json> report = velisto::json::parse(run.out.toUtf8());
    QVERIFY(report);
    QCOMPARE(velisto::json::string_or(*report, "current"), current);
    // The flag and the exit code must agree: true exactly when the code is 10.
    QCOMPARE(report->at("update_available").get<bool>(), exit_code == 10);
    QCOMPARE(velisto::json::string_or(*report, "platform"), QStringLiteral("linux"));
    // Only this row's manifest carries a URL and a hash. It also passes no --channel, so "alpha"
    // in the report is the default.
    if (QTest::currentDataTag() == QLatin1String("update offered")) {
        QCOMPARE(velisto::json::string_or(*report, "offered"), QStringLiteral("9.0"));
        QCOMPARE(velisto::json::string_or(*report, "url"), QStringLiteral("https://x/l.zip"));
        QCOMPARE(velisto::json::string_or(*report, "sha256"), QStringLiteral("ab"));
        QCOMPARE(velisto::json::string_or(*report, "channel"), QStringLiteral("alpha"));
    }
}

void TestUpdateCommand::manifest_from_the_configuration()
{
    ServedFiles files;
    QVERIFY(files.write(QStringLiteral("feed.json"), R"({"alpha": {"version": "9.9"}})"));
    QuarroServer server({QStringLiteral("--static"), files.path()});
    QVERIFY2(!server.base_url().isEmpty(), qPrintable(server.error()));
    ConfigRoot root;
    QVERIFY(root.configs()->set_json(QStringLiteral("network.releases_url"),
                                     Json(velisto::json::std_str(server.base_url() + QStringLiteral("/feed.json")))));
    // The CLI run is given nothing but the root path, so the URL has to be on disk before it
    // starts.
    QVERIFY(root.configs()->save());
    // Taken after save(), so the later comparison sees only changes made by the CLI run.
    const QByteArray before = root.read(QStringLiteral("configs/configs.json"));

    const CliRun run = run_cli({QStringLiteral("update"), QStringLiteral("check"), QStringLiteral("--root"), root.path()});
    QVERIFY2(run.exit_code == 10, qPrintable(run.err));
    // The searched text includes the space after the colon, so this also depends on how the report
    // is laid out.
    QVERIFY(run.out.contains(QStringLiteral("\"offered\": \"9.9\"")));
    QCOMPARE(root.read(QStringLiteral("configs/configs.json")), before);

    // A server that is not there: the reason, exit 1.
    const CliRun unreachable = run_cli({QStringLiteral("update"), QStringLiteral("check"), QStringLiteral("--manifest"),
                                        QStringLiteral("http://127.0.0.1:1/releases.json"), QStringLiteral("--root"),
                                        root.path()});
    // The configured feed is still being served and offers 9.9, so exit code 1 also shows that
    // --manifest takes precedence and that a failed fetch does not fall back to the configured
    // URL.
    QCOMPARE(unreachable.exit_code, 1);
    QVERIFY2(unreachable.err.contains(QStringLiteral("velisto-cli update check: http://127.0.0.1:1/releases.json: ")),
             qPrintable(unreachable.err));
}

#include "test_registry.h"
VELISTO_GUILESS_TEST_CLASS(TestUpdateCommand)
#include "tst_update_command.moc"
