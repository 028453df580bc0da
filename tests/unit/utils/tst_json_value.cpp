#include "core/utils/id.h"
#include "core/utils/json_value.h"
#include "core/utils/json_variant.h"
#include "core/utils/atomic_file.h"

#include "temp_root.h"
#include "test_registry.h"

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
        QTest::addColumn<qint64>("expected");
        QTest::addRow("integer") << QByteArray("5") << true << qint64(5);
        QTest::addRow("numeric string") << QByteArray("\" 42 \"") << true << qint64(42);
        QTest::addRow("whole float") << QByteArray("3.0") << true << qint64(3);
        QTest::addRow("fraction") << QByteArray("3.5") << false << qint64(0);
        QTest::addRow("boolean") << QByteArray("true") << false << qint64(0);
        QTest::addRow("word") << QByteArray("\"five\"") << false << qint64(0);
        QTest::addRow("null") << QByteArray("null") << false << qint64(0);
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
        QCOMPARE(value.has_value() ? int(*value) : -1, expected);
    }

    void dumpKeepsOrderAndNonAscii()
    {
        Json object = Json::object();
        object["zeta"] = "语文";
        object["alpha"] = 1.0;
        const QByteArray text = velisto::json::dump(object);
        QCOMPARE(text, QByteArray("{\n    \"zeta\": \"语文\",\n    \"alpha\": 1.0\n}"));
    }

    void variantRoundTrip()
    {
        const Json original = Json::parse(R"({"b": [1, "x", null, true], "a": {"c": 2.5}})");
        const Json back = velisto::json::from_variant(velisto::json::to_variant(original));
        QCOMPARE(back["b"], original["b"]);
        QCOMPARE(back["a"]["c"].get<double>(), 2.5);
    }

    void atomicWriteReplacesWholeFile()
    {
        TempRoot root;
        const QString target = root.filePath(QStringLiteral("configs/deep/file.json"));
        QVERIFY(velisto::files::write_atomic(target, "first"));
        QVERIFY(velisto::files::write_atomic(target, "second"));
        QCOMPARE(*velisto::files::read_all(target), QByteArray("second"));
        QVERIFY(!velisto::files::read_all(root.filePath(QStringLiteral("missing"))).has_value());
    }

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
