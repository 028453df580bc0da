/*
 * Runs the CLI's schedule simulate over a small weekday timetable and checks which notices it
 * prints, as one JSON object per line. simulate() turns a CLI run into a status, a list of parsed
 * lines and the stderr text, and the tests judge only those. The timetable file is written once
 * into the shared m_root before the tests run, and each test then chooses its own --from and --to
 * window. One test adds a configuration file, and a data-driven one feeds in arguments that must
 * be refused.
 */
#include "core/utils/json_value.h"
#include "cli_run.h"
#include "temp_root.h"
#include "test_registry.h"

#include <QTest>

using velisto::json::Json;

namespace {

// The three entries adjoin, so each end is also the next start. The day covers values 1 to 5, and
// the simulated date 2026-09-07 is a Monday. Only math has a teacher and only phys is marked as
// not local, which is what the expected messages tell apart.
const QByteArray SCHEDULE = R"({
    "meta": {"id": "meta_sim", "version": 1, "maxWeekCycle": 1, "startDate": "2026-09-01"},
    "subjects": [
        {"id": "math", "name": "数学", "teacher": "李老师"},
        {"id": "phys", "name": "Physics", "isLocalClassroom": false}
    ],
    "days": [
        {"id": "day_1", "dayOfWeek": [1, 2, 3, 4, 5], "entries": [
            {"id": "e1", "type": "class", "startTime": "08:00", "endTime": "08:40", "subjectId": "math"},
            {"id": "e2", "type": "break", "startTime": "08:40", "endTime": "08:50"},
            {"id": "e3", "type": "class", "startTime": "08:50", "endTime": "09:30", "subjectId": "phys"}
        ]}
    ]
})";

struct Result
{
    // Stays -1 unless the run gave a real exit code, so it cannot match the 0, 1 or 2 the tests
    // expect.
    int status = -1;
    QList<Json> lines;
    QByteArray error;
};

Result simulate(const QStringList &arguments)
{
    const CliRun run = run_cli(arguments, {}, 60000);
    Result result;
    if (run.exit_code < 0)
        return result;
    result.status = run.exit_code;
    result.error = run.err.toUtf8();
    // Output that ends in a newline splits into an extra empty part, which is skipped. A line that
    // does not parse is kept as a null Json, so stray text still counts in the size checks instead
    // of vanishing.
    for (const QByteArray &line : run.out.toUtf8().split('\n')) {
        if (!line.trimmed().isEmpty())
            result.lines.append(velisto::json::parse(line).value_or(Json()));
    }
    return result;
}

} // namespace

class TestSimulateCommand : public QObject
{
    Q_OBJECT

private:
    TempRoot m_root;

private Q_SLOTS:
    // Qt Test runs this before the other functions and skips them all if it fails, so they can
    // rely on morning.json being there.
    void initTestCase() { QVERIFY(m_root.write(QStringLiteral("morning.json"), SCHEDULE)); }

    void prints_each_notice_of_the_morning()
    {
        // The window opens at 07:59:30, so a bell two minutes ahead of the 08:00 class would fall
        // outside it. That leaves five notices: 08:00 class, 08:40 recess, 08:48 bell, 08:50 class
        // and 09:30 end.
        const Result result = simulate({QStringLiteral("schedule"), QStringLiteral("simulate"),
                                       m_root.filePath(QStringLiteral("morning.json")), QStringLiteral("--from"),
                                       QStringLiteral("2026-09-07T07:59:30"), QStringLiteral("--to"),
                                       QStringLiteral("2026-09-07T09:31:00")});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.lines.size(), 5);
        const Json &first = result.lines[0];
        // Comparing the dumped text pins the order of the keys and the unescaped UTF-8 as well as
        // the values.
        QCOMPARE(QByteArray::fromStdString(first.dump()),
                 QByteArray(R"({"time":"08:00:00","provider":"com.velisto.schedule.runtime.class","level":1,)"
                            R"("title":"Class Started","message":"数学 —— 李老师"})"));
        QCOMPARE(result.lines[1]["title"].get<std::string>(), "Recess");
        QCOMPARE(result.lines[1]["message"].get<std::string>(), "Next: Physics (Off-site)");
        // Two minutes before the 08:50 class; no preparation time is configured in this run.
        QCOMPARE(result.lines[2]["time"].get<std::string>(), "08:48:00");
        QCOMPARE(result.lines[2]["provider"].get<std::string>(), "com.velisto.schedule.runtime.preparation");
        QCOMPARE(result.lines[2]["message"].get<std::string>(), "Coming up: Physics (Off-site)");
        QCOMPARE(result.lines[3]["time"].get<std::string>(), "08:50:00");
        QCOMPARE(result.lines[4]["time"].get<std::string>(), "09:30:00");
        QCOMPARE(result.lines[4]["title"].get<std::string>(), "Free Time");
        // Nothing follows e3, so there is no next class to name and the message is null, not an
        // empty string.
        QVERIFY(result.lines[4]["message"].is_null());
    }

    void configuration_offsets_and_switches_apply()
    {
        // The offset is in seconds and the preparation time in minutes. The 08:00 class is
        // announced at 07:59 and the 08:50 one at 08:49, with its bell at 08:50 - 5 min - 1 min =
        // 08:44. The recess would come at 08:39 if its provider were enabled.
        const QByteArray configs = R"({
            "schedule": {"time_offset": 60, "preparation_time": 5},
            "notifications": {"providers": {"com.velisto.schedule.runtime.break": {"enabled": false}}}
        })";
        QVERIFY(m_root.write(QStringLiteral("user/configs.json"), configs));
        const Result result = simulate({QStringLiteral("schedule"), QStringLiteral("simulate"),
                                       m_root.filePath(QStringLiteral("morning.json")), QStringLiteral("--from"),
                                       QStringLiteral("2026-09-07T07:58:00"), QStringLiteral("--to"),
                                       QStringLiteral("2026-09-07T08:50:00"), QStringLiteral("--config"),
                                       m_root.filePath(QStringLiteral("user/configs.json"))});
        QCOMPARE(result.status, 0);
        // Joining time and title into one list lets a single comparison check count, order and
        // content.
        QStringList seen;
        for (const Json &line : result.lines)
            seen << QString::fromStdString(line["time"].get<std::string>() + " " + line["title"].get<std::string>());
        // One minute ahead, a five-minute bell, and no word from the disabled break provider.
        QCOMPARE(seen, (QStringList{QStringLiteral("07:59:00 Class Started"), QStringLiteral("08:44:00 Preparation Bell"),
                                    QStringLiteral("08:49:00 Class Started")}));
        // The user's file is read, never rewritten.
        QCOMPARE(m_root.read(QStringLiteral("user/configs.json")), configs);
    }

    void bad_input_is_refused_data()
    {
        // Rows leave out the leading "schedule simulate", which the test function adds. Status 2
        // stands for arguments that cannot be used, 1 for well-formed arguments naming a file that
        // does not exist.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        const QString file = m_root.filePath(QStringLiteral("morning.json"));
        QTest::addRow("missing --to") << QStringList{file, QStringLiteral("--from"), QStringLiteral("2026-09-07T08:00:00")} << 2;
        QTest::addRow("unreadable time") << QStringList{file, QStringLiteral("--from"), QStringLiteral("8am"),
                                                        QStringLiteral("--to"), QStringLiteral("2026-09-07T09:00:00")}
                                         << 2;
        // Both times are readable here; only their order is wrong.
        QTest::addRow("backwards") << QStringList{file, QStringLiteral("--from"), QStringLiteral("2026-09-07T09:00:00"),
                                                  QStringLiteral("--to"), QStringLiteral("2026-09-07T08:00:00")}
                                   << 2;
        QTest::addRow("no such schedule")
            << QStringList{m_root.filePath(QStringLiteral("none.json")), QStringLiteral("--from"),
                           QStringLiteral("2026-09-07T08:00:00"), QStringLiteral("--to"), QStringLiteral("2026-09-07T09:00:00")}
            << 1;
    }

    void bad_input_is_refused()
    {
        QFETCH(QStringList, arguments);
        const Result result = simulate(QStringList{QStringLiteral("schedule"), QStringLiteral("simulate")} + arguments);
        QTEST(result.status, "status");
        // A refused run must leave stdout blank, so that a reader of the JSON lines never gets a
        // partial answer.
        QVERIFY(result.lines.isEmpty());
        QVERIFY(result.error.contains("velisto-cli schedule simulate: "));
    }
};

VELISTO_GUILESS_TEST_CLASS(TestSimulateCommand)
#include "tst_simulate_command.moc"
