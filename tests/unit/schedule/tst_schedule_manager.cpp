/*
 * Drives a ScheduleManager through its public calls on a real folder tree and checks return
 * values, signals, log lines, the config key and the bytes left on disk. The fixture pins the
 * clock and builds a new config root, fake dialogs and a fake desktop service around a new manager
 * for every test, then takes them down in reverse. Tests usually put files in place directly, call
 * the manager, and compare what it holds in memory with the disk. Memory, file and config key are
 * checked apart because some calls change only one or two of them: modify() leaves the file alone,
 * and an import leaves the config key alone.
 */
#include "core/config/config_manager.h"
#include "core/notification/notification_manager.h"
#include "core/schedule/default_subjects.h"
#include "core/schedule/schedule_manager.h"
#include "core/schedule/schedule_parser.h"
#include "core/utils/clock.h"
#include "core/utils/json_variant.h"
#include "core/utils/log_capture.h"

#include "config_root.h"
#include "fake_platform.h"
#include "test_registry.h"

#include <QDir>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

using namespace velisto;
using velisto::json::Json;
using velisto::log::Level;
using velisto::log::LogCapture;

namespace {

// The unknown "note" key and the hand-made layout differ from what save() writes. A byte
// comparison with VALID therefore shows that a file was copied or left alone, not parsed and
// written again. Its maxWeekCycle of 1 also sets it apart from a newly created schedule, which has
// 2.
const QByteArray VALID = R"({"meta": {"id": "meta_x", "version": 1, "maxWeekCycle": 1, "startDate": "2026-09-01"},
    "subjects": [{"id": "math", "name": "Math", "note": "dropped"}]})";

// Gives the file name only when the folder holds exactly one file. With none, or with two or more,
// the result is an empty string, so comparing it with an expected name also proves that nothing
// else was written there. Subfolders are not counted.
QString dir_entry(const QString &folder)
{
    const QStringList files = QDir(folder).entryList(QDir::Files);
    return files.size() == 1 ? files.first() : QString();
}

} // namespace

class TestScheduleManager : public QObject
{
    Q_OBJECT

private:
    // Declared before the manager, which works on this root's config object. Members are destroyed
    // in reverse order, so the manager goes first even if cleanup() has not run.
    std::unique_ptr<ConfigRoot> m_root;
    // Records the calls it gets and replies from "answers". With no answer set, a dialog counts as
    // cancelled, which the import and export tests rely on.
    FakeFileDialogs m_dialogs;
    FakeDesktopServices m_desktop;
    std::unique_ptr<ScheduleManager> m_manager;

    // The path is relative to the config root: "Mine" becomes configs/schedules/Mine.json.
    // ConfigRoot's read() and write() take it as it is, while Qt file calls and the manager's
    // paths need m_root->filePath() around it.
    QString schedule_file(const QString &name) const
    {
        return QStringLiteral("configs/schedules/%1.json").arg(name);
    }
    // Writes without the manager's knowledge, so no signal is sent and a schedule already loaded
    // stays as it was in memory until reload().
    void write_schedule(const QString &name, const QByteArray &content) const
    {
        m_root->write(schedule_file(name), content);
    }
    // Reads the config key itself, not the manager's idea of the current name. The two may differ:
    // after an import the manager uses the new name while the key keeps the old one.
    QString current_in_config() const
    {
        return m_root->configs()->get<QString>(QStringLiteral("schedule.current_schedule"));
    }

private Q_SLOTS:
    void init()
    {
        // A fixed time makes derived values exact. 2026-09-01 07:30:05 gives the start date
        // "2026-09-01" in a new schedule and the backup name 20260901_073005.json.
        clock::set_source([] { return QDateTime(QDate(2026, 9, 1), QTime(7, 30, 5)); });
        m_root = std::make_unique<ConfigRoot>();
        // The fakes are reset by assignment, so recorded calls, answers and a forced failure
        // result from one test do not reach the next.
        m_dialogs = FakeFileDialogs{};
        m_desktop = FakeDesktopServices{};
        // Comes last because the manager is handed the config object and the addresses of both
        // fakes.
        m_manager = std::make_unique<ScheduleManager>(*m_root->configs(), &m_dialogs, &m_desktop);
    }
    void cleanup()
    {
        // The manager must go before the root, whose config object it uses.
        m_manager.reset();
        m_root.reset();
        // The time source outlives this object, so the fixed one is replaced to keep it from
        // reaching code that runs after this test.
        clock::set_source({});
    }

    // Before the first load no name is in use, yet the manager is usable: the path falls back to
    // schedule.json and the default subjects are in memory. reload() returns false because there
    // is no current name to load again.
    void initialState()
    {
        QVERIFY(QFileInfo(m_root->filePath(QStringLiteral("configs/schedules"))).isDir());
        QCOMPARE(m_manager->currentScheduleName(), QString());
        QVERIFY(!m_manager->current_schedule_name());
        QCOMPARE(m_manager->schedule_path(), m_root->filePath(schedule_file(QStringLiteral("schedule"))));
        QCOMPARE(m_manager->schedule().subjects, get_default_subjects());
        QVERIFY(!m_manager->isReadonly());
        QVERIFY(!m_manager->reload());
    }

    // Loading a name that has no file counts as success and creates the file, with default
    // subjects, a two-week cycle and today's date from the pinned clock.
    void loadNewName()
    {
        QSignalSpy switched(m_manager.get(), &ScheduleManager::scheduleSwitched);
        QSignalSpy modified(m_manager.get(), &ScheduleManager::scheduleModified);
        // The spies count signals but cannot tell which came first. Both lambdas append to this
        // one list, so it shows that scheduleSwitched comes before scheduleModified.
        QVector<QString> order;
        connect(m_manager.get(), &ScheduleManager::scheduleSwitched, this, [&] { order << "switched"; });
        connect(m_manager.get(), &ScheduleManager::scheduleModified, this, [&] { order << "modified"; });

        QVERIFY(m_manager->load(QStringLiteral("New")));
        QCOMPARE(order, (QVector<QString>{"switched", "modified"}));
        QCOMPARE(switched.size(), 1);
        QCOMPARE(modified.size(), 1);
        QCOMPARE(m_manager->currentScheduleName(), QStringLiteral("New"));
        QCOMPARE(current_in_config(), QStringLiteral("New"));

        // A separate parser reads the file back, so the check does not rest on the manager's
        // memory. File, memory and the argument of scheduleSwitched must all hold the same data.
        ScheduleParser parser(m_root->filePath(schedule_file(QStringLiteral("New"))));
        const auto written = parser.load();
        QVERIFY2(written, qPrintable(parser.error()));
        QCOMPARE(written->meta.maxWeekCycle, 2);
        QCOMPARE(written->meta.startDate, QStringLiteral("2026-09-01"));
        QCOMPARE(written->subjects, get_default_subjects());
        QCOMPARE(*written, m_manager->schedule());
        QCOMPARE(switched.first().first().value<ScheduleData>(), *written);
    }

    void loadExisting()
    {
        write_schedule(QStringLiteral("Mine"), VALID);
        LogCapture capture;
        QVERIFY(m_manager->load(QStringLiteral("Mine")));
        // The id comes from VALID, so the file was really read and not replaced by a new default
        // schedule.
        QCOMPARE(m_manager->schedule().meta.id, QStringLiteral("meta_x"));
        QVERIFY(capture.contains(QStringLiteral("Schedule loaded from ")
                                     + m_root->filePath(schedule_file(QStringLiteral("Mine"))),
                                 Level::Success));
        // Loading does not rewrite the file.
        QCOMPARE(m_root->read(schedule_file(QStringLiteral("Mine"))), VALID);
    }

    // Loading the name already in use returns true without going to the disk. The file is removed
    // in between to make this visible: a real load would create it again and send
    // scheduleModified.
    void loadSameNameWithoutForce()
    {
        write_schedule(QStringLiteral("Mine"), VALID);
        QVERIFY(m_manager->load(QStringLiteral("Mine")));
        QFile::remove(m_root->filePath(schedule_file(QStringLiteral("Mine"))));
        QSignalSpy modified(m_manager.get(), &ScheduleManager::scheduleModified);
        QVERIFY(m_manager->load(QStringLiteral("Mine")));
        QCOMPARE(modified.size(), 0);
        QVERIFY(!QFileInfo::exists(m_root->filePath(schedule_file(QStringLiteral("Mine")))));

        write_schedule(QStringLiteral("Mine"), R"({"meta": {"id": "meta_y", "version": 1, "maxWeekCycle": 3,
            "startDate": "2026-09-01"}})");
        // Unlike load() with the same name, reload() does read the disk: the cycle goes from 1 to
        // 3 and the signal is sent once.
        QVERIFY(m_manager->reload());
        QCOMPARE(modified.size(), 1);
        QCOMPARE(m_manager->schedule().meta.maxWeekCycle, 3);
    }

    // Each row is unreadable for a different reason, but all must end in the same backup and
    // replacement.
    void unreadableFileIsBackedUp_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addRow("not JSON") << QByteArray("{\"meta\": \xff broken");
        QTest::addRow("wrong version")
            << QByteArray(R"({"meta": {"id": "m", "version": 7, "maxWeekCycle": 1, "startDate": "x"}})");
        QTest::addRow("empty") << QByteArray();
        // The brackets are balanced, so the text is well-formed JSON. The depth itself must lead
        // to an ordinary refusal and not exhaust the stack.
        QTest::addRow("100000 levels deep")
            << QByteArray(R"({"meta": {"id": "m", "version": 1, "startDate": "x", "maxWeekCycle": )")
                   + QByteArray(100000, '[') + QByteArray(100000, ']') + "}}";
        // 4294967296 is 2 to the power of 32, which would become 0 if cut down to 32 bits. It has
        // to be refused, not wrapped.
        QTest::addRow("week cycle beyond 32 bits")
            << QByteArray(R"({"meta": {"id": "m", "version": 1, "maxWeekCycle": 4294967296, "startDate": "x"}})");
    }
    void unreadableFileIsBackedUp()
    {
        QFETCH(QByteArray, content);
        write_schedule(QStringLiteral("Broken"), content);
        QSignalSpy switched(m_manager.get(), &ScheduleManager::scheduleSwitched);
        QSignalSpy modified(m_manager.get(), &ScheduleManager::scheduleModified);
        LogCapture capture;

        // A false result still changes things: the name becomes the one in use and a default
        // schedule takes the file's place. Only the signals are held back.
        QVERIFY(!m_manager->load(QStringLiteral("Broken")));
        QCOMPARE(switched.size(), 0);
        QCOMPARE(modified.size(), 0);
        QCOMPARE(m_manager->currentScheduleName(), QStringLiteral("Broken"));

        const QString backup = m_root->filePath(QStringLiteral("configs/schedules/backup"));
        // The backup name is the pinned time, and dir_entry() also confirms that only one backup
        // was made. The next check compares it byte for byte with the unreadable content.
        QCOMPARE(dir_entry(backup), QStringLiteral("20260901_073005.json"));
        QCOMPARE(m_root->read(QStringLiteral("configs/schedules/backup/20260901_073005.json")), content);
        QVERIFY(capture.contains(QStringLiteral("Original schedule backed up to 20260901_073005.json")));

        ScheduleParser parser(m_root->filePath(schedule_file(QStringLiteral("Broken"))));
        QVERIFY(parser.load());
        QCOMPARE(parser.schedule()->subjects, get_default_subjects());
        // The backup folder is no schedule.
        QCOMPARE(m_manager->schedules().size(), 1);
    }

    // The clock stands still, so both loads ask for 20260901_073005.json. The second must move on
    // to the suffix _2, or the only copy of "first" would be lost.
    void secondBackupInTheSameSecondKeepsTheFirst()
    {
        write_schedule(QStringLiteral("A"), "first");
        write_schedule(QStringLiteral("B"), "second");
        QVERIFY(!m_manager->load(QStringLiteral("A")));
        QVERIFY(!m_manager->load(QStringLiteral("B")));
        QCOMPARE(m_root->read(QStringLiteral("configs/schedules/backup/20260901_073005.json")), QByteArray("first"));
        QCOMPARE(m_root->read(QStringLiteral("configs/schedules/backup/20260901_073005_2.json")), QByteArray("second"));
    }

    // The rule here is that an unreadable file without a backup is never written over. The manager
    // works with default subjects in memory and refuses to save until a backup succeeds.
    void unreadableFileIsKeptWhenItsBackupFails()
    {
        const QByteArray content("{\"meta\": broken");
        write_schedule(QStringLiteral("Broken"), content);
        // A file where the backup folder should be: the copy cannot be made.
        QVERIFY(m_root->write(QStringLiteral("configs/schedules/backup"), "in the way"));
        NotificationManager notifications(m_root->configs());
        NotificationManager::set_application_manager(&notifications);
        // Declared after the notification manager, so it runs before that object is destroyed. The
        // global pointer is thus cleared in time even when a failed check leaves the test early.
        const auto restore = qScopeGuard([] { NotificationManager::set_application_manager(nullptr); });
        QStringList shown;
        notifications.set_system_notifier(
            [&](const QString &title, const QString &message) { shown << title + QStringLiteral(": ") + message; });
        QSignalSpy modified(m_manager.get(), &ScheduleManager::scheduleModified);
        LogCapture capture;

        QVERIFY(!m_manager->load(QStringLiteral("Broken")));
        QCOMPARE(m_root->read(schedule_file(QStringLiteral("Broken"))), content);
        QCOMPARE(m_manager->schedule().subjects, get_default_subjects());
        QCOMPARE(modified.size(), 0);
        QVERIFY(capture.contains(QStringLiteral("The unreadable schedule file %1 could not be backed up and is left as "
                                                "it is; an empty schedule is in use and is not saved over it")
                                     .arg(m_manager->schedule_path()),
                                 Level::Error));
        // Runs the event loop while it waits, so the notification may arrive later than the load
        // that caused it.
        QTRY_COMPARE(shown.size(), 1);
        QCOMPARE(shown[0], QStringLiteral("Schedule file left untouched: \"Broken.json\" could not be read, and no "
                                          "backup copy of it could be made, so it was left as it is. An empty schedule "
                                          "is in use and will not be saved over it."));

        // No save writes over it, under its own name or after a rename.
        QVERIFY(!m_manager->save());
        // Naming the same path explicitly must not get round the refusal.
        QVERIFY(!m_manager->save(m_manager->schedule_path()));
        // The rename moves the unreadable content to Renamed.json, and the ban on saving has to
        // follow it there.
        QVERIFY(m_manager->rename(QStringLiteral("Broken"), QStringLiteral("Renamed")));
        QVERIFY(!m_manager->save());
        QCOMPARE(m_root->read(schedule_file(QStringLiteral("Renamed"))), content);
        QVERIFY(capture.contains(QStringLiteral("Error saving schedule: %1 holds an unreadable schedule that could not "
                                                "be backed up; it is not written over")
                                     .arg(m_manager->schedule_path())));

        // Once the copy can be made, the next load replaces the file as usual.
        QVERIFY(QFile::remove(m_root->filePath(QStringLiteral("configs/schedules/backup"))));
        // Still false, because the content is as unreadable as before. This time the backup works,
        // the file is replaced by a valid schedule, and save() is allowed again.
        QVERIFY(!m_manager->reload());
        QCOMPARE(m_root->read(QStringLiteral("configs/schedules/backup/20260901_073005.json")), content);
        QVERIFY(m_manager->save());
        QVERIFY(ScheduleParser(m_manager->schedule_path()).load());
        QCOMPARE(shown.size(), 1);
    }

    // With the key locked, load() and rename() are refused before any file is created or moved,
    // and each logs one warning, hence the count of 2. The rename is refused even though X is not
    // the schedule in use.
    void lockedCurrentSchedule()
    {
        m_root->configs()->lock(QStringLiteral("schedule.current_schedule"));
        LogCapture capture;
        QVERIFY(!m_manager->load(QStringLiteral("Other")));
        write_schedule(QStringLiteral("X"), VALID);
        QVERIFY(!m_manager->rename(QStringLiteral("X"), QStringLiteral("Y")));
        QCOMPARE(capture.messages(Level::Warning).count(
                     QStringLiteral("Attempt to modify locked config key: schedule.current_schedule. Blocked.")),
                 2);
        QVERIFY(!QFileInfo::exists(m_root->filePath(schedule_file(QStringLiteral("Other")))));
        QVERIFY(QFileInfo::exists(m_root->filePath(schedule_file(QStringLiteral("X")))));
    }

    void modifyAndReadonly()
    {
        QVERIFY(m_manager->load(QStringLiteral("S")));
        // Kept to show that modify() changes memory and sends the signal but leaves the file alone
        // until save().
        const QByteArray on_disk = m_root->read(schedule_file(QStringLiteral("S")));
        QSignalSpy modified(m_manager.get(), &ScheduleManager::scheduleModified);

        ScheduleData changed = m_manager->schedule();
        changed.meta.maxWeekCycle = 4;
        QVERIFY(m_manager->modify(changed));
        QCOMPARE(modified.size(), 1);
        QCOMPARE(m_manager->schedule(), changed);
        QCOMPARE(m_root->read(schedule_file(QStringLiteral("S"))), on_disk);

        m_manager->set_readonly(true);
        QVERIFY(m_manager->isReadonly());
        LogCapture capture;
        // Differs from the current data (9 against 4), so a change that slipped through read-only
        // mode would show in the comparison below.
        ScheduleData refused = changed;
        refused.meta.maxWeekCycle = 9;
        QVERIFY(!m_manager->modify(refused));
        QVERIFY(!m_manager->modify_by_dict(schedule_to_json(refused)));
        QCOMPARE(modified.size(), 1);
        QCOMPARE(m_manager->schedule(), changed);
        QVERIFY(capture.contains(QStringLiteral("Attempt to modify schedule while in read-only mode. Blocked."),
                                 Level::Warning));
        // Saving and switching still work while read-only.
        QVERIFY(m_manager->save());
        QVERIFY(m_manager->load(QStringLiteral("T")));
        m_manager->set_readonly(false);

        // Read-only mode has to be off by now, or the call would be refused for that reason and
        // the type error would never be reported. The message names the path of the bad field,
        // meta.id.
        QVERIFY(!m_manager->modify_by_dict(Json::parse(R"({"meta": {"id": 1}})")));
        QVERIFY(capture.contains(QStringLiteral("Failed to modify schedule: meta.id: expected a string, got number")));
        // The same data is also accepted as a QVariantMap. This is the change to 9 that was
        // refused while read-only.
        QVariantMap map = json::to_variant_map(schedule_to_json(refused));
        QVERIFY(m_manager->modify_by_dict(map));
        QCOMPARE(m_manager->schedule().meta.maxWeekCycle, 9);
    }

    void saveWritesExactFormat()
    {
        write_schedule(QStringLiteral("S"), VALID);
        QVERIFY(m_manager->load(QStringLiteral("S")));
        QVERIFY(m_manager->save());
        const QByteArray text = m_root->read(schedule_file(QStringLiteral("S")));
        // save() writes the parsed data in the standard layout, so the unknown "note" key with its
        // value "dropped" is gone from the file afterwards.
        QCOMPARE(text, schedule_file_text(m_manager->schedule()));
        QVERIFY(!text.contains("dropped"));

        const QString elsewhere = m_root->filePath(QStringLiteral("out/copy.json"));
        // The test does not create the "out" folder itself, so save() has to cope with a target
        // folder that is not there yet.
        QVERIFY(m_manager->save(elsewhere));
        QCOMPARE(m_root->read(QStringLiteral("out/copy.json")), text);

        LogCapture capture;
        // The target is an existing folder, so writing a file there must fail, whatever the
        // platform.
        QVERIFY(!m_manager->save(m_root->filePath(QStringLiteral("configs"))));
        QVERIFY(capture.messages(Level::Error).first().startsWith(QStringLiteral("Error saving schedule: ")));
    }

    void listAddDuplicate()
    {
        write_schedule(QStringLiteral("One"), VALID);
        // Neither this file nor the one in backup may be listed: schedules() reports only JSON
        // files directly in the schedules folder.
        m_root->write(QStringLiteral("configs/schedules/notes.txt"), "x");
        m_root->write(QStringLiteral("configs/schedules/backup/old.json"), "x");
        QVERIFY(m_manager->add(QStringLiteral("Two")));
        LogCapture capture;
        QVERIFY(!m_manager->add(QStringLiteral("Two")));
        QVERIFY(capture.contains(QStringLiteral("Schedule already exists: Two"), Level::Warning));

        // duplicate() copies the bytes, so the "note" key survives, unlike with save(). A missing
        // source or an existing target is refused, and the existing target keeps its content.
        QVERIFY(m_manager->duplicate(QStringLiteral("One"), QStringLiteral("Three")));
        QCOMPARE(m_root->read(schedule_file(QStringLiteral("Three"))), VALID);
        QVERIFY(!m_manager->duplicate(QStringLiteral("Missing"), QStringLiteral("Four")));
        QVERIFY(!m_manager->duplicate(QStringLiteral("Two"), QStringLiteral("One")));
        QCOMPARE(m_root->read(schedule_file(QStringLiteral("One"))), VALID);

        QStringList names;
        for (const QVariant &item : m_manager->schedules()) {
            const QVariantMap map = item.toMap();
            names << map.value(QStringLiteral("name")).toString();
            QCOMPARE(map.value(QStringLiteral("type")).toString(), QStringLiteral("local"));
            QCOMPARE(map.value(QStringLiteral("path")).toString(),
                     m_root->filePath(schedule_file(map.value(QStringLiteral("name")).toString())));
        }
        // Sorted so that the check does not depend on the order in which schedules() returns its
        // entries.
        names.sort();
        QCOMPARE(names, (QStringList{"One", "Three", "Two"}));
        QVERIFY(m_manager->checkNameExists(QStringLiteral("Two")));
        QVERIFY(!m_manager->checkNameExists(QStringLiteral("Four")));
        // Adding, duplicating and listing do not put any schedule into use.
        QCOMPARE(m_manager->currentScheduleName(), QString());
    }

    void deleteSchedule()
    {
        QVERIFY(m_manager->load(QStringLiteral("InUse")));
        write_schedule(QStringLiteral("Other"), VALID);
        LogCapture capture;
        QVERIFY(!m_manager->deleteSchedule(QStringLiteral("InUse")));
        QVERIFY(capture.contains(QStringLiteral("Cannot delete current schedule: InUse"), Level::Warning));
        QVERIFY(QFileInfo::exists(m_root->filePath(schedule_file(QStringLiteral("InUse")))));
        QVERIFY(m_manager->deleteSchedule(QStringLiteral("Other")));
        QVERIFY(!QFileInfo::exists(m_root->filePath(schedule_file(QStringLiteral("Other")))));
        // Deleting a schedule that does not exist counts as success, since the wanted state is
        // already reached. Only the one in use is protected.
        QVERIFY(m_manager->deleteSchedule(QStringLiteral("NeverWas")));
    }

    void renameInUse()
    {
        QVERIFY(m_manager->load(QStringLiteral("Old")));
        write_schedule(QStringLiteral("Taken"), VALID);
        QSignalSpy switched(m_manager.get(), &ScheduleManager::scheduleSwitched);
        QSignalSpy modified(m_manager.get(), &ScheduleManager::scheduleModified);

        // An existing target and a missing source are both refused without a signal, so Taken.json
        // cannot be replaced by a rename.
        QVERIFY(!m_manager->rename(QStringLiteral("Old"), QStringLiteral("Taken")));
        QVERIFY(!m_manager->rename(QStringLiteral("Nope"), QStringLiteral("Fresh")));
        QCOMPARE(switched.size(), 0);

        // Renaming the schedule in use moves the file and takes the current name, the config key
        // and the path along, with one of each signal.
        QVERIFY(m_manager->rename(QStringLiteral("Old"), QStringLiteral("New")));
        QCOMPARE(switched.size(), 1);
        QCOMPARE(modified.size(), 1);
        QCOMPARE(m_manager->currentScheduleName(), QStringLiteral("New"));
        QCOMPARE(current_in_config(), QStringLiteral("New"));
        QCOMPARE(m_manager->schedule_path(), m_root->filePath(schedule_file(QStringLiteral("New"))));
        QVERIFY(!QFileInfo::exists(m_root->filePath(schedule_file(QStringLiteral("Old")))));

        // A schedule not in use: no signals, the name in use stays.
        QVERIFY(m_manager->rename(QStringLiteral("Taken"), QStringLiteral("Free")));
        QCOMPARE(switched.size(), 1);
        QCOMPARE(m_manager->currentScheduleName(), QStringLiteral("New"));
    }

    void refusesNamesWithFolders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addRow("empty") << QString();
        QTest::addRow("dot") << QStringLiteral(".");
        QTest::addRow("dot dot") << QStringLiteral("..");
        // With .json added, this would lead out of the schedules folder to configs/configs.json,
        // the config file itself.
        QTest::addRow("parent folder") << QStringLiteral("../configs");
        QTest::addRow("sub folder") << QStringLiteral("backup/x");
        // A backslash separates folders on Windows, so it is refused along with the forward slash.
        QTest::addRow("backslash") << QStringLiteral("..\\x");
    }
    // Tries one bad name on the calls that take a schedule name. None may succeed, change the name
    // in use or touch a file.
    void refusesNamesWithFolders()
    {
        QFETCH(QString, name);
        write_schedule(QStringLiteral("Ok"), VALID);
        LogCapture capture;
        QVERIFY(!m_manager->load(name));
        QVERIFY(!m_manager->add(name));
        QVERIFY(!m_manager->duplicate(QStringLiteral("Ok"), name));
        QVERIFY(!m_manager->rename(QStringLiteral("Ok"), name));
        QVERIFY(!m_manager->deleteSchedule(name));
        QVERIFY(!m_manager->checkNameExists(name));
        QVERIFY(!m_manager->exportSchedule(name));
        QVERIFY(!capture.messages(Level::Warning).isEmpty());
        QCOMPARE(m_manager->currentScheduleName(), QString());
        // load() normally stores the name in this key, so the old value shows that the name was
        // refused before the config was changed.
        QCOMPARE(m_root->read(QStringLiteral("configs/configs.json")).contains("\"current_schedule\": \"New Schedule 1\""),
                 true);
        // Only configs.json may lie next to the schedules folder. A second file would mean that a
        // name had led out of it.
        QCOMPARE(QDir(m_root->filePath(QStringLiteral("configs"))).entryList(QDir::Files),
                 QStringList{QStringLiteral("configs.json")});
        QCOMPARE(m_manager->schedules().size(), 1);
        // exportSchedule() has to refuse the name before it opens a dialog.
        QVERIFY(m_dialogs.calls.isEmpty());
    }

    void importSchedule()
    {
        QVERIFY(m_manager->load(QStringLiteral("Before")));
        // There is no "version" here. Import accepts that, and the schedule ends up with version
        // 1.
        m_root->write(QStringLiteral("elsewhere/Term 2.json"),
                      R"({"meta": {"id": "meta_i", "maxWeekCycle": 1, "startDate": "2026-09-01"}})");
        m_dialogs.answers = {m_root->filePath(QStringLiteral("elsewhere/Term 2.json"))};
        QSignalSpy switched(m_manager.get(), &ScheduleManager::scheduleSwitched);
        QSignalSpy modified(m_manager.get(), &ScheduleManager::scheduleModified);

        QVERIFY(m_manager->importSchedule());
        QCOMPARE(m_dialogs.calls.size(), 1);
        QCOMPARE(m_dialogs.calls[0].kind, QStringLiteral("open"));
        QCOMPARE(m_dialogs.calls[0].title, QStringLiteral("Import Schedule"));
        QCOMPARE(m_dialogs.calls[0].name_filter, QStringLiteral("Velisto 2 JSON Files (*.json)"));
        QCOMPARE(m_dialogs.calls[0].location, m_manager->schedules_dir());
        QCOMPARE(switched.size(), 1);
        QCOMPARE(modified.size(), 1);
        QCOMPARE(m_manager->currentScheduleName(), QStringLiteral("Term 2"));
        QCOMPARE(m_manager->schedule().meta.version, 1);
        // Import switches the manager to the new name but does not store it, so the key still
        // names the schedule loaded before.
        QCOMPARE(current_in_config(), QStringLiteral("Before"));
        // The imported copy is written in the standard layout and is not a byte copy of the chosen
        // file.
        QCOMPARE(m_root->read(schedule_file(QStringLiteral("Term 2"))), schedule_file_text(m_manager->schedule()));

        // The same name again from elsewhere: the schedule already there is kept.
        const QByteArray first = m_root->read(schedule_file(QStringLiteral("Term 2")));
        m_root->write(QStringLiteral("elsewhere/Term 2.json"), VALID);
        m_dialogs.answers = {m_root->filePath(QStringLiteral("elsewhere/Term 2.json"))};
        QVERIFY(m_manager->importSchedule());
        // "Term 2" is taken, so the second import becomes "Term 2 (2)" and the first file keeps
        // its bytes.
        QCOMPARE(m_manager->currentScheduleName(), QStringLiteral("Term 2 (2)"));
        QCOMPARE(m_root->read(schedule_file(QStringLiteral("Term 2"))), first);

        // Picking a schedule of the folder itself makes it the one in use.
        m_dialogs.answers = {m_root->filePath(schedule_file(QStringLiteral("Term 2")))};
        // The chosen file already lies in the schedules folder, so no further numbered copy is
        // made from it.
        QVERIFY(m_manager->importSchedule());
        QCOMPARE(m_manager->currentScheduleName(), QStringLiteral("Term 2"));
    }

    // Whichever way the import fails, the schedule and the name in use must stay as they were.
    void importFailures()
    {
        QVERIFY(m_manager->load(QStringLiteral("Before")));
        const ScheduleData before = m_manager->schedule();
        LogCapture capture;
        // No answer is set, so the fake dialog acts as if the user had closed it.
        QVERIFY(!m_manager->importSchedule());
        QVERIFY(capture.contains(QStringLiteral("User cancelled import.")));

        m_dialogs.answers = {m_root->filePath(QStringLiteral("nothing.json"))};
        QVERIFY(!m_manager->importSchedule());
        QVERIFY(capture.contains(QStringLiteral("Selected file does not exist: ") + m_root->filePath(QStringLiteral("nothing.json")),
                                 Level::Error));

        m_root->write(QStringLiteral("bad.json"), R"({"meta": {"id": "m"}})");
        m_dialogs.answers = {m_root->filePath(QStringLiteral("bad.json"))};
        QVERIFY(!m_manager->importSchedule());
        // The capture also holds the error from the missing file above, hence last(). The bad file
        // lacks maxWeekCycle, and the message names that field.
        QVERIFY(capture.messages(Level::Error)
                    .last()
                    .startsWith(QStringLiteral("Failed to import schedule: meta.maxWeekCycle: field required")));
        QCOMPARE(m_manager->schedule(), before);
        QCOMPARE(m_manager->currentScheduleName(), QStringLiteral("Before"));
    }

    void exportSchedule()
    {
        write_schedule(QStringLiteral("Mine"), VALID);
        LogCapture capture;
        QVERIFY(!m_manager->exportSchedule(QString()));
        // The text says that no schedule name was given, so nothing can be exported; the next one
        // says that the schedule does not exist. Both checks come before the dialog, so no call is
        // recorded.
        QVERIFY(capture.contains(QStringLiteral("未指定课程表名，无法导出"), Level::Warning));
        QVERIFY(!m_manager->exportSchedule(QStringLiteral("Absent")));
        QVERIFY(capture.contains(QStringLiteral("课程表不存在: Absent"), Level::Error));
        QVERIFY(m_dialogs.calls.isEmpty());

        // With no answer set the export counts as cancelled, but the call is recorded and shows
        // the suggested file name.
        QVERIFY(!m_manager->exportSchedule(QStringLiteral("Mine")));
        QCOMPARE(m_dialogs.calls.size(), 1);
        QCOMPARE(m_dialogs.calls[0].kind, QStringLiteral("save"));
        QCOMPARE(m_dialogs.calls[0].title, QStringLiteral("Export Schedule"));
        QCOMPARE(m_dialogs.calls[0].location, QStringLiteral("Mine.json"));

        const QString target = m_root->filePath(QStringLiteral("out/exported.json"));
        m_dialogs.answers = {target};
        QVERIFY(m_manager->exportSchedule(QStringLiteral("Mine")));
        // Export copies the file as it is, including the "note" key that save() would drop.
        QCOMPARE(m_root->read(QStringLiteral("out/exported.json")), VALID);
        QVERIFY(capture.contains(QStringLiteral("Schedule 'Mine' exported to: ") + target, Level::Success));
    }

    void openFolder()
    {
        QVERIFY(m_manager->openSchedulesFolder());
        QCOMPARE(m_desktop.opened, QList<QUrl>{QUrl::fromLocalFile(m_manager->schedules_dir())});
        // Makes the fake desktop service report failure. The manager must pass that on as false
        // and log exactly one error.
        m_desktop.result = false;
        LogCapture capture;
        QVERIFY(!m_manager->openSchedulesFolder());
        QCOMPARE(capture.messages(Level::Error).size(), 1);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the generated .moc has to be included below,
// after the full class definition.
VELISTO_GUILESS_TEST_CLASS(TestScheduleManager)
#include "tst_schedule_manager.moc"
