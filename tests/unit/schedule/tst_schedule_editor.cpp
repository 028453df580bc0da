/*
 * Checks a schedule editor through its calls and signals: what an edit changes in the editor's own
 * copy, what it announces and in which order, and when the change reaches the schedule manager and
 * the file on disk. An edit takes effect in the editor at once, marks it dirty and waits for a
 * delayed push to the manager; a save or a change made elsewhere collects the waiting edit early.
 * The editor also offers two list snapshots, days() and entriesData(), which drift apart on entry
 * edits. The tests about pushing need a running event loop, because a timer triggers the push.
 */
#include "core/schedule/schedule_editor.h"
#include "core/schedule/schedule_parser.h"
#include "core/utils/log_capture.h"

#include "schedule_fixture.h"
#include "test_registry.h"

#include <QJSEngine>
#include <QSignalSpy>
#include <QtTest>

using namespace velisto;
using velisto::log::Level;
using velisto::log::LogCapture;

// Qt Test finds the private slots through the meta-object, and a slot ending in _data fills the
// table for the slot without that suffix. The tests count on the fixture: day_mon holds e1 to e4,
// day_tue holds e5 and e6, there are four subjects with math first, the week cycle is 2 and the
// start date is 2026-09-01.
class TestScheduleEditor : public QObject
{
    Q_OBJECT

private:
    // Declared before the editor because members are destroyed in reverse order, and the editor is
    // built on the manager held here.
    std::unique_ptr<ScheduleFixture> m_fixture;
    std::unique_ptr<ScheduleEditor> m_editor;

    // Returns a reference to live data. A test that compares before and after must copy it into a
    // ScheduleData first, and a reference to an element inside should not be used after an edit
    // that can grow or shrink its list.
    const ScheduleData &schedule() const { return m_editor->schedule(); }

    // Reads the file with a separate parser, so it shows what was written and not what the manager
    // holds in memory. The path is asked for at the time of the call. A file that does not load
    // gives an empty schedule, so callers that index days[0] rely on a readable one.
    ScheduleData saved_schedule() const
    {
        ScheduleParser parser(m_fixture->manager->schedule_path());
        return parser.load().value_or(ScheduleData());
    }

    // Records six signals in one sequence; separate QSignalSpy objects would count them but not
    // show their relative order. dirtyChanged is left out, so tests that care about it use a spy
    // or add their own watch.
    void watch_all(SignalOrder &order)
    {
        ScheduleEditor *e = m_editor.get();
        order.watch(e, &ScheduleEditor::updated, QStringLiteral("updated"));
        order.watch(e, &ScheduleEditor::subjectsChanged, QStringLiteral("subjectsChanged"));
        order.watch(e, &ScheduleEditor::daysChanged, QStringLiteral("daysChanged"));
        order.watch(e, &ScheduleEditor::entriesChanged, QStringLiteral("entriesChanged"));
        order.watch(e, &ScheduleEditor::metaChanged, QStringLiteral("metaChanged"));
        order.watch(e, &ScheduleEditor::overridesChanged, QStringLiteral("overridesChanged"));
    }

    // Returns the ids in stored order, which is what the sorting tests compare. An unknown day
    // gives an empty list, the same result as a day without entries.
    QStringList entry_ids(const QString &day_id) const
    {
        for (const Timeline &day : schedule().days) {
            if (day.id == day_id) {
                QStringList ids;
                for (const Entry &entry : day.entries)
                    ids.append(entry.id);
                return ids;
            }
        }
        return {};
    }

    // Here the day is a position in the snapshot, not an id, and must be in range: 0 is day_mon
    // and 1 is day_tue in the fixture.
    static QStringList snapshot_entry_ids(const QVariantList &snapshot, int day)
    {
        QStringList ids;
        for (const QVariant &entry : snapshot[day].toMap()[QStringLiteral("entries")].toList())
            ids.append(entry.toMap()[QStringLiteral("id")].toString());
        return ids;
    }

private Q_SLOTS:
    // Runs before each test function and again before each data row, so no row sees the edits of
    // another. The fixture comes first because the editor's constructor takes its manager.
    void init()
    {
        m_fixture = std::make_unique<ScheduleFixture>();
        m_editor = std::make_unique<ScheduleEditor>(*m_fixture->manager);
    }
    // The editor goes first, while the manager it was built on still exists.
    void cleanup()
    {
        m_editor.reset();
        m_fixture.reset();
    }

    // Taking over the loaded schedule does not count as an edit: the editor is not dirty and the
    // entries revision starts at 0. Both snapshots are equal at this point, which the later tests
    // need when they watch them diverge.
    void constructionAdoptsTheManagersSchedule()
    {
        QCOMPARE(m_editor->filename().toString(), QStringLiteral("Test"));
        QCOMPARE(m_editor->path().toString(),
                 QUrl::fromLocalFile(m_fixture->manager->schedule_path()).toString());
        QCOMPARE(m_editor->days().size(), 2);
        QCOMPARE(m_editor->entriesData(), m_editor->days());
        QCOMPARE(m_editor->meta().toMap()[QStringLiteral("id")].toString(), QStringLiteral("meta_test"));
        QCOMPARE(m_editor->subjects().size(), 4);
        QVERIFY(!m_editor->dirty());
        QCOMPARE(m_editor->entriesRevision(), 0);
    }

    // The row name doubles as the operation by which announcements() picks its branch, so a new
    // row needs a branch there too. Without one nothing would be emitted and the order comparison
    // would fail.
    void announcements_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("expected");
        // Subject edits send updated before their own signal, while the other kinds send it last.
        // A day edit refreshes both snapshots and so names daysChanged and entriesChanged; an
        // entry edit leaves the day list alone.
        const QStringList subjects{QStringLiteral("updated"), QStringLiteral("subjectsChanged")};
        const QStringList days{QStringLiteral("daysChanged"), QStringLiteral("entriesChanged"), QStringLiteral("updated")};
        const QStringList entries{QStringLiteral("entriesChanged"), QStringLiteral("updated")};
        const QStringList overrides{QStringLiteral("overridesChanged"), QStringLiteral("updated")};
        const QStringList meta{QStringLiteral("metaChanged"), QStringLiteral("updated")};
        QTest::addRow("addSubject") << "addSubject" << subjects;
        QTest::addRow("updateSubject") << "updateSubject" << subjects;
        QTest::addRow("restoreDefaultSubjects") << "restoreDefaultSubjects" << subjects;
        // bio is the subject of e6, so removing it removes that entry as well. That puts
        // entriesChanged in front of the usual pair for a subject edit.
        QTest::addRow("removeSubject") << "removeSubject"
                                       << QStringList{QStringLiteral("entriesChanged"), QStringLiteral("updated"),
                                                      QStringLiteral("subjectsChanged")};
        QTest::addRow("addDay") << "addDay" << days;
        QTest::addRow("updateDay") << "updateDay" << days;
        QTest::addRow("removeDay") << "removeDay" << days;
        QTest::addRow("duplicateDay") << "duplicateDay" << days;
        QTest::addRow("addEntry") << "addEntry" << entries;
        QTest::addRow("updateEntry") << "updateEntry" << entries;
        QTest::addRow("removeEntry") << "removeEntry" << entries;
        QTest::addRow("addOverride") << "addOverride" << overrides;
        QTest::addRow("updateOverride") << "updateOverride" << overrides;
        QTest::addRow("removeOverride") << "removeOverride" << overrides;
        // This row passes the date that is already stored, and setStartDate still announces it.
        // setTimelineSettings stays silent for unchanged values, so its row needs another date,
        // 2026-09-08.
        QTest::addRow("setStartDate") << "setStartDate" << meta;
        QTest::addRow("setMaxWeekCycle") << "setMaxWeekCycle" << meta;
        QTest::addRow("setTimelineSettings") << "setTimelineSettings" << meta;
    }

    // The signals are compared as an exact sequence, so an extra, missing or repeated signal fails
    // just as a wrong order does.
    void announcements()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, expected);
        ScheduleEditor &e = *m_editor;
        // Gives updateOverride and removeOverride something to work on and leaves the editor dirty
        // in every row. It must come before the watchers are attached, or its own overridesChanged
        // and updated would be recorded.
        QVERIFY(e.addOverride(QStringLiteral("e1"), QVariantList{1}, 1, QStringLiteral("chem"), QString()));
        const QString override_id = schedule().overrides.last().id;

        SignalOrder order;
        watch_all(order);
        QSignalSpy dirty(&e, &ScheduleEditor::dirtyChanged);
        const int revision = e.entriesRevision();

        const QString empty;
        if (operation == "addSubject")
            QVERIFY(!e.addSubject(QStringLiteral("Art"), empty, empty, empty, empty, true).isEmpty());
        else if (operation == "updateSubject")
            e.updateSubject(QStringLiteral("math"), QStringLiteral("Maths"), empty, empty, empty, empty, empty, true);
        else if (operation == "restoreDefaultSubjects")
            QVERIFY(e.restoreDefaultSubjects());
        else if (operation == "removeSubject")
            e.removeSubject(QStringLiteral("bio"));
        else if (operation == "addDay")
            QVERIFY(!e.addDay(QVariantList{3}, QVariant(), empty).isEmpty());
        else if (operation == "updateDay")
            e.updateDay(QStringLiteral("day_tue"), QVariantList{2, 4}, QStringLiteral("all"), empty);
        else if (operation == "removeDay")
            e.removeDay(QStringLiteral("day_tue"));
        else if (operation == "duplicateDay")
            QVERIFY(!e.duplicateDay(QStringLiteral("day_tue")).isEmpty());
        else if (operation == "addEntry")
            QVERIFY(!e.addEntry(QStringLiteral("day_tue"), QStringLiteral("activity"), QStringLiteral("10:00"),
                                QStringLiteral("10:30"), empty, QStringLiteral("Assembly"))
                         .isEmpty());
        else if (operation == "updateEntry")
            e.updateEntry(QStringLiteral("e5"), QStringLiteral("activity"), empty, empty, empty, QStringLiteral("Run"));
        else if (operation == "removeEntry")
            e.removeEntry(QStringLiteral("e6"));
        else if (operation == "addOverride")
            QVERIFY(e.addOverride(QStringLiteral("e3"), QVariantList{1}, QStringLiteral("all"), empty, empty));
        else if (operation == "updateOverride")
            QVERIFY(e.updateOverride(override_id, QStringLiteral("bio"), empty));
        else if (operation == "removeOverride")
            QVERIFY(e.removeOverride(override_id));
        else if (operation == "setStartDate")
            QVERIFY(e.setStartDate(QStringLiteral("2026-09-01")));
        else if (operation == "setMaxWeekCycle")
            QVERIFY(e.setMaxWeekCycle(3));
        else if (operation == "setTimelineSettings")
            QVERIFY(e.setTimelineSettings(QStringLiteral("2026-09-08"), 2));

        QCOMPARE(order.seen, expected);
        QVERIFY(e.dirty());
        // The setup has already made the editor dirty, yet the signal comes once more: an edit
        // announces it again, not only on the change from clean to dirty.
        QCOMPARE(dirty.count(), 1);
        // The revision moves by exactly one together with entriesChanged and stays put otherwise,
        // for example +1 for addDay and +0 for addOverride.
        QCOMPARE(e.entriesRevision(), revision + (expected.contains(QStringLiteral("entriesChanged")) ? 1 : 0));
    }

    // A range is refused in two ways: both times are readable but the end is not later, or one of
    // them is no time at all. The first logs the broken rule as a warning, the second as an error,
    // and each has its own wording for the user.
    void timeRangeRefusals_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("ruleMessage");
        QTest::addColumn<int>("ruleLevel");
        QTest::addColumn<QString>("reason");
        // The end time is %1 and the start time %2, the reverse of the row's columns: a row from
        // 23:30 to 00:15 needs arg("00:15", "23:30").
        const QString later = QStringLiteral(
            "The end time %1 is not later than the start time %2. An entry needs a length and ends before midnight.");
        const QString unreadable =
            QStringLiteral("\"%1\" is not a time of day. Write times as HH:MM, from 00:00 to 23:59.");
        QTest::addRow("zero length") << "08:00" << "08:00"
                                     << "Invalid time range: end time 08:00 is not later than start time 08:00"
                                     << int(Level::Warning) << later.arg("08:00", "08:00");
        QTest::addRow("across midnight") << "23:30" << "00:15"
                                         << "Invalid time range: end time 00:15 is not later than start time 23:30"
                                         << int(Level::Warning) << later.arg("00:15", "23:30");
        // 24:00 is not accepted as the end of a day. It is reported as a format error and not as a
        // range, although it would be later than 23:30 if it were read as a number.
        QTest::addRow("hour 24") << "23:30" << "24:00"
                                 << "Invalid time format: time data '24:00' does not match format 'HH:MM'"
                                 << int(Level::Error) << unreadable.arg("24:00");
        QTest::addRow("not a time") << "8h" << "09:00"
                                    << "Invalid time format: time data '8h' does not match format 'HH:MM'"
                                    << int(Level::Error) << unreadable.arg("8h");
    }

    // A refused entry must leave the data alone and send no updated signal, yet tell the user why.
    // The test goes through a refusal by addEntry, the same one by updateEntry and then an
    // accepted entry, with refusalChanged counted as 1, 2 and 3.
    void timeRangeRefusals()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, ruleMessage);
        QFETCH(int, ruleLevel);
        QFETCH(QString, reason);
        LogCapture logs;
        QSignalSpy updated(m_editor.get(), &ScheduleEditor::updated);
        QSignalSpy refusals(m_editor.get(), &ScheduleEditor::refusalChanged);
        // Has to be a copy, since the live reference compared with itself would prove nothing.
        const ScheduleData before = schedule();

        QCOMPARE(m_editor->addEntry(QStringLiteral("day_tue"), QStringLiteral("class"), start, end,
                                    QStringLiteral("math"), QString()),
                 QString());
        QCOMPARE(schedule(), before);
        QCOMPARE(updated.count(), 0);
        // Fetched before updateEntry below adds lines of its own. Levels under Warning are dropped
        // so that they do not disturb the count of two: first the rule that failed, then the error
        // that names both times.
        QList<log::Record> records = logs.records();
        records.removeIf([](const log::Record &record) { return record.level < Level::Warning; });
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[0].message, ruleMessage);
        QCOMPARE(int(records[0].level), ruleLevel);
        QCOMPARE(records[1].message, QStringLiteral("Cannot add entry: invalid time range %1 - %2").arg(start, end));
        QCOMPARE(records[1].level, Level::Error);

        // The window shows the reason beside the log lines; the same refusal again announces it again.
        QCOMPARE(m_editor->refusal(), reason);
        QCOMPARE(refusals.count(), 1);
        // Both times are given, so the stored times of e5 play no part and the same pair is judged
        // as in addEntry.
        m_editor->updateEntry(QStringLiteral("e5"), QString(), start, end, QStringLiteral("math"), QString());
        QCOMPARE(m_editor->refusal(), reason);
        QCOMPARE(refusals.count(), 2);
        QCOMPARE(schedule(), before);

        // An accepted entry edit clears it.
        QVERIFY(!m_editor->addEntry(QStringLiteral("day_tue"), QStringLiteral("break"), QStringLiteral("10:00"),
                                    QStringLiteral("10:10"), QString(), QString())
                     .isEmpty());
        QVERIFY(m_editor->refusal().isEmpty());
        // Clearing the reason is announced too, so a view that shows it knows when to hide it.
        QCOMPARE(refusals.count(), 3);
    }

    // A one-digit hour passes validation and is stored as typed. Padding or parsing the times
    // before sorting would change the order expected here, where 07:00 goes to the front of the
    // day but 7:05 to the end.
    void oneDigitHoursSortAsText()
    {
        const QString id = m_editor->addEntry(QStringLiteral("day_tue"), QStringLiteral("class"), QStringLiteral("7:05"),
                                              QStringLiteral("7:50"), QStringLiteral("chem"), QString());
        QVERIFY(!id.isEmpty());
        // "7:05" compares after "08:50" as text, so it goes last.
        QCOMPARE(entry_ids(QStringLiteral("day_tue")), (QStringList{QStringLiteral("e5"), QStringLiteral("e6"), id}));
        const QString early = m_editor->addEntry(QStringLiteral("day_tue"), QStringLiteral("break"),
                                                 QStringLiteral("07:00"), QStringLiteral("07:05"), QString(), QString());
        QCOMPARE(entry_ids(QStringLiteral("day_tue")).first(), early);
        const QVariantMap stored = m_editor->getEntry(id).toMap();
        QCOMPARE(stored[QStringLiteral("startTime")].toString(), QStringLiteral("7:05"));
        // An entry added with an empty subject reads back as null, whereas updateEntry stores an
        // empty string.
        QVERIFY(m_editor->getEntry(early).toMap()[QStringLiteral("subjectId")].isNull());
    }

    // Both refusals return an empty id. The log capture starts after the first call, so only the
    // message about the unknown type is checked, and the count of 2 shows that day_tue gained
    // nothing.
    void addEntryRefusals()
    {
        QCOMPARE(m_editor->addEntry(QStringLiteral("day_missing"), QStringLiteral("class"), QStringLiteral("08:00"),
                                    QStringLiteral("09:00"), QString(), QString()),
                 QString());
        LogCapture logs;
        QCOMPARE(m_editor->addEntry(QStringLiteral("day_tue"), QStringLiteral("lunch"), QStringLiteral("12:00"),
                                    QStringLiteral("13:00"), QString(), QString()),
                 QString());
        QVERIFY(logs.contains(QStringLiteral("Invalid entry type: lunch"), Level::Warning));
        QCOMPARE(schedule().days[1].entries.size(), 2);
    }

    // An empty start keeps the stored one, and the range is checked after merging: stored 08:50
    // against new 08:30. The whole call is then refused, so the new type, subject and title are
    // not applied either.
    void updateEntryWithOnlyAnEndTime()
    {
        LogCapture logs;
        QSignalSpy updated(m_editor.get(), &ScheduleEditor::updated);
        const ScheduleData before = schedule();
        m_editor->updateEntry(QStringLiteral("e3"), QStringLiteral("activity"), QString(), QStringLiteral("08:30"),
                              QStringLiteral("chem"), QStringLiteral("x"));
        QCOMPARE(schedule(), before);
        QCOMPARE(updated.count(), 0);
        QVERIFY(logs.contains(QStringLiteral("Invalid time range: end time 08:30 is not later than start time 08:50"),
                              Level::Warning));
        QVERIFY(logs.contains(QStringLiteral("Cannot update entry: invalid time range 08:50 - 08:30"), Level::Error));

        // A later end alone is accepted and keeps the stored start.
        m_editor->updateEntry(QStringLiteral("e3"), QString(), QString(), QStringLiteral("09:45"),
                              QStringLiteral("physics"), QString());
        const QVariantMap entry = m_editor->getEntry(QStringLiteral("e3")).toMap();
        QCOMPARE(entry[QStringLiteral("startTime")].toString(), QStringLiteral("08:50"));
        QCOMPARE(entry[QStringLiteral("endTime")].toString(), QStringLiteral("09:45"));
        QCOMPARE(updated.count(), 1);
    }

    // With both times empty e1 keeps 08:00 to 08:40 while its type changes. An empty argument thus
    // does not mean the same for every parameter, and a caller that wants to keep the subject or
    // title has to pass its current value.
    void updateEntryWithoutTimes()
    {
        m_editor->updateEntry(QStringLiteral("e1"), QStringLiteral("activity"), QString(), QString(), QString(),
                              QStringLiteral("Sports day"));
        const Entry &entry = schedule().days[0].entries[0];
        QCOMPARE(entry.type, EntryType::Activity);
        QCOMPARE(entry.startTime, QStringLiteral("08:00"));
        QCOMPARE(entry.endTime, QStringLiteral("08:40"));
        // Subject and title are always replaced; an empty subject id is stored as such.
        QCOMPARE(entry.subjectId, std::optional<QString>(QString()));
        QCOMPARE(entry.title, std::optional<QString>(QStringLiteral("Sports day")));

        LogCapture logs;
        m_editor->updateEntry(QStringLiteral("e_missing"), QString(), QString(), QString(), QString(), QString());
        QVERIFY(logs.contains(QStringLiteral("Entry: e_missing not found"), Level::Warning));
    }

    // Moving e1 to 09:35 puts it behind e3, which starts at 08:50, but still ahead of e4. Moving
    // e4 to 07:00 puts it ahead of e1 at 08:00.
    void updateEntryKeepsTheDayInStartOrder_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("later") << "e1" << "09:35" << "09:39" << QStringList{"e2", "e3", "e1", "e4"};
        QTest::addRow("earlier") << "e4" << "07:00" << "07:40" << QStringList{"e4", "e1", "e2", "e3"};
    }
    // The order is checked in the stored day and in the snapshot, because a snapshot taken before
    // the sort would still show the old order.
    void updateEntryKeepsTheDayInStartOrder()
    {
        QFETCH(QString, entry);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QStringList, expected);
        m_editor->updateEntry(entry, QString(), start, end, QStringLiteral("bio"), QString());
        QCOMPARE(entry_ids(QStringLiteral("day_mon")), expected);
        QCOMPARE(snapshot_entry_ids(m_editor->entriesData(), 0), expected);
    }

    // Only the start of e1 is given, so its end stays 08:40 and 07:50 is valid. Afterwards days()
    // still returns the older list with the old start, and only entriesData() carries the new one.
    // Code that needs current entries has to read entriesData().
    void entryEditsRefreshOnlyTheirDay()
    {
        const QVariantList days_before = m_editor->days();
        m_editor->updateEntry(QStringLiteral("e1"), QString(), QStringLiteral("07:50"), QString(),
                              QStringLiteral("bio"), QString());
        QCOMPARE(m_editor->days(), days_before);
        const QVariantMap monday = m_editor->entriesData()[0].toMap();
        QCOMPARE(monday[QStringLiteral("entries")].toList()[0].toMap()[QStringLiteral("startTime")].toString(),
                 QStringLiteral("07:50"));
        QCOMPARE(m_editor->entriesData()[1], days_before[1]);
        QCOMPARE(m_editor->entriesRevision(), 1);
    }

    // Removing a subject takes the entries that use it along. With two uses on Monday and one on
    // Tuesday, the removal has to go on after its first hit, both within a day and from day to
    // day.
    void removeSubjectUsedThreeTimes()
    {
        // math is used by e1 and e5; one more use on Monday makes three on two days.
        QVERIFY(!m_editor->addEntry(QStringLiteral("day_mon"), QStringLiteral("class"), QStringLiteral("10:30"),
                                    QStringLiteral("11:10"), QStringLiteral("math"), QString())
                     .isEmpty());
        // This override names math while e3 itself has another subject, so it checks that only an
        // entry's own subject counts for the removal: e3 has to survive.
        QVERIFY(m_editor->addOverride(QStringLiteral("e3"), QVariantList{1}, QVariant(), QStringLiteral("math"), QString()));
        // Makes the editor clean again, so that the dirty check at the end can only be satisfied
        // by removeSubject.
        m_editor->markSaved();
        const QVariantList days_before = m_editor->days();
        const int revision = m_editor->entriesRevision();

        m_editor->removeSubject(QStringLiteral("math"));

        QCOMPARE(entry_ids(QStringLiteral("day_mon")), (QStringList{QStringLiteral("e2"), QStringLiteral("e3"),
                                                                     QStringLiteral("e4")}));
        QCOMPARE(entry_ids(QStringLiteral("day_tue")), QStringList{QStringLiteral("e6")});
        QCOMPARE(m_editor->subjectNameById(QStringLiteral("math")), QString());
        QVERIFY(m_editor->getSubject(QStringLiteral("math")).isNull());
        // Overrides naming the subject stay.
        QCOMPARE(schedule().overrides.size(), 1);
        // The day list is left as it was; the entries snapshot follows.
        QCOMPARE(m_editor->days(), days_before);
        QCOMPARE(snapshot_entry_ids(m_editor->days(), 1).size(), 2);
        QCOMPARE(snapshot_entry_ids(m_editor->entriesData(), 0),
                 (QStringList{QStringLiteral("e2"), QStringLiteral("e3"), QStringLiteral("e4")}));
        QCOMPARE(snapshot_entry_ids(m_editor->entriesData(), 1), QStringList{QStringLiteral("e6")});
        // One step for the whole removal, although three entries on two days went.
        QCOMPARE(m_editor->entriesRevision(), revision + 1);
        QVERIFY(m_editor->dirty());
    }

    // Neither call may count as an edit: the first passes the values math already has, with empty
    // strings for the fields it lacks, and the second names an unknown subject. Otherwise a form
    // that writes back unchanged fields would make the schedule dirty.
    void updateSubjectWithUnchangedValues()
    {
        SignalOrder order;
        watch_all(order);
        QSignalSpy dirty(m_editor.get(), &ScheduleEditor::dirtyChanged);
        m_editor->updateSubject(QStringLiteral("math"), QStringLiteral("Mathematics"), QString(), QString(),
                                QStringLiteral("ic_fluent_math_20_regular"), QStringLiteral("#112233"), QString(), true);
        m_editor->updateSubject(QStringLiteral("nope"), QStringLiteral("X"), QString(), QString(), QString(), QString(),
                                QString(), true);
        QVERIFY(order.seen.isEmpty());
        QCOMPARE(dirty.count(), 0);
        QVERIFY(!m_editor->dirty());
    }

    // An empty name is ignored, but an empty icon or color clears the stored value. A caller that
    // changes one field must therefore pass the others as well.
    void updateSubjectRules()
    {
        m_editor->updateSubject(QStringLiteral("math"), QString(), QStringLiteral("Ma"), QStringLiteral("Ms. Li"),
                                QString(), QString(), QStringLiteral("Room 3"), false);
        // Points into the subject list and is last used before addSubject below, which adds to
        // that list and may move its elements.
        const Subject &math = schedule().subjects[0];
        QCOMPARE(math.name, QStringLiteral("Mathematics"));
        QCOMPARE(math.simplifiedName, std::optional<QString>(QStringLiteral("Ma")));
        QCOMPARE(math.teacher, std::optional<QString>(QStringLiteral("Ms. Li")));
        QCOMPARE(math.icon, std::nullopt);
        QCOMPARE(math.color, std::nullopt);
        QCOMPARE(math.location, std::optional<QString>(QStringLiteral("Room 3")));
        QVERIFY(!math.isLocalClassroom);

        // The argument order differs from updateSubject: the color is fourth here and there is no
        // id, because the call makes one up and returns it. The new subject goes to the end of the
        // list.
        const QString id = m_editor->addSubject(QStringLiteral("Art"), QString(), QString(), QStringLiteral("#ff0000"),
                                                QString(), true);
        QVERIFY(id.startsWith(QStringLiteral("subj_")));
        const QVariantMap art = m_editor->getSubject(id).toMap();
        QVERIFY(art[QStringLiteral("teacher")].isNull());
        QVERIFY(art[QStringLiteral("simplifiedName")].isNull());
        QCOMPARE(art[QStringLiteral("color")].toString(), QStringLiteral("#ff0000"));
        QCOMPARE(m_editor->subjects().last().toMap()[QStringLiteral("id")].toString(), id);
    }

    // A copied day needs new ids throughout, because overrides refer to entries by id. With a
    // shared id the override of e5 would also apply to the copy; here it stays with the original
    // and the number of overrides remains 1.
    void duplicateDayIds()
    {
        QVERIFY(m_editor->addOverride(QStringLiteral("e5"), QVariantList{2}, QVariant(), QStringLiteral("chem"), QString()));
        const QString copy = m_editor->duplicateDay(QStringLiteral("day_tue"));
        QVERIFY(copy.startsWith(QStringLiteral("day_")));
        QCOMPARE(schedule().days.size(), 3);
        const Timeline &duplicate = schedule().days.last();
        QCOMPARE(duplicate.id, copy);
        QCOMPARE(duplicate.entries.size(), 2);
        // Collects the id of the day and those of its two entries, so a size of 3 proves that no
        // two of them are equal.
        QSet<QString> ids{copy};
        for (const Entry &entry : duplicate.entries) {
            QVERIFY(entry.id.startsWith(QStringLiteral("entry_")));
            ids.insert(entry.id);
            QCOMPARE(m_editor->findOverride(entry.id, QVariantList{2}, QVariant()), QString());
        }
        QCOMPARE(ids.size(), 3);
        QCOMPARE(duplicate.entries[1].subjectId, std::optional<QString>(QStringLiteral("bio")));
        QCOMPARE(schedule().overrides.size(), 1);
        QCOMPARE(m_editor->days().size(), 3);
        QCOMPARE(m_editor->entriesData(), m_editor->days());

        LogCapture logs;
        QCOMPARE(m_editor->duplicateDay(QStringLiteral("day_x")), QString());
        m_editor->removeDay(QStringLiteral("day_y"));
        QVERIFY(logs.contains(QStringLiteral("Day to duplicate not found: day_x"), Level::Warning));
        QVERIFY(logs.contains(QStringLiteral("Day: day_y not found"), Level::Warning));
    }

    // A list of weeks is strongest, then an integer start week, then every week. With the cycle of
    // 2 a start of 1 reaches week 3, since 3 - 1 is divisible by 2. On Friday of week 3 the
    // integer, the every-week override and the list [3] apply together, and math from the list
    // wins.
    void getEntryOverridePriorities_data()
    {
        QTest::addColumn<int>("week");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("title");
        // Overrides of e1, in order: weeks [2] -> chem, start week 1 -> physics, every week -> bio
        // (with a title), and weeks [3] only on Friday -> math.
        QTest::addRow("integer beats every week") << 3 << 1 << "physics" << QString();
        QTest::addRow("list beats integer") << 2 << 1 << "chem" << QString();
        QTest::addRow("other day: list for Friday only") << 3 << 5 << "math" << QString();
        QTest::addRow("only every week") << 4 << 1 << "bio" << "All weeks";
    }

    void getEntryOverridePriorities()
    {
        QFETCH(int, week);
        QFETCH(int, day);
        QFETCH(QString, subject);
        QFETCH(QString, title);
        ScheduleEditor &e = *m_editor;
        // The order of adding does not decide: physics wins over bio, which is added after it, and
        // math wins over physics, which is added before it. An empty list of days still matches
        // day 1, as the chem and bio overrides show.
        QVERIFY(e.addOverride(QStringLiteral("e1"), QVariantList{}, QVariantList{2}, QStringLiteral("chem"), QString()));
        QVERIFY(e.addOverride(QStringLiteral("e1"), QVariantList{1, 5}, 1, QStringLiteral("physics"), QString()));
        QVERIFY(e.addOverride(QStringLiteral("e1"), QVariantList{}, QStringLiteral("all"), QStringLiteral("bio"),
                              QStringLiteral("All weeks")));
        QVERIFY(e.addOverride(QStringLiteral("e1"), QVariantList{5}, QVariantList{3}, QStringLiteral("math"), QString()));

        // Week 4 in a cycle of 2: the integer 1 does not reach it (4 - 1 is odd). Only the winner's
        // values are laid over the entry, so a weaker override's title does not show.
        const QVariantMap result = e.getEntryOverride(QStringLiteral("e1"), week, day).toMap();
        QCOMPARE(result[QStringLiteral("id")].toString(), QStringLiteral("e1"));
        QCOMPARE(result[QStringLiteral("subjectId")].toString(), subject);
        QCOMPARE(result[QStringLiteral("title")].toString(), title);
        QCOMPARE(result[QStringLiteral("startTime")].toString(), QStringLiteral("08:00"));
        QVERIFY(e.getEntryOverride(QStringLiteral("e_missing"), 1, 1).isNull());
    }

    // The cycle serves as a divisor, so 0 cannot be used as it is. With a start week of 2, week 5
    // is reached because 5 - 2 = 3 is a multiple of 1, while week 1 lies before the start and
    // keeps math.
    void getEntryOverrideCycleOfZeroCountsAsOne()
    {
        QVERIFY(m_editor->setMaxWeekCycle(0));
        QVERIFY(m_editor->addOverride(QStringLiteral("e1"), QVariantList{}, 2, QStringLiteral("chem"), QString()));
        QCOMPARE(m_editor->getEntryOverride(QStringLiteral("e1"), 5, 1).toMap()[QStringLiteral("subjectId")].toString(),
                 QStringLiteral("chem"));
        QCOMPARE(m_editor->getEntryOverride(QStringLiteral("e1"), 1, 1).toMap()[QStringLiteral("subjectId")].toString(),
                 QStringLiteral("math"));
    }

    // addOverride stores an empty list of days as an empty list, but findOverride reads one as no
    // days given. The first override is therefore not found by the arguments it was added with,
    // while the second, added with a null value, is found by an empty list.
    void emptyDaysOfWeekLists()
    {
        QVERIFY(m_editor->addOverride(QStringLiteral("e1"), QVariantList{}, QVariant(), QStringLiteral("chem"), QString()));
        QCOMPARE(schedule().overrides.last().dayOfWeek, std::optional<QList<qint64>>(QList<qint64>{}));
        QCOMPARE(m_editor->findOverride(QStringLiteral("e1"), QVariantList{}, QVariant()), QString());

        QVERIFY(m_editor->addOverride(QStringLiteral("e1"), QVariant(), QStringLiteral("all"), QStringLiteral("bio"),
                                      QString()));
        const QString every_day = schedule().overrides.last().id;
        QCOMPARE(m_editor->findOverride(QStringLiteral("e1"), QVariantList{}, QStringLiteral("all")), every_day);
        // The all-weeks marker is not null.
        QCOMPARE(m_editor->findOverride(QStringLiteral("e1"), QVariantList{}, QVariant()), QString());

        // Days are compared as an ordered list, so an override has to be looked up with its days
        // in the order in which they were stored.
        QVERIFY(m_editor->addOverride(QStringLiteral("e1"), QVariantList{3, 1}, QVariantList{1}, QString(), QString()));
        const QString ordered = schedule().overrides.last().id;
        QCOMPARE(m_editor->findOverride(QStringLiteral("e1"), QVariantList{3, 1}, QVariantList{1}), ordered);
        QCOMPARE(m_editor->findOverride(QStringLiteral("e1"), QVariantList{1, 3}, QVariantList{1}), QString());

        // addDay treats the empty list differently from addOverride: it stores no days at all, and
        // an empty date likewise becomes unset.
        const QString day = m_editor->addDay(QVariantList{}, QVariant(), QString());
        QCOMPARE(schedule().days.last().dayOfWeek, std::nullopt);
        QCOMPARE(schedule().days.last().date, std::nullopt);
        QCOMPARE(schedule().days.last().id, day);
    }

    // updateOverride replaces subject and title together, so an empty subject overwrites chem with
    // an empty string. An unknown id gives false, and so does removing the same override twice.
    void overrideUpdatesAndRemoval()
    {
        QVERIFY(m_editor->addOverride(QStringLiteral("e1"), QVariantList{1}, 1, QStringLiteral("chem"),
                                      QStringLiteral("Lab")));
        const Timetable &added = schedule().overrides.last();
        QVERIFY(added.id.startsWith(QStringLiteral("override_")));
        // Copied before the edits, because the reference above points into the override list and
        // does not outlive the removal.
        const QString id = added.id;
        QVERIFY(m_editor->updateOverride(id, QString(), QStringLiteral("Lab 2")));
        QCOMPARE(schedule().overrides.last().subjectId, std::optional<QString>(QString()));
        QCOMPARE(schedule().overrides.last().title, std::optional<QString>(QStringLiteral("Lab 2")));
        QVERIFY(!m_editor->updateOverride(QStringLiteral("override_none"), QString(), QString()));
        QVERIFY(m_editor->removeOverride(id));
        QVERIFY(!m_editor->removeOverride(id));
        QVERIFY(m_editor->overrides().isEmpty());
    }

    // Passing no weeks and passing something unusable are different requests: an invalid QVariant
    // keeps the selection, while a map, which cannot be read as weeks, resets it. The days of the
    // week are replaced by 2 and 4 in the same call that leaves the weeks alone.
    void updateDayWeeksRules()
    {
        m_editor->updateDay(QStringLiteral("day_tue"), QVariantList{2}, QStringLiteral("all"), QString());
        QCOMPARE(schedule().days[1].weeks, WeekSelection::all());
        // Left out keeps the value.
        m_editor->updateDay(QStringLiteral("day_tue"), QVariantList{2, 4}, QVariant(), QStringLiteral("2026-09-09"));
        QCOMPARE(schedule().days[1].weeks, WeekSelection::all());
        QCOMPARE(schedule().days[1].dayOfWeek, std::optional<QList<qint64>>(QList<qint64>{2, 4}));
        QCOMPARE(schedule().days[1].date, std::optional<QString>(QStringLiteral("2026-09-09")));
        // A value that converts to null clears it.
        m_editor->updateDay(QStringLiteral("day_tue"), QVariantList{2}, QVariantMap{{QStringLiteral("a"), 1}}, QString());
        QCOMPARE(schedule().days[1].weeks, WeekSelection());
        m_editor->updateDay(QStringLiteral("day_tue"), QVariantList{2}, QVariantList{1, 2}, QString());
        QCOMPARE(schedule().days[1].weeks, WeekSelection::list({1, 2}));
    }

    void valuesFromScript()
    {
        // Values as a QML call delivers them: script arrays and fractional numbers.
        QJSEngine engine;
        engine.globalObject().setProperty(QStringLiteral("editor"), engine.newQObject(m_editor.get()));
        // Unless told otherwise, the engine may take ownership of an object given to newQObject
        // and delete it during garbage collection. m_editor has to remain the only owner.
        QJSEngine::setObjectOwnership(m_editor.get(), QJSEngine::CppOwnership);
        const QJSValue id = engine.evaluate(QStringLiteral("editor.addDay([1, 3.9, 'x'], 2.7, '')"));
        QVERIFY2(!id.isError(), qPrintable(id.toString()));
        const Timeline &day = schedule().days.last();
        QCOMPARE(day.id, id.toString());
        // Fractions are cut, not rounded, and an item that is no number is dropped without
        // spoiling the rest: [1, 3.9, 'x'] becomes 1 and 3, and the week 2.7 becomes 2.
        QCOMPARE(day.dayOfWeek, std::optional<QList<qint64>>(QList<qint64>{1, 3}));
        QCOMPARE(day.weeks, WeekSelection::number(2));

        // A method without a return value gives undefined, whereas a failed call gives an error
        // object, so this also proves that the call works with the date left out.
        QVERIFY(engine.evaluate(QStringLiteral("editor.updateDay('%1', [5], [1.5, 2])").arg(day.id)).isUndefined());
        QCOMPARE(schedule().days.last().weeks, WeekSelection::list({1, 2}));
        QVERIFY(engine.evaluate(QStringLiteral("editor.updateDay('%1', [5], {})").arg(day.id)).isUndefined());
        QCOMPARE(schedule().days.last().weeks, WeekSelection());
        QVERIFY(engine.evaluate(QStringLiteral("editor.addOverride('e1', [], 'all', 'chem', '')")).toBool());
        // The override was stored with an empty list of days, while the search takes an empty list
        // as none, so nothing is found, just as in emptyDaysOfWeekLists.
        QCOMPARE(engine.evaluate(QStringLiteral("editor.findOverride('e1', [], 'all')")).toString(), QString());
        QCOMPARE(engine.evaluate(QStringLiteral("editor.getEntryOverride('e1', 1, 1).subjectId")).toString(),
                 QStringLiteral("chem"));
        // The strict comparison matters to scripts: a missing subject arrives as null and not as
        // undefined.
        QVERIFY(engine.evaluate(QStringLiteral("editor.getSubject('none') === null")).toBool());
    }

    // The date with month 13 is refused and sends nothing, so the count of 1 belongs to the
    // accepted call alone.
    void startDateAndCycle()
    {
        LogCapture logs;
        QSignalSpy meta(m_editor.get(), &ScheduleEditor::metaChanged);
        QVERIFY(!m_editor->setStartDate(QStringLiteral("2026-13-01")));
        QVERIFY(logs.contains(QStringLiteral("Invalid date format: 2026-13-01"), Level::Warning));
        // The same date is announced again.
        QVERIFY(m_editor->setStartDate(QStringLiteral("2026-09-01")));
        QCOMPARE(meta.count(), 1);
        QCOMPARE(m_editor->getStartDate(), QStringLiteral("2026-09-01"));
        QVERIFY(m_editor->setMaxWeekCycle(4));
        QCOMPARE(m_editor->getMaxWeekCycle(), 4);
    }

    // Unlike setStartDate, this call compares first: the stored pair is accepted with true, but no
    // signal is sent and the editor stays clean. It also refuses a cycle of 0, which
    // setMaxWeekCycle accepts.
    void setTimelineSettingsUnchangedAndZero()
    {
        LogCapture logs;
        SignalOrder order;
        watch_all(order);
        QSignalSpy dirty(m_editor.get(), &ScheduleEditor::dirtyChanged);
        QVERIFY(m_editor->setTimelineSettings(QStringLiteral("2026-09-01"), 2));
        QVERIFY(order.seen.isEmpty());
        QVERIFY(!m_editor->dirty());

        QVERIFY(!m_editor->setTimelineSettings(QStringLiteral("2026-09-01"), 0));
        QVERIFY(logs.contains(QStringLiteral("Invalid schedule meta data or max week cycle."), Level::Warning));
        QVERIFY(!m_editor->setTimelineSettings(QStringLiteral("01/09/2026"), 2));
        QVERIFY(logs.contains(QStringLiteral("Invalid date format: 01/09/2026"), Level::Warning));
        QCOMPARE(schedule().meta.maxWeekCycle, 2);
        QCOMPARE(dirty.count(), 0);

        QVERIFY(m_editor->setTimelineSettings(QStringLiteral("2026-09-08"), 3));
        QCOMPARE(order.seen, (QStringList{QStringLiteral("metaChanged"), QStringLiteral("updated")}));
        QCOMPARE(schedule().meta.startDate, QStringLiteral("2026-09-08"));
        QCOMPARE(schedule().meta.maxWeekCycle, 3);
    }

    // Edits are gathered during the delay and handed over in one go. dirtyChanged still comes once
    // per edit, 3 here, while scheduleModified comes once and carries the last cycle, 4.
    void burstOfEditsPushesOnce()
    {
        QSignalSpy modified(m_fixture->manager.get(), &ScheduleManager::scheduleModified);
        QSignalSpy dirty(m_editor.get(), &ScheduleEditor::dirtyChanged);
        m_editor->setMaxWeekCycle(3);
        m_editor->setMaxWeekCycle(4);
        m_editor->removeEntry(QStringLiteral("e2"));
        QCOMPARE(dirty.count(), 3);
        QVERIFY(m_editor->push_pending());
        // No event loop has run so far, so the timer could not have fired.
        QCOMPARE(modified.count(), 0);
        QVERIFY(modified.wait(1000));
        // Waits well past another full delay, so that a second push for the earlier edits would
        // show up in the count.
        QTest::qWait(2 * ScheduleEditor::PUSH_DELAY_MS);
        QCOMPARE(modified.count(), 1);
        QCOMPARE(modified.first().first().value<ScheduleData>().meta.maxWeekCycle, 4);
        // Handing an edit to the manager is not saving, so the push alone does not clear the dirty
        // state.
        QVERIFY(m_editor->dirty());
    }

    // Until the push the two sides differ: the editor has three Monday entries and the manager
    // still four. A save that did not collect the edit would write the old four.
    void saveCollectsThePendingEdit()
    {
        QSignalSpy modified(m_fixture->manager.get(), &ScheduleManager::scheduleModified);
        QSignalSpy dirty(m_editor.get(), &ScheduleEditor::dirtyChanged);
        m_editor->removeEntry(QStringLiteral("e2"));
        QVERIFY(m_editor->push_pending());
        QCOMPARE(m_fixture->manager->schedule().days[0].entries.size(), 4);

        // The save hands the edit to the manager first, so the file and the runtime both have it.
        QVERIFY(m_fixture->manager->save());
        QVERIFY(!m_editor->push_pending());
        QCOMPARE(modified.count(), 1);
        QCOMPARE(modified.first().first().value<ScheduleData>().days[0].entries.size(), 3);
        QCOMPARE(saved_schedule().days[0].entries.size(), 3);

        m_editor->markSaved();
        QVERIFY(!m_editor->dirty());
        // The edit and the return to clean make two signals. The second markSaved() below finds a
        // clean editor and stays silent.
        QCOMPARE(dirty.count(), 2);
        // The edit started the timer; if the save had left it running, it would push the same
        // change again within this wait.
        QTest::qWait(2 * ScheduleEditor::PUSH_DELAY_MS);
        QCOMPARE(modified.count(), 1);
        m_editor->markSaved();
        QCOMPARE(dirty.count(), 2);
    }

    // The manager enforces the lock, not the editor's methods: addSubject still returns an id and
    // changes the editor for the moment. The change is dropped when it is handed over, and the
    // editor goes back to the manager's schedule.
    void readOnlyKeepsEditsFromTheManager()
    {
        QSignalSpy readonly(m_editor.get(), &ScheduleEditor::readonlyChanged);
        QVERIFY(!m_editor->readonly());
        m_fixture->manager->set_readonly(true);
        QVERIFY(m_editor->readonly());
        QCOMPARE(readonly.count(), 1);
        m_fixture->manager->set_readonly(true);
        QCOMPARE(readonly.count(), 1);
        QSignalSpy modified(m_fixture->manager.get(), &ScheduleManager::scheduleModified);
        QSignalSpy subjects(m_editor.get(), &ScheduleEditor::subjectsChanged);
        LogCapture logs;

        QVERIFY(!m_editor->addSubject(QStringLiteral("Art"), QString(), QString(), QString(), QString(), true).isEmpty());
        QCOMPARE(m_fixture->manager->schedule().subjects.size(), 4);
        // The save succeeds although the waiting edit is refused; it writes the schedule without
        // it, still with four subjects.
        QVERIFY(m_fixture->manager->save());
        QCOMPARE(saved_schedule().subjects.size(), 4);
        QVERIFY(logs.contains(QStringLiteral("Attempt to modify schedule while in read-only mode. Blocked."),
                              Level::Warning));
        QCOMPARE(modified.count(), 0);
        // The refused edit is gone from the editor too: it shows what is in force.
        QCOMPARE(m_editor->subjects().size(), 4);
        // One signal for the edit and one for taking it back, so that views follow both.
        QCOMPARE(subjects.count(), 2);

        // The push of the timer is refused the same way.
        m_editor->setMaxWeekCycle(5);
        // Turns the event loop until the push has been tried; the cycle then falls back from 5 to
        // 2 with no save involved.
        QTRY_VERIFY(!m_editor->push_pending());
        QCOMPARE(m_editor->getMaxWeekCycle(), 2);
        QCOMPARE(m_fixture->manager->schedule().meta.maxWeekCycle, 2);
        QVERIFY(m_fixture->manager->save());
        QCOMPARE(saved_schedule().meta.maxWeekCycle, 2);
        QCOMPARE(modified.count(), 0);
    }

    // The change is made through the fixture, past the editor. The editor follows by announcing
    // what differs, here overrides but not days, and does not become dirty because the change is
    // not its own.
    void followsChangesMadeElsewhere()
    {
        QSignalSpy overrides(m_editor.get(), &ScheduleEditor::overridesChanged);
        QSignalSpy days(m_editor.get(), &ScheduleEditor::daysChanged);
        Timetable swap;
        swap.id = QStringLiteral("swap_1");
        swap.entryId = QStringLiteral("e1");
        swap.subjectId = QStringLiteral("bio");
        QVERIFY(m_fixture->change_schedule([&](ScheduleData &schedule) { schedule.overrides.append(swap); }));
        QCOMPARE(schedule().overrides, QList<Timetable>{swap});
        QCOMPARE(overrides.count(), 1);
        QCOMPARE(days.count(), 0);
        QVERIFY(!m_editor->dirty());

        // A later edit and its push keep that change.
        m_editor->setMaxWeekCycle(3);
        QTRY_COMPARE(m_fixture->manager->schedule().meta.maxWeekCycle, 3);
        QCOMPARE(m_fixture->manager->schedule().overrides, QList<Timetable>{swap});

        // An edit still waiting for its push is handed in before anyone else changes the schedule.
        m_editor->removeEntry(QStringLiteral("e2"));
        QVERIFY(m_fixture->change_schedule([](ScheduleData &schedule) { schedule.overrides.clear(); }));
        QCOMPARE(m_fixture->manager->schedule().days[0].entries.size(), 3);
        QVERIFY(m_fixture->manager->schedule().overrides.isEmpty());
        // Both changes survive: e2 is gone and the overrides are empty. A push of the waiting edit
        // after the change could have brought swap_1 back.
        QCOMPARE(schedule(), m_fixture->manager->schedule());
        QVERIFY(!m_editor->push_pending());
    }

    // A push after the switch would put the Monday entries of the old schedule into the new one.
    // The days must therefore be empty in the manager, in the file and in the editor, with nothing
    // left to push.
    void aWaitingEditStaysWithItsSchedule()
    {
        // The edit belongs to "Test"; the new schedule "Fresh" and its file must not receive it.
        m_editor->removeEntry(QStringLiteral("e2"));
        QVERIFY(m_fixture->manager->load(QStringLiteral("Fresh")));
        QVERIFY(m_fixture->manager->schedule().days.isEmpty());
        QVERIFY(saved_schedule().days.isEmpty());
        QVERIFY(m_editor->schedule().days.isEmpty());
        QVERIFY(!m_editor->push_pending());
    }

    // The other schedule has one day without entries and no subjects, which makes it easy to tell
    // apart. The watchers are attached after removeEntry, so the recorded sequence belongs to the
    // load alone.
    void switchWhileDirty()
    {
        m_fixture->root->write(QStringLiteral("configs/schedules/Other.json"),
                               R"({"meta": {"id": "meta_other", "version": 1, "maxWeekCycle": 1, "startDate": "2026-09-01"},
                                   "days": [{"id": "d", "dayOfWeek": [1], "entries": []}]})");
        m_editor->removeEntry(QStringLiteral("e2"));
        QVERIFY(m_editor->dirty());
        QSignalSpy modified(m_fixture->manager.get(), &ScheduleManager::scheduleModified);
        SignalOrder order;
        watch_all(order);
        // watch_all() leaves this signal out, but its place matters here: the dirty state is
        // dropped before the new content is announced.
        order.watch(m_editor.get(), &ScheduleEditor::dirtyChanged, QStringLiteral("dirtyChanged"));
        const int revision = m_editor->entriesRevision();

        QVERIFY(m_fixture->manager->load(QStringLiteral("Other")));

        QVERIFY(!m_editor->dirty());
        QCOMPARE(order.seen, (QStringList{QStringLiteral("dirtyChanged"), QStringLiteral("updated"),
                                          QStringLiteral("subjectsChanged"), QStringLiteral("daysChanged"),
                                          QStringLiteral("entriesChanged"), QStringLiteral("metaChanged"),
                                          QStringLiteral("overridesChanged")}));
        QCOMPARE(m_editor->entriesRevision(), revision + 1);
        QCOMPARE(m_editor->filename().toString(), QStringLiteral("Other"));
        QCOMPARE(m_editor->meta().toMap()[QStringLiteral("id")].toString(), QStringLiteral("meta_other"));
        QCOMPARE(m_editor->days().size(), 1);
        QVERIFY(!m_editor->push_pending());
        // Gives a timer left over from the earlier edit time to fire; a late push would raise the
        // count above 1.
        QTest::qWait(2 * ScheduleEditor::PUSH_DELAY_MS);
        QCOMPARE(modified.count(), 1); // the load's own announcement only

        // Edits now go to the new schedule.
        QVERIFY(!m_editor->addSubject(QStringLiteral("Art"), QString(), QString(), QString(), QString(), true).isEmpty());
        // Other.json lists no subjects, so a size of 1 means that the new one arrived with the
        // timer's push.
        QTRY_COMPARE(m_fixture->manager->schedule().subjects.size(), 1);
        QCOMPARE(m_fixture->manager->schedule().meta.id, QStringLiteral("meta_other"));
    }
};

// Q_OBJECT is used inside a .cpp file here, so the .moc include below has to stay after the class.
// Without it the meta-object that Qt Test needs to find the slots would be missing when linking.
VELISTO_GUILESS_TEST_CLASS(TestScheduleEditor)
#include "tst_schedule_editor.moc"
