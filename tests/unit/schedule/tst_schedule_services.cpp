/*
 * Checks how a schedule document becomes the plan of one day, and how that plan answers questions
 * about a moment. Fixtures are JSON text parsed into `ScheduleData`; `ScheduleServices` picks the
 * timeline for a date from week cycle, dated days, reschedules and swaps, and applies overrides.
 * The static lookups then take the resolved day and a time. `compute_snapshot` has to agree with
 * those lookups, and its JSON and QML forms with each other. Most fixtures start on Tuesday
 * 2026-09-01 with a cycle of two weeks, so expected week numbers follow from that date.
 */
#include "core/schedule/schedule_services.h"
#include "core/schedule/schedule_snapshot.h"
#include "core/utils/json_variant.h"
#include "test_registry.h"

#include <QtTest>

using namespace velisto;
using velisto::json::Json;

namespace {

// Parses fixture text and returns the schedule by value. A fixture that does not convert stops the
// whole run through `qFatal`, with the parser's message, because a broken fixture would make later
// comparisons meaningless. The optional is therefore set by the time it is dereferenced.
ScheduleData schedule_of(const char *text)
{
    QString error;
    auto schedule = schedule_from_json(Json::parse(text), &error);
    if (!schedule)
        qFatal("bad fixture: %s", qPrintable(error));
    return *schedule;
}

// The format reads seconds with or without a fraction. The text carries no offset, so the result
// is in local time, and clock times in the fixtures are compared with it directly.
QDateTime at(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
}

// A Tuesday start; Monday has a class, a break and a class; 2026-09-14 is a Monday in week 2.
const char *const MORNING = R"({
    "meta": {"id": "m", "version": 1, "maxWeekCycle": 2, "startDate": "2026-09-01"},
    "subjects": [
        {"id": "math", "name": "Math", "teacher": "Ms. Li"},
        {"id": "art", "name": "Art"}
    ],
    "days": [{"id": "day_mon", "dayOfWeek": [1], "entries": [
        {"id": "e1", "type": "class", "startTime": "08:00", "endTime": "08:40", "subjectId": "math", "title": "Algebra"},
        {"id": "e2", "type": "break", "startTime": "08:40", "endTime": "08:50"},
        {"id": "e3", "type": "class", "startTime": "08:50", "endTime": "09:30", "subjectId": "art"},
        {"id": "e4", "type": "activity", "startTime": "9:40", "endTime": "8:60", "title": "broken"},
        {"id": "e5", "type": "activity", "startTime": "10:00", "endTime": "10:30", "title": "Sports"}
    ]}],
    "overrides": []
})";

} // namespace

// Qt Test runs each `x_data()` first and then calls `x()` once per row. `QFETCH` finds a column by
// name and needs its exact type, which is why the numbers are wrapped in `qint64(...)`: a bare `1`
// would be an int and would not fit the column. The class has no fields, so no row depends on what
// another row did.
class TestScheduleServices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Weeks count in blocks of seven days from the start date itself, not from the calendar's
    // Monday. Day offsets 0 to 6 give week 1 and offset 7 gives week 2, so the first Monday, six
    // days in, still belongs to week 1.
    void weekNumber_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<qint64>("week");
        QTest::addRow("start Tuesday") << QStringLiteral("2026-09-01") << qint64(1);
        QTest::addRow("following Monday") << QStringLiteral("2026-09-07") << qint64(1);
        QTest::addRow("second Tuesday") << QStringLiteral("2026-09-08") << qint64(2);
        // There is no week 0: the day before the start is already week -1. Offsets -1 to -7 share
        // that week and offset -8 opens week -2, so the blocks before the start are also seven
        // days long.
        QTest::addRow("day before") << QStringLiteral("2026-08-31") << qint64(-1);
        QTest::addRow("seven days before") << QStringLiteral("2026-08-25") << qint64(-1);
        QTest::addRow("eight days before") << QStringLiteral("2026-08-24") << qint64(-2);
    }
    void weekNumber()
    {
        QFETCH(QString, date);
        QFETCH(qint64, week);
        const QDate day = QDate::fromString(date, Qt::ISODate);
        QCOMPARE(ScheduleServices::get_week_number(QStringLiteral("2026-09-01"), day), week);
    }

    // A start date that is missing, not a date, or not in the calendar (30 February) has to give
    // week 1 instead of an error.
    void weekNumberUnreadableStart_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addRow("empty") << QString();
        QTest::addRow("garbage") << QStringLiteral("first of September");
        QTest::addRow("impossible") << QStringLiteral("2026-02-30");
    }
    void weekNumberUnreadableStart()
    {
        QFETCH(QString, start);
        // The day lies years after the other fixtures' start, so a count from some guessed start
        // date would hardly land on 1 by accident.
        QCOMPARE(ScheduleServices::get_week_number(start, QDate(2030, 1, 1)), 1);
    }

    // Maps a week number into 1..cycle. From week 1 on this is (week - 1) mod cycle + 1, so week 3
    // of 2 gives 2 mod 2 + 1 = 1.
    void cycleWeek_data()
    {
        QTest::addColumn<qint64>("week");
        QTest::addColumn<qint64>("cycle");
        QTest::addColumn<qint64>("expected");
        QTest::addRow("1 of 2") << qint64(1) << qint64(2) << qint64(1);
        QTest::addRow("2 of 2") << qint64(2) << qint64(2) << qint64(2);
        QTest::addRow("3 of 2") << qint64(3) << qint64(2) << qint64(1);
        // Negative weeks continue the same rhythm backwards across the absent week 0: -1 stands
        // directly before week 1 and so takes the last place in the cycle, 2 of 2 or 3 of 3. Then
        // -2 takes the place before it. A plain C++ remainder would turn negative here and leave
        // the range 1..cycle.
        QTest::addRow("-1 of 2") << qint64(-1) << qint64(2) << qint64(2);
        QTest::addRow("-2 of 2") << qint64(-2) << qint64(2) << qint64(1);
        QTest::addRow("-3 of 2") << qint64(-3) << qint64(2) << qint64(2);
        QTest::addRow("-1 of 3") << qint64(-1) << qint64(3) << qint64(3);
        QTest::addRow("-2 of 3") << qint64(-2) << qint64(3) << qint64(2);
        // A cycle length of 0 must not reach a division; it behaves like a cycle of one week, in
        // which each week is week 1.
        QTest::addRow("cycle 0 counts as 1") << qint64(5) << qint64(0) << qint64(1);
    }
    void cycleWeek()
    {
        QFETCH(qint64, week);
        QFETCH(qint64, cycle);
        QFETCH(qint64, expected);
        QCOMPARE(ScheduleServices::get_cycle_week(week, cycle), expected);
    }

    // Covers the forms `weeks` may take in a day: null, the word "all", one integer, or a list.
    // The column holds raw JSON text, which is why the word "all" carries its own quotes.
    void weekMatch_data()
    {
        QTest::addColumn<QByteArray>("weeks");
        QTest::addColumn<qint64>("cycleWeek");
        QTest::addColumn<bool>("matches");
        QTest::addRow("null") << QByteArray("null") << qint64(2) << true;
        QTest::addRow("all") << QByteArray("\"all\"") << qint64(1) << true;
        QTest::addRow("integer 2 in week 2") << QByteArray("2") << qint64(2) << true;
        QTest::addRow("integer 2 in week 1") << QByteArray("2") << qint64(1) << false;
        // An integer is compared with the cycle week as it stands and is not reduced by the cycle
        // length. With a cycle of 2, reducing 3 would give 1 and match here; instead 3 matches
        // neither week 1 nor week 2.
        QTest::addRow("integer 3 in week 1") << QByteArray("3") << qint64(1) << false;
        QTest::addRow("integer 3 in week 2") << QByteArray("3") << qint64(2) << false;
        QTest::addRow("list hit") << QByteArray("[1, 3]") << qint64(1) << true;
        QTest::addRow("list miss") << QByteArray("[1, 3]") << qint64(2) << false;
        // An empty list matches no week, unlike null, which matches.
        QTest::addRow("empty list") << QByteArray("[]") << qint64(1) << false;
    }
    void weekMatch()
    {
        QFETCH(QByteArray, weeks);
        QFETCH(qint64, cycleWeek);
        QFETCH(bool, matches);
        // The raw JSON value is spliced in as the last field of the single day, so the closing
        // brackets follow it. Going through the parser tests reading and matching together.
        const QByteArray text = R"({"meta": {"id": "m", "maxWeekCycle": 2, "startDate": "2026-09-01"},
            "days": [{"id": "d", "entries": [], "dayOfWeek": [1], "weeks": )" + weeks + "}]}";
        const ScheduleData schedule = schedule_of(text.constData());
        QCOMPARE(schedule.days[0].weeks.matches(cycleWeek, 2), matches);
    }

    // Each row gives the days, the settings and a moment, then the timeline expected for it. Where
    // the expected timeline is empty, the last two columns are not compared; they just show which
    // weekday and cycle week the moment falls on.
    void dayResolution_data()
    {
        QTest::addColumn<QByteArray>("days");
        QTest::addColumn<QByteArray>("config");  // {"reschedule_day": ..., "class_swap": ...}
        QTest::addColumn<QString>("moment");
        QTest::addColumn<QString>("timeline");   // empty: no plan
        QTest::addColumn<qint64>("dayOfWeek");
        QTest::addColumn<qint64>("weekOfCycle");

        // Mondays: 2026-09-07 week 1, 2026-09-14 week 2, 2026-09-21 week 3; 2026-09-12 is a Saturday in week 2.
        const QByteArray weekly = R"([
            {"id": "mon_w1", "entries": [], "dayOfWeek": [1], "weeks": [1]},
            {"id": "mon_w2", "entries": [], "dayOfWeek": [1], "weeks": [2]},
            {"id": "tue_even", "entries": [], "dayOfWeek": [2], "weeks": 2},
            {"id": "wed_never", "entries": [], "dayOfWeek": [3], "weeks": 3},
            {"id": "fri_dated", "entries": [], "dayOfWeek": [5], "date": "2026-09-30"},
            {"id": "only_dated", "entries": [], "date": "2026-09-17"}
        ])";
        // 2026-09-21 is 20 days after the start: 20 / 7 = 2 full weeks, so week 3, which is cycle
        // week 1 of 2. That picks `mon_w1` over `mon_w2`.
        QTest::addRow("week 3 of 2 is cycle 1") << weekly << QByteArray("{}") << "2026-09-21T09:00:00" << "mon_w1"
                                                << qint64(1) << qint64(1);
        QTest::addRow("cycle week 2") << weekly << QByteArray("{}") << "2026-09-14T09:00:00" << "mon_w2"
                                      << qint64(1) << qint64(2);
        QTest::addRow("integer weeks in cycle week 2") << weekly << QByteArray("{}") << "2026-09-08T09:00:00"
                                                       << "tue_even" << qint64(2) << qint64(2);
        QTest::addRow("integer weeks in cycle week 1") << weekly << QByteArray("{}") << "2026-09-01T09:00:00" << ""
                                                       << qint64(2) << qint64(1);
        QTest::addRow("weeks 3 in a cycle of 2 never") << weekly << QByteArray("{}") << "2026-09-09T09:00:00" << ""
                                                       << qint64(3) << qint64(2);
        // The moment is 11 September while the timeline is dated 30 September. It is still found,
        // because its `dayOfWeek` contains Friday: a date does not stop a timeline from serving
        // its weekdays.
        QTest::addRow("dated timeline found by weekday") << weekly << QByteArray("{}") << "2026-09-11T09:00:00"
                                                         << "fri_dated" << qint64(5) << qint64(2);
        // The timeline names no weekday, so the reported 4 comes from the date, a Thursday. It
        // lies 16 days after the start, in week 3, hence cycle week 1.
        QTest::addRow("timeline without weekday serves its date only") << weekly << QByteArray("{}")
                                                                       << "2026-09-17T09:00:00" << "only_dated"
                                                                       << qint64(4) << qint64(1);
        QTest::addRow("saturday without plan") << weekly << QByteArray("{}") << "2026-09-12T09:00:00" << ""
                                               << qint64(6) << qint64(2);

        const QByteArray dated = R"([
            {"id": "monday", "entries": [], "dayOfWeek": [1]},
            {"id": "special", "entries": [], "date": "2026-09-14"},
            {"id": "special_again", "entries": [], "date": "2026-09-14"}
        ])";
        // A timeline dated for the day beats the weekly one even though it stands later in the
        // list. Of two with the same date, the first in document order is taken.
        QTest::addRow("dated wins over weekly") << dated << QByteArray("{}") << "2026-09-14T09:00:00" << "special"
                                                << qint64(1) << qint64(2);
        QTest::addRow("weekly on another Monday") << dated << QByteArray("{}") << "2026-09-21T09:00:00" << "monday"
                                                  << qint64(1) << qint64(1);

        // A reschedule replaces the weekday but keeps the week of the real date. Saturday 12
        // September is in week 2, so Monday's plan for week 2 is used, and the result reports day
        // 1, not 6.
        QTest::addRow("reschedule Saturday to Monday")
            << weekly << QByteArray(R"({"reschedule_day": {"2026-09-12": 1}})") << "2026-09-12T09:00:00" << "mon_w2"
            << qint64(1) << qint64(2);
        QTest::addRow("reschedule of another date")
            << weekly << QByteArray(R"({"reschedule_day": {"2026-09-13": 1}})") << "2026-09-12T09:00:00" << ""
            << qint64(6) << qint64(2);
        // 9 is no weekday, so the entry is ignored and the date stays a Saturday, for which there
        // is no plan.
        QTest::addRow("reschedule value out of range")
            << weekly << QByteArray(R"({"reschedule_day": {"2026-09-12": 9}})") << "2026-09-12T09:00:00" << ""
            << qint64(6) << qint64(2);
        // A swap can also set the cycle week: the date is in week 2, but the swap asks for week 1
        // and gets `mon_w1`.
        QTest::addRow("class swap picks day and week")
            << weekly
            << QByteArray(R"({"class_swap": {"date": "2026-09-12", "day_of_week": 1, "week_of_cycle": 1}})")
            << "2026-09-12T09:00:00" << "mon_w1" << qint64(1) << qint64(1);
        // Week 3 does not exist in a cycle of 2. Just that part of the swap is dropped: the
        // weekday still changes to Monday, while the week stays at 2.
        QTest::addRow("class swap week outside the cycle keeps the week")
            << weekly
            << QByteArray(R"({"class_swap": {"date": "2026-09-12", "day_of_week": 1, "week_of_cycle": 3}})")
            << "2026-09-12T09:00:00" << "mon_w2" << qint64(1) << qint64(2);
        // The reschedule points to Wednesday and the swap to Tuesday. The swap decides, and since
        // it names no week, the date's own cycle week 2 is kept, which `tue_even` needs.
        QTest::addRow("class swap wins over reschedule")
            << weekly
            << QByteArray(R"({"reschedule_day": {"2026-09-12": 3}, "class_swap": {"date": "2026-09-12", "day_of_week": 2}})")
            << "2026-09-12T09:00:00" << "tue_even" << qint64(2) << qint64(2);
        QTest::addRow("class swap of another day ignored")
            << weekly << QByteArray(R"({"class_swap": {"date": "2026-09-11", "day_of_week": 1}})")
            << "2026-09-12T09:00:00" << "" << qint64(6) << qint64(2);
    }
    void dayResolution()
    {
        QFETCH(QByteArray, days);
        QFETCH(QByteArray, config);
        QFETCH(QString, moment);
        QFETCH(QString, timeline);
        QFETCH(qint64, dayOfWeek);
        QFETCH(qint64, weekOfCycle);

        const QByteArray text =
            R"({"meta": {"id": "m", "maxWeekCycle": 2, "startDate": "2026-09-01"}, "days": )" + days + "}";
        const ScheduleData schedule = schedule_of(text.constData());
        const Json settings = Json::parse(config.toStdString());
        // A key absent from the settings is passed on as an empty object, so the `{}` rows run
        // without any reschedule or swap.
        const ResolutionContext context = ResolutionContext::from_config(settings.value("reschedule_day", Json::object()),
                                                                         settings.value("class_swap", Json::object()));
        const ScheduleServices services(context);
        const auto day = services.get_day_entries(schedule, QDateTime::fromString(moment, Qt::ISODate));
        // A day without a plan is compared as an empty name, so one comparison covers both
        // outcomes. The day's own fields can be read only when there is a day.
        QCOMPARE(day ? day->timeline.id : QString(), timeline);
        if (day) {
            QCOMPARE(day->day_of_week, dayOfWeek);
            QCOMPARE(day->week_of_cycle, weekOfCycle);
        }
    }

    // Each row puts its overrides on top of the `MORNING` plan and checks its first entry, `e1`:
    // math, "Algebra", 08:00. Fields that an override does not set must keep these values.
    void overrides_data()
    {
        QTest::addColumn<QByteArray>("overrides");
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("moment");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("start");

        // Overrides for the same entry are applied in order, field by field. The second sets just
        // the title, so "Second" replaces "First" while the subject "art" from the first one
        // stays.
        QTest::addRow("two overrides, field by field")
            << QByteArray(R"([{"id": "o1", "entryId": "e1", "subjectId": "art", "title": "First"},
                              {"id": "o2", "entryId": "e1", "title": "Second"}])")
            << QByteArray("{}") << "2026-09-14T08:00:00" << "art" << "Second" << "08:00";
        QTest::addRow("empty title does not clear")
            << QByteArray(R"([{"id": "o1", "entryId": "e1", "title": "", "startTime": "07:55"}])")
            << QByteArray("{}") << "2026-09-14T08:00:00" << "math" << "Algebra" << "07:55";
        QTest::addRow("limited to another day")
            << QByteArray(R"([{"id": "o1", "entryId": "e1", "dayOfWeek": [2], "title": "Tue"}])")
            << QByteArray("{}") << "2026-09-14T08:00:00" << "math" << "Algebra" << "08:00";
        // An empty day list places no limit on the override, in contrast to an empty `weeks` list
        // on a day, which matches nothing.
        QTest::addRow("empty day list applies every day")
            << QByteArray(R"([{"id": "o1", "entryId": "e1", "dayOfWeek": [], "title": "Any"}])")
            << QByteArray("{}") << "2026-09-14T08:00:00" << "math" << "Any" << "08:00";
        QTest::addRow("weeks 0 applies every week")
            << QByteArray(R"([{"id": "o1", "entryId": "e1", "weeks": 0, "title": "Zero"}])")
            << QByteArray("{}") << "2026-09-14T08:00:00" << "math" << "Zero" << "08:00";
        // 14 September is in cycle week 2, so an override for week 1 is left out and the entry
        // keeps its title.
        QTest::addRow("weeks of another cycle week")
            << QByteArray(R"([{"id": "o1", "entryId": "e1", "weeks": [1], "title": "Odd"}])")
            << QByteArray("{}") << "2026-09-14T08:00:00" << "math" << "Algebra" << "08:00";
        // The override's weekday is checked against the day after rescheduling. The date is a
        // Saturday, but it runs as Monday (1), so an override limited to Monday applies.
        QTest::addRow("rescheduled Saturday gets Monday's override")
            << QByteArray(R"([{"id": "o1", "entryId": "e1", "dayOfWeek": [1], "title": "Monday only"}])")
            << QByteArray(R"({"reschedule_day": {"2026-09-12": 1}})") << "2026-09-12T08:00:00" << "math"
            << "Monday only" << "08:00";
    }
    void overrides()
    {
        QFETCH(QByteArray, overrides);
        QFETCH(QByteArray, config);
        QFETCH(QString, moment);
        QFETCH(QString, subject);
        QFETCH(QString, title);
        QFETCH(QString, start);

        ScheduleData schedule = schedule_of(MORNING);
        // A copy taken before any resolution, for the check at the end that applying overrides
        // changed the resolved day and not the schedule it came from.
        const ScheduleData stored = schedule;
        QString error;
        // The overrides are parsed in a small document of their own and then moved over to the
        // real schedule. Its `maxWeekCycle` of 1 plays no part: weeks are matched with the cycle
        // of 2 from `MORNING`, otherwise the row with `weeks` [1] would apply.
        const auto parsed = schedule_from_json(
            Json::parse(R"({"meta": {"id": "m", "maxWeekCycle": 1, "startDate": "2026-09-01"}, "overrides": )"
                        + overrides.toStdString() + "}"),
            &error);
        QVERIFY2(parsed, qPrintable(error));
        schedule.overrides = parsed->overrides;
        const Json settings = Json::parse(config.toStdString());
        const ScheduleServices services(ResolutionContext::from_config(
            settings.value("reschedule_day", Json::object()), settings.value("class_swap", Json::object())));

        // Built after the overrides are in place, so that the index is made from the complete
        // schedule.
        const ScheduleIndex index(schedule);
        const auto day = services.get_day_entries(index, QDateTime::fromString(moment, Qt::ISODate));
        QVERIFY(day);
        const Entry &entry = day->timeline.entries[0];
        QCOMPARE(entry.subjectId.value_or(QString()), subject);
        QCOMPARE(entry.title.value_or(QString()), title);
        QCOMPARE(entry.startTime, start);
        // The spans hold parsed clock times beside the entries' text and must follow an overridden
        // start. For 07:55 that is 475 minutes, or 28,500,000 ms; a span computed before the
        // override would still say 08:00.
        QCOMPARE(day->spans[0].start, parse_clock_time(start));
        // The stored schedule is never touched.
        QCOMPARE(index.schedule().days, stored.days);
    }

    // Walks through the Monday of `MORNING` and checks each answer at the moments where it
    // changes. An entry contains its start but not its end. With no current entry, remaining time
    // runs to the next start and progress is 1.0.
    void currentAndStatus_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("next");
        QTest::addColumn<qint64>("remainingMs");
        QTest::addColumn<double>("progress");

        // The break `e2` is not listed among the next entries, and `e4` is missing because its end
        // time cannot be read.
        const QStringList after_first{"e3", "e5"};
        QTest::addRow("before the day") << "2026-09-14T07:00:00" << "" << "free" << QStringList{"e1", "e3", "e5"}
                                        << qint64(3600000) << 1.0;
        QTest::addRow("class start, preparation long past") << "2026-09-14T08:00:00" << "e1" << "class" << after_first
                                                            << qint64(2400000) << 0.0;
        // 2370 of the 2400 seconds have passed, which is 0.9875; progress is rounded to two
        // places, so 0.99 is expected.
        QTest::addRow("remaining at 08:39:30") << "2026-09-14T08:39:30" << "e1" << "class" << after_first
                                               << qint64(30000) << 0.99;
        QTest::addRow("08:40 boundary is the break") << "2026-09-14T08:40:00" << "e2" << "break" << after_first
                                                     << qint64(600000) << 0.0;
        // One second before the preparation limit: 121 seconds are left. Progress is 479 / 600 =
        // 0.798, rounded to 0.8.
        QTest::addRow("08:47:59 still the break") << "2026-09-14T08:47:59" << "e2" << "break" << after_first
                                                  << qint64(121000) << 0.8;
        // Remaining time keeps its milliseconds, 120100, and the status is still the break.
        QTest::addRow("08:47:59.900 cut to whole seconds") << "2026-09-14T08:47:59.900" << "e2" << "break"
                                                           << after_first << qint64(120100) << 0.8;
        // With two minutes of preparation, the limit itself counts: exactly 120000 ms before the
        // class at 08:50 the status changes, while the current entry is still the break.
        QTest::addRow("08:48 preparation") << "2026-09-14T08:48:00" << "e2" << "preparation" << after_first
                                           << qint64(120000) << 0.8;
        QTest::addRow("08:50 no longer next") << "2026-09-14T08:50:00" << "e3" << "class" << QStringList{"e5"}
                                              << qint64(2400000) << 0.0;
        // 09:45 lies between `e3` and `e5`; the 900000 ms are the 15 minutes until 10:00.
        QTest::addRow("gap before an activity") << "2026-09-14T09:45:00" << "" << "free" << QStringList{"e5"}
                                                << qint64(900000) << 1.0;
        QTest::addRow("after the last entry") << "2026-09-14T11:00:00" << "" << "free" << QStringList{} << qint64(0)
                                              << 1.0;
    }
    void currentAndStatus()
    {
        QFETCH(QString, moment);
        QFETCH(QString, current);
        QFETCH(QString, status);
        QFETCH(QStringList, next);
        QFETCH(qint64, remainingMs);
        QFETCH(double, progress);

        const ScheduleServices services;
        const ScheduleIndex index(schedule_of(MORNING));
        const QDateTime now = QDateTime::fromString(moment, Qt::ISODateWithMs);
        const auto day = services.get_day_entries(index, now);
        QVERIFY(day);

        const auto entry = ScheduleServices::get_current_entry(*day, now);
        QCOMPARE(entry ? entry->id : QString(), current);
        QCOMPARE(entry_type_name(ScheduleServices::get_current_status(*day, now, 2)), status);
        QStringList next_ids;
        for (const Entry &item : ScheduleServices::get_next_entries(*day, now))
            next_ids << item.id;
        QCOMPARE(next_ids, next);
        QCOMPARE(ScheduleServices::get_remaining_time(*day, now).count(), remainingMs);

        // The one-pass computation agrees with the single lookups.
        const ScheduleSnapshot snapshot = compute_snapshot(services, index, now, 2);
        // The snapshot is computed from the index and the time, not from `day`, so a difference in
        // either resolution or lookup shows up here.
        QCOMPARE(snapshot.current_entry, entry);
        QCOMPARE(entry_type_name(snapshot.current_status), status);
        QCOMPARE(snapshot.next_entries, ScheduleServices::get_next_entries(*day, now));
        QCOMPARE(snapshot.remaining_time.count(), remainingMs);
        QCOMPARE(snapshot.progress, progress);
        QCOMPARE(snapshot.current_subject, ScheduleServices::get_current_subject(*day, index.schedule().subjects, now));
    }

    // The moment, 09:45, lies after the readable start of `e4` (9:40), so the entry would appear
    // as current if its start alone were enough. Its end, "8:60", cannot be read, and that removes
    // it from the lookups.
    void unreadableTimesAreLeftOut()
    {
        const ScheduleServices services;
        const ScheduleIndex index(schedule_of(MORNING));
        const QDateTime now = at("2026-09-14T09:45:00");
        const auto day = services.get_day_entries(index, now);
        QVERIFY(day);
        // e4 (9:40 to 8:60) is in the day but in no lookup.
        QCOMPARE(day->timeline.entries.size(), 5);
        QStringList all;
        for (const Entry &item : ScheduleServices::get_all_entries(*day))
            all << item.id;
        // The break `e2` is absent as well, although its times are readable. The extra parentheses
        // keep the commas in the braces from splitting the macro's arguments.
        QCOMPARE(all, (QStringList{"e1", "e3", "e5"}));
        QVERIFY(!ScheduleServices::get_current_entry(*day, now));
    }

    // Accepts one or two digits on each side of a single colon, with hours up to 23 and minutes up
    // to 59. Anything else is unreadable and gives -1, a value no real time can have.
    void clockTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minutes"); // -1: unreadable
        QTest::addRow("padded") << "08:05" << 485;
        QTest::addRow("one digit each") << "8:5" << 485;
        QTest::addRow("last minute") << "23:59" << 1439;
        QTest::addRow("minute 60") << "8:60" << -1;
        QTest::addRow("hour 24") << "24:00" << -1;
        QTest::addRow("seconds") << "08:00:00" << -1;
        QTest::addRow("three digits") << "008:00" << -1;
        QTest::addRow("sign") << "-1:00" << -1;
        QTest::addRow("empty") << "" << -1;
    }
    void clockTimes()
    {
        QFETCH(QString, text);
        QFETCH(int, minutes);
        const int parsed = parse_clock_time(text);
        // The parser answers in milliseconds since midnight while the table uses minutes: 08:05 is
        // 485 minutes, so 29,100,000. The -1 must not be multiplied.
        QCOMPARE(parsed, minutes < 0 ? -1 : minutes * 60000);
    }

    // An empty id and an unknown id both give no subject. For the current subject, 08:10 falls in
    // the math class, and 08:45 in the break, which has no `subjectId`.
    void subjects()
    {
        const ScheduleData schedule = schedule_of(MORNING);
        QCOMPARE(ScheduleServices::get_subject(QString(), schedule.subjects), std::nullopt);
        QCOMPARE(ScheduleServices::get_subject(QStringLiteral("nope"), schedule.subjects), std::nullopt);
        QCOMPARE(ScheduleServices::get_subject(QStringLiteral("art"), schedule.subjects)->name, QStringLiteral("Art"));
        const ScheduleServices services;
        const QDateTime now = at("2026-09-14T08:10:00");
        const auto day = services.get_day_entries(schedule, now);
        QCOMPARE(ScheduleServices::get_current_subject(*day, schedule.subjects, now)->teacher,
                 std::optional<QString>(QStringLiteral("Ms. Li")));
        QCOMPARE(ScheduleServices::get_current_subject(*day, schedule.subjects, at("2026-09-14T08:45:00")),
                 std::nullopt);
    }

    void contextSourceIsAskedEachTime()
    {
        ResolutionContext context;
        // The lambda captures the context by reference, so the services see a later change without
        // being rebuilt. A context copied at construction would still find no plan for Saturday on
        // the second call.
        const ScheduleServices services([&context] { return context; });
        const ScheduleData schedule = schedule_of(MORNING);
        const QDateTime saturday = at("2026-09-12T08:10:00");
        QVERIFY(!services.get_day_entries(schedule, saturday));
        context.reschedule_days.insert(QStringLiteral("2026-09-12"), 1);
        QVERIFY(services.get_day_entries(schedule, saturday));
    }

    // Fixes the JSON shape that readers of a snapshot depend on, once inside a class and once on a
    // day without a plan.
    void snapshotJson()
    {
        const ScheduleServices services;
        const ScheduleIndex index(schedule_of(MORNING));
        const Json during = snapshot_to_json(compute_snapshot(services, index, at("2026-09-14T08:39:30"), 2));
        QCOMPARE(during["currentDayOfWeek"], 1);
        QCOMPARE(during["currentWeek"], 2);
        QCOMPARE(during["currentWeekOfCycle"], 2);
        // All five entries are listed here, the break and the unreadable `e4` included; the
        // filtering applies to lookups such as `nextEntries`.
        QCOMPARE(during["currentDayEntries"].size(), 5u);
        QCOMPARE(during["currentEntry"]["id"], "e1");
        // Compares the text, not the value, so the order of the keys is fixed too: minute before
        // second.
        QCOMPARE(during["remainingTime"].dump(), std::string(R"({"minute":0,"second":30})"));
        QCOMPARE(during["currentStatus"], "class");
        QCOMPARE(during["currentSubject"]["name"], "Math");
        QCOMPARE(during["currentTitle"], "Algebra");
        QCOMPARE(during["nextEntries"][0]["id"], "e3");

        const ScheduleSnapshot snapshot = compute_snapshot(services, index, at("2026-09-14T08:39:30"), 2);
        // Key order aside (QVariantMap sorts), the QML and JSON shapes are the same.
        QCOMPARE(nlohmann::json::parse(json::from_variant(snapshot_to_variant(snapshot)).dump()),
                 nlohmann::json::parse(snapshot_to_json(snapshot).dump()));

        // Sunday has no plan. The fields are still present, with an empty array, objects or string
        // in place of null, so a reader can use them without checking first.
        const Json sunday = snapshot_to_json(compute_snapshot(services, index, at("2026-09-13T08:39:30"), 2));
        QCOMPARE(sunday["currentDayEntries"], Json::array());
        QCOMPARE(sunday["currentEntry"], Json::object());
        QCOMPARE(sunday["currentSubject"], Json::object());
        QCOMPARE(sunday["currentTitle"], "");
        QCOMPARE(sunday["currentStatus"], "free");
        QCOMPARE(sunday["progress"], 1.0);
        QCOMPARE(sunday["remainingTime"].dump(), std::string(R"({"minute":0,"second":0})"));
    }
};

// The include of the .moc file below is needed because a class with `Q_OBJECT` is defined in this
// source file and not in a header.
VELISTO_GUILESS_TEST_CLASS(TestScheduleServices)
#include "tst_schedule_services.moc"
