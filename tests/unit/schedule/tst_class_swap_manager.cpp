/*
 * Tests temporary class swaps for today, from picking a day to restart and expiry. A swap leaves
 * two traces: overrides in the schedule, which change what is shown, and records with the picked
 * day and week under one configuration key, from which the overrides are rebuilt later. The tests
 * therefore compare the manager's own day view, the day as the runtime resolves it, and the stored
 * JSON. The clock is set by the fixture, so days, weeks and timestamps are fixed values.
 */
#include "core/schedule/class_swap_manager.h"
#include "core/schedule/class_swap_records.h"
#include "core/schedule/schedule_editor.h"
#include "core/schedule/schedule_parser.h"
#include "core/schedule/schedule_services.h"
#include "core/utils/json_variant.h"
#include "core/utils/log_capture.h"

#include "schedule_fixture.h"
#include "test_registry.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velisto;
using velisto::json::Json;
using velisto::log::Level;
using velisto::log::LogCapture;

namespace {

const QString KEY = QStringLiteral("schedule.class_swap");

} // namespace

class TestClassSwapManager : public QObject
{
    Q_OBJECT

private:
    // The manager holds on to the fixture's configuration and schedule manager, so it is declared
    // after the fixture and is destroyed before it.
    std::unique_ptr<ScheduleFixture> m_fixture;
    std::unique_ptr<ClassSwapManager> m_swaps;

    // Returns a reference. A test that wants to compare the schedule with an earlier state has to
    // take a copy first.
    const ScheduleData &schedule() const { return m_fixture->schedule(); }
    Json stored() const { return m_fixture->root->configs()->value(KEY); }

    QList<Timetable> swap_overrides()
    {
        // Leaves out overrides that the user made and keeps the order of the schedule, so that the
        // tests can pick a swap override by index.
        QList<Timetable> result;
        for (const Timetable &item : schedule().overrides) {
            if (class_swap::is_swap_override(item))
                result.append(item);
        }
        return result;
    }

    // Subject ids of a day's lessons as the swap window lists them.
    QStringList lesson_subjects(int day, int week)
    {
        QStringList subjects;
        // A lesson with just a title has no subject and gives an empty string here. Breaks do not
        // show up at all, unlike in resolved_today().
        for (const QVariant &view : m_swaps->getDayEntries(day, week))
            subjects.append(view.toMap()[QStringLiteral("subjectId")].toString());
        return subjects;
    }

    // Today as the live runtime resolves it, with the stored class swap.
    QStringList resolved_today()
    {
        // Two settings decide which day counts as today: the rescheduled day and the class swap.
        // Both are read again on each call, so the helper sees what was stored last.
        const auto context = ResolutionContext::from_config(m_fixture->root->configs()->value(QStringLiteral("schedule.reschedule_day")),
                                                            stored());
        const auto day = ScheduleServices::resolve_day(ScheduleIndex(schedule()), clock::today(), context);
        QStringList subjects;
        if (day) {
            // Breaks are part of the timeline and have no subject, so Monday with its four entries
            // gives an empty string in second place. With no matching timeline the list is empty.
            for (const Entry &entry : day->timeline.entries)
                subjects.append(entry.subjectId.value_or(QString()));
        }
        return subjects;
    }

    // A new process on the clock's day: the configuration read back from its file, the schedule
    // from its file, a new swap manager that loads the records.
    void restart()
    {
        // The old manager goes first, so nothing of it is left when configuration and schedule are
        // read back. A schedule change that was not saved to the file is lost in reload(), so a
        // test that needs it has to save before.
        m_swaps.reset();
        QVERIFY(m_fixture->root->configs()->save(true));
        m_fixture->root->configs()->load_config();
        QVERIFY(m_fixture->manager->reload());
        m_swaps = std::make_unique<ClassSwapManager>(*m_fixture->root->configs(), *m_fixture->manager);
        // The constructor alone does not show the old swaps in these tests; loading the records is
        // a step of its own.
        m_swaps->loadSwapRecords();
    }

    void set_cycle(qint64 length)
    {
        // Also used with 0, a length that the manager itself has to correct.
        QVERIFY(m_fixture->change_schedule([length](ScheduleData &schedule) { schedule.meta.maxWeekCycle = length; }));
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<ScheduleFixture>();
        m_swaps = std::make_unique<ClassSwapManager>(*m_fixture->root->configs(), *m_fixture->manager);
    }
    void cleanup()
    {
        // Must come before the fixture, whose objects the manager refers to.
        m_swaps.reset();
        m_fixture.reset();
    }

    void todayAndCycle()
    {
        // The fixture's clock stands on Monday, 7 September 2026, at 08:15, which the expected
        // dates and timestamps below rely on.
        QCOMPARE(m_swaps->getCurrentDayOfWeek(), 1);
        QCOMPARE(m_swaps->getCurrentWeekOfCycle(), 1);
        QCOMPARE(m_swaps->getMaxWeekCycle(), 2);
        ScheduleFixture::set_now(QDateTime(QDate(2026, 9, 10), QTime(9, 0)));
        QCOMPARE(m_swaps->getCurrentDayOfWeek(), 4);
        // The 10th is the Thursday of the same calendar week, yet it is already in week 2. The
        // weeks of the cycle therefore do not change on Mondays here.
        QCOMPARE(m_swaps->getCurrentWeekOfCycle(), 2);
        set_cycle(0);
        // A length of 0 is read as 1, so that week numbers always have a valid range.
        QCOMPARE(m_swaps->getMaxWeekCycle(), 1);
        // Nothing has been picked, so the preferred values follow the clock. The week is 1 and no
        // longer 2, because the cycle now has a single week.
        QCOMPARE(m_swaps->getPreferredDayOfWeek(), 4);
        QCOMPARE(m_swaps->getPreferredWeekOfCycle(), 1);
    }

    void entryViews()
    {
        QVERIFY(m_fixture->change_schedule([](ScheduleData &schedule) {
            // Index 2 is e3 and index 3 is e4, since the break e2 sits between the first two
            // lessons. One lesson gets a title instead of a subject, the other a subject that does
            // not exist.
            schedule.days[0].entries[2].subjectId = std::nullopt;
            schedule.days[0].entries[2].title = QStringLiteral("Assembly");
            schedule.days[0].entries[3].subjectId = QStringLiteral("gone");
        }));
        const QVariantList views = m_swaps->getDayEntries(1, 1);
        QCOMPARE(views.size(), 3); // the break is left out
        const QVariantMap math = views[0].toMap();
        QCOMPARE(math[QStringLiteral("id")].toString(), QStringLiteral("e1"));
        QCOMPARE(math[QStringLiteral("startTime")].toString(), QStringLiteral("08:00"));
        QCOMPARE(math[QStringLiteral("subjectName")].toString(), QStringLiteral("Mathematics"));
        QCOMPARE(math[QStringLiteral("subjectColor")].toString(), QStringLiteral("#112233"));
        QCOMPARE(math[QStringLiteral("subjectIcon")].toString(), QStringLiteral("ic_fluent_math_20_regular"));
        const QVariantMap assembly = views[1].toMap();
        // Without a subject the title stands in for the name, while colour and icon are empty
        // strings.
        QCOMPARE(assembly[QStringLiteral("subjectName")].toString(), QStringLiteral("Assembly"));
        QCOMPARE(assembly[QStringLiteral("subjectColor")], QVariant(QString()));
        const QVariantMap unknown = views[2].toMap();
        // An unknown subject ID gives an empty name and not the ID, so the view never shows a raw
        // ID as a name.
        QCOMPARE(unknown[QStringLiteral("subjectName")].toString(), QString());
        QCOMPARE(unknown[QStringLiteral("subjectIcon")], QVariant(QString()));
        // A subject without colour gives null.
        QVERIFY(m_swaps->getDayEntries(2, 1)[1].toMap()[QStringLiteral("subjectColor")].isNull());

        QCOMPARE(m_swaps->getAllSubjects().size(), 4);
        QCOMPARE(m_swaps->getSubjectName(QStringLiteral("bio")), QStringLiteral("Biology"));
        QCOMPARE(m_swaps->getSubjectName(QStringLiteral("none")), QString());
    }

    void lookupWithoutDaysOfWeekMatchesFirst()
    {
        // No day is set on this timeline, so it fits any day and any week.
        Timeline any;
        any.id = QStringLiteral("day_any");
        // Borrows Tuesday's first lesson, mathematics, under a new ID, so the result can be told
        // from Monday's three lessons.
        any.entries = {schedule().days[1].entries[0]};
        any.entries[0].id = QStringLiteral("e_any");
        // Put in front on purpose: the first match wins, so this timeline hides Monday's own even
        // though that one names the day.
        QVERIFY(m_fixture->change_schedule([&](ScheduleData &schedule) { schedule.days.prepend(any); }));
        QCOMPARE(lesson_subjects(1, 1), QStringList{QStringLiteral("math")});
        QCOMPARE(m_swaps->getDayEntries(6, 2)[0].toMap()[QStringLiteral("id")].toString(), QStringLiteral("e_any"));

        QVERIFY(m_fixture->change_schedule([](ScheduleData &schedule) { schedule.days.removeFirst(); }));
        LogCapture logs;
        // With the general timeline gone, Saturday has none. The result is an empty list plus a
        // warning, not an error for the caller.
        QVERIFY(m_swaps->getDayEntries(6, 1).isEmpty());
        QVERIFY(logs.contains(QStringLiteral("[ClassSwap] no timeline matched for day=6, week=1, max_cycle=2"),
                              Level::Warning));
    }

    void swapFirstAndThirdLessonsOfMonday()
    {
        QSignalSpy updated(m_swaps.get(), &ClassSwapManager::updated);
        QStringList order;
        // Serves as context for the lambdas below, which capture local variables. The connections
        // end with this object when the test returns.
        QObject context;
        connect(m_swaps.get(), &ClassSwapManager::swapCommitted, &context, [&] { order << QStringLiteral("committed"); });
        connect(m_swaps.get(), &ClassSwapManager::updated, &context, [&] { order << QStringLiteral("updated"); });
        QSignalSpy modified(m_fixture->manager.get(), &ScheduleManager::scheduleModified);

        QVERIFY(m_swaps->swapTwoEntries(QStringLiteral("e1"), QStringLiteral("e4"), 1, 1));

        // The commit is announced before the general update, so a receiver of updated can rely on
        // the swap being complete.
        QCOMPARE(order, (QStringList{QStringLiteral("committed"), QStringLiteral("updated")}));
        // How many steps the schedule is changed in is left open; at least one notice has to come.
        QVERIFY(modified.count() >= 1);
        QCOMPARE(lesson_subjects(1, 1),
                 (QStringList{QStringLiteral("chem"), QStringLiteral("physics"), QStringLiteral("math")}));
        const QVariantList views = m_swaps->getDayEntries(1, 1);
        // The subjects trade places but the time slots stay: chemistry now starts at 08:00 and
        // mathematics ends at 10:20.
        QCOMPARE(views[0].toMap()[QStringLiteral("startTime")].toString(), QStringLiteral("08:00"));
        QCOMPARE(views[2].toMap()[QStringLiteral("endTime")].toString(), QStringLiteral("10:20"));
        // The runtime's resolution of today sees the swap.
        QCOMPARE(resolved_today(), (QStringList{QStringLiteral("chem"), QString(), QStringLiteral("physics"),
                                                QStringLiteral("math")}));
        // The stored schedule entries are untouched.
        QCOMPARE(schedule().days[0].entries[0].subjectId, std::optional<QString>(QStringLiteral("math")));

        const QVariantList records = m_swaps->getSwapRecords();
        QCOMPARE(records.size(), 1);
        const QVariantMap record = records[0].toMap();
        // The records go into the configuration file, so the number of keys is pinned as part of
        // the stored format.
        QCOMPARE(record.keys().size(), 6);
        QCOMPARE(record[QStringLiteral("type")].toString(), QStringLiteral("swap"));
        QCOMPARE(record[QStringLiteral("entry_a")].toString(), QStringLiteral("e1"));
        QCOMPARE(record[QStringLiteral("entry_b")].toString(), QStringLiteral("e4"));
        // Both subjects are seen from entry_a: old is what it had, new is what it got from
        // entry_b.
        QCOMPARE(record[QStringLiteral("old_subject")].toString(), QStringLiteral("math"));
        QCOMPARE(record[QStringLiteral("new_subject")].toString(), QStringLiteral("chem"));
        QCOMPARE(record[QStringLiteral("timestamp")].toString(), QStringLiteral("2026-09-07T08:15:00"));

        const Json value = stored();
        // Compared as text because the order of the keys counts as well. The indent of -1 gives
        // the compact form on one line.
        QCOMPARE(QString::fromUtf8(json::dump(value, -1)),
                 QStringLiteral(R"({"date":"2026-09-07","records":[{"type":"swap","entry_a":"e1","entry_b":"e4",)"
                                R"("old_subject":"math","new_subject":"chem","timestamp":"2026-09-07T08:15:00"}],)"
                                R"("day_of_week":1,"week_of_cycle":1})"));
        QVERIFY(m_swaps->hasTodaySwaps());
        QCOMPARE(updated.count(), 1);
    }

    void swapOverrideWeeks_data()
    {
        QTest::addColumn<int>("cycle");
        QTest::addColumn<int>("week");
        QTest::addColumn<QString>("weeks");
        // The expected text is JSON. With a single week the override holds the string "all",
        // quotes included, while with more weeks it holds the bare number of the picked week.
        QTest::addRow("cycle of one week") << 1 << 1 << "\"all\"";
        QTest::addRow("cycle of two, picker on week 2") << 2 << 2 << "2";
    }

    void swapOverrideWeeks()
    {
        QFETCH(int, cycle);
        QFETCH(int, week);
        QFETCH(QString, weeks);
        set_cycle(cycle);
        QVERIFY(m_swaps->replaceEntry(QStringLiteral("e3"), QStringLiteral("bio"), 1, week));
        const QList<Timetable> overrides = swap_overrides();
        // The picker's timeline is pinned entry by entry (four entries), the replaced one changed.
        QCOMPARE(overrides.size(), 4);
        for (const Timetable &item : overrides) {
            QVERIFY(item.id.startsWith(QStringLiteral("swap_")));
            // The prefix "swap_" has 5 characters and is followed by an identifier of 32.
            QCOMPARE(item.id.size(), 5 + 32);
            QCOMPARE(item.dayOfWeek, std::optional<QList<qint64>>(QList<qint64>{1}));
            QCOMPARE(QString::fromUtf8(json::dump(Json(item.weeks), -1)), weeks);
        }
        // The pinned overrides follow the order of the timeline, break included, so index 2 is e3.
        QCOMPARE(overrides[2].entryId, QStringLiteral("e3"));
        QCOMPARE(overrides[2].subjectId, std::optional<QString>(QStringLiteral("bio")));
        // A replacement sets the subject and leaves no title, but the start time is pinned along
        // with it.
        QCOMPARE(overrides[2].title, std::nullopt);
        QCOMPARE(overrides[2].startTime, std::optional<QString>(QStringLiteral("08:50")));
        const QVariantMap record = m_swaps->getSwapRecords()[0].toMap();
        QCOMPARE(record[QStringLiteral("type")].toString(), QStringLiteral("replace"));
        // A replacement has no second entry, yet the key is kept with an empty string so that both
        // record types have the same shape.
        QCOMPARE(record[QStringLiteral("entry_b")].toString(), QString());
        QCOMPARE(record[QStringLiteral("old_subject")].toString(), QStringLiteral("physics"));
        QCOMPARE(record[QStringLiteral("new_subject")].toString(), QStringLiteral("bio"));
        QCOMPARE(stored()["week_of_cycle"].get<int>(), week);
    }

    void swapWithATitleOnlyLessonAndRestart()
    {
        QVERIFY(m_fixture->change_schedule([](ScheduleData &schedule) {
            // Turns e1 into a lesson that has just a title, so the swap has to move a title in one
            // direction and a subject in the other.
            schedule.days[0].entries[0].subjectId = std::nullopt;
            schedule.days[0].entries[0].title = QStringLiteral("Assembly");
        }));
        // restart() reads the schedule back from its file, so the edit above has to be in there.
        QVERIFY(m_fixture->manager->save());

        QVERIFY(m_swaps->swapTwoEntries(QStringLiteral("e1"), QStringLiteral("e3"), 1, 1));
        const QVariantMap record = m_swaps->getSwapRecords()[0].toMap();
        // The record has no field for the title. Its old subject is simply empty, which decides
        // what can be rebuilt after the restart.
        QCOMPARE(record[QStringLiteral("old_subject")].toString(), QString());
        QCOMPARE(record[QStringLiteral("new_subject")].toString(), QStringLiteral("physics"));
        QCOMPARE(m_swaps->getDayEntries(1, 1)[0].toMap()[QStringLiteral("subjectId")].toString(), QStringLiteral("physics"));
        // Index 1 is e3, because the break is not listed. It shows the title that came over from
        // e1.
        QCOMPARE(m_swaps->getDayEntries(1, 1)[1].toMap()[QStringLiteral("title")].toString(), QStringLiteral("Assembly"));

        // A save while swaps are active leaves them out of the file.
        QVERIFY(m_fixture->manager->save());
        // A separate parser reads the file itself, so the check does not depend on what the
        // manager holds in memory.
        ScheduleParser parser(m_fixture->manager->schedule_path());
        const auto saved = parser.load();
        QVERIFY(saved);
        QVERIFY(saved->overrides.isEmpty());
        QCOMPARE(saved->days, schedule().days);

        restart();
        const QList<Timetable> rebuilt = swap_overrides();
        // Just e1 comes back. The other half of the swap would need the old subject, which is
        // empty here, so e3 returns to its regular lesson.
        QCOMPARE(rebuilt.size(), 1);
        QCOMPARE(rebuilt[0].entryId, QStringLiteral("e1"));
        QCOMPARE(rebuilt[0].subjectId, std::optional<QString>(QStringLiteral("physics")));
        QCOMPARE(rebuilt[0].title, std::nullopt);
        // A rebuilt override changes the subject and nothing else, unlike the pinned ones made
        // during the swap, which carry times.
        QCOMPARE(rebuilt[0].startTime, std::nullopt);
        QCOMPARE(rebuilt[0].weeks, WeekSelection::number(1));
        QCOMPARE(m_swaps->getSwapRecords().size(), 1);
        QCOMPARE(m_swaps->records_date(), QStringLiteral("2026-09-07"));
    }

    void laterDayExpiresTheRecords()
    {
        QVERIFY(m_swaps->swapTwoEntries(QStringLiteral("e1"), QStringLiteral("e4"), 1, 1));
        QVERIFY(!swap_overrides().isEmpty());
        // The schedule manager is kept, so yesterday's overrides are still in memory when the new
        // swap manager loads its records. This is the case of a program that runs past midnight.
        m_swaps.reset();
        ScheduleFixture::set_now(QDateTime(QDate(2026, 9, 8), QTime(7, 0)));

        LogCapture logs;
        m_swaps = std::make_unique<ClassSwapManager>(*m_fixture->root->configs(), *m_fixture->manager);
        m_swaps->loadSwapRecords();

        // The saved date differs from the clock's date, so the overrides are removed and not
        // rebuilt. Four are cleaned up although two lessons were swapped, because Monday's four
        // entries were all pinned.
        QVERIFY(swap_overrides().isEmpty());
        // The key is reset to an empty object, not to null, so readers of the setting still find
        // an object.
        QVERIFY(stored().is_object() && stored().empty());
        QVERIFY(m_swaps->getSwapRecords().isEmpty());
        QVERIFY(!m_swaps->hasTodaySwaps());
        QVERIFY(logs.contains(QStringLiteral("Swap records expired (saved: 2026-09-07, today: 2026-09-08), cleaning up")));
        QVERIFY(logs.contains(QStringLiteral("Cleaned up 4 swap overrides")));
    }

    void sameDayRestartRebuildsForTodaysDay()
    {
        QVERIFY(m_swaps->swapTwoEntries(QStringLiteral("e1"), QStringLiteral("e4"), 1, 1));
        QVERIFY(m_swaps->replaceEntry(QStringLiteral("e3"), QStringLiteral("bio"), 1, 1));
        LogCapture logs;
        restart();
        QVERIFY(logs.contains(QStringLiteral("Loaded 2 swap records for today")));
        const QList<Timetable> rebuilt = swap_overrides();
        // Two entries from the swap and one from the replacement. The break was pinned before the
        // restart but belongs to no record, so it is not rebuilt.
        QCOMPARE(rebuilt.size(), 3);
        for (const Timetable &item : rebuilt) {
            QCOMPARE(item.dayOfWeek, std::optional<QList<qint64>>(QList<qint64>{1}));
            QCOMPARE(item.weeks, WeekSelection::number(1));
        }
        // All changes must show together: e1 and e4 have traded subjects, and e3 between them has
        // biology. The empty string is the break.
        QCOMPARE(resolved_today(),
                 (QStringList{QStringLiteral("chem"), QString(), QStringLiteral("bio"), QStringLiteral("math")}));
        QVERIFY(m_swaps->hasTodaySwaps());
    }

    void sameDayRestartWithAnotherPickedDay()
    {
        // Monday follows Tuesday's timeline, with its two lessons swapped.
        QVERIFY(m_swaps->swapTwoEntries(QStringLiteral("e5"), QStringLiteral("e6"), 2, 1));
        // Tuesday regularly has mathematics and then biology. Seeing them reversed on a Monday
        // proves both the borrowed day and the swap.
        QCOMPARE(resolved_today(), (QStringList{QStringLiteral("bio"), QStringLiteral("math")}));
        restart();
        // Rebuilt for the day that today follows, so the swap still shows.
        const QList<Timetable> rebuilt = swap_overrides();
        QCOMPARE(rebuilt.size(), 2);
        // The rebuilt overrides name Tuesday, the picked day. Had they been made for the clock's
        // Monday, they would not match the timeline that today follows.
        QCOMPARE(rebuilt[0].dayOfWeek, std::optional<QList<qint64>>(QList<qint64>{2}));
        QCOMPARE(resolved_today(), (QStringList{QStringLiteral("bio"), QStringLiteral("math")}));
        // The picked day is read back from the stored value, so it wins over the clock's day after
        // a restart.
        QCOMPARE(m_swaps->getPreferredDayOfWeek(), 2);
    }

    void rebuildSkipsRecordsOfMissingEntries()
    {
        // Written by hand to resemble damaged or older content: one record names a missing entry,
        // one lacks type and timestamp and has a key too many, and one is no object. The picked
        // day is missing too.
        Json value = Json::object();
        value["date"] = "2026-09-07";
        value["records"] = Json::array({Json{{"type", "replace"}, {"entry_a", "e_gone"}, {"new_subject", "bio"}},
                                        Json{{"entry_a", "e3"}, {"new_subject", "bio"}, {"day", 3}}, "not a record"});
        QVERIFY(m_fixture->root->configs()->set_json(KEY, value));
        LogCapture logs;
        m_swaps->loadSwapRecords();
        // The warning prints the record in its completed form: missing fields have become empty
        // strings and the timestamp has been filled in from the clock.
        QVERIFY(logs.contains(QStringLiteral("[ClassSwap] Failed to rebuild override from record: ")
                                  + QStringLiteral(R"({"type":"replace","entry_a":"e_gone","entry_b":"","old_subject":"",)")
                                  + QStringLiteral(R"("new_subject":"bio","timestamp":"2026-09-07T08:15:00"}, )")
                                  + QStringLiteral("error: entry not found: e_gone"),
                              Level::Warning));
        const QList<Timetable> rebuilt = swap_overrides();
        QCOMPARE(rebuilt.size(), 1);
        QCOMPARE(rebuilt[0].entryId, QStringLiteral("e3"));
        // Records are normalised: six keys in order, a missing type read as "replace".
        const Json records = stored()["records"];
        // Three went in and two remain. The string is dropped, but the record that could not be
        // rebuilt is kept, so a failed rebuild does not erase it.
        QCOMPARE(records.size(), size_t(2));
        // The surplus key "day" is gone as well, because the records are written back with the
        // known fields alone.
        QCOMPARE(QString::fromUtf8(json::dump(records[1], -1)),
                 QStringLiteral(R"({"type":"replace","entry_a":"e3","entry_b":"","old_subject":"","new_subject":"bio",)"
                                R"("timestamp":"2026-09-07T08:15:00"})"));
        // The value written above had no picked day, so today's day, Monday, is filled in.
        QCOMPARE(stored()["day_of_week"].get<int>(), 1);
    }

    void pickerArgumentsOutOfRange()
    {
        // Days run from 1 to 7. An invalid day makes the whole call have no effect, so there is no
        // context that would count as a swap.
        m_swaps->setSwapPickerContext(8, 1);
        QVERIFY(stored().empty());
        QVERIFY(!m_swaps->hasTodaySwaps());
        // An invalid week is treated more mildly: 9 does not fit the cycle of two weeks and is
        // stored as 1, while the valid day 3 is kept.
        m_swaps->setSwapPickerContext(3, 9);
        QCOMPARE(QString::fromUtf8(json::dump(stored(), -1)),
                 QStringLiteral(R"({"day_of_week":3,"week_of_cycle":1,"date":"2026-09-07"})"));
        // The day is wrong in these three calls, once too small, once too large and once negative,
        // and each call returns false.
        QVERIFY(!m_swaps->applyPickerToToday(0, 1));
        QVERIFY(!m_swaps->swapTwoEntries(QStringLiteral("e1"), QStringLiteral("e4"), 9, 1));
        QVERIFY(!m_swaps->replaceEntry(QStringLiteral("e1"), QStringLiteral("bio"), -1, 1));
        // The day is checked before any entry is pinned, so a refused call leaves no overrides
        // behind.
        QVERIFY(swap_overrides().isEmpty());
        // The refused calls must not replace the context that was stored before them.
        QCOMPARE(m_swaps->getPreferredDayOfWeek(), 3);
        QCOMPARE(m_swaps->getPreferredWeekOfCycle(), 1);
    }

    void unmappableEntries()
    {
        LogCapture logs;
        // Both calls below must fail without announcing a commit or leaving a record.
        QSignalSpy committed(m_swaps.get(), &ClassSwapManager::swapCommitted);
        // The break is no lesson, e5 belongs to Tuesday.
        QVERIFY(!m_swaps->swapTwoEntries(QStringLiteral("e1"), QStringLiteral("e2"), 1, 1));
        QVERIFY(!m_swaps->replaceEntry(QStringLiteral("e5"), QStringLiteral("bio"), 1, 1));
        // The two warnings differ by a single word, "entries" for a swap and "entry" for a
        // replacement, so both have to be looked for.
        QVERIFY(logs.contains(QStringLiteral("[ClassSwap] Cannot map selected entries to today's temporary schedule"),
                              Level::Warning));
        QVERIFY(logs.contains(QStringLiteral("[ClassSwap] Cannot map selected entry to today's temporary schedule"),
                              Level::Warning));
        QCOMPARE(committed.count(), 0);
        QVERIFY(m_swaps->getSwapRecords().isEmpty());
        // The pinning made before the failure stays.
        QCOMPARE(swap_overrides().size(), 4);
    }

    void applyPickerToTodayKeepsTheRecords()
    {
        QVERIFY(m_swaps->swapTwoEntries(QStringLiteral("e1"), QStringLiteral("e4"), 1, 1));
        QSignalSpy updated(m_swaps.get(), &ClassSwapManager::updated);
        // Picks the day that is already in use. This starts its temporary timeline afresh, so the
        // lessons are back in their regular order.
        QVERIFY(m_swaps->applyPickerToToday(1, 1));
        QCOMPARE(updated.count(), 1);
        QCOMPARE(lesson_subjects(1, 1),
                 (QStringList{QStringLiteral("math"), QStringLiteral("physics"), QStringLiteral("chem")}));
        // Still four: the pinned entries of that day are replaced and not added a second time.
        QCOMPARE(swap_overrides().size(), 4);
        // The record outlives the reset of the lessons, in memory as well as in the configuration.
        QCOMPARE(m_swaps->getSwapRecords().size(), 1);
        QCOMPARE(stored()["records"].size(), size_t(1));

        // Another day: today follows Tuesday, Monday's pinning stays.
        QVERIFY(m_swaps->applyPickerToToday(2, 1));
        QCOMPARE(resolved_today(), (QStringList{QStringLiteral("math"), QStringLiteral("bio")}));
        // Monday's four pinned entries plus Tuesday's two.
        QCOMPARE(swap_overrides().size(), 6);
    }

    void userOverrideIsLeftUntouched()
    {
        Timetable user;
        // This ID lacks the prefix "swap_", and the override has to survive as the user made it.
        user.id = QStringLiteral("override_user");
        user.entryId = QStringLiteral("e1");
        user.dayOfWeek = QList<qint64>{1};
        user.weeks = WeekSelection::number(1);
        user.subjectId = QStringLiteral("bio");
        QVERIFY(m_fixture->change_schedule([&](ScheduleData &schedule) { schedule.overrides.append(user); }));

        QVERIFY(m_swaps->swapTwoEntries(QStringLiteral("e1"), QStringLiteral("e3"), 1, 1));
        // Compared as a whole, so a change to any compared field would show, not just a missing
        // override.
        QCOMPARE(schedule().overrides.first(), user);
        const QList<Timetable> swaps = swap_overrides();
        // Both the user's override and the first of these target e1 on Monday. The one from the
        // swap must win, or the lesson would go on showing biology.
        QCOMPARE(swaps.size(), 4);
        QCOMPARE(swaps[0].entryId, QStringLiteral("e1"));
        QCOMPARE(swaps[0].subjectId, std::optional<QString>(QStringLiteral("physics")));
        // The effective subject of e1 was the user's bio.
        QCOMPARE(m_swaps->getSwapRecords()[0].toMap()[QStringLiteral("old_subject")].toString(), QStringLiteral("bio"));
        // The swap works on what is shown and not on the base schedule, so biology moves to e3 and
        // the mathematics below it does not come back.
        QCOMPARE(lesson_subjects(1, 1),
                 (QStringList{QStringLiteral("physics"), QStringLiteral("bio"), QStringLiteral("chem")}));
    }

    void hasTodaySwapsAfterOnlyAPickerContext()
    {
        QVERIFY(!m_swaps->hasTodaySwaps());
        m_swaps->setSwapPickerContext(4, 2);
        // A picked day alone is enough to count as a change for today, even with no record and no
        // override.
        QVERIFY(m_swaps->hasTodaySwaps());
        // Thursday has no timeline in the fixture, so following it leaves today without lessons.
        QCOMPARE(resolved_today(), QStringList{});

        QSignalSpy updated(m_swaps.get(), &ClassSwapManager::updated);
        LogCapture logs;
        // Clears the picked day too, although there is no swap to remove, and tells listeners
        // once.
        m_swaps->discardTodaySwaps();
        QVERIFY(!m_swaps->hasTodaySwaps());
        QVERIFY(stored().empty());
        QCOMPARE(updated.count(), 1);
        QVERIFY(logs.contains(QStringLiteral("All today's swaps discarded")));
    }

    void discardRemovesEverySwap()
    {
        QVERIFY(m_swaps->swapTwoEntries(QStringLiteral("e1"), QStringLiteral("e4"), 1, 1));
        m_swaps->discardTodaySwaps();
        QVERIFY(swap_overrides().isEmpty());
        QVERIFY(m_swaps->getSwapRecords().isEmpty());
        QCOMPARE(resolved_today(), (QStringList{QStringLiteral("math"), QString(), QStringLiteral("physics"),
                                                QStringLiteral("chem")}));
        // Checks that the discard has reached the configuration. If the records were still stored,
        // the restart would bring the swap back.
        restart();
        QVERIFY(swap_overrides().isEmpty());
        QVERIFY(!m_swaps->hasTodaySwaps());
    }

    void readOnlyRefusesEverySwap()
    {
        // Made while changes are still allowed, so there are overrides and records that a refused
        // call could wrongly destroy.
        QVERIFY(m_swaps->swapTwoEntries(QStringLiteral("e1"), QStringLiteral("e4"), 1, 1));
        // Has to be a copy. A reference would follow a change and the comparison below would
        // always hold.
        const ScheduleData before = schedule();
        const QVariantList records = m_swaps->getSwapRecords();
        m_fixture->manager->set_readonly(true);
        QSignalSpy modified(m_fixture->manager.get(), &ScheduleManager::scheduleModified);
        QSignalSpy committed(m_swaps.get(), &ClassSwapManager::swapCommitted);

        QVERIFY(!m_swaps->swapTwoEntries(QStringLiteral("e3"), QStringLiteral("e4"), 1, 1));
        QVERIFY(!m_swaps->replaceEntry(QStringLiteral("e3"), QStringLiteral("bio"), 1, 1));
        QVERIFY(!m_swaps->applyPickerToToday(2, 1));
        // Returns nothing, so its refusal can be seen just from the state that is compared
        // afterwards.
        m_swaps->discardTodaySwaps();

        QCOMPARE(schedule(), before);
        QCOMPARE(modified.count(), 0);
        QCOMPARE(committed.count(), 0);
        // The refused applyPickerToToday() asked for day 2. Finding 1 shows that the setting is
        // not written ahead of the refused schedule change.
        QCOMPARE(stored()["day_of_week"].get<int>(), 1);
        // No record tells of a swap that did not happen, and none is dropped while its swap shows.
        QCOMPARE(m_swaps->getSwapRecords(), records);
        QCOMPARE(lesson_subjects(1, 1),
                 (QStringList{QStringLiteral("chem"), QStringLiteral("physics"), QStringLiteral("math")}));
    }

    void swapKeepsAnEditWaitingForItsPush()
    {
        ScheduleEditor editor(*m_fixture->manager);
        // addSubject() returns the new ID, which is then used for the replacement, so the swap
        // depends on an edit made just before it.
        const QString art = editor.addSubject(QStringLiteral("Art"), QString(), QString(), QString(), QString(), true);
        QVERIFY(editor.push_pending());
        QVERIFY(m_swaps->replaceEntry(QStringLiteral("e1"), art, 1, 1));
        // The new subject has to be in the schedule after the swap, or the override would point to
        // a subject that nobody can look up.
        QCOMPARE(schedule().subjects.last().id, art);
        QCOMPARE(lesson_subjects(1, 1).first(), art);
        // The editor shows the swap too, so its next push does not take it back.
        QCOMPARE(editor.schedule(), schedule());
        editor.setMaxWeekCycle(3);
        // The editor's change reaches the schedule later through the event loop, hence the retry.
        QTRY_COMPARE(schedule().meta.maxWeekCycle, 3);
        // Checked again after the push. An editor that wrote from a copy without the swap would
        // have removed the override here.
        QCOMPARE(lesson_subjects(1, 1).first(), art);
    }

    void lockedKeyBlocksTheRecords()
    {
        // Blocks writes to the setting while the schedule itself can still be changed.
        m_fixture->root->configs()->lock(KEY);
        LogCapture logs;
        // The swap still reports success, because the lessons do change. What is missing is the
        // stored record, so a later load has nothing to rebuild from.
        QVERIFY(m_swaps->swapTwoEntries(QStringLiteral("e1"), QStringLiteral("e4"), 1, 1));
        QVERIFY(stored().empty());
        QVERIFY(logs.contains(QStringLiteral("Attempt to modify locked config key: schedule.class_swap. Blocked."),
                              Level::Warning));
    }

    void timestamps()
    {
        // The fraction is written with six digits, so 42 milliseconds become 042000.
        QCOMPARE(class_swap::timestamp(QDateTime(QDate(2026, 9, 7), QTime(8, 5, 9, 42))),
                 QStringLiteral("2026-09-07T08:05:09.042000"));
        // With no milliseconds the fraction is left out altogether, which is why the timestamps in
        // the records above end in whole seconds.
        QCOMPARE(class_swap::timestamp(QDateTime(QDate(2026, 9, 7), QTime(18, 0))), QStringLiteral("2026-09-07T18:00:00"));
    }
};

VELISTO_GUILESS_TEST_CLASS(TestClassSwapManager)
#include "tst_class_swap_manager.moc"
