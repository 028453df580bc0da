/*
 * Runs the CSES and VL1 imports and the CSES export of ScheduleIO against a real ScheduleManager
 * and real files under a ConfigRoot. A test puts paths into the answers of the fake dialogs, calls
 * ScheduleIO, and then checks the recorded dialog calls, the manager's current schedule, its
 * signals, the captured log and the files on disk. The fixture starts every test from the same
 * stored schedule, clock and locale. Spies and log captures observe from the moment they are
 * created, so they have to exist before the call under test.
 */
#include "core/config/config_manager.h"
#include "core/convertor/schedule_io.h"
#include "core/directories/paths.h"
#include "core/schedule/schedule_manager.h"
#include "core/utils/clock.h"
#include "core/utils/log_capture.h"

#include "config_root.h"
#include "fake_platform.h"
#include "test_registry.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using namespace velisto;
using velisto::json::Json;
using velisto::log::Level;
using velisto::log::LogCapture;

namespace {

// The schedule on disk when a test starts: one Monday class from 10:00 to 10:45. The text expected
// in exportWritesTheStoredFile is derived from these values, so a change here has to be made there
// too.
const QByteArray STORED = R"({"meta": {"id": "meta_t", "version": 1, "maxWeekCycle": 2, "startDate": "2026-09-01"},
    "subjects": [{"id": "math", "name": "Math", "location": "101"}],
    "days": [{"id": "d", "dayOfWeek": [1], "weeks": "all", "entries": [
        {"id": "e1", "type": "class", "startTime": "10:00", "endTime": "10:45", "subjectId": "math"}]}]})";

// Part "0" starts at 8:00 and the timeline is a class of 40 minutes, a break of 10 and a class of
// 40, which gives three entries. Day "0" is the one day with lessons. importsNeverReplaceASchedule
// replaces the second lesson name by its exact quoted text, so renaming it here would turn that
// replacement into a no-op.
const QByteArray VL1 = R"({"part": {"0": [8, 0]}, "part_name": {"0": "AM"},
    "timeline": {"default": [[0, "0", 1, 40], [1, "0", 1, 10], [0, "0", 2, 40]]},
    "schedule": {"0": ["语文", "数学"]}})";

// Matches the start of a message, so a test can pin the part it cares about and leave open
// whatever the log adds after it.
bool any_starts_with(const QStringList &messages, const QString &prefix)
{
    return std::any_of(messages.begin(), messages.end(), [&](const QString &m) { return m.startsWith(prefix); });
}

} // namespace

class TestScheduleIO : public QObject
{
    Q_OBJECT

private:
    // The manager is built on this root's configuration, so the root has to outlive m_manager.
    std::unique_ptr<ConfigRoot> m_root;
    // The manager and ScheduleIO get the address of this member. init() therefore assigns a new
    // value to it and keeps the object itself in place.
    FakeFileDialogs m_dialogs;
    FakeDesktopServices m_desktop;
    std::unique_ptr<ScheduleManager> m_manager;
    // Owned by m_manager through the QObject parent, so it must not be deleted here. After
    // cleanup() it dangles until the next init() sets it.
    ScheduleIO *m_io = nullptr;

    // Path inside the folder the manager stores its schedules in, used to check which files an
    // import created.
    [[nodiscard]] QString schedules(const QString &file) const
    {
        return m_root->filePath(QStringLiteral("configs/schedules/") + file);
    }
    // Path of a file the user picks or saves to, apart from the program's own schedules. It just
    // builds the path; the folder may not exist yet.
    [[nodiscard]] QString outside(const QString &file) const { return m_root->filePath(QStringLiteral("elsewhere/") + file); }

private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row, so rows cannot see
    // each other's imports or dialog calls.
    void init()
    {
        clock::set_source([] { return QDateTime(QDate(2026, 9, 7), QTime(8, 0)); });
        // Expected texts such as "Monday - All Weeks" are English, so the result must not depend
        // on the language of the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_root = std::make_unique<ConfigRoot>();
        // The file has to be written before load() below can find it.
        m_root->write(QStringLiteral("configs/schedules/Test.json"), STORED);
        // load() gets its name as an argument, so this value is not what opens the schedule here.
        // It is set so that tests can check that an import leaves it alone.
        m_root->configs()->assign(QStringLiteral("schedule.current_schedule"), Json("Test"));
        // Drops answers and recorded calls of the previous test; checks such as calls.size() == 1
        // rely on an empty start.
        m_dialogs = FakeFileDialogs{};
        m_manager = std::make_unique<ScheduleManager>(*m_root->configs(), &m_dialogs, &m_desktop);
        QVERIFY(m_manager->load(QStringLiteral("Test")));
        m_io = new ScheduleIO(m_manager.get(), &m_dialogs);
    }
    // The manager goes first because it works on the configuration owned by m_root; its ScheduleIO
    // child goes with it. The empty clock source then takes the fixed date away from tests that
    // run later.
    void cleanup()
    {
        m_manager.reset();
        m_root.reset();
        clock::set_source({});
    }

    // Creating a ScheduleIO is enough to install it: the manager then returns it from scheduleIO()
    // and from the property of the same name, and has become its parent.
    void installedOnTheManager()
    {
        ScheduleManager manager(*m_root->configs(), &m_dialogs, &m_desktop);
        // Attached between the two constructions, so the single signal counted below comes from
        // installing the ScheduleIO and not from building the manager.
        QSignalSpy initialized(&manager, &ScheduleManager::initialized);
        // No delete is needed, since the manager on the stack destroys its child when the test
        // returns.
        auto *io = new ScheduleIO(&manager, &m_dialogs);
        QCOMPARE(manager.scheduleIO(), io);
        QCOMPARE(manager.property("scheduleIO").value<QObject *>(), io);
        QCOMPARE(io->parent(), &manager);
        QCOMPARE(initialized.count(), 1);
    }

    void importCsesMakesItCurrent()
    {
        // QFile::copy does not create folders, so the target folder has to exist first. The empty
        // file name yields the folder path itself.
        QDir().mkpath(outside(QString()));
        QVERIFY(QFile::copy(corpusPath(QStringLiteral("cses/example.yaml")), outside(QStringLiteral("week.yaml"))));
        m_dialogs.answers = {outside(QStringLiteral("week.yaml"))};
        QSignalSpy switched(m_manager.get(), &ScheduleManager::scheduleSwitched);
        QSignalSpy modified(m_manager.get(), &ScheduleManager::scheduleModified);
        // Two separate spies count signals but cannot tell which came first, so both signals also
        // append to one list.
        QList<QString> order;
        connect(m_manager.get(), &ScheduleManager::scheduleSwitched, this, [&] { order << QStringLiteral("switched"); });
        connect(m_manager.get(), &ScheduleManager::scheduleModified, this, [&] { order << QStringLiteral("modified"); });
        LogCapture capture;

        QVERIFY(m_io->importCSES());

        QCOMPARE(m_dialogs.calls.size(), 1);
        QCOMPARE(m_dialogs.calls[0].kind, QStringLiteral("open"));
        QCOMPARE(m_dialogs.calls[0].title, QStringLiteral("Import CSES Schedule"));
        QCOMPARE(m_dialogs.calls[0].name_filter, QStringLiteral("CSES YAML Files (*.yaml *.yml)"));
        // An import opens its dialog in the manager's schedule folder, whereas an export suggests
        // a bare file name.
        QCOMPARE(m_dialogs.calls[0].location, m_manager->schedules_dir());

        // The new name is the base name of the chosen file plus a suffix for the format:
        // "week.yaml" becomes "week - CSES".
        QCOMPARE(m_manager->currentScheduleName(), QStringLiteral("week - CSES"));
        QCOMPARE(m_manager->schedule_path(), m_manager->path_of(QStringLiteral("week - CSES")));
        QCOMPARE(m_manager->schedule().days.size(), 3);
        QCOMPARE(m_manager->schedule().subjects.first().name, QStringLiteral("数学"));
        // Listeners hear of the switch before the modification, and each signal comes once.
        QCOMPARE(order, (QList<QString>{"switched", "modified"}));
        QCOMPARE(switched.count(), 1);
        // The signal carries the schedule by value in its first argument; it has to equal the one
        // the manager now holds.
        QCOMPARE(switched.first().first().value<ScheduleData>(), m_manager->schedule());
        QCOMPARE(modified.count(), 1);
        // The configured schedule stays: the next start opens it again.
        QCOMPARE(m_root->configs()->get<QString>(QStringLiteral("schedule.current_schedule")), QStringLiteral("Test"));

        // Saved in the program's own layout (4-space indent).
        QFile target(schedules(QStringLiteral("week - CSES.json")));
        QVERIFY(target.open(QIODevice::ReadOnly));
        QVERIFY(target.readAll().startsWith("{\n    \"meta\": {\n"));
        QVERIFY(capture.contains(QStringLiteral("Imported CSES schedule from ") + outside(QStringLiteral("week.yaml")),
                                 Level::Success));
    }

    // Both importers share the naming rule, so one test body covers them. In each row the second
    // content differs from the first, which makes an overwritten file visible.
    void importsNeverReplaceASchedule_data()
    {
        QTest::addColumn<bool>("cses");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QString>("name");
        QTest::addRow("CSES") << true << "week.yaml" << QByteArray("version: 1\nsubjects: [{name: Art}]\nschedules: []\n")
                              << QByteArray("version: 1\nsubjects: [{name: Music}]\nschedules: []\n") << "week - CSES";
        // replace() changes the array it is called on, so it works on a copy of the constant.
        QTest::addRow("VL1") << false << "old.json" << VL1
                             << QByteArray(VL1).replace("\"数学\"", "\"Music\"") << "old - VL1";
    }
    void importsNeverReplaceASchedule()
    {
        QFETCH(bool, cses);
        QFETCH(QString, file);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(QString, name);
        const auto import = [&] { return cses ? m_io->importCSES() : m_io->importVL1(); };
        // One answer for each of the three imports below, all naming the same source file.
        m_dialogs.answers = {outside(file), outside(file), outside(file)};
        m_root->write(QStringLiteral("elsewhere/") + file, first);
        QVERIFY(import());
        QCOMPARE(m_manager->currentScheduleName(), name);
        // The first import is edited and saved as the user's own schedule.
        ScheduleData edited = m_manager->schedule();
        // Serves as a marker. The edited file holds 4 and a fresh import holds 2, so the two can
        // be told apart on disk.
        edited.meta.maxWeekCycle = 4;
        QVERIFY(m_manager->modify(edited));
        // modify() alone changes memory; the edit has to be on disk before its bytes are read for
        // the later comparison.
        QVERIFY(m_manager->save());
        const QByteArray kept = m_root->read(QStringLiteral("configs/schedules/") + name + QStringLiteral(".json"));

        // Same path, new content: the name clash comes from the file name and not from equal data.
        m_root->write(QStringLiteral("elsewhere/") + file, second);
        LogCapture capture;
        QVERIFY(import());
        QCOMPARE(m_manager->currentScheduleName(), name + QStringLiteral(" (2)"));
        // Compared byte by byte, so even rewriting the same schedule in another layout would fail.
        QCOMPARE(m_root->read(QStringLiteral("configs/schedules/") + name + QStringLiteral(".json")), kept);
        QVERIFY(capture.contains(QStringLiteral("A schedule named \"%1\" exists already; importing as \"%1 (2)\"").arg(name)));
        const auto stored = json::parse(m_root->read(QStringLiteral("configs/schedules/") + name + QStringLiteral(" (2).json")));
        QVERIFY(stored.has_value());
        QCOMPARE(stored->at("meta").at("maxWeekCycle").get<int>(), 2);
        // The source has not changed since the second import, yet it still gets a file of its own.
        // The number moves on to 3 because both the plain name and " (2)" are taken.
        QVERIFY(import());
        QCOMPARE(m_manager->currentScheduleName(), name + QStringLiteral(" (3)"));
    }

    // Covers the VL1 dialog texts and the stored result, then plays a program restart to show that
    // an import does not change which schedule opens at start.
    void importVl1AndRestart()
    {
        m_root->write(QStringLiteral("elsewhere/old.json"), VL1);
        m_dialogs.answers = {outside(QStringLiteral("old.json"))};
        LogCapture capture;
        QVERIFY(m_io->importVL1());
        QCOMPARE(m_dialogs.calls[0].title, QStringLiteral("Import Velisto 1 Schedule"));
        QCOMPARE(m_dialogs.calls[0].name_filter, QStringLiteral("Velisto 1 JSON Files (*.json)"));
        QCOMPARE(m_dialogs.calls[0].location, m_manager->schedules_dir());
        QCOMPARE(m_manager->currentScheduleName(), QStringLiteral("old - VL1"));
        QVERIFY(QFile::exists(schedules(QStringLiteral("old - VL1.json"))));
        QCOMPARE(m_manager->schedule().days.size(), 1);
        // Class 08:00 to 08:40, break to 08:50 and class to 09:30: the break counts as an entry as
        // well.
        QCOMPARE(m_manager->schedule().days[0].entries.size(), 3);
        QVERIFY(capture.contains(QStringLiteral("Imported VL1 schedule from ") + outside(QStringLiteral("old.json"))));

        // A restart loads the configured schedule, not the imported one.
        m_root->configs()->save();
        config::ConfigManager reloaded(paths::under(paths::CONFIGS_PATH));
        reloaded.load_config();
        ScheduleManager restarted(reloaded, &m_dialogs, &m_desktop);
        QVERIFY(restarted.load(reloaded.get<QString>(QStringLiteral("schedule.current_schedule"))));
        QCOMPARE(restarted.currentScheduleName(), QStringLiteral("Test"));
    }

    // "%1" in a message stands for the chosen path, which is not known until the root exists.
    void cancelledOrMissingImports_data()
    {
        QTest::addColumn<bool>("cses");
        QTest::addColumn<QString>("answer"); // relative to the root; empty: cancel
        QTest::addColumn<QString>("message");
        QTest::addRow("cses cancelled") << true << QString() << QStringLiteral("User cancelled import.");
        QTest::addRow("vl1 cancelled") << false << QString() << QStringLiteral("User cancelled import.");
        QTest::addRow("cses missing") << true << QStringLiteral("elsewhere/gone.yaml")
                                      << QStringLiteral("Selected file does not exist: %1");
        QTest::addRow("vl1 missing") << false << QStringLiteral("elsewhere/gone.json")
                                     << QStringLiteral("Selected file does not exist: %1");
    }
    // Cancelling and choosing a file that is gone both return false, send no switch signal and
    // keep "Test" current; they differ in the message logged.
    void cancelledOrMissingImports()
    {
        QFETCH(bool, cses);
        QFETCH(QString, answer);
        QFETCH(QString, message);
        // A cancelled dialog yields an empty string. Passing an empty answer through filePath()
        // would give a path under the root instead.
        const QString chosen = answer.isEmpty() ? QString() : m_root->filePath(answer);
        m_dialogs.answers = {chosen};
        QSignalSpy switched(m_manager.get(), &ScheduleManager::scheduleSwitched);
        LogCapture capture;
        QVERIFY(!(cses ? m_io->importCSES() : m_io->importVL1()));
        // arg() is applied where there is a marker to fill, since Qt prints a warning when a
        // string has none.
        QVERIFY(capture.contains(message.contains(QLatin1String("%1")) ? message.arg(chosen) : message));
        QCOMPARE(switched.count(), 0);
        QCOMPARE(m_manager->currentScheduleName(), QStringLiteral("Test"));
    }

    // Both files are readable YAML that breaks a CSES rule, so the failure arises in the
    // conversion and not in opening the file.
    void failedImportChangesNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("failure");
        QTest::addRow("unsupported version") << QStringLiteral("v2.yaml")
                                             << QByteArray("version: 2\nsubjects: []\nschedules: []\n")
                                             << QStringLiteral("Import failed: CSES schema version not supported: 2");
        // '8:00' looks like a time but lacks seconds, and the importer rejects it instead of
        // filling in ":00".
        QTest::addRow("times without seconds")
            << QStringLiteral("short.yaml")
            << QByteArray("version: 1\nsubjects: []\nschedules: [{enable_day: 1, classes: [{subject: A, "
                          "start_time: '8:00', end_time: '9:00'}]}]\n")
            << QStringLiteral("Import failed: Invalid CSES time: '8:00' (expected HH:MM:SS)");
    }
    void failedImportChangesNothing()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, failure);
        m_root->write(QStringLiteral("elsewhere/") + file, content);
        m_dialogs.answers = {outside(file)};
        QSignalSpy switched(m_manager.get(), &ScheduleManager::scheduleSwitched);
        // A copy by value, taken before the import, so that it can be compared with the manager's
        // state afterwards.
        const ScheduleData before = m_manager->schedule();
        LogCapture capture;
        QVERIFY(!m_io->importCSES());
        QVERIFY(any_starts_with(capture.messages(Level::Error), failure));
        QCOMPARE(switched.count(), 0);
        QCOMPARE(m_manager->schedule(), before);
        QCOMPARE(m_manager->currentScheduleName(), QStringLiteral("Test"));
        // Rebuilds the name a successful import would have used, "v2 - CSES.json" for "v2.yaml",
        // to show that no partial result was stored.
        QVERIFY(!QFile::exists(schedules(QFileInfo(file).completeBaseName() + QStringLiteral(" - CSES.json"))));
    }

    void exportWritesTheStoredFile()
    {
        // An edit held only in memory is not exported.
        ScheduleData edited = m_manager->schedule();
        edited.subjects[0].name = QStringLiteral("Unsaved");
        // Deliberately not followed by save(): memory now says "Unsaved" while the file still says
        // "Math", and the export below must contain "Math".
        QVERIFY(m_manager->modify(edited));
        const QString output = outside(QStringLiteral("Test.yaml"));
        m_dialogs.answers = {output};
        LogCapture capture;
        QVERIFY(m_io->exportToCSES(QStringLiteral("Test")));
        QCOMPARE(m_dialogs.calls.size(), 1);
        QCOMPARE(m_dialogs.calls[0].kind, QStringLiteral("save"));
        QCOMPARE(m_dialogs.calls[0].title, QStringLiteral("Export Schedule"));
        QCOMPARE(m_dialogs.calls[0].name_filter, QStringLiteral("CSES Format (*.yaml *.yml)"));
        QCOMPARE(m_dialogs.calls[0].location, QStringLiteral("Test.yaml"));
        // The whole output is pinned. The room is quoted so that YAML reads "101" as text, and the
        // stored "10:00" gains seconds because CSES times are HH:MM:SS.
        QCOMPARE(m_root->read(QStringLiteral("elsewhere/Test.yaml")),
                 QByteArray("version: 1\n"
                            "subjects:\n"
                            "  - name: Math\n"
                            "    room: \"101\"\n"
                            "schedules:\n"
                            "  - name: Monday - All Weeks\n"
                            "    enable_day: 1\n"
                            "    weeks: all\n"
                            "    classes:\n"
                            "      - subject: Math\n"
                            "        start_time: \"10:00:00\"\n"
                            "        end_time: \"10:45:00\"\n"));
        QVERIFY(capture.contains(QStringLiteral("Exported schedule to ") + output, Level::Success));
    }

    // init() left the fake without answers, which counts as a cancelled dialog. Unlike a cancelled
    // import, a cancelled export writes nothing to the log.
    void cancelledExportLogsNothing()
    {
        LogCapture capture;
        QVERIFY(!m_io->exportToCSES(QStringLiteral("Test")));
        QCOMPARE(m_dialogs.calls.size(), 1);
        QVERIFY(capture.messages().isEmpty());
    }

    // A target path is supplied, so a missing answer cannot be the cause of the failure. The error
    // is logged twice, once by itself and once behind "Export failed: ", and no output file is
    // left.
    void exportOfAMissingSchedule()
    {
        m_dialogs.answers = {outside(QStringLiteral("Nope.yaml"))};
        LogCapture capture;
        QVERIFY(!m_io->exportToCSES(QStringLiteral("Nope")));
        const QString not_found = QStringLiteral("VL2 file not found: ") + m_manager->path_of(QStringLiteral("Nope"));
        QVERIFY(capture.contains(not_found, Level::Error));
        QVERIFY(any_starts_with(capture.messages(Level::Error), QStringLiteral("Export failed: ") + not_found));
        QVERIFY(!QFile::exists(outside(QStringLiteral("Nope.yaml"))));
    }

    // The schedule name becomes part of a file path, so one with ".." could point out of the
    // schedules folder. It is refused before a dialog opens, which is why the prepared answer
    // stays unused.
    void exportRefusesNamesWithFolders()
    {
        m_dialogs.answers = {outside(QStringLiteral("x.yaml"))};
        LogCapture capture;
        QVERIFY(!m_io->exportToCSES(QStringLiteral("../configs")));
        QVERIFY(m_dialogs.calls.isEmpty());
        QVERIFY(any_starts_with(capture.messages(Level::Error), QStringLiteral("Export failed: ")));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the moc file included below has to follow it in
// this same file.
VELISTO_TEST_CLASS(TestScheduleIO)
#include "tst_schedule_io.moc"
