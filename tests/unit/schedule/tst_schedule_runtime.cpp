/*
 * Drives ScheduleRuntime through school days with a clock set by hand and checks its properties,
 * its signals and the notices it raises. init() builds a new config root, notification manager and
 * runtime for each test, collects every notified payload in m_notices and makes velisto::clock
 * return m_now. A test moves the time with at(), calls refresh() and empties the list with
 * take_notices(), so each check sees only notices raised since the last one. refresh(schedule)
 * installs a schedule, refresh() evaluates the current one again, and schedule_refresh() applies
 * an edit after a short real delay.
 */
#include "config_root.h"
#include "core/config/config_manager.h"
#include "core/notification/notification_manager.h"
#include "core/notification/notification_provider.h"
#include "core/schedule/schedule_runtime.h"
#include "core/utils/clock.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using velisto::Entry;
using velisto::EntryType;
using velisto::ScheduleData;
using velisto::Subject;
using velisto::Timeline;

namespace {

// 2026-09-07 is a Monday: the last day of week 1 of a term that starts on Tuesday 2026-09-01.
const QDate TODAY(2026, 9, 7);

struct Notice
{
    QString provider;
    QString title;
    // Kept as a QVariant so that a notice without a message (null) can be told from one with an
    // empty text.
    QVariant message;
};

Subject subject(const QString &id, const QString &name, const QString &teacher)
{
    Subject result;
    result.id = id;
    result.name = name;
    result.teacher = teacher;
    return result;
}

// Leaving out subject_id or title leaves the optional unset, which is how the tests build entries
// that have little or nothing to announce.
Entry entry(const QString &id, EntryType type, const QString &start, const QString &end,
            const std::optional<QString> &subject_id = std::nullopt, const std::optional<QString> &title = std::nullopt)
{
    Entry result;
    result.id = id;
    result.type = type;
    result.startTime = start;
    result.endTime = end;
    result.subjectId = subject_id;
    result.title = title;
    return result;
}

// Puts all entries into a single timeline that applies on every day of the week, so TODAY is
// covered unless a test narrows dayOfWeek.
ScheduleData schedule_with(const QList<Entry> &entries, const QList<Subject> &subjects = {})
{
    ScheduleData schedule;
    schedule.meta.id = QStringLiteral("meta_test");
    schedule.meta.maxWeekCycle = 2;
    schedule.meta.startDate = QStringLiteral("2026-09-01");
    schedule.subjects = subjects;
    Timeline day;
    day.id = QStringLiteral("day_all");
    // Days count from 1 for Monday to 7 for Sunday, as in QDate::dayOfWeek().
    day.dayOfWeek = QList<qint64>{1, 2, 3, 4, 5, 6, 7};
    day.entries = entries;
    schedule.days.append(day);
    return schedule;
}

// Class 08:00-08:40, break 08:40-08:50, class 08:50-09:30.
ScheduleData morning()
{
    return schedule_with(
        {entry(QStringLiteral("entry_1"), EntryType::Class, QStringLiteral("08:00"), QStringLiteral("08:40"),
               QStringLiteral("math")),
         entry(QStringLiteral("entry_2"), EntryType::Break, QStringLiteral("08:40"), QStringLiteral("08:50")),
         entry(QStringLiteral("entry_3"), EntryType::Class, QStringLiteral("08:50"), QStringLiteral("09:30"),
               QStringLiteral("physics"))},
        {subject(QStringLiteral("math"), QStringLiteral("Mathematics"), QStringLiteral("Ms. Li")),
         subject(QStringLiteral("physics"), QStringLiteral("Physics"), QStringLiteral("Mr. Wang"))});
}

} // namespace

class TestScheduleRuntime : public QObject
{
    Q_OBJECT

private:
    // The runtime is given pointers from the two objects above it. Members are destroyed in
    // reverse order, so this declaration order lets the runtime go first even without cleanup().
    std::unique_ptr<ConfigRoot> m_root;
    std::unique_ptr<NotificationManager> m_manager;
    std::unique_ptr<ScheduleRuntime> m_runtime;
    QList<Notice> m_notices;
    // The clock source reads this member on each call, so a new value counts from the next
    // refresh() on; changing it triggers nothing by itself.
    QDateTime m_now;

    void at(const QString &time)
    {
        // The text needs all three parts: "08:00" would not match the format and would give an
        // invalid time. Milliseconds start at zero, which the preparation bell check relies on
        // when it adds 400.
        m_now = QDateTime(TODAY, QTime::fromString(time, QStringLiteral("HH:mm:ss")));
    }

    // Returns the collected notices and empties the list in one step. Calling it without using the
    // result just discards what has come so far.
    QList<Notice> take_notices() { return std::exchange(m_notices, {}); }

private Q_SLOTS:
    void init()
    {
        m_root = std::make_unique<ConfigRoot>(ConfigRoot::Load::No);
        m_manager = std::make_unique<NotificationManager>(m_root->configs());
        m_manager->set_qml_ready(true);
        // Connected before the runtime exists, so nothing the runtime raises is missed; whatever
        // comes during its construction is dropped by the clear() below.
        connect(m_manager.get(), &NotificationManager::notified, this, [this](const QVariantMap &payload) {
            m_notices.append({payload.value(QStringLiteral("provider_id")).toString(),
                              payload.value(QStringLiteral("title")).toString(), payload.value(QStringLiteral("message"))});
        });
        m_runtime = std::make_unique<ScheduleRuntime>(m_root->configs(), m_manager.get());
        m_notices.clear();
        at(QStringLiteral("07:00:00"));
        // The lambda captures this, so the source must be replaced before the test object goes
        // away; cleanup() does that.
        velisto::clock::set_source([this] { return m_now; });
    }

    void cleanup()
    {
        // The clock source is global and still points into this object, so it is removed first.
        // The objects then go in reverse order of creation, users before what they use.
        velisto::clock::set_source({});
        m_runtime.reset();
        m_manager.reset();
        m_root.reset();
    }

    void empty_before_the_first_refresh()
    {
        QSignalSpy updated(m_runtime.get(), &ScheduleRuntime::updated);
        // No schedule has been handed over yet, so this refresh has nothing to evaluate: updated
        // is not emitted and the getters keep their starting values.
        m_runtime->refresh();
        QCOMPARE(updated.size(), 0);
        QCOMPARE(m_runtime->currentStatus(), QStringLiteral("free"));
        // 0 lies outside the range 1 to 7 and so means that no day has been determined yet.
        QCOMPARE(m_runtime->currentDayOfWeek(), 0);
        QCOMPARE(m_runtime->currentWeek(), 0);
        QVERIFY(m_runtime->currentEntry().isEmpty());
        QVERIFY(m_runtime->subjects().isEmpty());
        QVERIFY(m_runtime->scheduleMeta().isEmpty());
        QCOMPARE(m_runtime->currentTitle(), QString());
    }

    void morning_sequence()
    {
        QSignalSpy changed(m_runtime.get(), &ScheduleRuntime::currentsChanged);
        // One second before the first class. The state is free before and after this refresh, so
        // there is neither a notice nor a currentsChanged.
        at(QStringLiteral("07:59:59"));
        m_runtime->refresh(morning());
        QVERIFY(take_notices().isEmpty());
        QCOMPARE(changed.size(), 0);

        // The start of an entry is inclusive: the class runs from 08:00:00 itself.
        at(QStringLiteral("08:00:00"));
        m_runtime->refresh();
        QList<Notice> notices = take_notices();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].provider, ScheduleRuntime::CLASS_PROVIDER_ID);
        QCOMPARE(notices[0].title, QStringLiteral("Class Started"));
        QCOMPARE(notices[0].message.toString(), QStringLiteral("Mathematics —— Ms. Li"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).value<EntryType>(), EntryType::Class);
        QCOMPARE(m_runtime->currentStatus(), QStringLiteral("class"));
        QCOMPARE(m_runtime->currentSubject().value(QStringLiteral("name")).toString(), QStringLiteral("Mathematics"));

        at(QStringLiteral("08:39:59"));
        m_runtime->refresh();
        QVERIFY(take_notices().isEmpty());

        // The end is exclusive: 08:39:59 still belonged to the class, and 08:40:00 already belongs
        // to the break that starts there.
        at(QStringLiteral("08:40:00"));
        m_runtime->refresh();
        notices = take_notices();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].provider, ScheduleRuntime::BREAK_PROVIDER_ID);
        QCOMPARE(notices[0].title, QStringLiteral("Recess"));
        QCOMPARE(notices[0].message.toString(), QStringLiteral("Next: Physics"));
        QCOMPARE(m_runtime->currentStatus(), QStringLiteral("break"));

        at(QStringLiteral("08:47:59"));
        m_runtime->refresh();
        QVERIFY(take_notices().isEmpty());
        QCOMPARE(m_runtime->currentStatus(), QStringLiteral("break"));

        // With the default setting, preparation covers the last two minutes before the class:
        // 08:50 minus 120 seconds is 08:48:00. It has its own status and notice although the break
        // entry is still running.
        at(QStringLiteral("08:48:00"));
        m_runtime->refresh();
        notices = take_notices();
        QCOMPARE(m_runtime->currentStatus(), QStringLiteral("preparation"));
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].provider, ScheduleRuntime::PREPARATION_PROVIDER_ID);
        QCOMPARE(notices[0].title, QStringLiteral("Preparation Bell"));
        QCOMPARE(notices[0].message.toString(), QStringLiteral("Coming up: Physics"));

        m_now = m_now.addMSecs(400); // another refresh inside the same second rings again
        m_runtime->refresh();
        QCOMPARE(take_notices().size(), 1);

        // The bell belongs to the second 08:48:00 alone. The refresh at 08:48:00.400 rang again
        // because no earlier ring is remembered, and this one is silent.
        at(QStringLiteral("08:48:01"));
        m_runtime->refresh();
        QVERIFY(take_notices().isEmpty());

        at(QStringLiteral("08:50:00"));
        m_runtime->refresh();
        notices = take_notices();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].title, QStringLiteral("Class Started"));
        QCOMPARE(notices[0].message.toString(), QStringLiteral("Physics —— Mr. Wang"));
        // Three signals for class, break and class. The change to preparation took place inside
        // entry_2, which stayed the running entry, and added none.
        QCOMPARE(changed.size(), 3);
    }

    void properties_in_a_lesson()
    {
        QSignalSpy updated(m_runtime.get(), &ScheduleRuntime::updated);
        at(QStringLiteral("08:20:00"));
        m_runtime->refresh(morning());
        QCOMPARE(updated.size(), 1);
        QCOMPARE(m_runtime->currentTime(), QStringLiteral("08:20:00"));
        QCOMPARE(m_runtime->currentDate(),
                 (QVariantMap{{QStringLiteral("year"), 2026}, {QStringLiteral("month"), 9}, {QStringLiteral("day"), 7}}));
        QCOMPARE(m_runtime->currentDayOfWeek(), 1);
        // Weeks are blocks of seven days from the start date, not calendar weeks. 2026-09-07 is
        // six days after the start and 6 / 7 is 0, hence week 1; weeks starting on Monday would
        // already give 2.
        QCOMPARE(m_runtime->currentWeek(), 1);
        QCOMPARE(m_runtime->currentWeekOfCycle(), 1);
        // 20 of the 40 minutes from 08:00 to 08:40 have passed. Both getters return a fraction
        // between 0 and 1, so the one with percent in its name gives 0.5 too, not 50.
        QCOMPARE(m_runtime->progress(), 0.5);
        QCOMPARE(m_runtime->get_progress_percent(), 0.5);
        QCOMPARE(m_runtime->remainingTime(),
                 (QVariantMap{{QStringLiteral("minute"), 20}, {QStringLiteral("second"), 0}}));
        QCOMPARE(m_runtime->currentDayEntries().size(), 3);
        // Two entries are still to come, but the break entry_2 is left out, so only the class
        // entry_3 is listed.
        QCOMPARE(m_runtime->nextEntries().size(), 1);
        QCOMPARE(m_runtime->nextEntries().at(0).toMap().value(QStringLiteral("id")).toString(), QStringLiteral("entry_3"));
        QCOMPARE(m_runtime->currentEntry().value(QStringLiteral("id")).toString(), QStringLiteral("entry_1"));
        QCOMPARE(m_runtime->subjects().size(), 2);
        QCOMPARE(m_runtime->scheduleMeta().value(QStringLiteral("startDate")).toString(), QStringLiteral("2026-09-01"));
        QCOMPARE(m_runtime->timeOffset(), 0);
        // A program started during a lesson announces it.
        const QList<Notice> notices = take_notices();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].title, QStringLiteral("Class Started"));
    }

    void read_values_follow_the_next_refresh()
    {
        // Asks the runtime again on every call, so the same check shows whether currentEntry() has
        // moved on after each refresh.
        const auto entry_id = [this] { return m_runtime->currentEntry().value(QStringLiteral("id")).toString(); };
        at(QStringLiteral("08:20:00"));
        m_runtime->refresh(morning());
        QCOMPARE(entry_id(), QStringLiteral("entry_1"));
        QCOMPARE(m_runtime->remainingTime().value(QStringLiteral("minute")).toInt(), 20);
        QCOMPARE(m_runtime->subjects().size(), 2);

        // From 08:45:30 to the end of the break at 08:50 leaves 4 minutes 30 seconds. The time is
        // also before 08:48, so preparation has not begun.
        at(QStringLiteral("08:45:30"));
        m_runtime->refresh();
        QCOMPARE(entry_id(), QStringLiteral("entry_2"));
        QCOMPARE(m_runtime->remainingTime(),
                 (QVariantMap{{QStringLiteral("minute"), 4}, {QStringLiteral("second"), 30}}));
        // The break has no subject. The subject of the lesson that was read before must not linger
        // here.
        QCOMPARE(m_runtime->currentSubject().value(QStringLiteral("name")).toString(), QString());
        QCOMPARE(m_runtime->nextEntries().at(0).toMap().value(QStringLiteral("id")).toString(),
                 QStringLiteral("entry_3"));

        // The clock stays where it is and only the schedule changes, so the new subject count and
        // start date can come from nothing but the replaced schedule.
        ScheduleData changed = morning();
        changed.subjects.append(subject(QStringLiteral("music"), QStringLiteral("Music"), QStringLiteral("Ms. Zhao")));
        changed.meta.startDate = QStringLiteral("2026-09-07");
        m_runtime->refresh(changed);
        QCOMPARE(m_runtime->subjects().size(), 3);
        QCOMPARE(m_runtime->scheduleMeta().value(QStringLiteral("startDate")).toString(), QStringLiteral("2026-09-07"));
    }

    void next_entry_forms_data()
    {
        QTest::addColumn<bool>("has_subject");
        QTest::addColumn<bool>("local");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QVariant>("message");

        // A location is set here but must not appear, because the subject is taught in the local
        // classroom.
        QTest::addRow("local classroom") << true << true << "Lab 2" << "" << QVariant(QStringLiteral("Next: Physics"));
        // The subject's name wins over the entry's own title, and the location is added because
        // the lesson is elsewhere.
        QTest::addRow("elsewhere with location") << true << false << "Lab 2" << "Ignored"
                                                 << QVariant(QStringLiteral("Next: Physics at Lab 2"));
        // With no location to name, a lesson elsewhere is marked "(Off-site)" instead.
        QTest::addRow("elsewhere without location")
            << true << false << "" << "" << QVariant(QStringLiteral("Next: Physics (Off-site)"));
        QTest::addRow("title without subject") << false << true << "" << "Assembly" << QVariant(QStringLiteral("Next: Assembly"));
        // With neither subject nor title the notice is still raised, but its message is a null
        // QVariant rather than an empty text.
        QTest::addRow("nothing to say") << false << true << "" << "" << QVariant();
    }

    void next_entry_forms()
    {
        QFETCH(bool, has_subject);
        QFETCH(bool, local);
        QFETCH(QString, location);
        QFETCH(QString, title);
        QFETCH(QVariant, message);

        Subject physics = subject(QStringLiteral("physics"), QStringLiteral("Physics"), QStringLiteral("Mr. Wang"));
        physics.isLocalClassroom = local;
        // Assigned only when the row has a text, so that an empty column means an unset location
        // and not a location with an empty name.
        if (!location.isEmpty())
            physics.location = location;
        // The day starts with the break, so the first refresh at 08:40 announces it at once and no
        // class notice gets in between.
        const ScheduleData schedule = schedule_with(
            {entry(QStringLiteral("entry_b"), EntryType::Break, QStringLiteral("08:40"), QStringLiteral("08:50")),
             entry(QStringLiteral("entry_c"), EntryType::Class, QStringLiteral("08:50"), QStringLiteral("09:30"),
                   has_subject ? std::optional<QString>(QStringLiteral("physics")) : std::nullopt,
                   title.isEmpty() ? std::nullopt : std::optional<QString>(title))},
            {physics});

        at(QStringLiteral("08:40:00"));
        m_runtime->refresh(schedule);
        QList<Notice> notices = take_notices();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].title, QStringLiteral("Recess"));
        // Compared before the text, because a null QVariant also converts to an empty string and
        // the text alone would not show the difference.
        QCOMPARE(notices[0].message.isNull(), message.isNull());
        if (!message.isNull())
            QCOMPARE(notices[0].message.toString(), message.toString());

        at(QStringLiteral("08:48:00"));
        m_runtime->refresh();
        notices = take_notices();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].title, QStringLiteral("Preparation Bell"));
        // The bell must describe the next class in the same form as the recess notice, with only
        // the prefix changed: "Next: Physics at Lab 2" becomes "Coming up: Physics at Lab 2".
        if (!message.isNull())
            QCOMPARE(notices[0].message.toString(), message.toString().replace(QStringLiteral("Next: "), QStringLiteral("Coming up: ")));
        else
            QVERIFY(notices[0].message.isNull());
    }

    void break_as_last_entry()
    {
        const ScheduleData schedule = schedule_with(
            {entry(QStringLiteral("entry_1"), EntryType::Class, QStringLiteral("15:00"), QStringLiteral("15:40"),
                   std::nullopt, QStringLiteral("Reading")),
             entry(QStringLiteral("entry_2"), EntryType::Break, QStringLiteral("15:40"), QStringLiteral("16:00"))});
        // This class has no subject, so its title "Reading" becomes the message.
        at(QStringLiteral("15:00:00"));
        m_runtime->refresh(schedule);
        QList<Notice> notices = take_notices();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].message.toString(), QStringLiteral("Reading"));

        at(QStringLiteral("15:40:00"));
        m_runtime->refresh();
        notices = take_notices();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].title, QStringLiteral("Recess"));
        // No entry follows the break, so a fixed text takes the place of "Next: ...".
        QCOMPARE(notices[0].message.toString(), QStringLiteral("Enjoy your break"));

        // The last entry ends here and nothing follows. Going from a running entry to free raises
        // a notice of its own, from the free provider and without a message.
        at(QStringLiteral("16:00:00"));
        m_runtime->refresh();
        notices = take_notices();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].provider, ScheduleRuntime::FREE_PROVIDER_ID);
        QCOMPARE(notices[0].title, QStringLiteral("Free Time"));
        QVERIFY(notices[0].message.isNull());
        QCOMPARE(m_runtime->currentStatus(), QStringLiteral("free"));
    }

    void activity_and_class_without_subject_texts()
    {
        const ScheduleData schedule = schedule_with(
            {entry(QStringLiteral("entry_1"), EntryType::Activity, QStringLiteral("10:00"), QStringLiteral("10:30"),
                   std::nullopt, QStringLiteral("Morning Exercise")),
             entry(QStringLiteral("entry_2"), EntryType::Activity, QStringLiteral("10:30"), QStringLiteral("10:40")),
             entry(QStringLiteral("entry_3"), EntryType::Class, QStringLiteral("10:40"), QStringLiteral("11:20"))});
        // Turns the preparation phase off. Otherwise it would begin before the 10:40 class, inside
        // the second activity, and could add to the notices counted here.
        m_root->configs()->assign(QStringLiteral("schedule.preparation_time"), 0);
        at(QStringLiteral("10:00:00"));
        m_runtime->refresh(schedule);
        QList<Notice> notices = take_notices();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].provider, ScheduleRuntime::ACTIVITY_PROVIDER_ID);
        QCOMPARE(notices[0].title, QStringLiteral("Activity Started"));
        QCOMPARE(notices[0].message.toString(), QStringLiteral("Morning Exercise"));

        // The second activity has no title. It is still announced, but with a null message, and
        // must not repeat "Morning Exercise".
        at(QStringLiteral("10:30:00"));
        m_runtime->refresh();
        notices = take_notices();
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices[0].message.isNull());

        at(QStringLiteral("10:40:00"));
        m_runtime->refresh();
        notices = take_notices();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].title, QStringLiteral("Class Started"));
        QVERIFY(notices[0].message.isNull());
    }

    void time_offset_moves_the_boundaries()
    {
        // The offset is in seconds and is added to the clock: 07:58:00 plus 120 seconds is
        // 08:00:00, so the class starts two minutes early by the clock.
        m_root->configs()->assign(QStringLiteral("schedule.time_offset"), 120);
        // Without a preparation phase, the statuses checked below depend on the entry boundaries
        // and the offset alone.
        m_root->configs()->assign(QStringLiteral("schedule.preparation_time"), 0);
        // Counts as 07:59:59 after the offset, one second short of the class.
        at(QStringLiteral("07:57:59"));
        m_runtime->refresh(morning());
        QCOMPARE(m_runtime->currentStatus(), QStringLiteral("free"));
        QVERIFY(take_notices().isEmpty());

        at(QStringLiteral("07:58:00"));
        m_runtime->refresh();
        QCOMPARE(m_runtime->currentStatus(), QStringLiteral("class"));
        // currentTime() keeps showing the unshifted clock; only current_offset_time() returns the
        // 08:00 that is compared with the entries.
        QCOMPARE(m_runtime->currentTime(), QStringLiteral("07:58:00"));
        QCOMPARE(m_runtime->timeOffset(), 120);
        QCOMPARE(m_runtime->current_offset_time().time(), QTime(8, 0));
        QCOMPARE(take_notices().size(), 1);

        // 08:37:59 counts as 08:39:59, the last second of the class, so the end moves by the same
        // two minutes as the start.
        at(QStringLiteral("08:37:59"));
        m_runtime->refresh();
        QCOMPARE(m_runtime->currentStatus(), QStringLiteral("class"));
        at(QStringLiteral("08:38:00"));
        m_runtime->refresh();
        QCOMPARE(m_runtime->currentStatus(), QStringLiteral("break"));
        QCOMPARE(m_runtime->currentTime(), QStringLiteral("08:38:00"));
    }

    void no_timeline_today()
    {
        ScheduleData schedule = morning();
        // The only timeline now applies on Tuesday, while TODAY is a Monday, so the schedule has
        // content but none for this day.
        schedule.days[0].dayOfWeek = QList<qint64>{2};
        at(QStringLiteral("08:20:00"));
        m_runtime->refresh(schedule);
        QCOMPARE(m_runtime->currentStatus(), QStringLiteral("free"));
        // With nothing running, progress is reported as complete and the remaining time as zero.
        QCOMPARE(m_runtime->progress(), 1.0);
        QCOMPARE(m_runtime->remainingTime(), (QVariantMap{{QStringLiteral("minute"), 0}, {QStringLiteral("second"), 0}}));
        QVERIFY(m_runtime->currentDayEntries().isEmpty());
        QVERIFY(m_runtime->nextEntries().isEmpty());
        QVERIFY(m_runtime->currentEntry().isEmpty());
        QVERIFY(m_runtime->currentSubject().isEmpty());
        // Subjects belong to the schedule as a whole, so they stay available on a day without
        // entries.
        QCOMPARE(m_runtime->subjects().size(), 2);
        // The runtime was already free before this first refresh, so free time is not announced.
        // It is when a running entry ends, as after the last break of the day.
        QVERIFY(take_notices().isEmpty());
    }

    void edits_are_coalesced()
    {
        at(QStringLiteral("08:20:00"));
        m_runtime->refresh(morning());
        // Created after the first refresh, so that its updated signal is not counted.
        QSignalSpy updated(m_runtime.get(), &ScheduleRuntime::updated);
        QElapsedTimer clock;
        ScheduleData edited = morning();
        // Twenty edits about 10 ms apart take some 200 ms in all. That no update comes in between
        // shows that each call restarts the delay instead of letting the first one run out.
        for (int i = 0; i < 20; ++i) {
            edited.subjects[0].name = QStringLiteral("Algebra %1").arg(i);
            m_runtime->schedule_refresh(edited);
            QTest::qWait(10);
        }
        // The clock starts after the last 10 ms wait, so the time measured is shorter than the
        // delay itself by about that much. The lower bound of 25 ms shows that the update really
        // waited, and the upper one leaves room for a slow machine.
        clock.start();
        QCOMPARE(updated.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(updated.size(), 1, 1000);
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed >= 25 && elapsed <= 400, qPrintable(QString::number(elapsed)));
        // Only the last of the twenty edits, with i = 19, is applied; the earlier ones are
        // replaced before they are evaluated.
        QCOMPARE(m_runtime->currentSubject().value(QStringLiteral("name")).toString(), QStringLiteral("Algebra 19"));
        // Waits on to show that no second update is still pending from the earlier calls.
        QTest::qWait(120);
        QCOMPARE(updated.size(), 1);
    }

    void tick_inside_the_coalescing_window_uses_the_new_schedule()
    {
        at(QStringLiteral("08:20:00"));
        m_runtime->refresh(morning());
        QSignalSpy updated(m_runtime.get(), &ScheduleRuntime::updated);
        ScheduleData edited = morning();
        edited.subjects[0].name = QStringLiteral("Geometry");
        m_runtime->schedule_refresh(edited);
        // Short enough to stay inside the delay, so the edit is still pending when the plain
        // refresh below arrives.
        QTest::qWait(20);
        // Given no schedule, this refresh has to pick up the pending one. Evaluating the old one
        // would show "Mathematics" again for a moment.
        m_runtime->refresh();
        QCOMPARE(updated.size(), 1);
        QCOMPARE(m_runtime->currentSubject().value(QStringLiteral("name")).toString(), QStringLiteral("Geometry"));
        // The early refresh has used up the pending edit, so the delay must not lead to a second
        // update when it would have run out.
        QTest::qWait(120);
        QCOMPARE(updated.size(), 1);
    }

    void changed_content_of_the_running_entry_is_announced()
    {
        at(QStringLiteral("08:20:00"));
        m_runtime->refresh(morning());
        // Drops the notice that the first refresh raised for the lesson already running, so that
        // only the one caused by the edit is counted below.
        take_notices();
        ScheduleData edited = morning();
        // The id, type and times of the entry stay the same and the clock does not move. The new
        // notice therefore depends on comparing the entry's content, not just its id or the time.
        edited.days[0].entries[0].subjectId = QStringLiteral("physics");
        m_runtime->refresh(edited);
        const QList<Notice> notices = take_notices();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].message.toString(), QStringLiteral("Physics —— Mr. Wang"));
    }

    void providers_survive_a_language_change()
    {
        // The order matters: it is the order get_providers() must still have after the language
        // change, and the indexes 0, 2 and 4 below refer to it.
        const QStringList ids{ScheduleRuntime::CLASS_PROVIDER_ID, ScheduleRuntime::ACTIVITY_PROVIDER_ID,
                              ScheduleRuntime::BREAK_PROVIDER_ID, ScheduleRuntime::FREE_PROVIDER_ID,
                              ScheduleRuntime::PREPARATION_PROVIDER_ID};
        QCOMPARE(m_manager->get_providers().size(), 5);
        for (const QVariant &entry : m_manager->get_providers())
            QCOMPARE(entry.toMap().value(QStringLiteral("icon")).toString().startsWith(QStringLiteral("ic_fluent_")), true);
        // Stores user settings for the break provider before the language change, so that the test
        // can tell whether renaming the providers resets them.
        m_root->configs()->edit(QStringLiteral("notifications.providers"), [](velisto::json::Json &providers) {
            providers["com.velisto.schedule.runtime.break"] = {{"enabled", false}, {"use_system_notify", true}, {"use_app_notify", true}};
        });

        QTranslator chinese;
        QVERIFY(chinese.load(m_root->filePath(QStringLiteral("assets/locales/zh_CN.qm"))));
        QCoreApplication::installTranslator(&chinese);
        // Must run while the translator is installed, because this is where the provider names are
        // looked up again.
        m_runtime->retranslate();
        QCoreApplication::removeTranslator(&chinese);

        // Read after the translator has been removed. The Chinese names checked below were
        // therefore stored by retranslate() and are not translated on reading.
        const QVariantList providers = m_manager->get_providers();
        // Still five: the providers are renamed in place, and no second set appears beside the
        // first.
        QCOMPARE(providers.size(), 5);
        QStringList listed;
        for (const QVariant &entry : providers)
            listed << entry.toMap().value(QStringLiteral("id")).toString();
        QCOMPARE(listed, ids);
        QCOMPARE(providers.at(0).toMap().value(QStringLiteral("name")).toString(), QStringLiteral("上课提醒"));
        QCOMPARE(providers.at(4).toMap().value(QStringLiteral("name")).toString(), QStringLiteral("预备铃"));
        const QVariantMap breaks = providers.at(2).toMap();
        QCOMPARE(breaks.value(QStringLiteral("enabled")).toBool(), false);
        QCOMPARE(breaks.value(QStringLiteral("useSystemNotify")).toBool(), true);

        // The disabled break provider stays silent, the others still speak.
        at(QStringLiteral("08:40:00"));
        // The first refresh falls directly into the break, which would normally raise "Recess";
        // the setting stored above keeps it silent.
        m_runtime->refresh(morning());
        QVERIFY(take_notices().isEmpty());
        // The class starting at 08:50 goes through another provider, which shows that the setting
        // silences one provider and not the whole runtime.
        at(QStringLiteral("08:50:00"));
        m_runtime->refresh();
        QCOMPARE(take_notices().size(), 1);
    }
};

VELISTO_GUILESS_TEST_CLASS(TestScheduleRuntime)
#include "tst_schedule_runtime.moc"
