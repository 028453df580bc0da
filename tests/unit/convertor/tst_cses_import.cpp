/*
 * Exercises the import of CSES timetables, from YAML text up to the ScheduleData records that the
 * converter builds. The cases write small documents inline, turn them into a Json value with
 * YamlJson and hand that to ScheduleConverter, so no file is involved. Successful imports are
 * judged by their subjects, days and entries, failing ones by the message of the ConversionError.
 * Table-driven slots take their rows from the slot of the same name ending in _data, which QtTest
 * runs first.
 */
#include "core/convertor/conversion_error.h"
#include "core/convertor/schedule_converter.h"
#include "core/convertor/yaml_json.h"
#include "core/utils/log_capture.h"
#include "test_registry.h"

#include <QRegularExpression>
#include <QtTest>

using velisto::ConversionError;
using velisto::ScheduleConverter;
using velisto::ScheduleData;
using velisto::ScheduleFormat;
using velisto::json::Json;

namespace {

// Text that is not YAML ends the whole run through qFatal, because it would be a mistake in the
// test itself. Text that is valid YAML but breaks the CSES rules passes through, and the converter
// has to refuse it.
Json yaml(const QByteArray &text)
{
    QString error;
    const auto parsed = velisto::YamlJson::parse(text, &error);
    if (!parsed)
        qFatal("bad test YAML: %s", qPrintable(error));
    // Dereferencing is fine here because qFatal does not return.
    return *parsed;
}

// Runs both stages: the constructor, which already refuses a wrong version or missing keys, and
// then vl2_schedule(), which yields the records. A ConversionError can leave this function, so
// cases that expect one wrap the call in failure_of.
ScheduleData import_yaml(const QByteArray &text)
{
    return ScheduleConverter(yaml(text), ScheduleFormat::Cses).vl2_schedule();
}

// Turns an expected exception into a string that a comparison can print. Only ConversionError is
// caught; other exception types pass through to the caller.
QString failure_of(const std::function<void()> &action)
{
    try {
        action();
    } catch (const ConversionError &e) {
        return e.message();
    }
    // The placeholder must not contain the word "time", since classTimes searches the result for
    // it and would otherwise accept an import that succeeded.
    return QStringLiteral("<no failure>");
}

// %START% stands without quotes so that each row decides how the value is written: 29700 reaches
// the parser as a number, while a row that brings its own quotes yields text. The end time stays
// fixed and quoted, so the start is the only variable.
const QByteArray ONE_CLASS = "version: 1\n"
                             "subjects:\n"
                             "  - name: Math\n"
                             "schedules:\n"
                             "  - name: Monday\n"
                             "    enable_day: 1\n"
                             "    weeks: all\n"
                             "    classes:\n"
                             "      - subject: Math\n"
                             "        start_time: %START%\n"
                             "        end_time: \"09:00:00\"\n";

} // namespace

class TestCsesImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A start time may come as a number of seconds or as text with hours, minutes and seconds. For
    // 29700 the sum is 8 * 3600 = 28800 with 900 seconds left, which is 15 minutes, hence 08:15.
    void classTimes_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QString>("expected"); // empty: the import fails
        QTest::addRow("seconds since midnight") << QByteArray("29700") << QStringLiteral("08:15");
        QTest::addRow("quoted text") << QByteArray("\"08:15:00\"") << QStringLiteral("08:15");
        QTest::addRow("plain text") << QByteArray("08:15:00") << QStringLiteral("08:15");
        // YAML 1.1 reads a plain 10:05:00 as a base-60 integer, 10 * 3600 + 5 * 60 = 36300, while
        // the leading zero keeps 08:15:00 a text. Both readings have to end in the same kind of
        // result.
        QTest::addRow("plain time from ten") << QByteArray("10:05:00") << QStringLiteral("10:05");
        QTest::addRow("without seconds") << QByteArray("\"08:15\"") << QString();
        // Hour 24 is refused and not wrapped to midnight.
        QTest::addRow("hour 24") << QByteArray("\"24:00:00\"") << QString();
        QTest::addRow("a word") << QByteArray("morning") << QString();
    }
    void classTimes()
    {
        QFETCH(QByteArray, start);
        QFETCH(QString, expected);
        // A copy is needed because replace() edits in place and the template is constant.
        QByteArray text = ONE_CLASS;
        text.replace("%START%", start);
        // Failing rows only require "time" somewhere in the message, so the exact wording may
        // change without touching this test.
        if (expected.isEmpty()) {
            QVERIFY(failure_of([&] { (void)import_yaml(text); }).contains(QLatin1String("time")));
            return;
        }
        const ScheduleData data = import_yaml(text);
        // QCOMPARE leaves the function when it fails, so checking the size first keeps the index
        // below from reaching into an empty list.
        QCOMPARE(data.days.size(), 1);
        QCOMPARE(data.days[0].entries[0].startTime, expected);
        QCOMPARE(data.days[0].entries[0].endTime, QStringLiteral("09:00"));
    }

    // Missing keys are listed in the order version, subjects, schedules, and only the absent ones
    // appear. A top-level list has none of them and is therefore reported as lacking all three.
    void validation_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        QTest::addRow("version 2") << QByteArray("version: 2\nsubjects: []\nschedules: []\n")
                                   << QStringLiteral("CSES schema version not supported: 2");
        QTest::addRow("version text") << QByteArray("version: one\nsubjects: []\nschedules: []\n")
                                      << QStringLiteral("CSES schema version not supported: one");
        QTest::addRow("no version") << QByteArray("subjects: []\nschedules: []\n")
                                    << QStringLiteral("CSES data is missing required keys: {'version'}");
        QTest::addRow("only version") << QByteArray("version: 1\n")
                                      << QStringLiteral("CSES data is missing required keys: {'subjects', 'schedules'}");
        QTest::addRow("not a mapping") << QByteArray("- 1\n")
                                       << QStringLiteral("CSES data is missing required keys: "
                                                         "{'version', 'subjects', 'schedules'}");
    }
    // Only the constructor runs here, without vl2_schedule(), which pins these checks to
    // construction.
    void validation()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        QCOMPARE(failure_of([&] { ScheduleConverter(yaml(text), ScheduleFormat::Cses); }), message);
    }

    // One document covers several rules at once: classes listed in another order than the
    // subjects, a room as text and as a number, and a schedule without day or weeks.
    void recordsAndOrder()
    {
        const ScheduleData data = import_yaml("version: 1\n"
                                              "subjects:\n"
                                              "  - name: 数学\n"
                                              "    simplified_name: 数\n"
                                              "    teacher: 李梅\n"
                                              "    room: \"101\"\n"
                                              "  - name: English\n"
                                              "    room: 102\n"
                                              "schedules:\n"
                                              "  - name: ignored\n"
                                              "    enable_day: 2\n"
                                              "    weeks: odd\n"
                                              "    classes:\n"
                                              "      - subject: English\n"
                                              "        start_time: \"09:00:00\"\n"
                                              "        end_time: \"09:45:00\"\n"
                                              "      - subject: 数学\n"
                                              "        start_time: \"08:00:00\"\n"
                                              "        end_time: \"08:45:00\"\n"
                                              "  - name: even\n"
                                              "    enable_day: 2\n"
                                              "    weeks: even\n"
                                              "    classes: []\n"
                                              "  - name: no day\n"
                                              "    classes: []\n");
        // The input holds no ids, so they are generated on import and only their shape can be
        // tested.
        static const QRegularExpression id(QStringLiteral("^subj_[0-9a-f]{32}$"));
        QCOMPARE(data.meta.version, 1);
        // A two-week cycle is what lets odd and even weeks be stored as week 1 and week 2, as
        // checked below.
        QCOMPARE(data.meta.maxWeekCycle, 2);
        QCOMPARE(data.subjects.size(), 2);
        const velisto::Subject &math = data.subjects[0];
        QVERIFY(id.match(math.id).hasMatch());
        QCOMPARE(math.name, QStringLiteral("数学"));
        QCOMPARE(math.simplifiedName, QStringLiteral("数"));
        QCOMPARE(math.teacher, QStringLiteral("李梅"));
        QCOMPARE(math.location, QStringLiteral("101"));
        // The document sets neither an icon nor a classroom flag, so these two values are defaults
        // filled in by the import.
        QCOMPARE(math.icon, QStringLiteral("ic_fluent_book_20_regular"));
        QVERIFY(math.isLocalClassroom);
        // The bare 102 is an integer in YAML and must still arrive as text, like the quoted "101".
        QCOMPARE(data.subjects[1].location, QStringLiteral("102"));
        // An absent teacher stays unset and does not become an empty string.
        QCOMPARE(data.subjects[1].teacher, std::nullopt);

        QCOMPARE(data.days.size(), 3);
        const velisto::Timeline &odd = data.days[0];
        QCOMPARE(odd.dayOfWeek, QList<qint64>{2});
        QCOMPARE(odd.weeks, velisto::WeekSelection::number(1));
        QCOMPARE(data.days[1].weeks, velisto::WeekSelection::number(2));
        // Without enable_day the day is left unset, and without weeks the schedule applies to all
        // weeks.
        QCOMPARE(data.days[2].dayOfWeek, std::nullopt);
        QCOMPARE(data.days[2].weeks, velisto::WeekSelection::all());
        // Classes keep the file order, they are not sorted by time.
        QCOMPARE(odd.entries.size(), 2);
        // English is second among the subjects but first among the classes, so this shows that the
        // link is made by name and not by position.
        QCOMPARE(odd.entries[0].subjectId, data.subjects[1].id);
        QCOMPARE(odd.entries[0].startTime, QStringLiteral("09:00"));
        QCOMPARE(odd.entries[1].subjectId, math.id);
        QCOMPARE(odd.entries[0].type, velisto::EntryType::Class);
        QVERIFY(odd.entries[0].id.startsWith(QLatin1String("entry_")));
        QVERIFY(odd.id.startsWith(QLatin1String("day_")));
        QVERIFY(data.overrides.isEmpty());
    }

    // Unmatched names are not pooled: two Art classes give two subjects with separate ids, and the
    // class without a subject key gets a third one with a fallback name.
    void missingSubjectMakesOneTemporarySubjectPerClass()
    {
        // Has to exist before the import, or the warnings would go unrecorded.
        velisto::log::LogCapture capture;
        const ScheduleData data = import_yaml("version: 1\n"
                                              "subjects: []\n"
                                              "schedules:\n"
                                              "  - enable_day: 1\n"
                                              "    classes:\n"
                                              "      - subject: Art\n"
                                              "        start_time: \"08:00:00\"\n"
                                              "        end_time: \"08:40:00\"\n"
                                              "      - subject: Art\n"
                                              "        start_time: \"08:50:00\"\n"
                                              "        end_time: \"09:30:00\"\n"
                                              "      - start_time: \"09:40:00\"\n"
                                              "        end_time: \"10:20:00\"\n");
        static const QRegularExpression temporary(QStringLiteral("^subj_temp_[0-9a-f]{32}$"));
        QCOMPARE(data.subjects.size(), 3);
        QCOMPARE(data.subjects[0].name, QStringLiteral("Art"));
        QCOMPARE(data.subjects[1].name, QStringLiteral("Art"));
        QCOMPARE(data.subjects[2].name, QStringLiteral("Unknown Subject"));
        QVERIFY(temporary.match(data.subjects[0].id).hasMatch());
        QVERIFY(data.subjects[0].id != data.subjects[1].id);
        QCOMPARE(data.days[0].entries[0].subjectId, data.subjects[0].id);
        QCOMPARE(data.days[0].entries[1].subjectId, data.subjects[1].id);
        // The count of 2 means one warning per class, not one per distinct name.
        QCOMPARE(capture.messages(velisto::log::Level::Warning).count(
                     QStringLiteral("No matching subject for 'Art', creating temporary subject.")),
                 2);
    }

    // Both records survive the import, but a class naming Art is linked to the second one, with
    // teacher B.
    void repeatedSubjectNameMapsToTheLater()
    {
        const ScheduleData data = import_yaml("version: 1\n"
                                              "subjects: [{name: Art, teacher: A}, {name: Art, teacher: B}]\n"
                                              "schedules:\n"
                                              "  - enable_day: 1\n"
                                              "    classes: [{subject: Art, start_time: '08:00:00', end_time: "
                                              "'08:40:00'}]\n");
        QCOMPARE(data.subjects.size(), 2);
        QCOMPARE(data.days[0].entries[0].subjectId, data.subjects[1].id);
    }

    // Every row has version 1 and all required keys, so the failure comes from the contents. The
    // messages give a zero-based index or the key, and repeat the offending value where there is
    // one.
    void malformedDocumentsFailClearly_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        QTest::addRow("subject without name")
            << QByteArray("version: 1\nsubjects: [{teacher: A}]\nschedules: []\n")
            << QStringLiteral("CSES subjects[0] has no name");
        QTest::addRow("weekday as a word")
            << QByteArray("version: 1\nsubjects: []\nschedules: [{enable_day: mon, classes: []}]\n")
            << QStringLiteral("CSES schedules[0] has an invalid enable_day: mon (expected 1 to 7)");
        QTest::addRow("weekday 8")
            << QByteArray("version: 1\nsubjects: []\nschedules: [{enable_day: 8, classes: []}]\n")
            << QStringLiteral("CSES schedules[0] has an invalid enable_day: 8 (expected 1 to 7)");
        QTest::addRow("subjects not a list") << QByteArray("version: 1\nsubjects: Math\nschedules: []\n")
                                             << QStringLiteral("CSES subjects must be a list, found: Math");
    }
    void malformedDocumentsFailClearly()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        QCOMPARE(failure_of([&] { (void)import_yaml(text); }), message);
    }

    // A key with nothing after it is null in YAML and counts as an empty list here, unlike the
    // word Math above. An enable_day of 0 means no fixed day, whereas 8 is an error.
    void emptyListsMayBeBlank()
    {
        const ScheduleData data = import_yaml("version: 1\nsubjects:\nschedules:\n  - enable_day: 0\n    classes:\n");
        QVERIFY(data.subjects.isEmpty());
        QCOMPARE(data.days.size(), 1);
        QCOMPARE(data.days[0].dayOfWeek, std::nullopt);
        QVERIFY(data.days[0].entries.isEmpty());
    }
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file.
VELISTO_GUILESS_TEST_CLASS(TestCsesImport)
#include "tst_cses_import.moc"
