/*
 * Checks ScheduleConverter from loading to export: which input it refuses, what it reports, and
 * what it writes as CSES YAML or VL2 JSON. File cases put their input into a temporary root, load
 * it with one of the static from_ functions, export it and compare the resulting files or records.
 * Many failures are checked twice, as the message of a ConversionError and as a log entry, so the
 * LogCapture has to be created before the call. The VL2_TEXT sample feeds both the exact export
 * test and the round trip, and changing it means changing the expected YAML too.
 */
#include "core/convertor/conversion_error.h"
#include "core/convertor/schedule_converter.h"
#include "core/utils/log_capture.h"

#include "schedule_summary.h"
#include "temp_root.h"
#include "test_registry.h"

#include <QLocale>
#include <QtTest>

using velisto::ConversionError;
using velisto::ScheduleConverter;
using velisto::ScheduleData;
using velisto::ScheduleFormat;
using velisto::json::Json;
using velisto::log::Level;
using velisto::log::LogCapture;

namespace {

// Returns the message of a ConversionError, or a placeholder when the action completes. File and
// parser errors must therefore reach the caller as ConversionError, because other exceptions are
// not handled here.
QString failure_of(const std::function<void()> &action)
{
    try {
        action();
    } catch (const ConversionError &e) {
        return e.message();
    }
    return QStringLiteral("<no failure>");
}

// The sample is built around the awkward cases of an export. It has a break, which the expected
// YAML leaves out, a subject with only a name, and the values "101", "yes" and "2026-09-01", which
// YAML could take for a number, a boolean and a date if they stood without quotes. Weeks 1 and 2
// of a two-week cycle become odd and even.
const char *VL2_TEXT = R"({
    "meta": {"id": "meta_x", "version": 1, "maxWeekCycle": 2, "startDate": "2026-09-01"},
    "subjects": [
        {"id": "math", "name": "数学", "simplifiedName": "数", "teacher": "李梅", "location": "101"},
        {"id": "en", "name": "English"},
        {"id": "yes", "name": "yes", "location": "2026-09-01"}
    ],
    "days": [
        {"id": "mon", "dayOfWeek": [1], "weeks": "all", "entries": [
            {"id": "m1", "type": "class", "startTime": "08:00", "endTime": "08:45", "subjectId": "math"},
            {"id": "m2", "type": "break", "startTime": "08:45", "endTime": "08:55"},
            {"id": "m3", "type": "class", "startTime": "10:00", "endTime": "10:45", "subjectId": "en"}]},
        {"id": "tue", "dayOfWeek": [2], "weeks": 1, "entries": [
            {"id": "t1", "type": "class", "startTime": "09:00", "endTime": "09:45", "subjectId": "yes"}]},
        {"id": "tue2", "dayOfWeek": [2], "weeks": 2, "entries": [
            {"id": "t2", "type": "class", "startTime": "13:30", "endTime": "14:15", "subjectId": "math"}]}
    ],
    "overrides": []
})";

} // namespace

class TestScheduleConverter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this once before the other slots. Fixing the default locale keeps text that
    // depends on it from varying with the machine; the expected YAML contains English day names.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The format travels as int, a type the test table can store without further registration, and
    // is cast back to ScheduleFormat in the test.
    void missingFilesAreLoggedAndPassedOn_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("label");
        QTest::addRow("cses") << int(ScheduleFormat::Cses) << QStringLiteral("CSES");
        QTest::addRow("vl2") << int(ScheduleFormat::Vl2) << QStringLiteral("VL2");
        QTest::addRow("vl1") << int(ScheduleFormat::Vl1) << QStringLiteral("VL1");
    }
    void missingFilesAreLoggedAndPassedOn()
    {
        QFETCH(int, format);
        QFETCH(QString, label);
        TempRoot root;
        LogCapture capture;
        // Nothing is ever written under this name, so opening it has to fail.
        const QString path = root.filePath(QStringLiteral("nothing.here"));
        // Passing both values in one arg() call fills the two markers together, so a percent sign
        // inside the path cannot be taken for another marker.
        const QString expected = QStringLiteral("%1 file not found: %2").arg(label, path);
        QCOMPARE(failure_of([&] { (void)ScheduleConverter::from_file(path, ScheduleFormat(format)); }), expected);
        // The same text must be both thrown and logged.
        QVERIFY(capture.contains(expected, Level::Error));
    }

    void parseErrorsNameTheFile()
    {
        TempRoot root;
        LogCapture capture;
        // The bracket is never closed in the YAML, and the JSON below stops right after a colon,
        // so both parsers have to give up.
        root.write(QStringLiteral("bad.yaml"), "a: [1, 2\nb: }");
        root.write(QStringLiteral("bad.json"), "{\"meta\": ");
        const QString yaml_failure =
            failure_of([&] { (void)ScheduleConverter::from_cses(root.filePath(QStringLiteral("bad.yaml"))); });
        // Only the start is compared, because the text after the line break comes from the parser.
        QVERIFY2(yaml_failure.startsWith(
                     QStringLiteral("Failed to parse CSES YAML file: %1\n").arg(root.filePath(QStringLiteral("bad.yaml")))),
                 qPrintable(yaml_failure));
        // Makes sure that some parser detail follows. The fixed text and the path are measured
        // separately, and the message must be at least one character longer than their sum.
        QVERIFY(yaml_failure.size() > QStringLiteral("Failed to parse CSES YAML file: \n").size()
                                          + root.filePath(QStringLiteral("bad.yaml")).size());
        const QString json_failure =
            failure_of([&] { (void)ScheduleConverter::from_vl1(root.filePath(QStringLiteral("bad.json"))); });
        QVERIFY2(json_failure.startsWith(
                     QStringLiteral("Failed to parse VL1 JSON file: %1\n").arg(root.filePath(QStringLiteral("bad.json")))),
                 qPrintable(json_failure));
        // The log has to hold the complete message, including the parser detail.
        QVERIFY(capture.contains(yaml_failure, Level::Error));
        QVERIFY(capture.contains(json_failure, Level::Error));
    }

    // The file is well-formed YAML and fails only on its version. The exception carries the plain
    // message, while the log entry puts a prefix before it.
    void invalidDataIsAnUnexpectedLoadError()
    {
        TempRoot root;
        LogCapture capture;
        root.write(QStringLiteral("v2.yaml"), "version: 2\nsubjects: []\nschedules: []\n");
        const QString failure =
            failure_of([&] { (void)ScheduleConverter::from_cses(root.filePath(QStringLiteral("v2.yaml"))); });
        QCOMPARE(failure, QStringLiteral("CSES schema version not supported: 2"));
        QVERIFY(capture.contains(QStringLiteral("Unexpected error loading CSES: CSES schema version not supported: 2")));
    }

    // A missing meta and a meta without version share one message. The last row also lacks
    // maxWeekCycle and startDate but still expects the version message, so the version has to be
    // checked before the other fields.
    void vl2Validation_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        QTest::addRow("no meta") << QByteArray(R"({"subjects": []})")
                                 << QStringLiteral("VL2 data missing 'meta' or 'version'");
        QTest::addRow("no version") << QByteArray(R"({"meta": {"id": "m", "maxWeekCycle": 1, "startDate": "2026-09-01"}})")
                                    << QStringLiteral("VL2 data missing 'meta' or 'version'");
        QTest::addRow("version 2") << QByteArray(R"({"meta": {"id": "m", "version": 2}})")
                                   << QStringLiteral("VL2 schema version not supported: 2");
    }
    void vl2Validation()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        QCOMPARE(failure_of([&] { ScheduleConverter(Json::parse(json.toStdString()), ScheduleFormat::Vl2); }), message);
    }

    // Here meta is complete and the version is right, so the refusal must come from the entry type
    // "lunch". As only the constructor is called, records have to be checked there and not first
    // at export.
    void vl2RecordsAreCheckedToo()
    {
        const QString failure = failure_of([] {
            ScheduleConverter(Json::parse(R"({"meta": {"id": "m", "version": 1, "maxWeekCycle": 1,
                "startDate": "2026-09-01"}, "days": [{"id": "d", "entries": [{"id": "e", "type": "lunch",
                "startTime": "08:00", "endTime": "09:00"}]}]})"),
                              ScheduleFormat::Vl2);
        });
        QVERIFY2(failure.contains(QLatin1String("type")), qPrintable(failure));
    }

    // Each converter holds valid data but is asked to export to the format it already has. The
    // call must throw, log the same message behind a prefix, and leave no file.
    void wrongDirections()
    {
        TempRoot root;
        LogCapture capture;
        const ScheduleConverter vl2(Json::parse(VL2_TEXT), ScheduleFormat::Vl2);
        const QString to_vl2 = QStringLiteral("Current data is not in a supported import format, cannot export to VL2.");
        QCOMPARE(failure_of([&] { vl2.to_vl2(root.filePath(QStringLiteral("x.json"))); }), to_vl2);
        QVERIFY(capture.contains(QStringLiteral("Failed to export to VL2: ") + to_vl2, Level::Error));

        // The smallest accepted CSES data: the three required keys, with both lists empty.
        const ScheduleConverter cses(Json::parse(R"({"version": 1, "subjects": [], "schedules": []})"),
                                     ScheduleFormat::Cses);
        const QString to_cses = QStringLiteral("Current data is not in VL2 format, cannot export to CSES.");
        QCOMPARE(failure_of([&] { cses.to_cses(root.filePath(QStringLiteral("x.yaml"))); }), to_cses);
        QVERIFY(capture.contains(QStringLiteral("Failed to export to CSES: ") + to_cses, Level::Error));
        // The refusal has to come before the output is opened, otherwise an empty file could be
        // left behind.
        QVERIFY(!QFile::exists(root.filePath(QStringLiteral("x.json"))));
        QVERIFY(!QFile::exists(root.filePath(QStringLiteral("x.yaml"))));
    }

    // Compares the export byte for byte, which fixes key order, indentation, quoting and the final
    // line break.
    void cesesFileIsWrittenExactly()
    {
        TempRoot root;
        LogCapture capture;
        root.write(QStringLiteral("in.json"), VL2_TEXT);
        // The test itself never makes the "out" folder, only names it in the path.
        const QString output = root.filePath(QStringLiteral("out/week.yaml"));
        // to_cses returns the path it wrote to, which lets the round trip below chain its calls.
        QCOMPARE(ScheduleConverter::from_vl2(root.filePath(QStringLiteral("in.json"))).to_cses(output), output);
        QVERIFY(capture.contains(QStringLiteral("Converted to CSES YAML: ") + output));
        const QByteArray text = root.read(QStringLiteral("out/week.yaml"));
        // Quotes appear only where a plain value could be read as another type. 08:00:00 stays
        // plain because of its leading zero, but 10:00:00 would be the base-60 integer 36000 in
        // YAML 1.1 and is quoted. Optional subject fields that are unset are left out, so English
        // has a single line. Monday lists two classes from three entries because the break is
        // dropped.
        QCOMPARE(text, QByteArray("version: 1\n"
                                  "subjects:\n"
                                  "  - name: 数学\n"
                                  "    simplified_name: 数\n"
                                  "    teacher: 李梅\n"
                                  "    room: \"101\"\n"
                                  "  - name: English\n"
                                  "  - name: \"yes\"\n"
                                  "    room: \"2026-09-01\"\n"
                                  "schedules:\n"
                                  "  - name: Monday - All Weeks\n"
                                  "    enable_day: 1\n"
                                  "    weeks: all\n"
                                  "    classes:\n"
                                  "      - subject: 数学\n"
                                  "        start_time: 08:00:00\n"
                                  "        end_time: 08:45:00\n"
                                  "      - subject: English\n"
                                  "        start_time: \"10:00:00\"\n"
                                  "        end_time: \"10:45:00\"\n"
                                  "  - name: Tuesday - Odd Weeks\n"
                                  "    enable_day: 2\n"
                                  "    weeks: odd\n"
                                  "    classes:\n"
                                  "      - subject: \"yes\"\n"
                                  "        start_time: 09:00:00\n"
                                  "        end_time: 09:45:00\n"
                                  "  - name: Tuesday - Even Weeks\n"
                                  "    enable_day: 2\n"
                                  "    weeks: even\n"
                                  "    classes:\n"
                                  "      - subject: 数学\n"
                                  "        start_time: \"13:30:00\"\n"
                                  "        end_time: \"14:15:00\"\n"));
    }

    void vl2FileIsWrittenWithTwoSpaces()
    {
        TempRoot root;
        LogCapture capture;
        root.write(QStringLiteral("week.yaml"), "version: 1\nsubjects: [{name: 语文}]\nschedules: []\n");
        const QString output = root.filePath(QStringLiteral("week - CSES.json"));
        ScheduleConverter::from_cses(root.filePath(QStringLiteral("week.yaml"))).to_vl2(output);
        QVERIFY(capture.contains(QStringLiteral("Converted to VL2 JSON: ") + output));
        const QByteArray text = root.read(QStringLiteral("week - CSES.json"));
        // Besides the indent of two spaces this fixes the key order: sorted keys would put "days"
        // before "meta". The comparison ends at meta_ because the rest of the id is not known in
        // advance.
        QVERIFY2(text.startsWith("{\n  \"meta\": {\n    \"id\": \"meta_"), text.constData());
        QVERIFY(text.contains("\"name\": \"语文\""));
        const auto back = velisto::schedule_from_json(Json::parse(text.toStdString()));
        // Must hold before the next line dereferences the result.
        QVERIFY(back.has_value());
        QCOMPARE(back->subjects.size(), 1);
    }

    // Goes from VL2 to CSES and back. The exported YAML carries neither ids nor the break, so the
    // records themselves cannot be equal and the two schedules are compared through
    // scheduleSummary.
    void roundTripKeepsSubjectsDaysAndTimes()
    {
        TempRoot root;
        root.write(QStringLiteral("original.json"), VL2_TEXT);
        const QString cses = ScheduleConverter::from_vl2(root.filePath(QStringLiteral("original.json")))
                                 .to_cses(root.filePath(QStringLiteral("exchange.yaml")));
        const QString vl2 = ScheduleConverter::from_cses(cses).to_vl2(root.filePath(QStringLiteral("back.json")));
        // Dereferenced without a check, so VL2_TEXT has to remain a valid schedule.
        const ScheduleData original = *velisto::schedule_from_json(Json::parse(VL2_TEXT));
        const ScheduleConverter back = ScheduleConverter::from_vl2(vl2);
        const ScheduleData returned = *velisto::schedule_from_json(back.data());
        QCOMPARE(scheduleSummary(returned), scheduleSummary(original));
    }

    // Names are given out in lower case, yet the lookup also accepts "VL1" in capitals. An unknown
    // name gives an empty optional and not an exception.
    void formatNames()
    {
        QCOMPARE(ScheduleConverter::format_name(ScheduleFormat::Cses), QStringLiteral("cses"));
        QCOMPARE(ScheduleConverter::format_from_name(QStringLiteral("VL1")), ScheduleFormat::Vl1);
        QCOMPARE(ScheduleConverter::format_from_name(QStringLiteral("xml")), std::nullopt);
    }
};

VELISTO_GUILESS_TEST_CLASS(TestScheduleConverter)
#include "tst_schedule_converter.moc"
