/*
 * Runs velisto-cli as a child process against a local market server and checks exit codes, output
 * and the files left under a temporary root. initTestCase() builds the one plugin archive that the
 * server offers, and init() empties the root before each test, so no installed plugin, config or
 * partial download carries over. The market folder lies beside the root in the same temporary
 * folder and therefore lasts for the whole class.
 */
#include "core/platform/single_instance_guard.h"

#include "cli_run.h"
#include "plugin_fixture.h"
#include "quarro_server.h"
#include "test_registry.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

// velisto-cli market against the loopback market: installs applied at once, updates, refusals
// while the program runs, the window's failure texts, and an interrupted download resumed.
class TestMarketCommand : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    [[nodiscard]] QString root() const { return m_dir.filePath(QStringLiteral("root")); }
    [[nodiscard]] QString market() const { return m_dir.filePath(QStringLiteral("market")); }
    // Where an unfinished download is kept. The resume test watches this file grow to choose its
    // moment for the interruption, and later compares its size with the range asked of the server.
    [[nodiscard]] QString partial_file() const
    {
        return root() + QStringLiteral("/configs/plugin-cache/downloads/com.example.clock/.plugin.vlplugin.part");
    }
    static CliRun market_cli(const QStringList &arguments) { return run_cli(QStringList{QStringLiteral("market")} + arguments); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(market()));
        ZipBuilder archive = plugin_fixture::archive(QStringLiteral("com.example.clock"), QStringLiteral("1.2.0"));
        // Gives the archive a size of at least 400000 bytes, as random bytes don't shrink when
        // packed. That keeps a throttled download going long enough to show progress or be
        // interrupted. The fixed seed makes the content the same in every run.
        QByteArray noise(400000, Qt::Uninitialized);
        QRandomGenerator generator(3);
        for (char &byte : noise)
            byte = char(generator.bounded(256));
        archive.file(QStringLiteral("assets/noise.bin"), noise, false);
        QVERIFY(archive.write(market() + QStringLiteral("/com.example.clock.vlplugin")));
    }

    void init()
    {
        // Before the first test there is nothing to remove, which is no error; only the creation
        // below is checked.
        QDir(root()).removeRecursively();
        QVERIFY(QDir().mkpath(root()));
    }

    void install_applies_the_download_at_once()
    {
        QuarroServer server({QStringLiteral("--plugins"), market()});
        // An empty address means the server did not start. Checking it here shows the server's own
        // error instead of a puzzling failure of the command.
        QVERIFY2(!server.base_url().isEmpty(), qPrintable(server.error()));
        const CliRun shown = market_cli({QStringLiteral("show"), QStringLiteral("com.example.clock"), QStringLiteral("--root"), root(),
                                         QStringLiteral("--market"), server.base_url()});
        QCOMPARE(shown.exit_code, 0);
        QCOMPARE(QJsonDocument::fromJson(shown.out.toUtf8()).object().value(QStringLiteral("version")).toString(), QStringLiteral("1.2.0"));
        const CliRun listed = market_cli({QStringLiteral("list"), QStringLiteral("--root"), root(), QStringLiteral("--market"), server.base_url()});
        // list prints an array with an entry for each offered plugin, and the market folder holds
        // one archive.
        QCOMPARE(QJsonDocument::fromJson(listed.out.toUtf8()).array().size(), 1);

        const CliRun installed = market_cli({QStringLiteral("install"), QStringLiteral("com.example.clock"), QStringLiteral("--root"),
                                             root(), QStringLiteral("--market"), server.base_url()});
        QVERIFY2(installed.exit_code == 0, qPrintable(installed.err));
        const QJsonObject result = QJsonDocument::fromJson(installed.out.toUtf8()).object();
        QCOMPARE(result.value(QStringLiteral("version")).toString(), QStringLiteral("1.2.0"));
        QVERIFY(QFileInfo(root() + QStringLiteral("/plugins/com.example.clock/vlplugin.json")).isFile());
        // After a finished install the download folder is gone and, as checked below, no operation
        // is left pending for a later start.
        QVERIFY(!QFileInfo::exists(root() + QStringLiteral("/configs/plugin-cache")));
        QFile configs(root() + QStringLiteral("/configs/configs.json"));
        QVERIFY(configs.open(QIODevice::ReadOnly));
        const QJsonObject plugins = QJsonDocument::fromJson(configs.readAll()).object().value(QStringLiteral("plugins")).toObject();
        // A missing key also reads as an empty array, so this passes whether the list is absent or
        // empty.
        QCOMPARE(plugins.value(QStringLiteral("pending_operations")).toArray().size(), 0);
    }

    void terminal_shows_a_progress_line()
    {
        QuarroServer server({QStringLiteral("--plugins"), market(), QStringLiteral("--rate"), QStringLiteral("400000")});
        // script(1) gives the command a terminal.
        const QString command = QStringLiteral("'%1' market install com.example.clock --root '%2' --market '%3'")
                                    .arg(QStringLiteral(VELISTO_CLI_PATH), root(), server.base_url());
        // With -e, script returns the exit code of the command it runs; without it a failed
        // install would look like a success. The recording goes to /dev/null, and the output is
        // still captured through run.out.
        const CliRun result = run_program(QStringLiteral("script"), {QStringLiteral("-qec"), command, QStringLiteral("/dev/null")});
        QVERIFY2(result.exit_code == 0, qPrintable(result.out + result.err));
        // The carriage return moves back to the start of the line, so each progress text
        // overwrites the one before.
        QVERIFY2(result.out.contains(QLatin1String("\rcom.example.clock: ")), qPrintable(result.out));
        QVERIFY(result.out.contains(QLatin1String("100% ")));
        QVERIFY(result.out.contains(QLatin1String(" KiB/s")));
    }

    void update_installs_the_newer_release()
    {
        // Stands in for an installed 1.0 with nothing but a manifest in the plugin's folder, which
        // is enough for update to find it and compare it with 1.2.0.
        QVERIFY(QDir().mkpath(root() + QStringLiteral("/plugins/com.example.clock")));
        QFile manifest(root() + QStringLiteral("/plugins/com.example.clock/vlplugin.json"));
        QVERIFY(manifest.open(QIODevice::WriteOnly));
        manifest.write(plugin_fixture::manifest(QStringLiteral("com.example.clock"), QStringLiteral("1.0")));
        manifest.close();
        QuarroServer server({QStringLiteral("--plugins"), market()});
        // No plugin id is given: update looks through what is installed and prints an array, here
        // with com.example.clock as element 0.
        const CliRun updated = market_cli({QStringLiteral("update"), QStringLiteral("--root"), root(), QStringLiteral("--market"), server.base_url()});
        QVERIFY2(updated.exit_code == 0, qPrintable(updated.err));
        const QJsonObject result = QJsonDocument::fromJson(updated.out.toUtf8()).array().at(0).toObject();
        QCOMPARE(result.value(QStringLiteral("updated")).toBool(), true);
        QCOMPARE(result.value(QStringLiteral("version")).toString(), QStringLiteral("1.2.0"));
        // The planted folder had no such file, so finding it shows that the archive was unpacked
        // and not just the version rewritten.
        QVERIFY(QFileInfo(root() + QStringLiteral("/plugins/com.example.clock/assets/noise.bin")).isFile());
    }

    // "server" in the market column is a marker: the address is known only once a server has
    // started, so the test puts it in then. Other text is passed on as it is, such as the single
    // blank that names no market.
    void failures_print_the_window_messages_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("market");
        QTest::addColumn<QString>("message");
        QTest::addRow("unknown plugin") << QStringLiteral("com.example.gone") << QStringLiteral("server")
                                        << QStringLiteral("Unable to download the plugin. Check your connection and try again.");
        QTest::addRow("no market") << QStringLiteral("com.example.clock") << QStringLiteral(" ")
                                   << QStringLiteral("Unable to download the plugin. Check your connection and try again.");
    }

    void failures_print_the_window_messages()
    {
        QFETCH(QString, id);
        QFETCH(QString, market);
        QFETCH(QString, message);
        // The fetched local variable market hides the method of that name, hence this->.
        QuarroServer server({QStringLiteral("--plugins"), this->market()});
        const CliRun result = market_cli({QStringLiteral("install"), id, QStringLiteral("--root"), root(), QStringLiteral("--market"),
                                          market == QLatin1String("server") ? server.base_url() : market});
        QCOMPARE(result.exit_code, 1);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        // A failed install must not leave even an empty plugins folder behind.
        QVERIFY(!QFileInfo::exists(root() + QStringLiteral("/plugins")));
    }

    void install_refuses_while_the_program_runs()
    {
        // The test process takes the lock itself and so plays the running program. The process
        // number in the message varies, so only the text before it is compared.
        velisto::SingleInstanceGuard program(test_lock_name());
        QVERIFY(program.try_acquire());
        QuarroServer server({QStringLiteral("--plugins"), market()});
        const CliRun result = market_cli({QStringLiteral("install"), QStringLiteral("com.example.clock"), QStringLiteral("--root"),
                                          root(), QStringLiteral("--market"), server.base_url()});
        QCOMPARE(result.exit_code, 1);
        QVERIFY2(result.err.startsWith("velisto-cli market install: Velisto is running (process "), qPrintable(result.err));
        // No request at all reached the server, so the refusal comes before any download starts.
        QCOMPARE(server.requests().size(), 0);
    }

    void interrupted_download_resumes_data()
    {
        QTest::addColumn<bool>("ctrl_c");
        QTest::addRow("killed") << false;
        QTest::addRow("Ctrl+C pauses") << true;
    }

    // Cuts off a slow download, then installs again from a second, unthrottled server and expects
    // it to be asked for the missing rest only. The inner block ends the slow server and the first
    // process before the second run begins.
    void interrupted_download_resumes()
    {
        QFETCH(bool, ctrl_c);
        {
            QuarroServer slow({QStringLiteral("--plugins"), market(), QStringLiteral("--rate"), QStringLiteral("100000")});
            QProcess first;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // This process is started directly, because the test must act while it runs. It
            // therefore needs the test's lock name set by hand, or it would use the default one
            // and could clash with a Velisto running on the machine.
            environment.insert(QStringLiteral("VELISTO_LOCK_NAME"), test_lock_name());
            first.setProcessEnvironment(environment);
            first.start(QStringLiteral(VELISTO_CLI_PATH), {QStringLiteral("market"), QStringLiteral("install"), QStringLiteral("com.example.clock"),
                                                           QStringLiteral("--root"), root(), QStringLiteral("--market"), slow.base_url()});
            QVERIFY(first.waitForStarted());
            // A file that doesn't exist yet has size 0, so this simply goes on waiting. At 50000
            // of more than 400000 bytes there is still plenty left to interrupt.
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(partial_file()).size() > 50000, 10000);
            if (ctrl_c) {
                // SIGINT can be handled, so the command gets to report the pause and exit with 1.
                QCOMPARE(::kill(pid_t(first.processId()), SIGINT), 0);
                QVERIFY(first.waitForFinished(5000));
                QCOMPARE(first.exitCode(), 1);
                QVERIFY(QString::fromUtf8(first.readAllStandardError()).contains(QLatin1String("download paused")));
            } else {
                // On Unix this sends SIGKILL, which a process can't handle. The partial file must
                // be usable without any closing work.
                first.kill();
                QVERIFY(first.waitForFinished());
            }
        }
        // Read only after the process has ended, when the size can no longer change.
        const qint64 held = QFileInfo(partial_file()).size();
        QVERIFY(held > 50000);
        QuarroServer server({QStringLiteral("--plugins"), market()});
        const CliRun resumed = market_cli({QStringLiteral("install"), QStringLiteral("com.example.clock"), QStringLiteral("--root"),
                                           root(), QStringLiteral("--market"), server.base_url()});
        QVERIFY2(resumed.exit_code == 0, qPrintable(resumed.err));
        // The range starts at the first missing byte: with 60000 bytes held, the header is
        // "bytes=60000-". The download is the last request the server saw, so that is the one
        // compared.
        QCOMPARE(server.requests().constLast().value(QStringLiteral("range")).toString(), QStringLiteral("bytes=%1-").arg(held));
        // Unpacking works only if the kept part and the fetched rest join into one intact archive.
        QVERIFY(QFileInfo(root() + QStringLiteral("/plugins/com.example.clock/assets/noise.bin")).isFile());
    }
};

VELISTO_TEST_CLASS(TestMarketCommand)
#include "tst_market_command.moc"
