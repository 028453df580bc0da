/*
 * Runs the inspect, install and list subcommands of velisto-cli plugin as child processes and
 * compares exit codes, the JSON on standard output and the text on standard error. Small archives
 * are built when a test asks for them, and init() empties the root so that each test starts with
 * nothing installed. The tests hold the command to three exit codes: 0 for success, 1 for a
 * refused operation and 2 for wrong arguments.
 */
#include "core/platform/single_instance_guard.h"

#include "cli_run.h"
#include "plugin_fixture.h"
#include "zip_builder.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

class TestPluginCommand : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString root() const { return m_dir.filePath(QStringLiteral("root")); }
    // Builds the plugin "demo" and returns the path of its archive, or an empty string if writing
    // fails, which then makes the command under test fail. The version is part of the file name,
    // so 1.0.0 and 2.0.0 lie side by side. Extra manifest values are raw JSON, so the quotes
    // around api_version are added here. The content of main.qml is no valid QML, which does no
    // harm as long as the commands don't load it.
    QString archive(const QString &version, const QString &api_version = QStringLiteral(">=0.6,<0.7"))
    {
        const QString file = m_dir.filePath(QStringLiteral("demo-%1.vlplugin").arg(version));
        ZipBuilder builder;
        builder.file(QStringLiteral("vlplugin.json"),
                     plugin_fixture::manifest(QStringLiteral("demo"), version,
                                              {{QStringLiteral("api_version"), '"' + api_version.toUtf8() + '"'}}))
            .file(QStringLiteral("main.qml"), "x");
        return builder.write(file) ? file : QString();
    }
    static CliRun run(const QStringList &arguments) { return run_cli(QStringList{QStringLiteral("plugin")} + arguments); }

private Q_SLOTS:
    void init()
    {
        QDir(root()).removeRecursively();
        QVERIFY(QDir().mkpath(root()));
    }

    void inspect_prints_the_archive_info()
    {
        // A version with two parts and a suffix must come back exactly as written, not brought
        // into a three-part form.
        const CliRun result = run({QStringLiteral("inspect"), archive(QStringLiteral("1.0-beta"))});
        // Compared before the exit code, so that a failure shows what the command complained
        // about.
        QCOMPARE(result.err, QString());
        QCOMPARE(result.exit_code, 0);
        const QJsonObject info = QJsonDocument::fromJson(result.out.toUtf8()).object();
        QCOMPARE(info.value(QStringLiteral("plugin_id")).toString(), QStringLiteral("demo"));
        QCOMPARE(info.value(QStringLiteral("version")).toString(), QStringLiteral("1.0-beta"));
        QCOMPARE(info.value(QStringLiteral("api_version")).toString(), QStringLiteral(">=0.6,<0.7"));
        // The author isn't set in this class but comes from the fixture's manifest, so the output
        // must carry the manifest itself and not only the fields picked out above.
        QCOMPARE(info.value(QStringLiteral("manifest")).toObject().value(QStringLiteral("author")).toString(),
                 QStringLiteral("Velisto Tests"));
    }

    // The failure text must be all of standard error, with no prefix or log line, and standard
    // output must stay empty for callers that parse it.
    void inspect_refusal_is_the_failure_text()
    {
        const QString missing = m_dir.filePath(QStringLiteral("missing.zip"));
        const CliRun result = run({QStringLiteral("inspect"), missing});
        QCOMPARE(result.exit_code, 1);
        QCOMPARE(result.out, QString());
        QCOMPARE(result.err, QStringLiteral("Plugin archive does not exist: %1\n").arg(missing));
    }

    // Goes through three installs on one root: a first one, a second refused because demo is
    // there, and the same again with --replace.
    void install_then_replace()
    {
        CliRun result = run({QStringLiteral("install"), archive(QStringLiteral("1.0.0")), QStringLiteral("--root"), root()});
        QCOMPARE(result.exit_code, 0);
        // The program's log goes to standard error, the result to standard output.
        QVERIFY2(result.err.contains("| Installed plugin demo v1.0.0\n"), qPrintable(result.err));
        QJsonObject installed = QJsonDocument::fromJson(result.out.toUtf8()).object();
        QCOMPARE(installed.value(QStringLiteral("plugin_id")).toString(), QStringLiteral("demo"));
        QCOMPARE(installed.value(QStringLiteral("version")).toString(), QStringLiteral("1.0.0"));
        QCOMPARE(installed.value(QStringLiteral("folder")).toString(), QDir::toNativeSeparators(QDir(root()).filePath(QStringLiteral("plugins/demo"))));
        // The key must be present with a JSON null: for a missing key value() gives Undefined, and
        // isNull() is false for that.
        QVERIFY(installed.value(QStringLiteral("previous_version")).isNull());
        QVERIFY(QFileInfo(root() + QStringLiteral("/plugins/demo/main.qml")).isFile());

        result = run({QStringLiteral("install"), archive(QStringLiteral("2.0.0")), QStringLiteral("--root"), root()});
        QCOMPARE(result.exit_code, 1);
        QCOMPARE(result.err, QStringLiteral("Plugin 'demo' is already installed.\n"));

        result = run({QStringLiteral("install"), archive(QStringLiteral("2.0.0")), QStringLiteral("--replace"), QStringLiteral("--root"), root()});
        QCOMPARE(result.exit_code, 0);
        installed = QJsonDocument::fromJson(result.out.toUtf8()).object();
        QCOMPARE(installed.value(QStringLiteral("version")).toString(), QStringLiteral("2.0.0"));
        // Reading 1.0.0 here also shows that the refused attempt in between left the installed
        // version alone.
        QCOMPARE(installed.value(QStringLiteral("previous_version")).toString(), QStringLiteral("1.0.0"));
        QVERIFY(installed.value(QStringLiteral("replaced")).toBool());
    }

    void install_refuses_while_the_program_runs()
    {
        // Holding the lock in the test process makes the command believe that the program is
        // running.
        velisto::SingleInstanceGuard program(test_lock_name());
        QVERIFY(program.try_acquire());
        const CliRun result = run({QStringLiteral("install"), archive(QStringLiteral("1.0.0")), QStringLiteral("--root"), root()});
        QCOMPARE(result.exit_code, 1);
        QVERIFY2(result.err.startsWith("velisto-cli plugin install: Velisto is running (process "), qPrintable(result.err));
        QVERIFY(!QFileInfo::exists(root() + QStringLiteral("/plugins")));
        // The same install works once the lock is free, so nothing else stood in its way before.
        program.release();
        QCOMPARE(run({QStringLiteral("install"), archive(QStringLiteral("1.0.0")), QStringLiteral("--root"), root()}).exit_code, 0);
    }

    void list_shows_compatibility_and_enabled_state()
    {
        QCOMPARE(run({QStringLiteral("install"), archive(QStringLiteral("1.0.0")), QStringLiteral("--root"), root()}).exit_code, 0);
        // Written straight into the plugins folder, without install. Its range "<0.5" can't
        // overlap demo's ">=0.6,<0.7", so one plugin is listed as compatible and the other is not.
        QVERIFY(QDir().mkpath(root() + QStringLiteral("/plugins/old")));
        QFile old(root() + QStringLiteral("/plugins/old/vlplugin.json"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(plugin_fixture::manifest(QStringLiteral("old"), QStringLiteral("0.1"), {{QStringLiteral("api_version"), "\"<0.5\""}}));
        // Closing writes out the buffered text; the child process might otherwise read an empty
        // manifest.
        old.close();
        QVERIFY(QDir().mkpath(root() + QStringLiteral("/configs")));
        QFile configs(root() + QStringLiteral("/configs/configs.json"));
        QVERIFY(configs.open(QIODevice::WriteOnly));
        // Replaces whatever config the install may have written. The built-in plugin named here
        // has no folder under the root, and the expected count of 2 shows that being enabled alone
        // doesn't put a plugin on the list.
        configs.write(R"({"plugins": {"enabled": ["builtin.velisto.widgets", "demo"]}})");
        configs.close();

        const CliRun result = run({QStringLiteral("list"), QStringLiteral("--root"), root()});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.exit_code, 0);
        const QJsonArray plugins = QJsonDocument::fromJson(result.out.toUtf8()).array();
        QCOMPARE(plugins.size(), 2);
        // Taking entries by index makes the order part of the test: demo comes before old.
        const QJsonObject demo = plugins.at(0).toObject();
        QCOMPARE(demo.value(QStringLiteral("id")).toString(), QStringLiteral("demo"));
        QCOMPARE(demo.value(QStringLiteral("version")).toString(), QStringLiteral("1.0.0"));
        QCOMPARE(demo.value(QStringLiteral("compatible")).toBool(), true);
        QCOMPARE(demo.value(QStringLiteral("enabled")).toBool(), true);
        const QJsonObject other = plugins.at(1).toObject();
        QCOMPARE(other.value(QStringLiteral("id")).toString(), QStringLiteral("old"));
        QCOMPARE(other.value(QStringLiteral("compatible")).toBool(), false);
        QCOMPARE(other.value(QStringLiteral("enabled")).toBool(), false);
    }

    // The error column holds the start of the text that follows "velisto-cli plugin: ".
    void bad_usage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("error");
        QTest::addRow("no subcommand") << QStringList{} << QByteArray("missing subcommand");
        QTest::addRow("unknown subcommand") << QStringList{QStringLiteral("remove")} << QByteArray("unknown subcommand 'remove'");
        QTest::addRow("inspect without archive") << QStringList{QStringLiteral("inspect")} << QByteArray("inspect takes one archive");
        // No a.zip is ever made, yet in this row and the next the complaint is about the root, so
        // the root is checked before the archive.
        QTest::addRow("install without root") << QStringList{QStringLiteral("install"), QStringLiteral("a.zip")}
                                              << QByteArray("--root DIR is required");
        QTest::addRow("install into a missing root")
            << QStringList{QStringLiteral("install"), QStringLiteral("a.zip"), QStringLiteral("--root"), QStringLiteral("/nonexistent/root")}
            << QByteArray("no such folder: /nonexistent/root");
        // --replace belongs to install; list must refuse it and not silently ignore it.
        QTest::addRow("list with an unknown option") << QStringList{QStringLiteral("list"), QStringLiteral("--replace")}
                                                     << QByteArray("unexpected option '--replace'");
    }
    void bad_usage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, error);
        const CliRun result = run(arguments);
        // Wrong arguments give 2 and the usage text, which sets them apart from a well-formed
        // command that was refused with 1.
        QCOMPARE(result.exit_code, 2);
        QVERIFY2(result.err.startsWith(QString::fromUtf8("velisto-cli plugin: " + error)), qPrintable(result.err));
        QVERIFY(result.err.contains("usage: velisto-cli plugin inspect ARCHIVE"));
    }
};

VELISTO_TEST_CLASS(TestPluginCommand)
#include "tst_plugin_command.moc"
