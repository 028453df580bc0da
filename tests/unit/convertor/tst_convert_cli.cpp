/*
 * Runs the convert subcommand end to end and judges it by what a shell user would see: exit code,
 * standard output, standard error and the files left behind. Successful runs exit with 0 and print
 * the path they wrote, failed conversions exit with 1 and write nothing, and wrong arguments exit
 * with 2. Inputs are corpus samples or texts written into a temporary directory, and results are
 * parsed again to tell which format came out.
 */
#include "core/utils/json_value.h"

#include "cli_run.h"
#include "temp_root.h"
#include "test_registry.h"

#include <QtTest>

using velisto::json::Json;

namespace {

// Puts the subcommand in front, so callers pass just the arguments that follow it.
CliRun cli(const QStringList &args)
{
    return run_cli(QStringList{QStringLiteral("convert")} + args);
}

// Serves two purposes: it is a valid source when the target is VL2, and a refused one when the
// target is CSES. Its schedule holds one day, so the converted file is expected to have one item
// in days.
const QByteArray VL1 = R"({"part": {"0": [8, 0]}, "part_name": {"0": "AM"},
    "timeline": {"default": [[0, "0", 1, 40]]}, "schedule": {"0": ["Math"]}})";

} // namespace

class TestConvertCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Chains the conversions, with the JSON written by the first run being the input of the
    // second. No format option is given, so a change in how formats are recognised shows up here
    // first.
    void formatsFollowTheFiles()
    {
        TempRoot root;
        QFile::copy(corpusPath(QStringLiteral("cses/example.yaml")), root.filePath(QStringLiteral("week.yaml")));
        const QString vl2 = root.filePath(QStringLiteral("week.json"));
        CliRun run = cli({root.filePath(QStringLiteral("week.yaml")), QStringLiteral("-o"), vl2});
        QVERIFY2(run.exit_code == 0, qPrintable(run.err));
        QCOMPARE(run.out.trimmed(), vl2);
        const auto schedule = velisto::json::parse(root.read(QStringLiteral("week.json")));
        // The meta key is what marks the result as VL2 here; the parse result is tested first
        // because the next lines dereference it.
        QVERIFY(schedule && schedule->contains("meta"));
        // The sample has one schedule for day 1 and two for day 2, one per week of the cycle, and
        // they stay separate: 1 + 2 = 3.
        QCOMPARE(schedule->at("days").size(), 3u);

        const QString cses = root.filePath(QStringLiteral("again.yml"));
        run = cli({vl2, QStringLiteral("-o"), cses});
        QVERIFY2(run.exit_code == 0, qPrintable(run.err));
        QCOMPARE(run.out.trimmed(), cses);
        // Compares the raw start of the file, which fixes the version as the first key and the
        // block style of the list after it.
        QVERIFY(root.read(QStringLiteral("again.yml")).startsWith("version: 1\nsubjects:\n"));

        // This source ends in .json just like the VL2 file above, so the extension alone cannot
        // tell the two apart and the content has to.
        root.write(QStringLiteral("old.json"), VL1);
        run = cli({root.filePath(QStringLiteral("old.json")), QStringLiteral("-o"), root.filePath(QStringLiteral("new.json"))});
        QVERIFY2(run.exit_code == 0, qPrintable(run.err));
        QCOMPARE(velisto::json::parse(root.read(QStringLiteral("new.json")))->at("days").size(), 1u);
    }

    // Neither .txt nor .out names a format, so both have to come from the options. The options
    // stand before and after the input path, which also shows that their position is free.
    void optionsOverrideTheNames()
    {
        TempRoot root;
        QFile::copy(corpusPath(QStringLiteral("cses/example.yaml")), root.filePath(QStringLiteral("week.txt")));
        const QString output = root.filePath(QStringLiteral("week.out"));
        const CliRun run = cli({QStringLiteral("--from"), QStringLiteral("cses"), root.filePath(QStringLiteral("week.txt")),
                             QStringLiteral("--to"), QStringLiteral("vl2"), QStringLiteral("-o"), output});
        QVERIFY2(run.exit_code == 0, qPrintable(run.err));
        QVERIFY(velisto::json::parse(root.read(QStringLiteral("week.out")))->contains("meta"));
    }

    // A row's message needs to be just a part of the error text. Where it contains %1, the test
    // puts in the full path of the input, which is not known until the temporary directory exists.
    void failuresGoToStandardError_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("from"); // empty: told by the file
        QTest::addRow("unsupported version") << QByteArray("version: 2\nsubjects: []\nschedules: []\n")
                                             << QStringLiteral("v2.yaml") << QStringLiteral("out.json")
                                             << QStringLiteral("CSES schema version not supported: 2") << QString();
        QTest::addRow("no export of VL1 to CSES") << VL1 << QStringLiteral("old.json") << QStringLiteral("out.yaml")
                                                  << QStringLiteral("Current data is not in VL2 format, cannot export to CSES.") << QString();
        // Empty input means that the file is never created, which is what makes it missing. The
        // message stops before the path that follows it.
        QTest::addRow("missing input") << QByteArray() << QStringLiteral("missing.yaml") << QStringLiteral("out.json")
                                       << QStringLiteral("CSES file not found: ") << QString();
        // The brackets are balanced, so depth is the one thing wrong with the text. At 100000
        // levels against a limit of 256, a reader that recursed without a bound could run out of
        // stack instead of reporting an error.
        QTest::addRow("100000 levels of flow YAML")
            << "version: 1\nschedules: []\nsubjects: " + QByteArray(100000, '[') + QByteArray(100000, ']') + "\n"
            << QStringLiteral("deep.yaml") << QStringLiteral("out.json")
            << QStringLiteral("Failed to parse CSES YAML file: %1\nthe document is nested deeper than 256 levels") << QString();
        // In block style each dash on the same line opens another sequence inside the previous
        // one, so depth grows without any brackets to count.
        QTest::addRow("100000 levels of block YAML")
            << "version: 1\nschedules: []\nsubjects:\n" + QByteArray("- ").repeated(100000) + "x\n"
            << QStringLiteral("deep.yaml") << QStringLiteral("out.json")
            << QStringLiteral("Failed to parse CSES YAML file: %1\nthe document is nested deeper than 256 levels") << QString();
        QTest::addRow("100000 levels of YAML maps")
            << "version: 1\nschedules: []\nsubjects: " + QByteArray("{a: ").repeated(100000) + "1"
                   + QByteArray(100000, '}') + "\n"
            << QStringLiteral("deep.yaml") << QStringLiteral("out.json")
            << QStringLiteral("Failed to parse CSES YAML file: %1\nthe document is nested deeper than 256 levels") << QString();
        // The one row that names its source format, so the expected message is the one from the
        // VL1 reader.
        QTest::addRow("100000 levels of VL1")
            << QByteArray(R"({"part": {"0": [8, 0]}, "part_name": {}, "timeline": {}, "schedule": )")
                   + QByteArray(100000, '[') + QByteArray(100000, ']') + "}"
            << QStringLiteral("old.json") << QStringLiteral("out.json")
            << QStringLiteral("Failed to parse VL1 JSON file: %1\nthe document is nested deeper than 256 levels")
            << QStringLiteral("vl1");
    }
    void failuresGoToStandardError()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, name);
        QFETCH(QString, output);
        QFETCH(QString, message);
        QFETCH(QString, from);
        TempRoot root;
        if (!input.isEmpty())
            root.write(name, input);
        QStringList args{root.filePath(name), QStringLiteral("-o"), root.filePath(output)};
        if (!from.isEmpty())
            args << QStringLiteral("--from") << from;
        const CliRun run = cli(args);
        QCOMPARE(run.exit_code, 1);
        // QString::arg warns when the text has no placeholder, so it is called just for the rows
        // that have one.
        if (message.contains(QLatin1String("%1")))
            message = message.arg(root.filePath(name));
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // Standard output carries the path on success, so it has to stay empty here, or a script
        // would pick up a file that was not written.
        QVERIFY(run.out.isEmpty());
        QVERIFY(!QFile::exists(root.filePath(output)));
    }

    // None of these files exist. A run that got as far as opening its input would exit with 1, as
    // for the missing input above, so the 2 shows that the arguments are refused first.
    void badUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addRow("no output") << QStringList{QStringLiteral("in.yaml")};
        QTest::addRow("no input") << QStringList{QStringLiteral("-o"), QStringLiteral("out.json")};
        QTest::addRow("unknown format") << QStringList{QStringLiteral("in.yaml"), QStringLiteral("-o"),
                                                       QStringLiteral("out.json"), QStringLiteral("--from"),
                                                       QStringLiteral("xml")};
        // The name vl1 is accepted after --from, as the deep VL1 row shows, but not after --to.
        QTest::addRow("VL1 is not a target") << QStringList{QStringLiteral("in.yaml"), QStringLiteral("-o"),
                                                            QStringLiteral("out.json"), QStringLiteral("--to"),
                                                            QStringLiteral("vl1")};
    }
    void badUsage()
    {
        QFETCH(QStringList, args);
        QCOMPARE(cli(args).exit_code, 2);
    }
};

VELISTO_GUILESS_TEST_CLASS(TestConvertCli)
#include "tst_convert_cli.moc"
