/*
 * Pins down how a VL2 schedule is turned into a CSES document. Most tests patch one small Monday
 * fixture, export it in memory and compare the resulting schedules, subjects and times, while
 * captured log warnings show what was left out and why. Overrides get the closest look, because
 * they can split one day into an odd-week and an even-week schedule. A further group writes real
 * files, reads them back and validates them against the CSES schema, and a test of the validator
 * itself shows that it does find faults.
 */
#include "core/convertor/conversion_error.h"
#include "core/convertor/schedule_converter.h"
#include "core/convertor/yaml_json.h"
#include "core/utils/atomic_file.h"
#include "core/utils/log_capture.h"

#include "corpus_json.h"
#include "json_schema.h"
#include "temp_root.h"
#include "test_registry.h"

#include <QLocale>
#include <QtTest>

using velisto::ConversionError;
using velisto::ScheduleConverter;
using velisto::ScheduleFormat;
using velisto::json::Json;
using velisto::log::Level;
using velisto::log::LogCapture;

namespace {

// A VL2 schedule with subjects math, art, music; `days` and `overrides` are JSON texts.
Json vl2(const char *days, const char *overrides = "[]")
{
    // The subjects differ on purpose: math has every field, art just a name, and music an empty
    // short name and a null teacher. An absent, an empty and a null field are all expected to be
    // left out of the export, as are the color, the icon and the local classroom flag.
    Json data = Json::parse(R"({
        "meta": {"id": "meta_1", "version": 1, "maxWeekCycle": 2, "startDate": "2026-09-01"},
        "subjects": [
            {"id": "math", "name": "Math", "simplifiedName": "M", "teacher": "Mr. A", "location": "101",
             "color": "#112233", "icon": "ic_fluent_book_20_regular", "isLocalClassroom": false},
            {"id": "art", "name": "Art"},
            {"id": "music", "name": "Music", "simplifiedName": "", "teacher": null}
        ]
    })");
    data["days"] = Json::parse(days);
    data["overrides"] = Json::parse(overrides);
    return data;
}

// Builds the document without touching the disk. A ConversionError passes through to the caller,
// which the test of empty times relies on.
Json exported(const Json &data)
{
    return ScheduleConverter(data, ScheduleFormat::Vl2).cses_document();
}

// Keeps the order of the lessons, so comparisons with this list check the order as well as the
// names.
QStringList subjects_of(const Json &schedule)
{
    QStringList names;
    for (const Json &lesson : schedule.at("classes"))
        names << QString::fromStdString(lesson.at("subject").get<std::string>());
    return names;
}

QString text(const Json &value)
{
    return QString::fromStdString(value.get<std::string>());
}

// The tests reach into this text by position: entry 0 is the math class e1, entry 1 the break e2
// and entry 2 the art class e3. Reordering or inserting entries would make them patch the wrong
// one.
const char *MONDAY_ALL = R"([{"id": "day_1", "dayOfWeek": [1], "weeks": "all", "entries": [
    {"id": "e1", "type": "class", "startTime": "08:00", "endTime": "08:40", "subjectId": "math"},
    {"id": "e2", "type": "break", "startTime": "08:40", "endTime": "08:50"},
    {"id": "e3", "type": "class", "startTime": "08:50", "endTime": "09:30", "subjectId": "art"}]}])";

} // namespace

class TestCsesExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The exported names contain localized words such as Monday and Odd Weeks, so the English
    // expectations below need a fixed locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void documentLayout()
    {
        const Json document = exported(vl2(MONDAY_ALL));
        // Collected in document order, so the comparison also fails if the version no longer comes
        // first.
        QStringList keys;
        for (const auto &[key, value] : document.items())
            keys << QString::fromStdString(key);
        QCOMPARE(keys, (QStringList{"version", "subjects", "schedules"}));
        QCOMPARE(document.at("version").get<int>(), 1);
        // The compact dump is compared as text, which fixes the order of the keys and shows that
        // unset fields are absent rather than written as null or empty.
        QCOMPARE(document.at("subjects").dump(),
                 std::string(R"([{"name":"Math","simplified_name":"M","teacher":"Mr. A","room":"101"},)"
                             R"({"name":"Art"},{"name":"Music"}])"));
        QCOMPARE(document.at("schedules").size(), 1u);
        const Json &monday = document.at("schedules")[0];
        // The break between the lessons is gone, the times have gained seconds, and the name is
        // put together from the day and the weeks.
        QCOMPARE(monday.dump(), std::string(R"({"name":"Monday - All Weeks","enable_day":1,"weeks":"all","classes":[)"
                                            R"({"subject":"Math","start_time":"08:00:00","end_time":"08:40:00"},)"
                                            R"({"subject":"Art","start_time":"08:50:00","end_time":"09:30:00"}]})"));
    }

    void onlyClassEntriesAreWritten()
    {
        // One entry of each other type surrounds a single class, so a type let through by mistake
        // would raise the count above 1. The timeline has no weeks key, which counts as every
        // week.
        const Json document = exported(vl2(R"([{"id": "d", "dayOfWeek": [5], "entries": [
            {"id": "a", "type": "activity", "startTime": "07:30", "endTime": "07:50", "title": "Run"},
            {"id": "p", "type": "preparation", "startTime": "07:50", "endTime": "08:00"},
            {"id": "b", "type": "break", "startTime": "08:40", "endTime": "08:50"},
            {"id": "f", "type": "free", "startTime": "12:00", "endTime": "13:00"},
            {"id": "c", "type": "class", "startTime": "08:00", "endTime": "08:40"}]}])"));
        const Json &friday = document.at("schedules")[0];
        QCOMPARE(friday.at("classes").size(), 1u);
        // A class without a subject is named by the generic word.
        QCOMPARE(subjects_of(friday), QStringList{"Class"});
        QCOMPARE(text(friday.at("name")), QStringLiteral("Friday - All Weeks"));
    }

    void weekOverrideSplitsTheDay()
    {
        // The day runs in all weeks but the override holds for week 2 alone, so one schedule
        // cannot express both. The export gives an odd one with the original lesson and an even
        // one with Music in place of Art.
        const Json document = exported(vl2(MONDAY_ALL, R"([
            {"id": "o1", "entryId": "e3", "dayOfWeek": [1], "weeks": 2, "subjectId": "music", "title": "ignored",
             "startTime": "11:00"}])"));
        const Json &schedules = document.at("schedules");
        QCOMPARE(schedules.size(), 2u);
        QCOMPARE(text(schedules[0].at("weeks")), QStringLiteral("odd"));
        QCOMPARE(text(schedules[0].at("name")), QStringLiteral("Monday - Odd Weeks"));
        QCOMPARE(subjects_of(schedules[0]), (QStringList{"Math", "Art"}));
        QCOMPARE(text(schedules[1].at("weeks")), QStringLiteral("even"));
        QCOMPARE(text(schedules[1].at("name")), QStringLiteral("Monday - Even Weeks"));
        QCOMPARE(subjects_of(schedules[1]), (QStringList{"Math", "Music"}));
        // Overrides change only the subject.
        QCOMPARE(text(schedules[1].at("classes")[1].at("start_time")), QStringLiteral("08:50:00"));
    }

    // The weeks and subjects columns run in parallel, with one item for each schedule expected.
    // One item therefore means that the day was not split, and two mean odd first, then even.
    void overrideBuckets_data()
    {
        QTest::addColumn<QByteArray>("overrides");
        QTest::addColumn<QStringList>("weeks");
        QTest::addColumn<QList<QStringList>>("subjects");
        QTest::addRow("every-week override, no split")
            << QByteArray(R"([{"id": "o", "entryId": "e1", "dayOfWeek": [1], "weeks": "all", "subjectId": "music"}])")
            << QStringList{"all"} << QList<QStringList>{{"Music", "Art"}};
        // Weeks 1 and 3 are both odd, so the list lands in the odd bucket, and the even schedule
        // keeps Math.
        QTest::addRow("odd list")
            << QByteArray(R"([{"id": "o", "entryId": "e1", "dayOfWeek": [1], "weeks": [1, 3], "subjectId": "music"}])")
            << QStringList{"odd", "even"} << QList<QStringList>{{"Music", "Art"}, {"Math", "Art"}};
        // With 1 odd and 2 even, the list fits neither half, so it is treated like an override for
        // every week and causes no split.
        QTest::addRow("mixed list counts for every week")
            << QByteArray(R"([{"id": "o", "entryId": "e1", "dayOfWeek": [1], "weeks": [1, 2], "subjectId": "music"}])")
            << QStringList{"all"} << QList<QStringList>{{"Music", "Art"}};
        // The first override has no weeks and so holds for every week, while the second holds for
        // odd ones. Odd weeks take Music from their own bucket, and even weeks, having none, fall
        // back to Art.
        QTest::addRow("own week bucket wins over every-week bucket")
            << QByteArray(R"([{"id": "o1", "entryId": "e1", "dayOfWeek": [1], "subjectId": "art"},
                              {"id": "o2", "entryId": "e1", "dayOfWeek": [1], "weeks": 1, "subjectId": "music"}])")
            << QStringList{"odd", "even"} << QList<QStringList>{{"Music", "Art"}, {"Art", "Art"}};
        // Both overrides fall into the every-week bucket, where their order in the data decides:
        // Art comes first and Music is not used.
        QTest::addRow("first in a bucket wins")
            << QByteArray(R"([{"id": "o1", "entryId": "e1", "dayOfWeek": [1], "subjectId": "art"},
                              {"id": "o2", "entryId": "e1", "dayOfWeek": [1], "subjectId": "music"}])")
            << QStringList{"all"} << QList<QStringList>{{"Art", "Art"}};
        // An override whose subject does not exist must not use up the place of the first one, so
        // the next override in the bucket still gets its turn.
        QTest::addRow("unknown subject is skipped")
            << QByteArray(R"([{"id": "o1", "entryId": "e1", "dayOfWeek": [1], "subjectId": "gone"},
                              {"id": "o2", "entryId": "e1", "dayOfWeek": [1], "subjectId": "music"}])")
            << QStringList{"all"} << QList<QStringList>{{"Music", "Art"}};
        QTest::addRow("title-only override changes nothing")
            << QByteArray(R"([{"id": "o", "entryId": "e1", "dayOfWeek": [1], "title": "Exam"}])")
            << QStringList{"all"} << QList<QStringList>{{"Math", "Art"}};
        // This override names week 2, so the single schedule expected also shows that an override
        // for another day does not split Monday.
        QTest::addRow("other day's override does not apply")
            << QByteArray(R"([{"id": "o", "entryId": "e1", "dayOfWeek": [2], "weeks": 2, "subjectId": "music"}])")
            << QStringList{"all"} << QList<QStringList>{{"Math", "Art"}};
        QTest::addRow("override without days applies on every day")
            << QByteArray(R"([{"id": "o", "entryId": "e3", "subjectId": "music"}])")
            << QStringList{"all"} << QList<QStringList>{{"Math", "Music"}};
        QTest::addRow("empty week list means every week")
            << QByteArray(R"([{"id": "o", "entryId": "e3", "dayOfWeek": [1], "weeks": [], "subjectId": "music"}])")
            << QStringList{"all"} << QList<QStringList>{{"Math", "Music"}};
    }
    void overrideBuckets()
    {
        QFETCH(QByteArray, overrides);
        QFETCH(QStringList, weeks);
        QFETCH(QList<QStringList>, subjects);
        // Copied by value because exported returns a temporary; a reference from at() into it
        // would dangle after this statement.
        const Json schedules = exported(vl2(MONDAY_ALL, overrides.constData())).at("schedules");
        // Has to come before the loop, which indexes schedules by the length of weeks. QCOMPARE
        // returns on a mismatch, so the loop does not run past the end.
        QCOMPARE(schedules.size(), static_cast<std::size_t>(weeks.size()));
        for (qsizetype i = 0; i < weeks.size(); ++i) {
            QCOMPARE(text(schedules[i].at("weeks")), weeks[i]);
            QCOMPARE(subjects_of(schedules[i]), subjects[i]);
        }
    }

    // A timeline treats weeks differently from an override: here the list [1, 3] means every week,
    // while on an override the same list means odd weeks. Just the single numbers 1 and 2 select a
    // half of the cycle.
    void timelineWeeks_data()
    {
        QTest::addColumn<QByteArray>("weeks");
        QTest::addColumn<QString>("expected");
        QTest::addRow("list [1, 3]") << QByteArray("[1, 3]") << QStringLiteral("all");
        QTest::addRow("absent") << QByteArray("null") << QStringLiteral("all");
        QTest::addRow("all") << QByteArray("\"all\"") << QStringLiteral("all");
        QTest::addRow("start week 1") << QByteArray("1") << QStringLiteral("odd");
        QTest::addRow("start week 2") << QByteArray("2") << QStringLiteral("even");
    }
    void timelineWeeks()
    {
        QFETCH(QByteArray, weeks);
        QFETCH(QString, expected);
        Json days = Json::parse(MONDAY_ALL);
        days[0]["weeks"] = Json::parse(weeks.toStdString());
        // The string from dump() lives until the end of this statement, which is enough because
        // vl2 parses the text before it returns.
        const Json schedules = exported(vl2(days.dump().c_str())).at("schedules");
        QCOMPARE(schedules.size(), 1u);
        QCOMPARE(text(schedules[0].at("weeks")), expected);
    }

    void oneScheduleForEachDayOfTheTimeline()
    {
        Json days = Json::parse(MONDAY_ALL);
        // One timeline serves two days, so it is written out twice, in the order of this list and
        // with the same lessons. CSES holds a single enable_day for each schedule.
        days[0]["dayOfWeek"] = Json::array({1, 3});
        const Json schedules = exported(vl2(days.dump().c_str())).at("schedules");
        QCOMPARE(schedules.size(), 2u);
        QCOMPARE(schedules[0].at("enable_day").get<int>(), 1);
        QCOMPARE(schedules[1].at("enable_day").get<int>(), 3);
        QCOMPARE(text(schedules[1].at("name")), QStringLiteral("Wednesday - All Weeks"));
    }

    void timelinesWithoutADayOfTheWeekAreLeftOut()
    {
        Json days = Json::parse(MONDAY_ALL);
        days.push_back(Json::parse(R"({"id": "dated", "date": "2026-10-01", "entries": [
            {"id": "d1", "type": "class", "startTime": "08:00", "endTime": "08:40", "subjectId": "art"}]})"));
        days.push_back(Json::parse(R"({"id": "nowhere", "dayOfWeek": [], "entries": []})"));
        // Mixes one usable day with two outside 1 to 7, to show that the bad days are dropped one
        // by one and not the whole timeline.
        days.push_back(Json::parse(R"({"id": "strange", "dayOfWeek": [0, 2, 8], "entries": []})"));
        // Has to exist before the export runs, as the warnings are logged during it.
        LogCapture logs;
        const Json schedules = exported(vl2(days.dump().c_str())).at("schedules");
        // One schedule comes from the Monday fixture and one from day 2 of the strange timeline.
        // The latter has no entries, so a day without lessons is still written.
        QCOMPARE(schedules.size(), 2u);
        QCOMPARE(schedules[0].at("enable_day").get<int>(), 1);
        QCOMPARE(schedules[1].at("enable_day").get<int>(), 2);
        // The date is mentioned just for a timeline that has one; the warning about nowhere ends
        // without that part.
        QVERIFY(logs.contains(
            QStringLiteral("CSES export leaves out timeline dated: it has no day of the week (it serves the date 2026-10-01)"),
            Level::Warning));
        QVERIFY(logs.contains(QStringLiteral("CSES export leaves out timeline nowhere: it has no day of the week"),
                              Level::Warning));
        // Both refused days share a single warning instead of getting one each.
        QVERIFY(logs.contains(
            QStringLiteral("CSES export leaves out the days 0, 8 of timeline strange: days of the week run 1 to 7"),
            Level::Warning));
    }

    void timesAreWrittenWithTwoDigits()
    {
        Json days = Json::parse(MONDAY_ALL);
        // A one-digit hour is accepted and padded, so 7:05 becomes 07:05:00. In contrast, 9:60 has
        // a minute past 59, which costs the entry e3 its place and leaves one class.
        days[0]["entries"][0]["startTime"] = "7:05";
        days[0]["entries"][0]["endTime"] = "7:50";
        days[0]["entries"][2]["endTime"] = "9:60";
        LogCapture logs;
        const Json classes = exported(vl2(days.dump().c_str())).at("schedules")[0].at("classes");
        QCOMPARE(classes.size(), 1u);
        QCOMPARE(text(classes[0].at("start_time")), QStringLiteral("07:05:00"));
        QCOMPARE(text(classes[0].at("end_time")), QStringLiteral("07:50:00"));
        QVERIFY(logs.contains(QStringLiteral("CSES export leaves out entry e3 of timeline day_1: 08:50 - 9:60 is not a "
                                             "time range"),
                              Level::Warning));
    }

    void exportsValidateAgainstTheSchema_data()
    {
        QTest::addColumn<QByteArray>("days");
        QTest::addColumn<QByteArray>("overrides");
        QTest::addRow("one day") << QByteArray(MONDAY_ALL) << QByteArray("[]");
        QTest::addRow("split by a week override")
            << QByteArray(MONDAY_ALL)
            << QByteArray(R"([{"id": "o1", "entryId": "e1", "dayOfWeek": [1], "weeks": 2, "subjectId": "music"}])");
        // Collects the cases most likely to break the schema: timelines without a usable day, day
        // 0 beside day 7, a one-digit hour, an unknown subject, and an end at 24:00. The schema's
        // hours stop at 23, so writing 24:00:00 would fail this row.
        QTest::addRow("dated, empty and odd days")
            << QByteArray(R"([{"id": "dated", "date": "2026-10-01", "entries": [
                   {"id": "d1", "type": "class", "startTime": "08:00", "endTime": "08:40", "subjectId": "art"}]},
                   {"id": "none", "entries": []},
                   {"id": "odd", "dayOfWeek": [0, 7], "weeks": 1, "entries": [
                   {"id": "o1", "type": "class", "startTime": "7:05", "endTime": "7:45"},
                   {"id": "o2", "type": "class", "startTime": "23:00", "endTime": "24:00", "subjectId": "gone"}]}])")
            << QByteArray("[]");
    }
    void exportsValidateAgainstTheSchema()
    {
        QFETCH(QByteArray, days);
        QFETCH(QByteArray, overrides);
        const JsonSchema schema(corpusJson(QStringLiteral("cses/cses.schema.json")));
        TempRoot root;
        const QString output = root.filePath(QStringLiteral("export.yaml"));
        // Goes through a written file instead of the document in memory, so a value that YAML
        // reads back as another type, say a time that is no longer a string, is caught too.
        ScheduleConverter(vl2(days.constData(), overrides.constData()), ScheduleFormat::Vl2).to_cses(output);
        const auto bytes = velisto::files::read_all(output);
        QVERIFY(bytes);
        const auto document = velisto::YamlJson::parse(*bytes);
        QVERIFY(document);
        // Keeps a row from passing merely because all of its timelines were left out and there was
        // little to validate.
        QVERIFY(!document->at("schedules").empty());
        const QStringList problems = schema.validate(*document);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Guards the test above: a validator that found no problems in anything would let every export
    // pass. The unchanged document has to validate first, so that the problems listed come from
    // the three edits alone.
    void theSchemaCheckRefusesWhatOtherReadersRefuse()
    {
        const JsonSchema schema(corpusJson(QStringLiteral("cses/cses.schema.json")));
        Json document = exported(vl2(MONDAY_ALL));
        QVERIFY(schema.validate(document).isEmpty());
        document["schedules"][0]["enable_day"] = 0;
        document["schedules"][0]["classes"][0]["start_time"] = "7:05:00";
        document["subjects"][0].erase("name");
        // The missing name is reported first although it was edited last, so the order is not that
        // of the edits. The pattern is quoted as JSON text, where a backslash is doubled; the C++
        // literal doubles it again, hence four.
        QCOMPARE(schema.validate(document),
                 (QStringList{QStringLiteral("$.subjects[0]: the key \"name\" is missing"),
                              QStringLiteral("$.schedules[0].enable_day: 0 is not one of [1,2,3,4,5,6,7]"),
                              QStringLiteral("$.schedules[0].classes[0].start_time: \"7:05:00\" does not match "
                                             "\"([01]\\\\d|2[0-3]):([0-5]\\\\d):([0-5]\\\\d)\"")}));
    }

    // An empty time stops the whole export with an exception, unlike 9:60 above, which costs one
    // entry and a warning.
    void emptyTimeFails()
    {
        Json days = Json::parse(MONDAY_ALL);
        days[0]["entries"][0]["startTime"] = "";
        try {
            (void)exported(vl2(days.dump().c_str()));
            // Reached if nothing was thrown; without it the test would pass by simply leaving the
            // try block.
            QFAIL("an empty time was exported");
        } catch (const ConversionError &e) {
            QCOMPARE(e.message(), QStringLiteral("Get error type of time: string; value: "));
        }
    }

    // The two lookups treat unknown input differently: a day outside 1 to 7 gives an empty string,
    // while an unknown week label comes back unchanged. Days 0 and 8 lie just beyond either end of
    // the range.
    void labels()
    {
        QCOMPARE(ScheduleConverter::get_localized_day_name(1), QStringLiteral("Monday"));
        QCOMPARE(ScheduleConverter::get_localized_day_name(7), QStringLiteral("Sunday"));
        QCOMPARE(ScheduleConverter::get_localized_day_name(0), QString());
        QCOMPARE(ScheduleConverter::get_localized_day_name(8), QString());
        QCOMPARE(ScheduleConverter::get_localized_week_label(QStringLiteral("odd")), QStringLiteral("Odd Weeks"));
        QCOMPARE(ScheduleConverter::get_localized_week_label(QStringLiteral("every")), QStringLiteral("every"));
    }
};

VELISTO_GUILESS_TEST_CLASS(TestCsesExport)
#include "tst_cses_export.moc"
