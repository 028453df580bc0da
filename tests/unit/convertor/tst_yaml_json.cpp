/*
 * Feeds small YAML and JSON samples through YamlJson and ScheduleTimes and compares the results
 * with fixed text. Reading and writing follow different rules: the reader keeps yes and 8:00 as
 * text, while the writer quotes such words because other YAML readers may take them for a boolean
 * or a number. The round-trip case ties both directions together, and further cases check the
 * limits that stop hostile nesting and alias growth. The time cases convert between CSES times,
 * given as seconds or as HH:MM:SS text, and the HH:MM form.
 */
#include "core/convertor/conversion_error.h"
#include "core/convertor/schedule_times.h"
#include "core/convertor/yaml_json.h"
#include "test_registry.h"

#include <QtTest>

using velisto::ScheduleTimes;
using velisto::YamlJson;
using velisto::json::Json;

// QtTest runs the private slots as tests. A slot ending in _data fills a table first, and the slot
// with the same name without that ending then runs once for each row.
class TestYamlJson : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plainScalarsResolve_data()
    {
        // QFETCH looks columns up by name and type, so a renamed column has to be renamed in the
        // test slot as well.
        QTest::addColumn<QByteArray>("yaml");
        QTest::addColumn<QByteArray>("json");
        QTest::addRow("integer") << QByteArray("v: 29700") << QByteArray(R"({"v":29700})");
        QTest::addRow("quoted integer stays text") << QByteArray("v: \"29700\"") << QByteArray(R"({"v":"29700"})");
        QTest::addRow("time text") << QByteArray("v: 08:15:00") << QByteArray(R"({"v":"08:15:00"})");
        // YAML 1.1 reads 8:00 as a base-60 integer, 8 * 60 = 480. The reader must keep it as text,
        // or times in a schedule would turn into numbers.
        QTest::addRow("no sexagesimal") << QByteArray("v: 8:00") << QByteArray(R"({"v":"8:00"})");
        QTest::addRow("float") << QByteArray("v: 1.5") << QByteArray(R"({"v":1.5})");
        QTest::addRow("empty is null") << QByteArray("v:") << QByteArray(R"({"v":null})");
        QTest::addRow("tilde is null") << QByteArray("v: ~") << QByteArray(R"({"v":null})");
        QTest::addRow("true") << QByteArray("v: true") << QByteArray(R"({"v":true})");
        // A boolean in YAML 1.1, but plain text for this reader; only the true row above gives a
        // JSON boolean.
        QTest::addRow("yes is text") << QByteArray("v: yes") << QByteArray(R"({"v":"yes"})");
        // The explicit tag wins over the look of the value, so 12 stays text.
        QTest::addRow("explicit str") << QByteArray("v: !!str 12") << QByteArray(R"({"v":"12"})");
        // 1 * 16 + 15 = 31.
        QTest::addRow("hex") << QByteArray("v: 0x1F") << QByteArray(R"({"v":31})");
        QTest::addRow("comment dropped") << QByteArray("v: 1 # one") << QByteArray(R"({"v":1})");
        QTest::addRow("list") << QByteArray("- a\n- 2\n") << QByteArray(R"(["a",2])");
        // An empty document is a successful parse that holds null, not a failure.
        QTest::addRow("empty document") << QByteArray("") << QByteArray("null");
    }
    void plainScalarsResolve()
    {
        QFETCH(QByteArray, yaml);
        QFETCH(QByteArray, json);
        QString error;
        const auto parsed = YamlJson::parse(yaml, &error);
        // QVERIFY2 returns from the slot on failure, so the dereference below is reached only with
        // a value present.
        QVERIFY2(parsed.has_value(), qPrintable(error));
        // Comparing the dumped text also checks the type: the number 29700 and the text "29700"
        // differ by their quotes.
        QCOMPARE(QByteArray::fromStdString(parsed->dump()), json);
    }

    void keyOrderAndNonAsciiKept()
    {
        const auto parsed = YamlJson::parse("zeta: 数学\nalpha: 1\n");
        QVERIFY(parsed.has_value());
        // The keys are given in reverse alphabetical order on purpose. An object that sorted its
        // keys would put alpha first.
        QCOMPARE(QString::fromStdString(parsed->begin().key()), QStringLiteral("zeta"));
        QCOMPARE(velisto::json::qstr((*parsed)["zeta"]), QStringLiteral("数学"));
    }

    void brokenYamlReportsTheParser()
    {
        QString error;
        // The list opened on the first line is never closed, so the closing brace on the second
        // line is a syntax error.
        QVERIFY(!YamlJson::parse("a: [1, 2\nb: }", &error).has_value());
        // Only the word "line" is required, which leaves the rest of the message free to change.
        QVERIFY2(error.contains(QLatin1String("line")), qPrintable(error));
    }

    void aliasBombIsRefused()
    {
        // Eleven short lines stand for a huge tree. The list a holds 10 items, b holds ten aliases
        // of a and so 100 leaves, and k reaches 10^11. The text stays small, so the limit has to
        // count the nodes after aliases are expanded.
        QByteArray text = "a: &a [x, x, x, x, x, x, x, x, x, x]\n";
        char previous = 'a';
        for (char name = 'b'; name <= 'k'; ++name) {
            text += QByteArray(1, name) + ": &" + QByteArray(1, name) + " [";
            // Builds a flow list of ten aliases to the line before, for example "b: &b [*a, *a,
            // ...]". The first item gets no comma.
            for (int i = 0; i < 10; ++i)
                text += QByteArray(i ? ", *" : "*") + QByteArray(1, previous);
            text += "]\n";
            previous = name;
        }
        QString error;
        QVERIFY(!YamlJson::parse(text, &error).has_value());
        QVERIFY2(error.contains(QLatin1String("node limit")), qPrintable(error));
    }

    // The library's parser stops itself a few hundred levels down; between that and the bound the
    // conversion refuses, and an alias inside its own anchor would nest for ever.
    void deepNestingIsRefused_data()
    {
        // Puts the value 1 inside `depth` containers: a depth of 2 gives "[[1]]" for flow lists
        // and "- - 1" for block lists, which need no closing text.
        const auto nested = [](const char *open, const char *close, int depth) {
            return QByteArray(open).repeated(depth) + "1" + QByteArray(close).repeated(depth);
        };
        QTest::addColumn<QByteArray>("yaml");
        QTest::addColumn<bool>("accepted");
        // 256 levels is the last accepted depth and 257 the first refused one. The rows check both
        // sides of that edge for flow lists and for block lists.
        QTest::addRow("256 flow lists") << nested("[", "]", 256) << true;
        QTest::addRow("257 flow lists") << nested("[", "]", 257) << false;
        QTest::addRow("300 flow lists") << nested("[", "]", 300) << false;
        QTest::addRow("100000 flow lists") << nested("[", "]", 100000) << false;
        QTest::addRow("256 block lists") << nested("- ", "", 256) << true;
        QTest::addRow("257 block lists") << nested("- ", "", 257) << false;
        QTest::addRow("100000 block lists") << nested("- ", "", 100000) << false;
        QTest::addRow("100000 flow maps") << nested("{a: ", "}", 100000) << false;
        // The list contains itself, so its text is only one level deep while its expansion has no
        // end. It must end in the same error as real nesting.
        QTest::addRow("alias inside its anchor") << QByteArray("a: &x [1, *x]\n") << false;
    }
    void deepNestingIsRefused()
    {
        QFETCH(QByteArray, yaml);
        QFETCH(bool, accepted);
        QString error;
        const auto parsed = YamlJson::parse(yaml, &error);
        QCOMPARE(parsed.has_value(), accepted);
        // The refused rows share one exact message, whether the library's parser or the conversion
        // gave up first.
        if (!accepted)
            QCOMPARE(error, QStringLiteral("the document is nested deeper than 256 levels"));
    }

    void textNeedsQuotes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("quoted");
        // YAML 1.1 base-60 integers cannot begin with 0, so 08:15:00 is safe without quotes, while
        // 10:00:00 would read as 10 * 3600 = 36000.
        QTest::addRow("morning time") << QStringLiteral("08:15:00") << false;
        QTest::addRow("time from ten") << QStringLiteral("10:00:00") << true;
        QTest::addRow("late time") << QStringLiteral("23:59:00") << true;
        QTest::addRow("midnight") << QStringLiteral("00:00:00") << false;
        QTest::addRow("room number") << QStringLiteral("101") << true;
        // YAML 1.1 takes a leading 0 as octal, which would make this 15.
        QTest::addRow("octal-looking") << QStringLiteral("017") << true;
        QTest::addRow("float") << QStringLiteral("1.5") << true;
        QTest::addRow("exponent") << QStringLiteral("1e5") << true;
        // The reader above keeps yes as text, yet the writer still has to quote it for readers
        // that follow YAML 1.1.
        QTest::addRow("yes") << QStringLiteral("yes") << true;
        QTest::addRow("Off") << QStringLiteral("Off") << true;
        QTest::addRow("null") << QStringLiteral("null") << true;
        QTest::addRow("date") << QStringLiteral("2026-09-01") << true;
        // An empty plain value reads back as null, so empty text needs quotes to stay text.
        QTest::addRow("empty") << QString() << true;
        QTest::addRow("word") << QStringLiteral("Math") << false;
        QTest::addRow("chinese") << QStringLiteral("数学") << false;
        QTest::addRow("room with letter") << QStringLiteral("A101") << false;
    }
    void textNeedsQuotes()
    {
        QFETCH(QString, text);
        QFETCH(bool, quoted);
        QCOMPARE(YamlJson::reads_as_non_text(text), quoted);
    }

    void writeIsBlockStyleAndRoundTrips()
    {
        Json document = Json::object();
        document["version"] = 1;
        // The room is text made of digits. Without quotes in the output it would come back as the
        // number 101.
        document["subjects"] = Json::array({Json{{"name", "数学"}, {"room", "101"}}});
        document["schedules"] = Json::array(
            {Json{{"name", "星期一 - All Weeks"},
                  {"enable_day", 1},
                  {"weeks", "all"},
                  {"classes", Json::array({Json{{"subject", "数学"}, {"start_time", "08:00:00"}, {"end_time", "10:00:00"}}})}}});
        // Block style has no way to write an empty list, so this one has to appear as [].
        document["empty"] = Json::array();
        const QByteArray text = YamlJson::write(document);
        // Compares the whole output, which fixes the key order, the two-space indent, the quoting
        // and the final newline. In the class entry only the end time is quoted, because 10:00:00
        // does not begin with 0.
        QCOMPARE(text,
                 QByteArray("version: 1\n"
                            "subjects:\n"
                            "  - name: 数学\n"
                            "    room: \"101\"\n"
                            "schedules:\n"
                            "  - name: 星期一 - All Weeks\n"
                            "    enable_day: 1\n"
                            "    weeks: all\n"
                            "    classes:\n"
                            "      - subject: 数学\n"
                            "        start_time: 08:00:00\n"
                            "        end_time: \"10:00:00\"\n"
                            "empty: []\n"));
        // Parsing the text again must restore types as well as values, including the start time
        // that was written without quotes.
        const auto back = YamlJson::parse(text);
        QVERIFY(back.has_value());
        QCOMPARE(*back, document);
    }

    void csesTimes_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("expected"); // empty: the conversion fails
        // Holds the beginning of the expected error message; it stays empty for rows that convert.
        QTest::addColumn<QString>("failure");
        // 29700 = 8 * 3600 + 15 * 60, hence 08:15.
        QTest::addRow("seconds count") << QByteArray("29700") << QStringLiteral("08:15") << QString();
        QTest::addRow("text") << QByteArray("\"08:15:00\"") << QStringLiteral("08:15") << QString();
        QTest::addRow("short parts") << QByteArray("\"8:5:0\"") << QStringLiteral("08:05") << QString();
        QTest::addRow("seconds dropped") << QByteArray("\"23:59:59\"") << QStringLiteral("23:59") << QString();
        // Text needs all three parts, so a time already in HH:MM form is refused.
        QTest::addRow("without seconds") << QByteArray("\"08:15\"") << QString() << QStringLiteral("Invalid CSES time: '08:15'");
        QTest::addRow("hour 24") << QByteArray("\"24:00:00\"") << QString() << QStringLiteral("Invalid CSES time: '24:00:00'");
        QTest::addRow("seconds past the day") << QByteArray("86400") << QString() << QStringLiteral("Invalid CSES time: 86400");
        // 86399 is 23:59:59, and the seconds are cut off rather than rounded up to 24:00.
        QTest::addRow("last second of the day") << QByteArray("86399") << QStringLiteral("23:59") << QString();
        QTest::addRow("negative seconds") << QByteArray("-1") << QString() << QStringLiteral("Invalid CSES time: -1");
        // This is 2^64 - 1. Read as a signed 64-bit number it would become -1, so the message has
        // to show the unsigned value.
        QTest::addRow("seconds beyond 2^63")
            << QByteArray("18446744073709551615") << QString() << QStringLiteral("Invalid CSES time: 18446744073709551615");
        QTest::addRow("float") << QByteArray("29700.5") << QString()
                               << QStringLiteral("Get error type of time: float; value: 29700.5");
        QTest::addRow("null") << QByteArray("null") << QString() << QStringLiteral("Get error type of time: null; value: null");
    }
    void csesTimes()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        QFETCH(QString, failure);
        // The row is parsed as JSON first, so the quotes inside it decide whether the conversion
        // sees text or a number.
        const Json parsed = Json::parse(value.toStdString());
        try {
            QCOMPARE(ScheduleTimes::from_cses(parsed), expected);
            // Failure rows expect empty text, so a conversion that wrongly returned an empty
            // string would pass the comparison above. This line catches that case.
            QVERIFY(failure.isEmpty());
        } catch (const velisto::ConversionError &e) {
            QVERIFY2(!failure.isEmpty() && e.message().startsWith(failure), qPrintable(e.message()));
        }
    }

    void vl2TimesGainSeconds()
    {
        QCOMPARE(ScheduleTimes::to_cses(QStringLiteral("08:15")), QStringLiteral("08:15:00"));
        QCOMPARE(ScheduleTimes::from_minutes(8 * 60 + 5), QStringLiteral("08:05"));
        // Minutes past midnight do not wrap: 25 * 60 = 1500 gives 25:00, not 01:00.
        QCOMPARE(ScheduleTimes::from_minutes(25 * 60), QStringLiteral("25:00"));
        try {
            (void)ScheduleTimes::to_cses(QString());
            // Reached only when nothing was thrown. QFAIL records the failure and returns from the
            // slot.
            QFAIL("an empty time converted");
        } catch (const velisto::ConversionError &e) {
            QCOMPARE(e.message(), QStringLiteral("Get error type of time: string; value: "));
        }
    }
};

// The class with Q_OBJECT lives in a source file, so the moc output has to be included below it.
VELISTO_GUILESS_TEST_CLASS(TestYamlJson)
#include "tst_yaml_json.moc"
