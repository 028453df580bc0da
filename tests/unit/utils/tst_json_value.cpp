/*
 * Pins down the JSON layer's conversions and limits: lenient integers and booleans, nesting depth,
 * output format, QVariant and script values, along with atomic file writes and generated ids.
 * Several tests are table-driven: the slot ending in _data fills the rows, and Qt Test runs the
 * slot of the same name once per row, where QFETCH picks the columns by name. One test reads the
 * program's own sources instead of running them, to keep direct parser calls inside the JSON
 * layer.
 */
#include "core/utils/id.h"
#include "core/utils/json_value.h"
#include "core/utils/json_variant.h"
#include "core/utils/atomic_file.h"

#include "temp_root.h"
#include "test_registry.h"

#include <QDirIterator>
#include <QJSEngine>
#include <QRegularExpression>
#include <QtTest>

using velisto::json::Json;

class TestJsonValue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lenientInt_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("converts");
        // Rows that do not convert carry a 0 here as filler; lenientInt() does not compare it.
        QTest::addColumn<qint64>("expected");
        QTest::addRow("integer") << QByteArray("5") << true << qint64(5);
        QTest::addRow("numeric string") << QByteArray("\" 42 \"") << true << qint64(42);
        QTest::addRow("whole float") << QByteArray("3.0") << true << qint64(3);
        QTest::addRow("fraction") << QByteArray("3.5") << false << qint64(0);
        QTest::addRow("boolean") << QByteArray("true") << false << qint64(0);
        QTest::addRow("word") << QByteArray("\"five\"") << false << qint64(0);
        QTest::addRow("null") << QByteArray("null") << false << qint64(0);
        QTest::addRow("1e300") << QByteArray("1e300") << false << qint64(0);
        QTest::addRow("-1e300") << QByteArray("-1e300") << false << qint64(0);
        QTest::addRow("1e30") << QByteArray("1e30") << false << qint64(0);
        // 2^63 is exact as a double but one above the largest qint64. That largest value itself
        // rounds up to 2^63 as a double, so a plain "not greater than max" test on doubles would
        // let this row through.
        QTest::addRow("2^63 as float") << QByteArray("9.223372036854775808e18") << false << qint64(0);
        QTest::addRow("2^63") << QByteArray("9223372036854775808") << false << qint64(0);
        // Fits an unsigned 64-bit integer, so a bare cast to qint64 would turn it into -1 instead
        // of refusing it.
        QTest::addRow("2^64 - 1") << QByteArray("18446744073709551615") << false << qint64(0);
        QTest::addRow("2^63 - 1") << QByteArray("9223372036854775807") << true << std::numeric_limits<qint64>::max();
        QTest::addRow("-2^63") << QByteArray("-9223372036854775808") << true << std::numeric_limits<qint64>::min();
        // The lower end differs from the upper one: -2^63 is exact as a double and is itself a
        // valid qint64.
        QTest::addRow("-2^63 as float") << QByteArray("-9.223372036854775808e18") << true
                                        << std::numeric_limits<qint64>::min();
        QTest::addRow("string beyond 2^63") << QByteArray("\"9223372036854775808\"") << false << qint64(0);
    }
    void lenientInt()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, converts);
        QFETCH(qint64, expected);
        const auto value = velisto::json::to_int(Json::parse(json.toStdString()));
        QCOMPARE(value.has_value(), converts);
        if (converts)
            QCOMPARE(*value, expected);
    }

    // Both bounds are inclusive, and they hold for floats and numeric strings just as for plain
    // integers.
    void boundedInt_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("converts");
        QTest::addRow("highest") << QByteArray("2147483647") << true;
        QTest::addRow("lowest") << QByteArray("-2147483648") << true;
        QTest::addRow("above") << QByteArray("2147483648") << false;
        QTest::addRow("below") << QByteArray("-2147483649") << false;
        QTest::addRow("above as float") << QByteArray("2147483648.0") << false;
        QTest::addRow("above as text") << QByteArray("\"2147483648\"") << false;
    }
    void boundedInt()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, converts);
        const auto value = velisto::json::to_int(Json::parse(json.toStdString()), std::numeric_limits<qint32>::min(),
                                                 std::numeric_limits<qint32>::max());
        QCOMPARE(value.has_value(), converts);
    }

    void parseRefusesDeepNesting_data()
    {
        // Repeats the opening and closing parts depth times around the inner text: "[", "", "]"
        // with depth 2 gives "[[]]".
        const auto nested = [](const char *open, const char *inner, const char *close, int depth) {
            return QByteArray(open).repeated(depth) + inner + QByteArray(close).repeated(depth);
        };
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addRow("256 arrays") << nested("[", "", "]", 256) << true;
        QTest::addRow("257 arrays") << nested("[", "", "]", 257) << false;
        // 255 objects inside one array make 256 levels, so arrays and objects must share a single
        // count.
        QTest::addRow("256 objects") << nested("{\"a\":", "1", "}", 255).prepend("[").append("]") << true;
        QTest::addRow("257 objects") << nested("{\"a\":", "1", "}", 257) << false;
        QTest::addRow("100000 arrays") << nested("[", "", "]", 100000) << false;
        QTest::addRow("100000 objects") << nested("{\"a\":", "1", "}", 100000) << false;
        // This text is also malformed, yet the depth message is expected, so the depth has to be
        // reported ahead of the missing brackets.
        QTest::addRow("100000 unclosed") << QByteArray(100000, '[') << false;
        // Brackets inside a string do not nest: the depth here is 1.
        QTest::addRow("brackets in a string") << "[\"" + QByteArray(1000, '[') + "\"]" << true;
        // The escaped quote leaves the string open. Taking it for the end would count the 1000
        // braces as levels.
        QTest::addRow("escaped quote in a string") << "[\"\\\"" + QByteArray(1000, '{') + "\"]" << true;
        // Here the backslash is itself escaped, so the quote after it does end the string. The
        // outer array plus 256 inner ones make 257 levels; a scan that took that quote for an
        // escaped one would miss them.
        QTest::addRow("escaped backslash ends a string")
            << "[\"\\\\\", " + nested("[", "", "]", 256) + "]" << false;
    }
    void parseRefusesDeepNesting()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, accepted);
        QString error;
        const auto parsed = velisto::json::parse(text, &error);
        QCOMPARE(parsed.has_value(), accepted);
        if (!accepted)
            QCOMPARE(error, QStringLiteral("the document is nested deeper than 256 levels"));
    }

    // Every file is read through json::parse, so its depth bound holds for every reader.
    void onlyTheJsonLayerCallsTheParser()
    {
        static const QRegularExpression direct(
            QStringLiteral("nlohmann::|\\b(ordered_json|Json|json)::(parse|sax_parse|accept|from_(cbor|msgpack|ubjson|bjdata|bson))\\b"));
        // Cut from each line before matching, because the other pattern would also hit the
        // permitted json::parse. Matching is case-sensitive and needs a word boundary, so
        // Json::parse and ordered_json::parse stay. "nlohmann::json::parse(x)" becomes
        // "nlohmann::(x)" and is still reported.
        static const QRegularExpression own(QStringLiteral("\\bjson::parse\\b"));
        QStringList offenders;
        for (const QString &folder : {QStringLiteral("src"), QStringLiteral("app")}) {
            QDirIterator files(QStringLiteral(VELISTO_SOURCE_DIR "/") + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                               QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString path = files.next();
                // The JSON layer's own two files are exempt, being the place where the parser may
                // be called.
                if (path.endsWith(QLatin1String("/utils/json_value.h")) || path.endsWith(QLatin1String("/utils/json_value.cpp")))
                    continue;
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
                for (qsizetype i = 0; i < lines.size(); ++i) {
                    QString line = lines[i];
                    line.remove(own);
                    if (direct.match(line).hasMatch())
                        offenders << QStringLiteral("%1:%2: %3").arg(path).arg(i + 1).arg(lines[i].trimmed());
                }
            }
        }
        // Offenders are collected across both folders first, so a single run names them all with
        // path and line.
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QLatin1Char('\n'))));
    }

    void lenientBool_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("expected"); // -1: not convertible
        QTest::addRow("true") << QByteArray("true") << 1;
        QTest::addRow("zero") << QByteArray("0") << 0;
        QTest::addRow("one") << QByteArray("1") << 1;
        QTest::addRow("two") << QByteArray("2") << -1;
        QTest::addRow("text false") << QByteArray("\"false\"") << 0;
        QTest::addRow("text maybe") << QByteArray("\"maybe\"") << -1;
    }
    void lenientBool()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, expected);
        const auto value = velisto::json::to_bool(Json::parse(json.toStdString()));
        // Folds the optional into the table's coding: empty becomes -1, false 0 and true 1.
        QCOMPARE(value.has_value() ? int(*value) : -1, expected);
    }

    // Keys stay in insertion order, "zeta" before "alpha", where a sorting object would swap them.
    // The ".0" keeps 1.0 a float when the text is read again, and the Chinese text is written as
    // UTF-8, not as escapes.
    void dumpKeepsOrderAndNonAscii()
    {
        Json object = Json::object();
        object["zeta"] = "语文";
        object["alpha"] = 1.0;
        const QByteArray text = velisto::json::dump(object);
        QCOMPARE(text, QByteArray("{\n    \"zeta\": \"语文\",\n    \"alpha\": 1.0\n}"));
    }

    // Values are looked up by key, so this says nothing about key order after the trip.
    void variantRoundTrip()
    {
        const Json original = Json::parse(R"({"b": [1, "x", null, true], "a": {"c": 2.5}})");
        const Json back = velisto::json::from_variant(velisto::json::to_variant(original));
        QCOMPARE(back["b"], original["b"]);
        QCOMPARE(back["a"]["c"].get<double>(), 2.5);
    }

    // What QML passes to a QVariant parameter: objects and arrays as a QJSValue, which the Qt Core
    // part unwraps only through the converter the GUI side installs.
    void scriptValuesFromQmlAreUnwrapped_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QByteArray>("expected");
        // The parentheses make the script an expression; a leading brace would be read as a block.
        QTest::addRow("object") << "({b: [1, 'x', null, true], a: {c: 2.5}})" << QByteArray(R"({"a":{"c":2.5},"b":[1,"x",null,true]})");
        QTest::addRow("array") << "[3, 'y']" << QByteArray(R"([3,"y"])");
        QTest::addRow("null") << "null" << QByteArray("null");
        // JSON has no undefined, so it becomes null.
        QTest::addRow("undefined") << "undefined" << QByteArray("null");
    }
    void scriptValuesFromQmlAreUnwrapped()
    {
        QFETCH(QString, script);
        QFETCH(QByteArray, expected);
        // Declared before the value so that it outlives it: a QJSValue object belongs to its
        // engine.
        QJSEngine engine;
        const QVariant value = QVariant::fromValue(engine.evaluate(script));
        // A QVariantMap orders its keys by name.
        QCOMPARE(QByteArray::fromStdString(velisto::json::from_variant(value).dump()), expected);
    }

    void atomicWriteReplacesWholeFile()
    {
        TempRoot root;
        // Nothing here creates configs/deep, so write_atomic() has to make the missing folders.
        const QString target = root.filePath(QStringLiteral("configs/deep/file.json"));
        QVERIFY(velisto::files::write_atomic(target, "first"));
        QVERIFY(velisto::files::write_atomic(target, "second"));
        QCOMPARE(*velisto::files::read_all(target), QByteArray("second"));
        // A missing file gives an empty optional, which a caller can tell from an existing file
        // without content.
        QVERIFY(!velisto::files::read_all(root.filePath(QStringLiteral("missing"))).has_value());
    }

    // An id is the prefix, an underscore and 32 lowercase hex digits. Two calls with one prefix
    // must differ, and without an argument the prefix is "id".
    void generatedIdsHaveTheFormat()
    {
        static const QRegularExpression pattern(QStringLiteral("^subj_[0-9a-f]{32}$"));
        const QString first = velisto::generate_id(QStringLiteral("subj"));
        QVERIFY2(pattern.match(first).hasMatch(), qPrintable(first));
        QVERIFY(first != velisto::generate_id(QStringLiteral("subj")));
        QVERIFY(velisto::generate_id().startsWith(QLatin1String("id_")));
    }
};

VELISTO_GUILESS_TEST_CLASS(TestJsonValue)
#include "tst_json_value.moc"
