/*
 * Runs the "schedule validate" and "schedule resolve" commands on files in a temporary directory
 * and checks exit codes and output. The _data() slots supply rows to the slot of the same name,
 * and most cases share the MONDAY document. For resolve, the printed JSON is cut down to a short
 * summary that is compared as text with the row's expected string. Across the cases, exit code 1
 * reports a problem with the schedule file, 2 a problem with the arguments or the configuration.
 */
#include "core/utils/json_value.h"

#include "cli_run.h"
#include "temp_root.h"
#include "test_registry.h"

#include <QtTest>

using velisto::json::Json;

namespace {

// Monday holds a class with a subject, a ten-minute break and a class with only a title; Tuesday
// holds one activity, and the other days have no plan. Times and ids here are the basis of every
// expected value in resolve_data().
const QByteArray MONDAY = R"({
    "meta": {"id": "m", "version": 1, "maxWeekCycle": 2, "startDate": "2026-09-01"},
    "subjects": [{"id": "math", "name": "Math", "teacher": "Ms. Li"}],
    "days": [
        {"id": "mon", "dayOfWeek": [1], "entries": [
            {"id": "e1", "type": "class", "startTime": "08:00", "endTime": "08:40", "subjectId": "math"},
            {"id": "e2", "type": "break", "startTime": "08:40", "endTime": "08:50"},
            {"id": "e3", "type": "class", "startTime": "08:50", "endTime": "09:30", "title": "Lab"}
        ]},
        {"id": "tue", "dayOfWeek": [2], "entries": [
            {"id": "t1", "type": "activity", "startTime": "08:00", "endTime": "09:00", "title": "Assembly"}
        ]}
    ]
})";

} // namespace

class TestScheduleCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void validate_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::addRow("valid") << MONDAY << 0 << "ok\n";
        QTest::addRow("empty") << QByteArray() << 1 << "Invalid Schedule File\n";
        QTest::addRow("version 2")
            << QByteArray(R"({"meta": {"id": "m", "version": 2, "maxWeekCycle": 1, "startDate": "2026-09-01"}})") << 1
            << "Unsupported schema version: 2\n";
        // Valid JSON apart from its depth, so the nesting limit itself must be what stops it. The
        // %1 in the expected text is the file's path, which is known only once validate() has made
        // its directory.
        QTest::addRow("100000 levels deep")
            << QByteArray(R"({"meta": {"id": "m", "version": 1, "startDate": "x", "maxWeekCycle": )")
                   + QByteArray(100000, '[') + QByteArray(100000, ']') + "}}"
            << 1
                                            << "Unexpected error: Config file is not a valid JSON format: %1\n"
                                               "详情: the document is nested deeper than 256 levels\n";
        // 1e300 is a well-formed JSON number but does not fit an int, so it must be reported with
        // its range instead of being converted.
        QTest::addRow("week cycle of 1e300")
            << QByteArray(R"({"meta": {"id": "m", "version": 1, "maxWeekCycle": 1e300, "startDate": "2026-09-01"}})")
            << 1 << "meta.maxWeekCycle: 1e+300 is outside -2147483648 to 2147483647\n";
    }
    void validate()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        TempRoot root;
        root.write(QStringLiteral("s.json"), content);
        const CliRun result = run_cli({"schedule", "validate", root.filePath(QStringLiteral("s.json"))});
        QCOMPARE(result.exit_code, exitCode);
        // arg() prints a warning when the text has no place marker, so it is applied only to rows
        // that contain %1.
        QCOMPARE(result.out, output.contains(QLatin1String("%1")) ? output.arg(root.filePath(QStringLiteral("s.json"))) : output);
    }

    void validateMissingFile()
    {
        const CliRun result = run_cli({"schedule", "validate", "/nonexistent/s.json"});
        QCOMPARE(result.exit_code, 1);
        QCOMPARE(result.out, QStringLiteral("Schedule File not found\n"));
    }

    void resolve_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::addColumn<QByteArray>("config"); // empty: no --config
        QTest::addColumn<QByteArray>("expected"); // compact JSON of selected keys
        // 39.5 of the 40 minutes have passed: 0.9875, printed as 0.99. The next entries skip the
        // break e2 and name e3. The 14th is 13 days after the start date, and 13 / 7 + 1 in whole
        // numbers gives week 2, which shows that weeks are counted in sevens from the start date,
        // not from Monday.
        QTest::addRow("class with subject")
            << "2026-09-14T08:39:30" << QByteArray()
            << QByteArray(R"({"currentDayOfWeek":1,"currentWeek":2,"currentWeekOfCycle":2,"currentEntry":"e1",)"
                          R"("nextEntries":["e3"],"remainingTime":{"minute":0,"second":30},"progress":0.99,)"
                          R"("currentStatus":"class","currentSubject":"Math","currentTitle":""})");
        // Exactly two minutes of the break are left, so the limit itself already counts as
        // preparation. Progress is 8 of 10 minutes.
        QTest::addRow("preparation with default 2 minutes")
            << "2026-09-14T08:48:00" << QByteArray()
            << QByteArray(R"({"currentDayOfWeek":1,"currentWeek":2,"currentWeekOfCycle":2,"currentEntry":"e2",)"
                          R"("nextEntries":["e3"],"remainingTime":{"minute":2,"second":0},"progress":0.8,)"
                          R"("currentStatus":"preparation","currentSubject":null,"currentTitle":""})");
        // Five minutes are left, which is preparation only because the configuration raises the
        // limit to 5; the next row uses the same moment and stays a break under the default.
        QTest::addRow("preparation time from the configuration")
            << "2026-09-14T08:45:00" << QByteArray(R"({"schedule": {"preparation_time": 5}})")
            << QByteArray(R"({"currentDayOfWeek":1,"currentWeek":2,"currentWeekOfCycle":2,"currentEntry":"e2",)"
                          R"("nextEntries":["e3"],"remainingTime":{"minute":5,"second":0},"progress":0.5,)"
                          R"("currentStatus":"preparation","currentSubject":null,"currentTitle":""})");
        // 2^59 + 5 minutes: multiplied up to milliseconds in 64 bits it would wrap to five minutes.
        QTest::addRow("preparation time beyond its type leaves the default")
            << "2026-09-14T08:45:00" << QByteArray(R"({"schedule": {"preparation_time": 576460752303423493}})")
            << QByteArray(R"({"currentDayOfWeek":1,"currentWeek":2,"currentWeekOfCycle":2,"currentEntry":"e2",)"
                          R"("nextEntries":["e3"],"remainingTime":{"minute":5,"second":0},"progress":0.5,)"
                          R"("currentStatus":"break","currentSubject":null,"currentTitle":""})");
        // The configuration maps this Saturday to day 1, so Monday's entries apply while
        // currentDayOfWeek still prints 6. At 08:55 e3 has run 5 of 40 minutes: 0.125, printed as
        // 0.13.
        QTest::addRow("rescheduled Saturday")
            << "2026-09-12T08:55:00" << QByteArray(R"({"schedule": {"reschedule_day": {"2026-09-12": 1}}})")
            << QByteArray(R"({"currentDayOfWeek":6,"currentWeek":2,"currentWeekOfCycle":2,"currentEntry":"e3",)"
                          R"("nextEntries":[],"remainingTime":{"minute":35,"second":0},"progress":0.13,)"
                          R"("currentStatus":"class","currentSubject":null,"currentTitle":"Lab"})");
        // Tuesday's entries replace Monday's for this date, so t1 is half done at 08:30. The
        // printed day and week of cycle remain those of the calendar, 1 and 2, although the swap
        // names 2 and 1.
        QTest::addRow("class swap to Tuesday")
            << "2026-09-14T08:30:00"
            << QByteArray(R"({"schedule": {"class_swap": {"date": "2026-09-14", "day_of_week": 2, "week_of_cycle": 1}}})")
            << QByteArray(R"({"currentDayOfWeek":1,"currentWeek":2,"currentWeekOfCycle":2,"currentEntry":"t1",)"
                          R"("nextEntries":[],"remainingTime":{"minute":30,"second":0},"progress":0.5,)"
                          R"("currentStatus":"activity","currentSubject":null,"currentTitle":"Assembly"})");
        // With no entry to measure, the remaining time is zero, progress is full and the status is
        // "free".
        QTest::addRow("no plan on Sunday")
            << "2026-09-13T10:00:00" << QByteArray()
            << QByteArray(R"({"currentDayOfWeek":7,"currentWeek":2,"currentWeekOfCycle":2,"currentEntry":null,)"
                          R"("nextEntries":[],"remainingTime":{"minute":0,"second":0},"progress":1.0,)"
                          R"("currentStatus":"free","currentSubject":null,"currentTitle":""})");
    }
    void resolve()
    {
        QFETCH(QString, moment);
        QFETCH(QByteArray, config);
        QFETCH(QByteArray, expected);
        TempRoot root;
        root.write(QStringLiteral("s.json"), MONDAY);
        // The moment is passed with --at, so the result does not depend on the day the test runs.
        QStringList args{"schedule", "resolve", root.filePath(QStringLiteral("s.json")), "--at", moment};
        if (!config.isEmpty()) {
            root.write(QStringLiteral("configs.json"), config);
            args << "--config" << root.filePath(QStringLiteral("configs.json"));
        }
        const CliRun result = run_cli(args);
        // Checked before parsing, since parsing throws on output that is not JSON.
        QCOMPARE(result.exit_code, 0);
        const Json printed = Json::parse(result.out.toStdString());

        QStringList keys;
        for (auto it = printed.begin(); it != printed.end(); ++it)
            keys << QString::fromStdString(it.key());
        // Lists compare in order, so this fixes the order of the printed keys as well as their
        // names.
        QCOMPARE(keys, (QStringList{"currentDayOfWeek", "currentWeek", "currentWeekOfCycle", "currentDayEntries",
                                    "currentEntry", "nextEntries", "remainingTime", "progress", "currentStatus",
                                    "currentSubject", "currentTitle"}));

        // Entries and subjects are maps with the file's keys; absent ones are empty maps.
        Json summary = Json::object();
        for (const char *key : {"currentDayOfWeek", "currentWeek", "currentWeekOfCycle"})
            summary[key] = printed[key];
        // An empty map becomes null, and any other entry is reduced to its id, to keep the
        // expected rows short.
        summary["currentEntry"] = printed["currentEntry"].empty() ? Json() : printed["currentEntry"]["id"];
        // Starts as an array so that a day with nothing left dumps as [] and not as null.
        summary["nextEntries"] = Json::array();
        for (const Json &entry : printed["nextEntries"])
            summary["nextEntries"].push_back(entry["id"]);
        summary["remainingTime"] = printed["remainingTime"];
        summary["progress"] = printed["progress"];
        summary["currentStatus"] = printed["currentStatus"];
        summary["currentSubject"] = printed["currentSubject"].empty() ? Json() : printed["currentSubject"]["name"];
        summary["currentTitle"] = printed["currentTitle"];
        // Compared as text, so the keys must be added above in the same order as they stand in the
        // rows of resolve_data().
        QCOMPARE(QString::fromStdString(summary.dump()), QString::fromUtf8(expected));
        // In the file e1 has five keys and no title, and e3 has five and no subjectId; the printed
        // entry carries all six.
        if (!printed["currentEntry"].empty())
            QCOMPARE(printed["currentEntry"].size(), 6u);
        QVERIFY(printed["currentDayEntries"].is_array());
    }

    void resolveFailures()
    {
        TempRoot root;
        root.write(QStringLiteral("s.json"), MONDAY);
        root.write(QStringLiteral("bad.json"), "{");
        const QString file = root.filePath(QStringLiteral("s.json"));
        // Leaving out --at is a usage error, as is a moment that cannot be read in the next check.
        QCOMPARE(run_cli({"schedule", "resolve", file}).exit_code, 2);
        QCOMPARE(run_cli({"schedule", "resolve", file, "--at", "tomorrow"}).exit_code, 2);
        QCOMPARE(run_cli({"schedule", "resolve", file, "--at", "2026-09-14T08:00:00", "--config",
                          root.filePath(QStringLiteral("bad.json"))})
                     .exit_code,
                 2);
        // The same broken file that gave 2 as a configuration gives 1 as the schedule, with the
        // message on the error stream.
        const CliRun invalid = run_cli({"schedule", "resolve", root.filePath(QStringLiteral("bad.json")), "--at",
                                        "2026-09-14T08:00:00"});
        QCOMPARE(invalid.exit_code, 1);
        QVERIFY(invalid.err.contains(QStringLiteral("Config file is not a valid JSON format")));
        QCOMPARE(run_cli({"schedule", "frobnicate"}).exit_code, 2);
    }
};

VELISTO_GUILESS_TEST_CLASS(TestScheduleCli)
#include "tst_schedule_cli.moc"
