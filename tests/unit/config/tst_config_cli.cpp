/*
 * Drives the config check, get and set commands through run_cli and compares the exit code, the
 * output and the configuration file left on disk. Each _data function supplies the rows that Qt
 * Test feeds to the function of the same name. In these rows 0 stands for success, 1 for a refused
 * or failed operation and 2 for arguments that cannot be used. Two tests also work in process: a
 * ConfigManager produces the message a refused set must print, and a SingleInstanceGuard holds the
 * program's lock while a write is tried.
 */
#include "core/config/config_manager.h"
#include "core/platform/single_instance_guard.h"
#include "core/utils/id.h"
#include "core/utils/json_value.h"
#include "version.h"

#include "cli_run.h"
#include "temp_root.h"
#include "test_registry.h"

#include <QDir>
#include <QtTest>

using velisto::config::ConfigManager;
using velisto::json::Json;

// There is no shared fixture: a test that needs files builds its own TempRoot as a local, so rows
// never see each other's files.
class TestConfigCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows with exit code 0 hold what check can correct in place, rows with 1 hold files the load
    // rejects. The expected line is only a fragment looked up in standard output.
    void checkReportsAndCorrects_data()
    {
        QTest::addColumn<QByteArray>("file"); // null: no file
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("expectedLine");
        QTest::addRow("missing") << QByteArray() << 0 << "configs.json: missing, written with defaults";
        // The right-hand side is built from the version constants, so the row survives a version
        // change. An old stamp is only a warning and still exits with 0.
        QTest::addRow("older stamp") << QByteArray(R"({"app": {"version": "1.0.0", "channel": "beta"}})") << 0
                                     << QStringLiteral("warning: Config version mismatch: 1.0.0 beta!= %1 %2")
                                            .arg(QString::fromLatin1(velisto::version::APP_VERSION),
                                                 QString::fromLatin1(velisto::version::VERSION_TYPE));
        QTest::addRow("enum outside list") << QByteArray(R"({"preferences": {"widgets_layer": "sideways"}})") << 1
                                           << "configs.json: rejected, the program would run on the defaults";
        QTest::addRow("bad JSON") << QByteArray("{") << 1 << "warning: Load config failed: ";
        // The brackets and braces balance, so the text is well-formed JSON and only its depth can
        // be the reason for the rejection.
        QTest::addRow("100000 levels deep")
            << QByteArray(R"({"plugins": {"configs": {"p": )") + QByteArray(100000, '[') + QByteArray(100000, ']') + "}}}"
            << 1 << "warning: Load config failed: the document is nested deeper than 256 levels, use default config";
        // 1e300 is a valid JSON number, so the refusal comes from the range of the field and not
        // from the parser. The fragment stops before the bounds to stay independent of them.
        QTest::addRow("time offset of 1e300") << QByteArray(R"({"schedule": {"time_offset": 1e300}})") << 1
                                              << "warning: Load config failed: schedule.time_offset: 1e+300 is outside";
    }
    // Whatever the starting file, check must leave a readable file with the current version stamp.
    // A rejected original must also survive under another name.
    void checkReportsAndCorrects()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, exitCode);
        QFETCH(QString, expectedLine);
        TempRoot root;
        // Only a null array skips the write; an empty but non-null one would still create a file.
        if (!file.isNull())
            QVERIFY(root.write(QStringLiteral("configs/configs.json"), file));

        const CliRun result = run_cli({QStringLiteral("config"), QStringLiteral("check"), QStringLiteral("--root"), root.path()});
        // The output is checked before the exit code so that a failing row prints what the command
        // said.
        QVERIFY2(result.out.contains(expectedLine), qPrintable(result.out));
        QCOMPARE(result.exit_code, exitCode);

        // This holds for rejected files too, because the defaults have been written in their
        // place.
        const auto saved = velisto::json::parse(root.read(QStringLiteral("configs/configs.json")));
        QVERIFY(saved.has_value());
        QCOMPARE((*saved)["app"]["version"].get<std::string>(), std::string(velisto::version::APP_VERSION));
        // The copy carries the time of the run in its name, hence the wildcard.
        const QStringList aside = QDir(root.filePath(QStringLiteral("configs")))
                                      .entryList({QStringLiteral("configs.json.invalid-*")}, QDir::Files);
        // A mismatch returns from the test here, so aside.first() below is reached only when there
        // is exactly one copy.
        QCOMPARE(aside.size(), exitCode == 0 ? 0 : 1);
        if (exitCode != 0)
            QCOMPARE(root.read(QStringLiteral("configs/") + aside.first()), file);
    }

    // One day far in the past and one far in the future keep the result independent of the day the
    // test runs.
    void checkCleansPastDays()
    {
        TempRoot root;
        root.write(QStringLiteral("configs/configs.json"),
                   R"({"schedule": {"reschedule_day": {"2000-01-01": 1, "2999-12-31": 2}}})");
        QCOMPARE(run_cli({QStringLiteral("config"), QStringLiteral("check"), QStringLiteral("--root"), root.path()}).exit_code, 0);
        const Json days = (*velisto::json::parse(root.read(QStringLiteral("configs/configs.json"))))["schedule"]["reschedule_day"];
        // The whole map is compared: the past entry must be gone and the remaining one must keep
        // its value 2.
        QCOMPARE(days, Json({{"2999-12-31", 2}}));
    }

    // Output is the value as JSON plus a newline, so text appears in quotes and numbers do not.
    void getPrintsTheValue_data()
    {
        QTest::addColumn<QByteArray>("file"); // null: no file
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("expected"); // standard output, or a part of standard error
        // Without a file the value comes from the defaults, and the command still succeeds.
        QTest::addRow("default without a file") << QByteArray() << "schedule.time_offset" << 0 << "0\n";
        QTest::addRow("from the file") << QByteArray(R"({"schedule": {"time_offset": 30}})") << "schedule.time_offset" << 0
                                       << "30\n";
        QTest::addRow("map entry") << QByteArray(R"({"schedule": {"reschedule_day": {"2999-12-31": "2999-12-30"}}})")
                                   << "schedule.reschedule_day.2999-12-31" << 0 << "\"2999-12-30\"\n";
        QTest::addRow("text as it is") << QByteArray(R"({"preferences": {"font": "宋体"}})") << "preferences.font" << 0
                                       << "\"宋体\"\n";
        QTest::addRow("unknown key") << QByteArray() << "schedule.nope" << 1 << "Unknown config key: schedule.nope";
        // A path that continues below a plain number is reported like a key that does not exist,
        // with the full key in the message.
        QTest::addRow("past the value") << QByteArray() << "schedule.time_offset.x" << 1
                                        << "Unknown config key: schedule.time_offset.x";
        // The default must not be printed in place of a value the file could not deliver.
        QTest::addRow("rejected file") << QByteArray("{") << "schedule.time_offset" << 1 << "Load config failed: ";
    }
    // Reading writes nothing, not even a missing or rejected file.
    void getPrintsTheValue()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, key);
        QFETCH(int, exitCode);
        QFETCH(QString, expected);
        TempRoot root;
        if (!file.isNull())
            QVERIFY(root.write(QStringLiteral("configs/configs.json"), file));

        const CliRun result = run_cli({QStringLiteral("config"), QStringLiteral("get"), key, QStringLiteral("--root"), root.path()});
        QCOMPARE(result.exit_code, exitCode);
        // Success compares the whole output, so extra text would fail the row; failure looks for a
        // fragment of standard error.
        if (exitCode == 0)
            QCOMPARE(result.out, expected);
        else
            QVERIFY2(result.err.contains(expected), qPrintable(result.err));
        // The list is also empty when the configs folder does not exist, so the check covers a run
        // that creates no folder.
        const QStringList files = QDir(root.filePath(QStringLiteral("configs"))).entryList(QDir::Files);
        QCOMPARE(files, file.isNull() ? QStringList() : QStringList{QStringLiteral("configs.json")});
        if (!file.isNull())
            QCOMPARE(root.read(QStringLiteral("configs/configs.json")), file);
    }

    // An empty last column means that the expected message is taken from ConfigManager at run time
    // instead of being written here.
    void setWritesThroughTheChecks_data()
    {
        QTest::addColumn<QByteArray>("file"); // null: no file
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stored"); // JSON at the key afterwards, or a part of standard error
        // The 7 differs from the default 0, so a rewrite that lost the user's other values would
        // show.
        const QByteArray offset = R"({"schedule": {"time_offset": 7}})";
        QTest::addRow("integer") << offset << "schedule.time_offset" << "30" << 0 << "30";
        QTest::addRow("without a file") << QByteArray() << "schedule.time_offset" << "30" << 0 << "30";
        // The argument is the JSON number 1, but the field is boolean, so get must return the
        // converted value true.
        QTest::addRow("boolean from 1") << offset << "app.debug_mode" << "1" << 0 << "true";
        // The value argument is JSON, so text carries its own quotes. The bare word Arial in the
        // last row fails for lack of them.
        QTest::addRow("text") << offset << "preferences.font" << R"("宋体")" << 0 << R"("宋体")";
        QTest::addRow("map entry") << offset << "schedule.reschedule_day.2999-12-31" << R"("2999-12-30")" << 0
                                   << R"("2999-12-30")";
        QTest::addRow("enumeration") << offset << "preferences.widgets_layer" << R"("top")" << 0 << R"("top")";
        // Refused: the same message as Configs.set (compared below), nothing written.
        QTest::addRow("wrong type") << offset << "schedule.preparation_time" << R"("soon")" << 1 << "";
        QTest::addRow("outside the enumeration") << offset << "preferences.widgets_layer" << R"("sideways")" << 1 << "";
        QTest::addRow("unknown key") << offset << "schedule.nope" << "1" << 1 << "";
        QTest::addRow("into a plain value") << offset << "schedule.time_offset.x" << "1" << 1 << "";
        // Writing a value over a rejected file would destroy what the user had in it, so set must
        // leave that file alone.
        QTest::addRow("rejected file") << QByteArray("{") << "schedule.time_offset" << "30" << 1
                                       << "Load config failed: ";
        QTest::addRow("not JSON") << offset << "preferences.font" << "Arial" << 2 << "the value is not JSON";
    }
    void setWritesThroughTheChecks()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, exitCode);
        QFETCH(QString, stored);
        TempRoot root;
        if (!file.isNull())
            QVERIFY(root.write(QStringLiteral("configs/configs.json"), file));

        const CliRun result = run_cli({QStringLiteral("config"), QStringLiteral("set"), key, value, QStringLiteral("--root"), root.path()});
        QCOMPARE(result.exit_code, exitCode);
        if (exitCode == 0) {
            // A second run reads the value back, which proves that it reached the file and not
            // only the memory of the first run.
            const CliRun read = run_cli({QStringLiteral("config"), QStringLiteral("get"), key, QStringLiteral("--root"), root.path()});
            QCOMPARE(read.out, stored + QLatin1Char('\n'));
            const auto saved = velisto::json::parse(root.read(QStringLiteral("configs/configs.json")));
            QVERIFY(saved.has_value());
            // The 7 comes from the starting file, so rows without a file and rows that set
            // time_offset itself are left out.
            if (!file.isNull() && key != QLatin1String("schedule.time_offset")) // the other values stay
                QCOMPARE((*saved)["schedule"]["time_offset"], Json(7));
            QCOMPARE(QDir(root.filePath(QStringLiteral("configs"))).entryList(QDir::Files), QStringList{"configs.json"});
            return;
        }
        // A manager on an empty folder is given the same key and value, so its refusal can only
        // come from these two. The parse result is used without a check, which requires valid JSON
        // in each row with an empty last column.
        if (stored.isEmpty()) {
            TempRoot scratch;
            ConfigManager configs(scratch.filePath(QStringLiteral("configs")));
            QVERIFY(!configs.set_json(key, *velisto::json::parse(value.toUtf8()), &stored));
            // Every string contains the empty string, so without this check the search in standard
            // error could pass without proving anything.
            QVERIFY(!stored.isEmpty());
        }
        QVERIFY2(result.err.contains(stored), qPrintable(result.err));
        // The comparison is by bytes, so a rewrite with equal values but another layout would fail
        // too.
        QCOMPARE(root.read(QStringLiteral("configs/configs.json")), file);
        QCOMPARE(QDir(root.filePath(QStringLiteral("configs"))).entryList(QDir::Files),
                 file.isNull() ? QStringList() : QStringList{"configs.json"});
    }

#ifdef Q_OS_UNIX
    // A file size limit fails the write as a full disk does: the failure is reported, the file stays.
    void setReportsASaveThatCannotComplete()
    {
        TempRoot root;
        // This first run creates a complete default file for the limited run to leave untouched.
        QCOMPARE(run_cli({QStringLiteral("config"), QStringLiteral("check"), QStringLiteral("--root"), root.path()}).exit_code, 0);
        const QByteArray before = root.read(QStringLiteral("configs/configs.json"));
        // Shells count the limit in blocks of 512 or 1024 bytes, so the file must be larger than
        // both for the write to fail.
        QVERIFY(before.size() > 1024);
        // Going over the limit raises SIGXFSZ, which would kill the process. An ignored signal
        // stays ignored across exec, so the program gets a write error instead. The shell takes
        // the program path as $0 and the remaining arguments as $@, which avoids quoting the root
        // path.
        const CliRun result = run_program(QStringLiteral("/bin/sh"),
                                          {QStringLiteral("-c"), QStringLiteral("trap '' XFSZ; ulimit -f 1; exec \"$0\" \"$@\""),
                                           QStringLiteral(VELISTO_CLI_PATH), QStringLiteral("config"), QStringLiteral("set"),
                                           QStringLiteral("schedule.time_offset"), QStringLiteral("30"),
                                           QStringLiteral("--root"), root.path()});
        QCOMPARE(result.exit_code, 1);
        QVERIFY2(result.err.contains(QStringLiteral("Save config failed: ")), qPrintable(result.err));
        QCOMPARE(root.read(QStringLiteral("configs/configs.json")), before);
        // A temporary file left behind by the failed save would show up in this list.
        QCOMPARE(QDir(root.filePath(QStringLiteral("configs"))).entryList(QDir::Files), QStringList{"configs.json"});
    }
#endif

    // The running program would undo the command's writes with its own saves.
    void writesRefusedWhileTheProgramRuns_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addRow("check") << QStringList{"check"};
        QTest::addRow("set") << QStringList{"set", "schedule.time_offset", "30"};
    }
    // The same arguments run twice, first with the lock held and then without it, so the lock is
    // the only difference between refusal and success.
    void writesRefusedWhileTheProgramRuns()
    {
        QFETCH(QStringList, command);
        TempRoot root;
        // The old stamp gives check something to correct, so the final comparison finds a changed
        // file for both commands.
        const QByteArray file = R"({"app": {"version": "1.0.0", "channel": "beta"}})";
        QVERIFY(root.write(QStringLiteral("configs/configs.json"), file));
        const QStringList args = QStringList{QStringLiteral("config")} + command
                                 + QStringList{QStringLiteral("--root"), root.path()};
        {
            // The guard lives in this inner block, so its end releases the lock before the second
            // run.
            velisto::SingleInstanceGuard running(test_lock_name());
            QVERIFY(running.try_acquire());
            const CliRun refused = run_cli(args);
            QCOMPARE(refused.exit_code, 1);
            // The test process holds the lock, so the message must name its own process id.
            QVERIFY2(refused.err.contains(QStringLiteral("Velisto is running (process %1); quit it first")
                                              .arg(QCoreApplication::applicationPid())),
                     qPrintable(refused.err));
            QCOMPARE(root.read(QStringLiteral("configs/configs.json")), file);
        }
        QCOMPARE(run_cli(args).exit_code, 0);
        QVERIFY(root.read(QStringLiteral("configs/configs.json")) != file);
    }

    // Minimal systems run in the "C" locale, which has no catalogue.
    void defaultLanguageOfTheSystemLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addRow("C") << "C" << "en_US";
        QTest::addRow("POSIX") << "POSIX" << "en_US";
        QTest::addRow("C.UTF-8") << "C.UTF-8" << "en_US";
        QTest::addRow("German") << "de_DE.UTF-8" << "de_DE";
    }
    void defaultLanguageOfTheSystemLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        TempRoot root;
        // LC_ALL overrides LANG, and LANGUAGE can override the message language, so all three are
        // set to keep the settings of the test machine out of the result.
        const CliRun result = run_cli({QStringLiteral("config"), QStringLiteral("check"), QStringLiteral("--root"), root.path()},
                                      {QStringLiteral("LC_ALL=") + locale, QStringLiteral("LANG=") + locale,
                                       QStringLiteral("LANGUAGE=")});
        QCOMPARE(result.exit_code, 0);
        const auto saved = velisto::json::parse(root.read(QStringLiteral("configs/configs.json")));
        QVERIFY(saved.has_value());
        // No file existed before, so the language is the default chosen for the locale:
        // de_DE.UTF-8 loses its encoding and gives de_DE.
        QCOMPARE(QString::fromStdString((*saved)["locale"]["language"].get<std::string>()), language);
    }

    // The keys used in the set rows are real ones, so the number or form of the arguments is what
    // gets refused.
    void badUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addRow("no subcommand") << QStringList{"config"};
        QTest::addRow("unknown subcommand") << QStringList{"config", "fix"};
        QTest::addRow("unknown option") << QStringList{"config", "check", "--force"};
        // A root folder that does not exist counts as bad usage and gives 2, unlike a rejected
        // file, which gives 1.
        QTest::addRow("missing root") << QStringList{"config", "check", "--root", "/nonexistent/velisto-root"};
        QTest::addRow("get without a key") << QStringList{"config", "get"};
        QTest::addRow("get with two keys") << QStringList{"config", "get", "app.debug_mode", "app.no_logs"};
        QTest::addRow("set without a value") << QStringList{"config", "set", "app.debug_mode"};
        QTest::addRow("set with an extra argument") << QStringList{"config", "set", "app.debug_mode", "true", "false"};
        QTest::addRow("set with an unknown option") << QStringList{"config", "set", "app.debug_mode", "true", "--force"};
    }
    void badUsage()
    {
        QFETCH(QStringList, args);
        QCOMPARE(run_cli(args).exit_code, 2);
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here, after the class.
VELISTO_TEST_CLASS(TestConfigCli)
#include "tst_config_cli.moc"
