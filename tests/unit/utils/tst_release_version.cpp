/*
 * Checks ReleaseVersion's parsing, normal form, attributes and ordering, first against JSON tables
 * loaded through corpusJson() and then against hand-written rows that single out one rule each.
 * The table of valid versions serves two tests: spellings named in TAG_NUMBER_OMITTED are left out
 * of the accepted rows and added to the rejected ones, so that no text is expected to go both
 * ways. Slots ending in _data fill the rows for the slot of the same name.
 */
#include "core/utils/json_value.h"
#include "core/utils/release_version.h"

#include "corpus_json.h"
#include "version_corpus_differences.h"
#include "test_registry.h"

#include <QSet>
#include <QtTest>

using velisto::ReleaseVersion;
using velisto::json::Json;

namespace {

Json corpus_table(const QString &file)
{
    return corpusJson(QStringLiteral("pep440/") + file);
}

// Goes by exact membership in a fixed list and does not examine the text, so a new table spelling
// without a tag number has to be added to that list.
bool omits_tag_number(const QString &text)
{
    return version_corpus::TAG_NUMBER_OMITTED.contains(text);
}

} // namespace

class TestReleaseVersion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void corpusValid_data()
    {
        QTest::addColumn<QString>("text");
        int index = 0;
        for (const Json &row : corpus_table(QStringLiteral("versions_valid.json"))) {
            const QString text = velisto::json::qstr(row);
            if (!omits_tag_number(text))
                QTest::addRow("%d %s", index, printableRowName(text).constData()) << text;
            // Counts skipped rows too, so the number in a row's name is its position in the table.
            ++index;
        }
    }
    void corpusValid()
    {
        QFETCH(QString, text);
        QString error;
        QVERIFY2(ReleaseVersion::parse(text, &error).has_value(), qPrintable(error));
    }

    void corpusInvalid_data()
    {
        QTest::addColumn<QString>("text");
        int index = 0;
        for (const Json &row : corpus_table(QStringLiteral("versions_invalid.json"))) {
            const QString text = velisto::json::qstr(row);
            QTest::addRow("%d %s", index++, printableRowName(text).constData()) << text;
        }
        // The table's spellings without a tag number, which this rule rejects.
        for (const Json &row : corpus_table(QStringLiteral("versions_valid.json"))) {
            const QString text = velisto::json::qstr(row);
            if (omits_tag_number(text))
                QTest::addRow("no tag number %s", qPrintable(text)) << text;
        }
        QTest::addRow("empty") << QString();
        QTest::addRow("blank") << QStringLiteral(" \t ");
        QTest::addRow("wildcard") << QStringLiteral("1.x");
        QTest::addRow("v alone") << QStringLiteral("v");
        QTest::addRow("epoch alone") << QStringLiteral("1!");
        // This is 2^64, one more than an unsigned 64-bit number can hold; the ordering rows accept
        // 2^64 - 1.
        QTest::addRow("number too large") << QStringLiteral("18446744073709551616");
        // U+017F counts as an "s" when Unicode text is compared without regard to case, so a loose
        // match would read this as "post1".
        QTest::addRow("long s spelling post") << QStringLiteral("1.0po\u017ft1");
        QTest::addRow("two pre-release tags") << QStringLiteral("1.0a1b2");
        // Both tags are valid alone, but the post-release tag has to come before the development
        // tag.
        QTest::addRow("dev before post") << QStringLiteral("1.0.dev1.post1");
        QTest::addRow("empty local segment") << QStringLiteral("1.0+a..b");
        QTest::addRow("trailing local separator") << QStringLiteral("1.0+a.");
    }
    void corpusInvalid()
    {
        QFETCH(QString, text);
        QString error;
        QVERIFY(!ReleaseVersion::parse(text, &error).has_value());
        // Each refusal carries this phrase, whatever the particular reason; errorSaysWhy() checks
        // the reasons.
        QVERIFY(error.contains(QStringLiteral("is not a release version")));
    }

    // Every earlier version sorts strictly before every later one.
    void corpusSortedStrictlyAscending()
    {
        std::vector<ReleaseVersion> versions;
        for (const Json &row : corpus_table(QStringLiteral("versions_sorted.json"))) {
            const std::optional<ReleaseVersion> version = ReleaseVersion::parse(velisto::json::qstr(row));
            QVERIFY(version);
            versions.push_back(*version);
        }
        // Without a fixed count, an empty or shortened table would pass the loops below unnoticed.
        // A change to the table's length needs a change here.
        QCOMPARE(versions.size(), size_t(92));
        // Compares all 92 * 92 pairs, in both directions and each version with itself. Checking
        // neighbours alone would miss an order that is not transitive or not symmetric.
        for (size_t i = 0; i < versions.size(); ++i) {
            for (size_t j = 0; j < versions.size(); ++j) {
                const int expected = i < j ? -1 : (i > j ? 1 : 0);
                if (versions[i].compare(versions[j]) != expected)
                    QFAIL(qPrintable(QStringLiteral("%1 vs %2").arg(versions[i].text(), versions[j].text())));
            }
        }
    }

    void corpusNormalized_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("normalized");
        int index = 0;
        for (const Json &row : corpus_table(QStringLiteral("versions_normalized.json"))) {
            const QString input = velisto::json::string_or(row, "input");
            // A text this parser refuses has no normal form to compare.
            if (!omits_tag_number(input))
                QTest::addRow("%d %s", index, printableRowName(input).constData())
                    << input << velisto::json::string_or(row, "normalized");
            ++index;
        }
    }
    void corpusNormalized()
    {
        QFETCH(QString, input);
        QFETCH(QString, normalized);
        const std::optional<ReleaseVersion> version = ReleaseVersion::parse(input);
        QVERIFY(version);
        QCOMPARE(version->to_string(), normalized);
        // The normal form reads back as the same version.
        QCOMPARE(ReleaseVersion::parse(normalized)->to_string(), normalized);
    }

    void corpusAttributes_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("attribute");
        // JSON text lets one column hold numbers, strings, booleans, arrays and null alike.
        QTest::addColumn<QByteArray>("expected"); // JSON text
        int index = 0;
        for (const Json &row : corpus_table(QStringLiteral("versions_attributes.json"))) {
            const QString version = velisto::json::string_or(row, "version");
            const QString attribute = velisto::json::string_or(row, "attribute");
            QTest::addRow("%d %s %s", index++, qPrintable(version), qPrintable(attribute))
                << version << attribute << velisto::json::dump(row.at("expected"), -1);
        }
    }
    void corpusAttributes()
    {
        QFETCH(QString, version);
        QFETCH(QString, attribute);
        QFETCH(QByteArray, expected);
        const std::optional<ReleaseVersion> parsed = ReleaseVersion::parse(version);
        QVERIFY(parsed);
        const ReleaseVersion &v = *parsed;
        // An absent number has to become null, not 0: a version without a dev tag differs from one
        // with dev0.
        const auto optional_number = [](std::optional<quint64> value) {
            return value ? Json(*value) : Json(nullptr);
        };
        Json actual;
        if (attribute == QLatin1String("public"))
            actual = velisto::json::std_str(v.public_version());
        else if (attribute == QLatin1String("base_version"))
            actual = velisto::json::std_str(v.base_version());
        else if (attribute == QLatin1String("epoch"))
            actual = v.epoch();
        else if (attribute == QLatin1String("release"))
            actual = Json(std::vector<quint64>(v.release().begin(), v.release().end()));
        else if (attribute == QLatin1String("local"))
            actual = v.has_local() ? Json(velisto::json::std_str(v.local())) : Json(nullptr);
        else if (attribute == QLatin1String("pre"))
            actual = v.pre_release() == ReleaseVersion::PreRelease::None
                ? Json(nullptr)
                : Json::array({velisto::json::std_str(v.pre_label()), v.pre_number()});
        else if (attribute == QLatin1String("dev"))
            actual = optional_number(v.dev());
        else if (attribute == QLatin1String("post"))
            actual = optional_number(v.post());
        else if (attribute == QLatin1String("major"))
            actual = v.major();
        else if (attribute == QLatin1String("minor"))
            actual = v.minor();
        else if (attribute == QLatin1String("micro"))
            actual = v.micro();
        else if (attribute == QLatin1String("is_prerelease"))
            actual = v.is_prerelease();
        else if (attribute == QLatin1String("is_devrelease"))
            actual = v.is_devrelease();
        else if (attribute == QLatin1String("is_postrelease"))
            actual = v.is_postrelease();
        else
            QFAIL(qPrintable(QStringLiteral("unknown attribute ") + attribute));
        // Both sides are written by the same function with the same compact setting, so equal
        // values give equal text, while a difference in type still shows: 1, "1" and true are
        // three different texts.
        QCOMPARE(velisto::json::dump(actual, -1), expected);
    }

    void ordering_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // The sign of a compared with b: -1 when a sorts first, 0 when they are equal, 1 when a
        // sorts last.
        QTest::addColumn<int>("expected");
        QTest::addRow("zero padding") << "1.0" << "1.0.0" << 0;
        QTest::addRow("leading v") << "v2.0" << "2.0" << 0;
        QTest::addRow("dev before alpha") << "1.0.dev1" << "1.0a1" << -1;
        QTest::addRow("alpha before beta") << "1.0a1" << "1.0b2" << -1;
        QTest::addRow("beta before candidate") << "1.0b2" << "1.0rc1" << -1;
        QTest::addRow("candidate before final") << "1.0rc1" << "1.0" << -1;
        QTest::addRow("final before post") << "1.0" << "1.0.post1" << -1;
        // Parts compare as numbers, so 10 is above 9; as text "10" would sort before "9".
        QTest::addRow("numbers, not text") << "1.10" << "1.9" << 1;
        // The epoch outweighs the whole release number: 1!0.1 is above 99.0, whose epoch is 0.
        QTest::addRow("epoch first") << "1!0.1" << "99.0" << 1;
        QTest::addRow("local after none") << "1.0+local" << "1.0" << 1;
        // A local label lifts a version above the plain 1.0, but not as far as the lowest
        // post-release.
        QTest::addRow("local below next release") << "1.0+zzz" << "1.0.post0" << -1;
        QTest::addRow("local numbers above words") << "1.0+1" << "1.0+abc" << 1;
        QTest::addRow("local numbers by value") << "1.0+10" << "1.0+9" << 1;
        // Numeric segments compare by value, so leading zeros do not count.
        QTest::addRow("local leading zeros") << "1.0+007" << "1.0+7" << 0;
        // The three separators are equivalent and letter case is ignored.
        QTest::addRow("local separators") << "1.0+a-b_c" << "1.0+A.B.C" << 0;
        QTest::addRow("spelled candidate") << "1.0c1" << "1.0rc1" << 0;
        QTest::addRow("pre and preview") << "1.0pre2" << "1.0-preview.2" << 0;
        // A pre-release tag may leave out its number, which then counts as 0. Post-release and
        // development tags may not, as the rows of errorSaysWhy() show.
        QTest::addRow("implicit zero") << "1.0a" << "1.0a0" << 0;
        QTest::addRow("separator inside tag") << "1.0-rc.1" << "1.0rc1" << 0;
        // These two round to the same double, so they can be told apart only by comparing
        // integers.
        QTest::addRow("largest number") << "18446744073709551615" << "18446744073709551614" << 1;
    }
    void ordering()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        const auto va = ReleaseVersion::parse(a);
        const auto vb = ReleaseVersion::parse(b);
        QVERIFY(va && vb);
        QCOMPARE(va->compare(*vb), expected);
        // Swapping the operands must flip the sign, which catches a rule applied to one side only.
        QCOMPARE(vb->compare(*va), -expected);
        // Equality follows compare() and not the spelling: "v2.0" == "2.0" holds although the
        // texts differ.
        QCOMPARE(*va == *vb, expected == 0);
        QCOMPARE(*va < *vb, expected < 0);
    }

    // text() drops the outer white space but keeps the spelling as given, while to_string()
    // returns the normal form with the "V" and the hyphen gone and the tag in lower case.
    void keepsTrimmedText()
    {
        const auto version = ReleaseVersion::parse(QStringLiteral("  V1.0-RC1 \n"));
        QVERIFY(version);
        QCOMPARE(version->text(), QStringLiteral("V1.0-RC1"));
        QCOMPARE(version->to_string(), QStringLiteral("1.0rc1"));
    }

    void errorSaysWhy_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::addRow("empty") << "" << "the text is empty";
        QTest::addRow("post") << "1.0.post" << "a post-release tag needs a number";
        QTest::addRow("dev") << "1.0.dev" << "a development tag needs a number";
        // Twenty nines are about 10^20, well above the limit of roughly 1.8 * 10^19.
        QTest::addRow("overflow") << "1.99999999999999999999" << "a number is too large";
        // Parsing gets through "1" and then quotes the rest it cannot use, including the dot.
        QTest::addRow("rest") << "1.x" << "unexpected \".x\"";
        QTest::addRow("local") << "1.0+a+b" << "a local label";
    }
    void errorSaysWhy()
    {
        QFETCH(QString, text);
        QFETCH(QString, reason);
        QString error;
        QVERIFY(!ReleaseVersion::parse(text, &error));
        // Looks for the reason inside the message, since the full text also holds the general
        // phrase that corpusInvalid() checks.
        QVERIFY2(error.contains(reason), qPrintable(error));
    }
};

VELISTO_GUILESS_TEST_CLASS(TestReleaseVersion)
#include "tst_release_version.moc"
