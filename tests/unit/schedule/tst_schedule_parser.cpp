/*
 * Checks how schedule JSON is read into records, rejected with an exact message, and written back
 * as text. Cases take one of two routes: a ScheduleParser that loads a file from a temporary root
 * and keeps its error, failure kind and schedule, or schedule_from_json, which takes parsed JSON
 * and reports through an error string. The two treat a missing version differently, so the route
 * matters to a case. Qt Test runs a slot once per row of the slot with the same name ending in
 * _data.
 */
#include "core/schedule/schedule_parser.h"
#include "core/utils/json_value.h"

#include "temp_root.h"
#include "test_registry.h"

#include <QtTest>

using namespace velisto;
using velisto::json::Json;

namespace {

// Covers the forms that the cases below compare: weeks as "all", a list and a number, a weekday
// given as text, an unknown key, and a subject with just id and name. The entries of day_all stand
// out of time order, 08:40 before 08:00, so a loader that sorted them would fail readsRecords.
const char *const FULL_SCHEDULE = R"({
    "meta": {"id": "meta_1", "version": 1, "maxWeekCycle": 2, "startDate": "2026-09-01"},
    "subjects": [
        {"id": "math", "name": "数学", "simplifiedName": "数", "teacher": "Ms. Li", "icon": null,
         "color": "#3F51B5", "location": "Room 1", "isLocalClassroom": false, "extra": 5},
        {"id": "art", "name": "Art"}
    ],
    "days": [
        {"id": "day_all", "entries": [
            {"id": "entry_b", "type": "break", "startTime": "08:40", "endTime": "08:50"},
            {"id": "entry_a", "type": "class", "startTime": "08:00", "endTime": "08:40", "subjectId": "math"}
         ], "dayOfWeek": [1, 2], "weeks": "all"},
        {"id": "day_list", "entries": [], "dayOfWeek": [3], "weeks": [1, 3]},
        {"id": "day_int", "entries": [], "dayOfWeek": ["4"], "weeks": 2, "date": "2026-09-03"}
    ],
    "overrides": [
        {"id": "override_1", "entryId": "entry_a", "dayOfWeek": null, "weeks": null, "title": "Quiz"}
    ]
})";

} // namespace

class TestScheduleParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The accepted row has a null version and a numeric startDate and lacks id and maxWeekCycle,
    // so validate looks for the presence of keys and leaves their values to the conversion.
    void validate_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("valid");
        QTest::addRow("full meta") << QByteArray(R"({"meta": {"version": null, "startDate": 3}})") << true;
        QTest::addRow("no version") << QByteArray(R"({"meta": {"startDate": "2026-09-01"}})") << false;
        QTest::addRow("meta not object") << QByteArray(R"({"meta": [1]})") << false;
        QTest::addRow("not an object") << QByteArray(R"([1, 2])") << false;
        QTest::addRow("empty object") << QByteArray("{}") << false;
    }
    void validate()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, valid);
        QCOMPARE(ScheduleParser::validate(Json::parse(json.toStdString())), valid);
    }

    // Expected errors are compared as whole strings, so a reworded message breaks its row.
    // Positions in a path count from zero: the first entry of the first day is days[0].entries[0].
    void failures_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");
        // Content with nothing but white space gets the general message, not the JSON syntax error
        // that notJson expects for a truncated document.
        QTest::addRow("empty file") << QByteArray("") << QStringLiteral("Invalid Schedule File");
        QTest::addRow("blank file") << QByteArray("  \n\t ") << QStringLiteral("Invalid Schedule File");
        // A missing version yields the general message, while a missing maxWeekCycle further down
        // is named by its path: the version is looked at before the fields are converted.
        QTest::addRow("no version")
            << QByteArray(R"({"meta": {"id": "m", "maxWeekCycle": 1, "startDate": "2026-09-01"}})")
            << QStringLiteral("Invalid Schedule File");
        QTest::addRow("version 2")
            << QByteArray(R"({"meta": {"id": "m", "version": 2, "maxWeekCycle": 1, "startDate": "2026-09-01"}})")
            << QStringLiteral("Unsupported schema version: 2");
        QTest::addRow("unknown entry type")
            << QByteArray(R"({"meta": {"id": "m", "version": 1, "maxWeekCycle": 1, "startDate": "2026-09-01"},
                 "days": [{"id": "d", "entries": [{"id": "e", "type": "lesson", "startTime": "08:00",
                 "endTime": "09:00"}]}]})")
            << QStringLiteral("days[0].entries[0].type: 'lesson' is not one of class, break, activity, free, preparation");
        QTest::addRow("missing required key")
            << QByteArray(R"({"meta": {"id": "m", "version": 1, "startDate": "2026-09-01"}})")
            << QStringLiteral("meta.maxWeekCycle: field required");
        QTest::addRow("unconvertible integer")
            << QByteArray(R"({"meta": {"id": "m", "version": 1, "maxWeekCycle": "two", "startDate": "2026-09-01"}})")
            << QStringLiteral("meta.maxWeekCycle: expected an integer, got \"two\"");
        QTest::addRow("bad weeks")
            << QByteArray(R"({"meta": {"id": "m", "version": 1, "maxWeekCycle": 1, "startDate": "2026-09-01"},
                 "days": [{"id": "d", "entries": [], "weeks": "odd"}]})")
            << QStringLiteral("days[0].weeks: expected \"all\", an integer or a list of integers");
    }
    void failures()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        TempRoot root;
        root.write(QStringLiteral("s.json"), content);
        ScheduleParser parser(root.filePath(QStringLiteral("s.json")));
        QVERIFY(!parser.load());
        QCOMPARE(parser.error(), error);
        // Every row shares this one kind, the unsupported version included, so the rows differ by
        // message alone.
        QCOMPARE(parser.failure(), ScheduleParser::Failure::Invalid);
        QVERIFY(!parser.schedule());
    }

    // Every integer of the format is held to 32 bits; a number outside that or a fraction makes the
    // whole file invalid.
    void integersOutsideTheirRange_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("problem"); // empty: accepted
        QTest::addRow("1e300") << QByteArray("1e300") << "1e+300 is outside -2147483648 to 2147483647";
        QTest::addRow("-1e300") << QByteArray("-1e300") << "-1e+300 is outside -2147483648 to 2147483647";
        QTest::addRow("1e30") << QByteArray("1e30") << "1e+30 is outside -2147483648 to 2147483647";
        // One above the largest signed 64-bit value. The message must show it unchanged, which
        // fails if it is narrowed to a signed type before the range check.
        QTest::addRow("2^63") << QByteArray("9223372036854775808")
                              << "9223372036854775808 is outside -2147483648 to 2147483647";
        QTest::addRow("2^31") << QByteArray("2147483648") << "2147483648 is outside -2147483648 to 2147483647";
        // Text goes through the same range check as a number, and the message keeps its quotes.
        QTest::addRow("2^31 as text") << QByteArray("\"2147483648\"")
                                      << "\"2147483648\" is outside -2147483648 to 2147483647";
        QTest::addRow("fraction") << QByteArray("1.5") << "expected an integer, got 1.5";
        // The two limits themselves are accepted, so the range includes both ends.
        QTest::addRow("2^31 - 1") << QByteArray("2147483647") << QString();
        QTest::addRow("-2^31") << QByteArray("-2147483648") << QString();
    }
    void integersOutsideTheirRange()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, problem);
        // Each pair is the path expected in the message and a document with @ where the value
        // goes. Each row runs through the five places, so one rule is checked for single fields
        // and list items alike.
        const QList<QPair<QString, QByteArray>> places{
            {QStringLiteral("meta.maxWeekCycle"),
             R"({"meta": {"id": "m", "version": 1, "maxWeekCycle": @, "startDate": "2026-09-01"}})"},
            {QStringLiteral("meta.version"), R"({"meta": {"id": "m", "version": @, "maxWeekCycle": 1, "startDate": "x"}})"},
            {QStringLiteral("days[0].dayOfWeek[1]"),
             R"({"meta": {"id": "m", "version": 1, "maxWeekCycle": 1, "startDate": "x"},
                 "days": [{"id": "d", "entries": [], "dayOfWeek": [1, @]}]})"},
            {QStringLiteral("days[0].weeks"),
             R"({"meta": {"id": "m", "version": 1, "maxWeekCycle": 1, "startDate": "x"},
                 "days": [{"id": "d", "entries": [], "weeks": @}]})"},
            {QStringLiteral("overrides[0].weeks[0]"),
             R"({"meta": {"id": "m", "version": 1, "maxWeekCycle": 1, "startDate": "x"},
                 "overrides": [{"id": "o", "entryId": "e", "weeks": [@]}]})"},
        };
        for (const auto &[where, file] : places) {
            // The replacement works on a copy and swaps each @ in it, so a document may hold that
            // character in no other place.
            const auto data = velisto::json::parse(QByteArray(file).replace('@', value));
            QVERIFY(data);
            QString error;
            const auto schedule = schedule_from_json(*data, &error);
            // The limits pass in the version and weekday places too: schedule_from_json accepts
            // version 2147483647 and weekday -2147483648, and the "x" start dates as well. Its
            // integer check is about width, not meaning; the refusal of version 2 in failures
            // belongs to the parser's load.
            if (problem.isEmpty())
                QVERIFY2(schedule, qPrintable(where + QStringLiteral(": ") + error));
            else
                QCOMPARE(error, where + QStringLiteral(": ") + problem);
        }
    }

    void notJson()
    {
        TempRoot root;
        root.write(QStringLiteral("s.json"), "{\"meta\": ");
        const QString path = root.filePath(QStringLiteral("s.json"));
        ScheduleParser parser(path);
        QVERIFY(!parser.load());
        // Just the fixed part with the path is compared; the detail after it must be non-empty,
        // but its wording may vary.
        const QString prefix = QStringLiteral("Unexpected error: Config file is not a valid JSON format: ") + path
            + QStringLiteral("\n详情: ");
        QVERIFY2(parser.error().startsWith(prefix), qPrintable(parser.error()));
        QVERIFY(parser.error().size() > prefix.size());
    }

    void missingFile()
    {
        TempRoot root;
        ScheduleParser parser(root.filePath(QStringLiteral("absent.json")));
        QVERIFY(!parser.load());
        QCOMPARE(parser.failure(), ScheduleParser::Failure::NotFound);
        QCOMPARE(parser.error(), QStringLiteral("Schedule File not found"));
    }

    // The same document is refused by validate and accepted by schedule_from_json, which fills in
    // version 1. Loading such a file through ScheduleParser reports it as invalid, so the default
    // applies to direct conversion.
    void importPathTakesDefaultVersion()
    {
        const Json data = Json::parse(R"({"meta": {"id": "m", "maxWeekCycle": 1, "startDate": "2026-09-01"}})");
        QVERIFY(!ScheduleParser::validate(data));
        QString error;
        const auto schedule = schedule_from_json(data, &error);
        QVERIFY2(schedule, qPrintable(error));
        QCOMPARE(schedule->meta.version, 1);
    }

    void readsRecords()
    {
        TempRoot root;
        root.write(QStringLiteral("s.json"), FULL_SCHEDULE);
        ScheduleParser parser(root.filePath(QStringLiteral("s.json")));
        const auto schedule = parser.load();
        QVERIFY2(schedule, qPrintable(parser.error()));
        QCOMPARE(*parser.schedule(), *schedule);

        QCOMPARE(schedule->subjects.size(), 2);
        const Subject &math = schedule->subjects[0];
        QCOMPARE(math.name, QStringLiteral("数学"));
        QCOMPARE(math.teacher, std::optional<QString>(QStringLiteral("Ms. Li")));
        // An explicit null, as here, and an absent key, as in the simplifiedName of the second
        // subject, both read as nullopt.
        QCOMPARE(math.icon, std::nullopt);
        QVERIFY(!math.isLocalClassroom);
        // The second subject does not mention the flag, so this shows its default, true.
        QVERIFY(schedule->subjects[1].isLocalClassroom);
        QCOMPARE(schedule->subjects[1].simplifiedName, std::nullopt);

        QCOMPARE(schedule->days[0].weeks, WeekSelection::all());
        QCOMPARE(schedule->days[1].weeks, WeekSelection::list({1, 3}));
        QCOMPARE(schedule->days[2].weeks, WeekSelection::number(2));
        QCOMPARE(schedule->days[2].dayOfWeek, std::optional<QList<qint64>>(QList<qint64>{4}));
        QCOMPARE(schedule->days[0].entries[0].id, QStringLiteral("entry_b"));
        QCOMPARE(schedule->days[0].entries[1].type, EntryType::Class);
        QCOMPARE(schedule->overrides[0].title, std::optional<QString>(QStringLiteral("Quiz")));
        QCOMPARE(schedule->overrides[0].subjectId, std::nullopt);
    }

    void writesExactFormat()
    {
        const auto schedule = schedule_from_json(Json::parse(FULL_SCHEDULE));
        QVERIFY(schedule);
        const QByteArray text = schedule_file_text(*schedule);

        // Unknown keys are gone, every field is present, forms of weeks are kept, non-ASCII as is.
        QVERIFY(!text.contains("extra"));
        QVERIFY(text.contains("\"name\": \"数学\""));
        QVERIFY(text.contains("\"weeks\": \"all\""));
        QVERIFY(text.contains("\"weeks\": 2"));
        // Indentation is four spaces per level, lists included: dayOfWeek sits three levels deep
        // at 12 spaces, its item at 16 and the closing bracket at 12. A list is spread over lines
        // even with one item.
        QVERIFY(text.contains("\"dayOfWeek\": [\n                4\n            ]"));
        QVERIFY(text.startsWith("{\n    \"meta\": {\n        \"id\": \"meta_1\",\n        \"version\": 1,"));

        // Reparsing and dumping gives compact text, which makes the comparisons below independent
        // of indentation but still sensitive to key order.
        const Json written = Json::parse(text.toStdString());
        // The input had just id and name. Unset options are written as null rather than left out,
        // and the default flag is written as true.
        QCOMPARE(written["subjects"][1].dump(),
                 std::string(R"({"id":"art","name":"Art","simplifiedName":null,"teacher":null,"icon":null,)"
                             R"("color":null,"location":null,"isLocalClassroom":true})"));
        QCOMPARE(written["days"][0]["entries"][0].dump(),
                 std::string(R"({"id":"entry_b","type":"break","startTime":"08:40","endTime":"08:50",)"
                             R"("subjectId":null,"title":null})"));
        QCOMPARE(written["days"][1].dump(),
                 std::string(R"({"id":"day_list","entries":[],"dayOfWeek":[3],"weeks":[1,3],"date":null})"));
        QCOMPARE(written["overrides"][0].dump(),
                 std::string(R"({"id":"override_1","entryId":"entry_a","dayOfWeek":null,"weeks":null,)"
                             R"("subjectId":null,"title":"Quiz","startTime":null,"endTime":null})"));

        // A second round changes nothing: order of subjects, timelines and entries is kept.
        const auto again = schedule_from_json(written);
        QVERIFY(again);
        QCOMPARE(*again, *schedule);
        QCOMPARE(schedule_file_text(*again), text);
    }

    void equalityIsFieldWise()
    {
        auto a = schedule_from_json(Json::parse(FULL_SCHEDULE));
        auto b = a;
        QVERIFY(a == b);
        b->days[0].entries[1].title = QStringLiteral("x");
        QVERIFY(a != b);
        // Takes back the first edit, so the next inequality can come from the flag alone.
        b = a;
        b->subjects[1].isLocalClassroom = false;
        QVERIFY(a != b);
    }
};

VELISTO_GUILESS_TEST_CLASS(TestScheduleParser)
#include "tst_schedule_parser.moc"
