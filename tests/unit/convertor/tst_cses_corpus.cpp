/*
 * Runs the CSES importer over sample files kept in the corpus, both ones that follow the format
 * and ones that break it. Good samples go from CSES to VL2, back to CSES and to VL2 again, and a
 * text summary of the schedule has to be the same after the first and the last import. Bad samples
 * have to raise a ConversionError with a telling message and leave no target file. One sample is
 * patched in memory to get past its earlier faults and reach the check on times.
 */
#include "core/convertor/conversion_error.h"
#include "core/convertor/schedule_converter.h"

#include "schedule_summary.h"
#include "temp_root.h"
#include "test_registry.h"

#include <QFile>
#include <QtTest>

using velisto::ConversionError;
using velisto::ScheduleConverter;
using velisto::ScheduleData;
using velisto::json::Json;

namespace {

// The result is dereferenced without a test, so the path has to name a VL2 file that reads as a
// schedule. Here it is always one that to_vl2 has just written.
ScheduleData read_back(const QString &vl2_path)
{
    return *velisto::schedule_from_json(ScheduleConverter::from_vl2(vl2_path).data());
}

} // namespace

class TestCsesCorpus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Sets the default locale for the whole process, so texts that depend on it do not vary with
    // the machine running the tests.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void conformingSamplesImportAndSurviveAnExport_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QStringList>("expected");
        // A subject line reads name, short name, teacher and room. In the day lines, weeks 1 and
        // weeks 2 are the two halves of a two-week cycle, and day 2 keeps both even though their
        // lessons are equal here.
        QTest::addRow("current example")
            << QStringLiteral("cses/example.yaml")
            << QStringList{"subject 数学|数|李梅|101",     "subject 语文|语|王芳|102",
                           "subject 英语|英|张伟|103",     "subject 物理|物|赵军|104",
                           "day 1 weeks all",              "  08:00-09:00 数学",
                           "  09:00-10:00 语文",           "day 2 weeks 1",
                           "  08:00-09:00 物理",           "  09:00-10:00 英语",
                           "day 2 weeks 2",                "  08:00-09:00 物理",
                           "  09:00-10:00 英语"};
        // Valid but for unquoted room numbers, which are read as the text they show.
        QTest::addRow("last English example")
            << QStringLiteral("cses/history/README-en@0e56342.yaml")
            << QStringList{"subject Math|M|Mr. A|101",     "subject English|E|Mr. B|102",
                           "subject Physics|P|Mr. C|103",  "subject Chemistry|C|Mr. D|104",
                           "day 1 weeks all",              "  08:00-09:00 Math",
                           "  09:00-10:00 English",        "day 2 weeks 1",
                           "  08:00-09:00 Physics",        "  09:00-10:00 English",
                           "day 2 weeks 2",                "  08:00-09:00 Chemistry",
                           "  09:00-10:00 English"};
    }
    void conformingSamplesImportAndSurviveAnExport()
    {
        QFETCH(QString, sample);
        QFETCH(QStringList, expected);
        TempRoot root;
        // The to_ methods return the path they wrote, which is how each step hands its file to the
        // next.
        const QString imported = ScheduleConverter::from_cses(corpusPath(sample))
                                     .to_vl2(root.filePath(QStringLiteral("imported.json")));
        const ScheduleData first = read_back(imported);
        // Checked before the export, so that a wrong import is not mistaken for a loss on the way
        // back.
        QCOMPARE(scheduleSummary(first), expected);

        const QString exported = ScheduleConverter::from_vl2(imported).to_cses(root.filePath(QStringLiteral("out.yaml")));
        const QString again = ScheduleConverter::from_cses(exported).to_vl2(root.filePath(QStringLiteral("again.json")));
        // Compares summaries rather than files, so a change that the summary does not show, such
        // as one in generated ids, does not fail the test.
        QCOMPARE(scheduleSummary(read_back(again)), expected);
    }

    // Messages are compared from their start, so a row may stop where a path or parser detail
    // follows.
    void nonConformingSamplesFailAndWriteNothing_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("message");
        QTest::addRow("weekdays as words")
            << QStringLiteral("cses/history/README-en@6072c47.yaml")
            << QStringLiteral("CSES schedules[0] has an invalid enable_day: mon (expected 1 to 7)");
        // This sample also has weekdays as words and times without seconds, yet the missing key is
        // what gets reported: the top-level keys are checked first.
        QTest::addRow("no version, times without seconds")
            << QStringLiteral("cses/history/README-cn@f55da29.yaml")
            << QStringLiteral("CSES data is missing required keys: {'version'}");
        QTest::addRow("not YAML") << QStringLiteral("cses/history/README-en@f55da29.yaml")
                                  << QStringLiteral("Failed to parse CSES YAML file: ");
        // JSON of this kind also parses as YAML, so the file gets past the parser and fails on its
        // keys. The three missing ones are named in one message.
        QTest::addRow("the schema, not a schedule")
            << QStringLiteral("cses/cses.schema.json")
            << QStringLiteral("CSES data is missing required keys: {'version', 'subjects', 'schedules'}");
    }
    void nonConformingSamplesFailAndWriteNothing()
    {
        QFETCH(QString, sample);
        QFETCH(QString, message);
        TempRoot root;
        const QString target = root.filePath(QStringLiteral("target.json"));
        // Stays empty if nothing is thrown, and then the comparison below fails, since no expected
        // message is empty.
        QString failure;
        try {
            ScheduleConverter::from_cses(corpusPath(sample)).to_vl2(target);
        } catch (const ConversionError &e) {
            failure = e.message();
        }
        QVERIFY2(failure.startsWith(message), qPrintable(failure));
        QVERIFY(!QFile::exists(target));
    }

    void timesWithoutSecondsAreRefused()
    {
        // The first example without its missing version: its times are H:MM.
        QFile sample(corpusPath(QStringLiteral("cses/history/README-cn@f55da29.yaml")));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        TempRoot root;
        // Each edit removes a fault that would be refused in its own right: the version is added,
        // and mon and tue become 1 and 2. The times are then what is left to refuse.
        root.write(QStringLiteral("versioned.yaml"), "version: 1\n" + sample.readAll().replace("enable_day: mon", "enable_day: 1")
                                                                         .replace("enable_day: tue", "enable_day: 2"));
        try {
            (void)ScheduleConverter::from_cses(root.filePath(QStringLiteral("versioned.yaml"))).vl2_schedule();
            // QFAIL records the failure and returns, so an import that accepts these times cannot
            // pass unnoticed.
            QFAIL("times without seconds were accepted");
        } catch (const ConversionError &e) {
            QCOMPARE(e.message(), QStringLiteral("Invalid CSES time: '8:00' (expected HH:MM:SS)"));
        }
    }
};

VELISTO_GUILESS_TEST_CLASS(TestCsesCorpus)
#include "tst_cses_corpus.moc"
