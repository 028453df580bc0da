#include "core/platform/single_instance_guard.h"
#include "core/utils/id.h"
#include "core/utils/json_value.h"
#include "version.h"

#include "cli_run.h"
#include "temp_root.h"
#include "test_registry.h"

#include <QDir>
#include <QtTest>

using velisto::json::Json;

class TestConfigCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checkReportsAndCorrects_data()
    {
        QTest::addColumn<QByteArray>("file"); // null: no file
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("expectedLine");
        QTest::addRow("missing") << QByteArray() << 0 << "configs.json: missing, written with defaults";
        QTest::addRow("older stamp") << QByteArray(R"({"app": {"version": "1.0.0", "channel": "beta"}})") << 0
                                     << QStringLiteral("warning: Config version mismatch: 1.0.0 beta!= %1 %2")
                                            .arg(QString::fromLatin1(velisto::version::APP_VERSION),
                                                 QString::fromLatin1(velisto::version::VERSION_TYPE));
        QTest::addRow("enum outside list") << QByteArray(R"({"preferences": {"widgets_layer": "sideways"}})") << 1
                                           << "configs.json: rejected, the program would run on the defaults";
        QTest::addRow("bad JSON") << QByteArray("{") << 1 << "warning: Load config failed: ";
        QTest::addRow("100000 levels deep")
            << QByteArray(R"({"plugins": {"configs": {"p": )") + QByteArray(100000, '[') + QByteArray(100000, ']') + "}}}"
            << 1 << "warning: Load config failed: the document is nested deeper than 256 levels, use default config";
        QTest::addRow("time offset of 1e300") << QByteArray(R"({"schedule": {"time_offset": 1e300}})") << 1
                                              << "warning: Load config failed: schedule.time_offset: 1e+300 is outside";
    }
    void checkReportsAndCorrects()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, exitCode);
        QFETCH(QString, expectedLine);
        TempRoot root;
        if (!file.isNull())
            QVERIFY(root.write(QStringLiteral("configs/configs.json"), file));

        const CliRun result = run_cli({QStringLiteral("config"), QStringLiteral("check"), QStringLiteral("--root"), root.path()});
        QVERIFY2(result.out.contains(expectedLine), qPrintable(result.out));
        QCOMPARE(result.exit_code, exitCode);

        const auto saved = velisto::json::parse(root.read(QStringLiteral("configs/configs.json")));
        QVERIFY(saved.has_value());
        QCOMPARE((*saved)["app"]["version"].get<std::string>(), std::string(velisto::version::APP_VERSION));
        const QStringList aside = QDir(root.filePath(QStringLiteral("configs")))
                                      .entryList({QStringLiteral("configs.json.invalid-*")}, QDir::Files);
        QCOMPARE(aside.size(), exitCode == 0 ? 0 : 1);
        if (exitCode != 0)
            QCOMPARE(root.read(QStringLiteral("configs/") + aside.first()), file);
    }

    void checkCleansPastDays()
    {
        TempRoot root;
        root.write(QStringLiteral("configs/configs.json"),
                   R"({"schedule": {"reschedule_day": {"2000-01-01": 1, "2999-12-31": 2}}})");
        QCOMPARE(run_cli({QStringLiteral("config"), QStringLiteral("check"), QStringLiteral("--root"), root.path()}).exit_code, 0);
        const Json days = (*velisto::json::parse(root.read(QStringLiteral("configs/configs.json"))))["schedule"]["reschedule_day"];
        QCOMPARE(days, Json({{"2999-12-31", 2}}));
    }

    // The running program would undo the check's writes with its save at shutdown.
    void checkRefusedWhileTheProgramRuns()
    {
        TempRoot root;
        const QByteArray file = R"({"app": {"version": "1.0.0", "channel": "beta"}})";
        QVERIFY(root.write(QStringLiteral("configs/configs.json"), file));
        const QStringList args{QStringLiteral("config"), QStringLiteral("check"), QStringLiteral("--root"), root.path()};
        {
            velisto::SingleInstanceGuard running(test_lock_name());
            QVERIFY(running.try_acquire());
            const CliRun refused = run_cli(args);
            QCOMPARE(refused.exit_code, 1);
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
        const CliRun result = run_cli({QStringLiteral("config"), QStringLiteral("check"), QStringLiteral("--root"), root.path()},
                                      {QStringLiteral("LC_ALL=") + locale, QStringLiteral("LANG=") + locale,
                                       QStringLiteral("LANGUAGE=")});
        QCOMPARE(result.exit_code, 0);
        const auto saved = velisto::json::parse(root.read(QStringLiteral("configs/configs.json")));
        QVERIFY(saved.has_value());
        QCOMPARE(QString::fromStdString((*saved)["locale"]["language"].get<std::string>()), language);
    }

    void badUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addRow("no subcommand") << QStringList{"config"};
        QTest::addRow("unknown subcommand") << QStringList{"config", "fix"};
        QTest::addRow("unknown option") << QStringList{"config", "check", "--force"};
        QTest::addRow("missing root") << QStringList{"config", "check", "--root", "/nonexistent/velisto-root"};
    }
    void badUsage()
    {
        QFETCH(QStringList, args);
        QCOMPARE(run_cli(args).exit_code, 2);
    }
};

VELISTO_TEST_CLASS(TestConfigCli)
#include "tst_config_cli.moc"
