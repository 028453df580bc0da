#include "core/convertor/conversion_error.h"
#include "core/convertor/schedule_converter.h"
#include "test_registry.h"

#include <QLocale>
#include <QtTest>

using velisto::ConversionError;
using velisto::ScheduleConverter;
using velisto::ScheduleFormat;
using velisto::json::Json;

namespace {

// A VL2 schedule with subjects math, art, music; `days` and `overrides` are JSON texts.
Json vl2(const char *days, const char *overrides = "[]")
{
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

Json exported(const Json &data)
{
    return ScheduleConverter(data, ScheduleFormat::Vl2).cses_document();
}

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

const char *MONDAY_ALL = R"([{"id": "day_1", "dayOfWeek": [1], "weeks": "all", "entries": [
    {"id": "e1", "type": "class", "startTime": "08:00", "endTime": "08:40", "subjectId": "math"},
    {"id": "e2", "type": "break", "startTime": "08:40", "endTime": "08:50"},
    {"id": "e3", "type": "class", "startTime": "08:50", "endTime": "09:30", "subjectId": "art"}]}])";

} // namespace

class TestCsesExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void documentLayout()
    {
        const Json document = exported(vl2(MONDAY_ALL));
        QStringList keys;
        for (const auto &[key, value] : document.items())
            keys << QString::fromStdString(key);
        QCOMPARE(keys, (QStringList{"version", "subjects", "schedules"}));
        QCOMPARE(document.at("version").get<int>(), 1);
        QCOMPARE(document.at("subjects").dump(),
                 std::string(R"([{"name":"Math","simplified_name":"M","teacher":"Mr. A","room":"101"},)"
                             R"({"name":"Art"},{"name":"Music"}])"));
        QCOMPARE(document.at("schedules").size(), 1u);
        const Json &monday = document.at("schedules")[0];
        QCOMPARE(monday.dump(), std::string(R"({"name":"Monday - All Weeks","enable_day":1,"weeks":"all","classes":[)"
                                            R"({"subject":"Math","start_time":"08:00:00","end_time":"08:40:00"},)"
                                            R"({"subject":"Art","start_time":"08:50:00","end_time":"09:30:00"}]})"));
    }

    void onlyClassEntriesAreWritten()
    {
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

    void overrideBuckets_data()
    {
        QTest::addColumn<QByteArray>("overrides");
        QTest::addColumn<QStringList>("weeks");
        QTest::addColumn<QList<QStringList>>("subjects");
        QTest::addRow("every-week override, no split")
            << QByteArray(R"([{"id": "o", "entryId": "e1", "dayOfWeek": [1], "weeks": "all", "subjectId": "music"}])")
            << QStringList{"all"} << QList<QStringList>{{"Music", "Art"}};
        QTest::addRow("odd list")
            << QByteArray(R"([{"id": "o", "entryId": "e1", "dayOfWeek": [1], "weeks": [1, 3], "subjectId": "music"}])")
            << QStringList{"odd", "even"} << QList<QStringList>{{"Music", "Art"}, {"Math", "Art"}};
        QTest::addRow("mixed list counts for every week")
            << QByteArray(R"([{"id": "o", "entryId": "e1", "dayOfWeek": [1], "weeks": [1, 2], "subjectId": "music"}])")
            << QStringList{"all"} << QList<QStringList>{{"Music", "Art"}};
        QTest::addRow("own week bucket wins over every-week bucket")
            << QByteArray(R"([{"id": "o1", "entryId": "e1", "dayOfWeek": [1], "subjectId": "art"},
                              {"id": "o2", "entryId": "e1", "dayOfWeek": [1], "weeks": 1, "subjectId": "music"}])")
            << QStringList{"odd", "even"} << QList<QStringList>{{"Music", "Art"}, {"Art", "Art"}};
        QTest::addRow("first in a bucket wins")
            << QByteArray(R"([{"id": "o1", "entryId": "e1", "dayOfWeek": [1], "subjectId": "art"},
                              {"id": "o2", "entryId": "e1", "dayOfWeek": [1], "subjectId": "music"}])")
            << QStringList{"all"} << QList<QStringList>{{"Art", "Art"}};
        QTest::addRow("unknown subject is skipped")
            << QByteArray(R"([{"id": "o1", "entryId": "e1", "dayOfWeek": [1], "subjectId": "gone"},
                              {"id": "o2", "entryId": "e1", "dayOfWeek": [1], "subjectId": "music"}])")
            << QStringList{"all"} << QList<QStringList>{{"Music", "Art"}};
        QTest::addRow("title-only override changes nothing")
            << QByteArray(R"([{"id": "o", "entryId": "e1", "dayOfWeek": [1], "title": "Exam"}])")
            << QStringList{"all"} << QList<QStringList>{{"Math", "Art"}};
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
        const Json schedules = exported(vl2(MONDAY_ALL, overrides.constData())).at("schedules");
        QCOMPARE(schedules.size(), static_cast<std::size_t>(weeks.size()));
        for (qsizetype i = 0; i < weeks.size(); ++i) {
            QCOMPARE(text(schedules[i].at("weeks")), weeks[i]);
            QCOMPARE(subjects_of(schedules[i]), subjects[i]);
        }
    }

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
        const Json schedules = exported(vl2(days.dump().c_str())).at("schedules");
        QCOMPARE(schedules.size(), 1u);
        QCOMPARE(text(schedules[0].at("weeks")), expected);
    }

    void oneScheduleForEachDayOfTheTimeline()
    {
        Json days = Json::parse(MONDAY_ALL);
        days[0]["dayOfWeek"] = Json::array({1, 3});
        days.push_back(Json::parse(R"({"id": "dated", "date": "2026-10-01", "entries": []})"));
        const Json schedules = exported(vl2(days.dump().c_str())).at("schedules");
        QCOMPARE(schedules.size(), 3u);
        QCOMPARE(schedules[0].at("enable_day").get<int>(), 1);
        QCOMPARE(schedules[1].at("enable_day").get<int>(), 3);
        QCOMPARE(text(schedules[1].at("name")), QStringLiteral("Wednesday - All Weeks"));
        QCOMPARE(schedules[2].at("enable_day").get<int>(), 0);
        QCOMPARE(text(schedules[2].at("name")), QStringLiteral(" - All Weeks"));
    }

    void emptyTimeFails()
    {
        Json days = Json::parse(MONDAY_ALL);
        days[0]["entries"][0]["startTime"] = "";
        try {
            (void)exported(vl2(days.dump().c_str()));
            QFAIL("an empty time was exported");
        } catch (const ConversionError &e) {
            QCOMPARE(e.message(), QStringLiteral("Get error type of time: string; value: "));
        }
    }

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
