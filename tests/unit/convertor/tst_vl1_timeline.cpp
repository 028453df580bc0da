/*
 * Checks the two steps of Vl1Timeline separately. to_units() brings both timeline forms into one
 * list of units, each with type, part, class number and minutes; lay_out() then turns units and
 * part start times into slots counted in minutes from midnight. Bad input must raise a
 * ConversionError with an exact message. The tests work on plain JSON values and need neither
 * files nor a clock.
 */
#include "core/convertor/conversion_error.h"
#include "core/convertor/vl1_timeline.h"
#include "test_registry.h"

#include <QtTest>

using velisto::Vl1Timeline;
using velisto::json::Json;
using Slot = Vl1Timeline::Slot;

// Makes the slot list usable as a test table column. The macro belongs at global scope, so it
// stands before the unnamed namespace.
Q_DECLARE_METATYPE(QList<Slot>)

namespace {
// Parts "0" and "1" are valid and start at minutes 480 and 870; the others are malformed on
// purpose. layOut() passes the same object and succeeds, so a bad part matters just when a unit
// refers to it. 2147483648 is one more than a signed 32-bit integer can hold.
Json parts()
{
    return Json::parse(R"({"0": [8, 0], "1": [14, 30], "bad": [8], "text": ["8", "0"], "far": [1e300, 0], "wide": [8, 2147483648]})");
}
} // namespace

class TestVl1Timeline : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void legacyItemsOrder_data()
    {
        QTest::addColumn<QByteArray>("items");
        QTest::addColumn<QByteArray>("units");
        // In a key, "a" becomes type 0 (class) and "f" type 1 (break), followed by the part and
        // the class number: "a02" is class 2 of part "0". At equal numbers the class precedes the
        // break.
        QTest::addRow("class before its break before the next class")
            << QByteArray(R"({"a02": 40, "f01": 10, "a01": 45})")
            << QByteArray(R"([[0,"0",1,45],[1,"0",1,10],[0,"0",2,40]])");
        // One digit is the part and the rest is the number, so "a010" is class 10 of part "0".
        // Sorting by text would put it before "a02".
        QTest::addRow("parts order numerically")
            << QByteArray(R"({"a11": 40, "a01": 40, "a010": 30, "a02": 35})")
            << QByteArray(R"([[0,"0",1,40],[0,"0",2,35],[0,"0",10,30],[0,"1",1,40]])");
        // "f0" ends after the part, so its number is 0 and it comes before class 1.
        QTest::addRow("no class number counts as 0")
            << QByteArray(R"({"a01": 40, "f0": 5})")
            << QByteArray(R"([[1,"0",0,5],[0,"0",1,40]])");
        QTest::addRow("names that are not numeric follow by text")
            << QByteArray(R"({"fxb": 5, "fxa": 5, "a01": 40})")
            << QByteArray(R"([[0,"0",1,40],[1,"x",0,5],[1,"x",0,5]])");
    }
    void legacyItemsOrder()
    {
        QFETCH(QByteArray, items);
        QFETCH(QByteArray, units);
        // The result is compared as dumped text, which pins the order of the units and the part
        // being a text.
        const Json result = Vl1Timeline::to_units(QStringLiteral("default"), Json::parse(items.toStdString()));
        QCOMPARE(QByteArray::fromStdString(result.dump()), units);
    }

    // A timeline that is a list already passes through unchanged, without being sorted or checked
    // for content.
    void listFormIsKept()
    {
        const Json units = Json::parse(R"([[0, "0", 1, 40]])");
        QCOMPARE(Vl1Timeline::to_units(QStringLiteral("0"), units), units);
    }

    void otherFormsFail()
    {
        try {
            (void)Vl1Timeline::to_units(QStringLiteral("3"), Json("x"));
            // Reached just when nothing was thrown. The text value appears in the expected message
            // without quotes.
            QFAIL("a text timeline was accepted");
        } catch (const velisto::ConversionError &e) {
            QCOMPARE(e.message(), QStringLiteral("invalid VL1 timeline format: 3: x"));
        }
    }

    void layOut_data()
    {
        QTest::addColumn<QByteArray>("units");
        QTest::addColumn<QList<Slot>>("expected");
        // A slot holds whether it is a class, then start and end: 8 * 60 = 480, + 40 = 520, + 10 =
        // 530, + 40 = 570.
        QTest::addRow("class, break, class from 8:00")
            << QByteArray(R"([[0, "0", 1, 40], [1, "0", 1, 10], [0, "0", 2, 40]])")
            << QList<Slot>{{true, 480, 520}, {false, 520, 530}, {true, 530, 570}};
        // The unit in part "1" runs from 870 to 915 without moving part "0", whose next class goes
        // on at 520. The last unit gives its part as the number 0, which means the same as "0".
        QTest::addRow("each part keeps its own cursor")
            << QByteArray(R"([[0, "0", 1, 40], [0, "1", 1, 45], [0, 0, 2, 40]])")
            << QList<Slot>{{true, 480, 520}, {true, 870, 915}, {true, 520, 560}};
        QTest::addRow("any other type is a break")
            << QByteArray(R"([[2, "0", 0, 15]])") << QList<Slot>{{false, 480, 495}};
        QTest::addRow("empty") << QByteArray("[]") << QList<Slot>{};
    }
    void layOut()
    {
        QFETCH(QByteArray, units);
        QFETCH(QList<Slot>, expected);
        QCOMPARE(Vl1Timeline::lay_out(Json::parse(units.toStdString()), parts()), expected);
    }

    void layOutFailures_data()
    {
        QTest::addColumn<QByteArray>("units");
        QTest::addColumn<QString>("message");
        QTest::addRow("three values") << QByteArray(R"([[0, "0", 40]])")
                                      << QStringLiteral("Invalid VL1 timeline unit: [0,\"0\",40]");
        QTest::addRow("unknown part") << QByteArray(R"([[0, "9", 1, 40]])")
                                      << QStringLiteral("Unknown VL1 part key in timeline: 9");
        QTest::addRow("short part") << QByteArray(R"([[0, "bad", 1, 40]])")
                                    << QStringLiteral("Invalid VL1 part definition: [8]");
        // Start times written as texts are rejected and not converted, although a part key may be
        // a text or a number.
        QTest::addRow("part of texts") << QByteArray(R"([[0, "text", 1, 40]])")
                                       << QStringLiteral("Invalid VL1 part definition: [\"8\",\"0\"]");
        QTest::addRow("duration not a number") << QByteArray(R"([[0, "0", 1, "long"]])")
                                               << QStringLiteral("Invalid VL1 timeline unit: [0,\"0\",1,\"long\"]");
        // This row and the next two cover numbers that do not fit: far too large, just above the
        // 32-bit range, and fractional. They are refused, not cut off or rounded.
        QTest::addRow("duration 1e30") << QByteArray(R"([[0, "0", 1, 1e30]])")
                                       << QStringLiteral("Invalid VL1 timeline unit: [0,\"0\",1,1e+30]");
        QTest::addRow("duration 2^31") << QByteArray(R"([[0, "0", 1, 2147483648]])")
                                       << QStringLiteral("Invalid VL1 timeline unit: [0,\"0\",1,2147483648]");
        QTest::addRow("duration 1.5") << QByteArray(R"([[0, "0", 1, 1.5]])")
                                      << QStringLiteral("Invalid VL1 timeline unit: [0,\"0\",1,1.5]");
        // Start times have to fit the same range, but here the message quotes the part definition
        // and not the unit that refers to it.
        QTest::addRow("start hour 1e300") << QByteArray(R"([[0, "far", 1, 40]])")
                                          << QStringLiteral("Invalid VL1 part definition: [1e+300,0]");
        QTest::addRow("start minute 2^31") << QByteArray(R"([[0, "wide", 1, 40]])")
                                           << QStringLiteral("Invalid VL1 part definition: [8,2147483648]");
    }
    // The exact message matters, as it tells whether the unit or the part was at fault.
    void layOutFailures()
    {
        QFETCH(QByteArray, units);
        QFETCH(QString, message);
        try {
            (void)Vl1Timeline::lay_out(Json::parse(units.toStdString()), parts());
            QFAIL("the units were accepted");
        } catch (const velisto::ConversionError &e) {
            QCOMPARE(e.message(), message);
        }
    }
};

VELISTO_GUILESS_TEST_CLASS(TestVl1Timeline)
#include "tst_vl1_timeline.moc"
