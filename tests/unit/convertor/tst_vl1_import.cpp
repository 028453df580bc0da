/*
 * Checks how ScheduleConverter turns VL1 JSON into the current schedule model, from the required
 * keys to the days and subjects that come out. Most tests patch a small valid file with vl1(),
 * convert it with import() and compare the entries after shape() has replaced generated ids by
 * subject names. One test goes through a file on disk and on to ScheduleServices, to show which
 * lessons appear on a given date. Tests that depend on the import date set the clock themselves,
 * and cleanup() resets it.
 */
#include "core/convertor/conversion_error.h"
#include "core/convertor/schedule_converter.h"
#include "core/schedule/schedule_services.h"
#include "core/utils/clock.h"
#include "test_registry.h"

#include "temp_root.h"

#include <QtTest>

using velisto::ConversionError;
using velisto::EntryType;
using velisto::ScheduleConverter;
using velisto::ScheduleData;
using velisto::ScheduleFormat;
using velisto::WeekSelection;
using velisto::json::Json;

namespace {

// A VL1 file with one part starting at 8:00; `extra` adds or replaces top-level keys.
Json vl1(const char *extra)
{
    // One class of 40 minutes, a break of 10 and another class of 40, used for every day through
    // "default". The schedule is empty, so a test has to supply the lessons.
    Json data = Json::parse(R"({
        "part": {"0": [8, 0]},
        "part_name": {"0": "Morning"},
        "timeline": {"default": [[0, "0", 1, 40], [1, "0", 1, 10], [0, "0", 2, 40]]},
        "schedule": {}
    })");
    // Kept in a named variable because items() refers to the object while the loop runs.
    const Json changes = Json::parse(extra);
    // A key is replaced as a whole and not merged: a "timeline" in the extra text removes the
    // default one too.
    for (const auto &[key, value] : changes.items())
        data[key] = value;
    return data;
}

// Lets a ConversionError pass to the caller, which is what failure_of() relies on.
ScheduleData import(const Json &data)
{
    return ScheduleConverter(data, ScheduleFormat::Vl1).vl2_schedule();
}

// Returns the message of a ConversionError. An exception of another type is not caught and so
// fails the test. If nothing is thrown, the marker text makes the comparison fail with a readable
// reason.
QString failure_of(const std::function<void()> &action)
{
    try {
        action();
    } catch (const ConversionError &e) {
        return e.message();
    }
    return QStringLiteral("<no failure>");
}

// An entry reduced to what the tests can predict. Ids are generated during the import, so the
// subject is held by name.
struct Shape
{
    EntryType type;
    QString start;
    QString end;
    QString subject; // name, empty for none
};

// The index is the position in data.days, not the weekday, and must be in range.
QList<Shape> shape(const ScheduleData &data, qsizetype day)
{
    QList<Shape> result;
    for (const velisto::Entry &entry : data.days[day].entries) {
        QString name;
        for (const velisto::Subject &subject : data.subjects) {
            // An entry without a subject matches no id and keeps the empty name. An id that
            // matches no subject would look the same here, so slotsAndNamesPairInOrder also checks
            // subjectId itself.
            if (entry.subjectId == subject.id)
                name = subject.name;
        }
        result.append({entry.type, entry.startTime, entry.endTime, name});
    }
    return result;
}

} // namespace

class TestVl1Import : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test, including those that never set a clock, so a fixed date cannot reach
    // the next one.
    void cleanup() { velisto::clock::set_source({}); }

    // The two keys given hold empty objects, and the message names just the absent ones: the first
    // check is for presence, not content. The order of the names in the message is pinned as well.
    void requiredKeys()
    {
        QCOMPARE(failure_of([] { ScheduleConverter(Json::parse(R"({"part": {}, "timeline": {}})"), ScheduleFormat::Vl1); }),
                 QStringLiteral("VL1 data is missing required keys: {'schedule', 'part_name'}"));
    }

    void cursorRunsThroughThePart()
    {
        // A Thursday. The start date expected below is this very day, so the import does not move
        // it back to Monday.
        velisto::clock::set_source([] { return QDateTime(QDate(2026, 9, 3), QTime(12, 0)); });
        const ScheduleData data = import(vl1(R"({"schedule": {"0": ["Math", "English"]}})"));
        QCOMPARE(data.meta.maxWeekCycle, 2);
        QCOMPARE(data.meta.startDate, QStringLiteral("2026-09-03"));
        QVERIFY(data.meta.id.startsWith(QLatin1String("meta_")));
        QCOMPARE(data.days.size(), 1);
        // VL1 counts weekdays from 0 and the new model from 1, so key "0" is Monday.
        QCOMPARE(data.days[0].dayOfWeek, QList<qint64>{1});
        QCOMPARE(data.days[0].weeks, WeekSelection::all());
        const QList<Shape> entries = shape(data, 0);
        QCOMPARE(entries.size(), 3);
        // Each item starts where the one before it ended: 8:00 + 40 = 8:40, + 10 = 8:50, + 40 =
        // 9:30.
        QCOMPARE(entries[0].start, QStringLiteral("08:00"));
        QCOMPARE(entries[0].end, QStringLiteral("08:40"));
        QCOMPARE(entries[0].type, EntryType::Class);
        QCOMPARE(entries[0].subject, QStringLiteral("Math"));
        QCOMPARE(entries[1].start, QStringLiteral("08:40"));
        QCOMPARE(entries[1].end, QStringLiteral("08:50"));
        QCOMPARE(entries[1].type, EntryType::Break);
        QCOMPARE(entries[2].start, QStringLiteral("08:50"));
        QCOMPARE(entries[2].end, QStringLiteral("09:30"));
        QCOMPARE(entries[2].subject, QStringLiteral("English"));
        for (const velisto::Entry &entry : data.days[0].entries)
            QCOMPARE(entry.title, std::nullopt);
    }

    void legacyTimelineOrdersItems()
    {
        // The older form is an object whose keys encode the order. They are shuffled here, so
        // taking them as written would put a02 first.
        const ScheduleData data = import(vl1(R"({"timeline": {"default": {"a02": 40, "f01": 10, "a01": 45}},
                                                  "schedule": {"2": ["Math", "Art"]}})"));
        QCOMPARE(data.days.size(), 1);
        QCOMPARE(data.days[0].dayOfWeek, QList<qint64>{3});
        const QList<Shape> entries = shape(data, 0);
        QCOMPARE(entries.size(), 3);
        // a01 (class, 45 min), f01 (break, 10), a02 (class, 40)
        QCOMPARE(entries[0].subject, QStringLiteral("Math"));
        // 8:00 + 45 = 8:45, + 10 = 8:55, + 40 = 9:35. Any other order would give different end
        // times.
        QCOMPARE(entries[0].end, QStringLiteral("08:45"));
        QCOMPARE(entries[1].type, EntryType::Break);
        QCOMPARE(entries[1].end, QStringLiteral("08:55"));
        QCOMPARE(entries[2].subject, QStringLiteral("Art"));
        QCOMPARE(entries[2].end, QStringLiteral("09:35"));
    }

    // In each row the day is left out entirely instead of being imported with empty classes.
    void daysWithoutLessons_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addRow("placeholders and blanks only") << QByteArray(R"({"schedule": {"0": ["未添加", "", "  "]}})");
        // The value is a text where a list of names is expected. It counts as no plan and raises
        // no error.
        QTest::addRow("no schedule for the day") << QByteArray(R"({"schedule": {"0": "Math"}})");
        // The timeline holds a single break, so the name "Math" has no class to go to.
        QTest::addRow("no class received a name")
            << QByteArray(R"({"timeline": {"default": [[1, "0", 0, 10]]}, "schedule": {"0": ["Math"]}})");
    }
    void daysWithoutLessons()
    {
        QFETCH(QByteArray, extra);
        QVERIFY(import(vl1(extra.constData())).days.isEmpty());
    }

    void slotsAndNamesPairInOrder()
    {
        // The second class keeps no subject (placeholder); names beyond the classes are ignored.
        const ScheduleData data = import(vl1(R"({"schedule": {"4": ["Math", "未添加", "Extra"]}})"));
        QCOMPARE(data.days.size(), 1);
        const QList<Shape> entries = shape(data, 0);
        // Index 1 is the break between the classes. It uses up no name, so the second name belongs
        // to index 2.
        QCOMPARE(entries[0].subject, QStringLiteral("Math"));
        QCOMPARE(entries[2].type, EntryType::Class);
        QCOMPARE(entries[2].subject, QString());
        QCOMPARE(data.days[0].entries[2].subjectId, std::nullopt);
        // "Extra" found no class but still becomes a subject, while the placeholder does not.
        QCOMPARE(data.subjects.size(), 2); // Math, Extra
    }

    void subjectsInOrderOfFirstAppearance()
    {
        // Day "1" is written before day "0", and its names are expected first: the order in the
        // file counts, not the weekday. Names are compared exactly, so " Math" with a leading
        // space is a subject of its own. The even-week plan comes after the weekly one and adds
        // just "Music", as "Art" is known by then.
        const ScheduleData data = import(vl1(R"({
            "schedule": {"1": ["Art", "Math"], "0": ["Math", " Math"]},
            "schedule_even": {"0": ["Music", "Art"]}
        })"));
        QStringList names;
        for (const velisto::Subject &subject : data.subjects) {
            names << subject.name;
            QCOMPARE(subject.icon, QStringLiteral("ic_fluent_book_20_regular"));
            QVERIFY(subject.id.startsWith(QLatin1String("subj_")));
        }
        QCOMPARE(names, (QStringList{"Art", "Math", " Math", "Music"}));
    }

    void evenWeekDaysFollowTheWeeklyDays()
    {
        // Monday has an even-week plan with its own timeline of a single class, so "English" in
        // that plan gets no slot.
        const ScheduleData data = import(vl1(R"({
            "schedule": {"0": ["Math", "English"], "1": ["Art"]},
            "schedule_even": {"0": ["Physics", "English"]},
            "timeline_even": {"0": [[0, "0", 1, 45]]}
        })"));
        QCOMPARE(data.days.size(), 3);
        QCOMPARE(data.days[0].dayOfWeek, QList<qint64>{1});
        // Monday has an even-week plan, so its weekly plan keeps to the odd week; Tuesday has none.
        QCOMPARE(data.days[0].weeks, WeekSelection::number(1));
        QCOMPARE(data.days[1].dayOfWeek, QList<qint64>{2});
        QCOMPARE(data.days[1].weeks, WeekSelection::all());
        QCOMPARE(data.days[2].dayOfWeek, QList<qint64>{1});
        QCOMPARE(data.days[2].weeks, WeekSelection::number(2));
        const QList<Shape> even = shape(data, 2);
        QCOMPARE(even.size(), 1);
        QCOMPARE(even[0].subject, QStringLiteral("Physics"));
        // 45 minutes from the even timeline; the default class of 40 would end at 08:40.
        QCOMPARE(even[0].end, QStringLiteral("08:45"));
    }

    void importedFileShowsTheEvenWeekLessons_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QStringList>("lessons");
        // Imported on Monday 2026-09-07, so that day starts week 1.
        QTest::addRow("Monday, week 1") << QDate(2026, 9, 7) << QStringList{"Math", "English"};
        QTest::addRow("Monday, week 2") << QDate(2026, 9, 14) << QStringList{"Physics", "English"};
        // The cycle has two weeks, so 14 days after the start the odd week returns and week 3
        // shows the lessons of week 1.
        QTest::addRow("Monday, week 3") << QDate(2026, 9, 21) << QStringList{"Math", "English"};
        // Tuesday has one name for two classes, so the second class is listed without a subject.
        // With no even-week plan, the day also applies in week 2.
        QTest::addRow("Tuesday, week 2") << QDate(2026, 9, 15) << QStringList{"Art", ""};
    }
    void importedFileShowsTheEvenWeekLessons()
    {
        QFETCH(QDate, date);
        QFETCH(QStringList, lessons);
        // The import takes its start date from this clock, and the week numbers in the rows are
        // counted from it.
        velisto::clock::set_source([] { return QDateTime(QDate(2026, 9, 7), QTime(7, 0)); });
        TempRoot root;
        QVERIFY(root.write(QStringLiteral("old.json"), QByteArray::fromStdString(vl1(R"({
            "schedule": {"0": ["Math", "English"], "1": ["Art"]},
            "schedule_even": {"0": ["Physics", "English"]}
        })").dump())));
        const ScheduleData data = ScheduleConverter::from_vl1(root.filePath(QStringLiteral("old.json"))).vl2_schedule();

        const auto day = velisto::ScheduleServices(velisto::ResolutionContext{})
                             .get_day_entries(data, QDateTime(date, QTime(8, 10)));
        // Stops the test here if no day was found, because the loop below dereferences the result.
        QVERIFY(day);
        QStringList names;
        // The imported day consists of class, break and class, yet two names are expected:
        // get_all_entries() has to leave the break out.
        for (const velisto::Entry &entry : velisto::ScheduleServices::get_all_entries(*day)) {
            const auto subject = velisto::ScheduleServices::get_subject(entry.subjectId.value_or(QString()), data.subjects);
            names.append(subject ? subject->name : QString());
        }
        QCOMPARE(names, lessons);
    }

    void evenLessonsWithoutEvenTimelineKeepTheWeeklyOne()
    {
        const ScheduleData data = import(vl1(R"({
            "schedule": {"0": ["Math"]},
            "schedule_even": {"0": ["Physics", "Art"]}
        })"));
        QCOMPARE(data.days.size(), 2);
        QCOMPARE(data.days[1].weeks, WeekSelection::number(2));
        const QList<Shape> even = shape(data, 1);
        // The even plan falls back to the default timeline with class, break and class. "Art"
        // fills the second class, which the weekly plan leaves without a subject.
        QCOMPARE(even.size(), 3);
        QCOMPARE(even[0].subject, QStringLiteral("Physics"));
        QCOMPARE(even[2].subject, QStringLiteral("Art"));
    }

    // Every row gives Monday a lesson, so the broken timeline or part belongs to a day that has a
    // plan. The messages quote the offending value as JSON, which helps to find it in the file.
    void failures_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QString>("message");
        QTest::addRow("timeline value neither list nor object")
            << QByteArray(R"({"timeline": {"default": 5}, "schedule": {"0": ["Math"]}})")
            << QStringLiteral("invalid VL1 timeline format: default: 5");
        QTest::addRow("bad unit") << QByteArray(R"({"timeline": {"0": [[0, "0", 40]]}, "schedule": {"0": ["Math"]}})")
                                  << QStringLiteral("Invalid VL1 timeline unit: [0,\"0\",40]");
        QTest::addRow("unknown part") << QByteArray(R"({"timeline": {"0": [[0, "3", 1, 40]]}, "schedule": {"0": ["Math"]}})")
                                      << QStringLiteral("Unknown VL1 part key in timeline: 3");
        // Just the part is replaced; the default timeline refers to it and brings the error to
        // light.
        QTest::addRow("bad part") << QByteArray(R"({"part": {"0": [8]}, "schedule": {"0": ["Math"]}})")
                                  << QStringLiteral("Invalid VL1 part definition: [8]");
    }
    void failures()
    {
        QFETCH(QByteArray, extra);
        QFETCH(QString, message);
        // Compares the full message, so the marker of failure_of() also counts as a failure.
        QCOMPARE(failure_of([&] { (void)import(vl1(extra.constData())); }), message);
    }
};

VELISTO_GUILESS_TEST_CLASS(TestVl1Import)
#include "tst_vl1_import.moc"
