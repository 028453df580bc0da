/*
 * Checks parsing, evaluation, filtering and printing of version requirements against JSON tables
 * in the PEP 440 format and against hand-written rules. The table tests read their rows through
 * corpus_table and adjust the expected outcome with the sets in version_corpus, which name the
 * rows where this implementation differs from the tables. Those sets hold expressions, version
 * texts or keys built by case_key and filter_key, so key format and sets must change together.
 * differenceListsNameRealRows guards against entries that no longer match a row.
 */
#include "core/utils/release_version.h"
#include "core/utils/version_requirement.h"

#include "corpus_json.h"
#include "version_corpus_differences.h"
#include "test_registry.h"

#include <QSet>
#include <QtTest>

using velisto::ReleaseVersion;
using velisto::VersionRequirement;
using velisto::json::Json;

namespace {

Json corpus_table(const QString &file)
{
    return corpusJson(QStringLiteral("pep440/") + file);
}

// Maps a missing key and a JSON null to "-", so that a switch that was not given stays distinct
// from an explicit false, "F".
QString option_text(const Json &row, const char *key)
{
    const auto found = row.find(key);
    if (found == row.end() || found->is_null())
        return QStringLiteral("-");
    return found->get<bool>() ? QStringLiteral("T") : QStringLiteral("F");
}

// Identifies a containment row: expression, tested version and the table's three switches
// (constructor, call, installed; "-" when not given).
QString case_key(const Json &row)
{
    // All values go into one arg() call, so a percent sign inside a value is not taken for a
    // placeholder. A row with spec ">=1.0", version "1.1" and prereleases true becomes ">=1.0 @
    // 1.1 [T--]".
    return QStringLiteral("%1 @ %2 [%3%4%5]")
        .arg(velisto::json::string_or(row, "spec"), velisto::json::string_or(row, "version"),
             option_text(row, "prereleases"), option_text(row, "contains_prereleases"), option_text(row, "installed"));
}

// The inputs are part of the key because rows may share an expression. Inputs "1.0" and "2.0a1"
// with filter_prereleases true give ">=1.0 @ [1.0,2.0a1] [-T]".
QString filter_key(const Json &row)
{
    QStringList inputs;
    for (const Json &input : row.at("input"))
        inputs.append(velisto::json::qstr(input));
    return QStringLiteral("%1 @ [%2] [%3%4]")
        .arg(velisto::json::string_or(row, "spec"), inputs.join(u','), option_text(row, "prereleases"),
             option_text(row, "filter_prereleases"));
}

// The version of a one-clause expression such as ">=1.0dev".
QString operand(const QString &expression)
{
    // Skips leading operator characters and trims the rest: ">=1.0dev" starts at 2 and gives
    // "1.0dev". A leading blank stops the scan at once, and text with several clauses keeps the
    // later ones in the result.
    qsizetype start = 0;
    while (start < expression.size() && QStringView(u"~=!<>").contains(expression[start]))
        ++start;
    return expression.mid(start).trimmed();
}

// True for expressions the tables call valid but this parser refuses. corpusValid_data leaves them
// out and corpusInvalid_data picks them up, so the same test has to serve both.
bool invalid_here(const QString &expression)
{
    return version_corpus::TAG_NUMBER_OMITTED.contains(operand(expression));
}

// Expected result of a row, stored in int columns. The first two are answers from an evaluated
// expression; the last two mean that parsing failed, so there is no answer to compare.
enum Outcome { Unsatisfied, Satisfied, VersionRefused, ExpressionRefused };

} // namespace

class TestVersionRequirement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void corpusValid_data()
    {
        QTest::addColumn<QString>("expression");
        int index = 0;
        for (const Json &row : corpus_table(QStringLiteral("specifiers_valid.json"))) {
            const QString expression = velisto::json::qstr(row);
            if (!invalid_here(expression))
                QTest::addRow("%d %s", index, printableRowName(expression).constData()) << expression;
            // Counts skipped rows too, so the number in a row name is the position in the JSON
            // table.
            ++index;
        }
        // Expressions the tables call invalid but this parser accepts are tested as valid ones.
        for (const Json &row : corpus_table(QStringLiteral("specifiers_invalid.json"))) {
            const QString expression = velisto::json::qstr(row);
            if (version_corpus::LOCAL_LABEL_BOUND_ACCEPTED.contains(expression))
                QTest::addRow("valid here %s", printableRowName(expression).constData()) << expression;
        }
    }
    void corpusValid()
    {
        QFETCH(QString, expression);
        QString error;
        QVERIFY2(VersionRequirement::parse(expression, &error).has_value(), qPrintable(error));
    }

    void corpusInvalid_data()
    {
        QTest::addColumn<QString>("expression");
        int index = 0;
        for (const Json &row : corpus_table(QStringLiteral("specifiers_invalid.json"))) {
            const QString expression = velisto::json::qstr(row);
            if (!version_corpus::LOCAL_LABEL_BOUND_ACCEPTED.contains(expression))
                QTest::addRow("%d %s", index, printableRowName(expression).constData()) << expression;
            ++index;
        }
        // Mirror of corpusValid_data: each row of the two tables ends up in exactly one of the two
        // tests, whichever table it came from.
        for (const Json &row : corpus_table(QStringLiteral("specifiers_valid.json"))) {
            const QString expression = velisto::json::qstr(row);
            if (invalid_here(expression))
                QTest::addRow("invalid here %s", printableRowName(expression).constData()) << expression;
        }
    }
    void corpusInvalid()
    {
        QFETCH(QString, expression);
        QString error;
        QVERIFY(!VersionRequirement::parse(expression, &error).has_value());
        // A refusal must also explain itself, since callers get the reason through this string.
        QVERIFY(!error.isEmpty());
    }

    void corpusContains_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("outcome");
        int index = 0;
        for (const Json &row : corpus_table(QStringLiteral("specifier_cases.json"))) {
            const QString key = case_key(row);
            const QString expression = velisto::json::string_or(row, "spec");
            const QString version = velisto::json::string_or(row, "version");
            const bool expected = row.at("expected").get<bool>();
            int outcome = expected ? Satisfied : Unsatisfied;
            // The order follows corpusContains, which parses the version before the expression: a
            // row with both refused must expect VersionRefused. The rows in the last two sets do
            // evaluate but give the opposite answer, so an expected true becomes Unsatisfied.
            if (version_corpus::NOT_VERSIONS.contains(version))
                outcome = VersionRefused;
            else if (version_corpus::EXPRESSIONS_NOT_PARSED.contains(expression))
                outcome = ExpressionRefused;
            else if (version_corpus::LOCAL_LABEL_COMPARED.contains(key)
                     || version_corpus::PRERELEASES_NOT_EXCLUDED.contains(key))
                outcome = expected ? Unsatisfied : Satisfied;
            QTest::addRow("%d %s", index++, printableRowName(key).constData()) << expression << version << outcome;
        }
    }
    void corpusContains()
    {
        QFETCH(QString, expression);
        QFETCH(QString, version);
        QFETCH(int, outcome);
        QString error;
        const std::optional<ReleaseVersion> parsed = ReleaseVersion::parse(version, &error);
        if (outcome == VersionRefused) {
            QVERIFY(!parsed);
            return;
        }
        QVERIFY2(parsed, qPrintable(error));
        // An empty optional means the expression could not be parsed; false means it was parsed
        // and the version does not meet it.
        const std::optional<bool> result = VersionRequirement::satisfies(*parsed, expression, &error);
        if (outcome == ExpressionRefused) {
            QVERIFY(!result);
            return;
        }
        // Tests that there is an answer; the next line tests which one it is.
        QVERIFY2(result, qPrintable(error));
        QCOMPARE(*result, outcome == Satisfied);
    }

    void corpusFilter_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QStringList>("expected");
        int index = 0;
        for (const Json &row : corpus_table(QStringLiteral("specifier_filter_cases.json"))) {
            const QString key = filter_key(row);
            // Taken before the skip below, so that row numbers keep matching the table.
            const int position = index++;
            // Rows in these sets are dropped rather than inverted, because a differing filter
            // result is a list and cannot be derived from the expected one.
            if (version_corpus::FILTERS_WITH_NOT_VERSIONS.contains(key)
                || version_corpus::FILTERS_WITH_TAG_NUMBER_OMITTED.contains(key)
                || version_corpus::FILTERS_DROPPING_PRERELEASES.contains(key))
                continue;
            QStringList input;
            QStringList expected;
            for (const Json &text : row.at("input"))
                input.append(velisto::json::qstr(text));
            for (const Json &text : row.at("expected"))
                expected.append(velisto::json::qstr(text));
            QTest::addRow("%d %s", position, printableRowName(key).constData())
                << velisto::json::string_or(row, "spec") << input << expected;
        }
    }
    void corpusFilter()
    {
        QFETCH(QString, expression);
        QFETCH(QStringList, input);
        QFETCH(QStringList, expected);
        QString error;
        const std::optional<VersionRequirement> requirement = VersionRequirement::parse(expression, &error);
        QVERIFY2(requirement, qPrintable(error));
        // The lists are compared in order, so filtering must keep the order and the spelling of
        // the input.
        QCOMPARE(requirement->filter(input), expected);
    }

    // Every row named in the lists of differences exists in the tables, so the lists stay exact.
    void differenceListsNameRealRows()
    {
        // Gathers keys and texts with the same helpers as the data functions, so that an entry
        // found here is also found there.
        QSet<QString> cases;
        QSet<QString> expressions;
        QSet<QString> texts;
        for (const Json &row : corpus_table(QStringLiteral("specifier_cases.json"))) {
            cases.insert(case_key(row));
            expressions.insert(velisto::json::string_or(row, "spec"));
            // Version texts come from both tables, because NOT_VERSIONS may name a text that
            // occurs in either.
            texts.insert(velisto::json::string_or(row, "version"));
        }
        QSet<QString> filters;
        for (const Json &row : corpus_table(QStringLiteral("specifier_filter_cases.json"))) {
            filters.insert(filter_key(row));
            for (const Json &input : row.at("input"))
                texts.insert(velisto::json::qstr(input));
        }
        QSet<QString> invalid;
        for (const Json &row : corpus_table(QStringLiteral("specifiers_invalid.json")))
            invalid.insert(velisto::json::qstr(row));

        // Warns about each unmatched entry before returning the subset test, so one run shows all
        // stale entries of a list. The QVERIFY calls below still stop at the first failing list.
        const auto check = [](const QSet<QString> &listed, const QSet<QString> &rows, const char *list) {
            for (const QString &key : listed) {
                if (!rows.contains(key))
                    qWarning("%s names no row: %s", list, qPrintable(key));
            }
            return rows.contains(listed);
        };
        QVERIFY(check(version_corpus::LOCAL_LABEL_COMPARED, cases, "LOCAL_LABEL_COMPARED"));
        QVERIFY(check(version_corpus::PRERELEASES_NOT_EXCLUDED, cases, "PRERELEASES_NOT_EXCLUDED"));
        QVERIFY(check(version_corpus::EXPRESSIONS_NOT_PARSED, expressions, "EXPRESSIONS_NOT_PARSED"));
        QVERIFY(check(version_corpus::NOT_VERSIONS, texts, "NOT_VERSIONS"));
        QVERIFY(check(version_corpus::LOCAL_LABEL_BOUND_ACCEPTED, invalid, "LOCAL_LABEL_BOUND_ACCEPTED"));
        QVERIFY(check(version_corpus::FILTERS_WITH_NOT_VERSIONS, filters, "FILTERS_WITH_NOT_VERSIONS"));
        QVERIFY(check(version_corpus::FILTERS_WITH_TAG_NUMBER_OMITTED, filters, "FILTERS_WITH_TAG_NUMBER_OMITTED"));
        QVERIFY(check(version_corpus::FILTERS_DROPPING_PRERELEASES, filters, "FILTERS_DROPPING_PRERELEASES"));
    }

    void rule_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<int>("outcome");
        // The host versions the program tests: the plugin API and the theme interface.
        QTest::addRow("plugin api at least") << "0.6.0" << ">=0.5" << int(Satisfied);
        // ~=0.6 means at least 0.6 and within 0.*, which 0.6.0 meets.
        QTest::addRow("plugin api compatible") << "0.6.0" << "~=0.6" << int(Satisfied);
        QTest::addRow("plugin api wildcard") << "0.6.0" << "==0.6.*" << int(Satisfied);
        QTest::addRow("plugin api range") << "0.6.0" << ">=0.6,<0.7" << int(Satisfied);
        // Missing release numbers count as zero, so 0.6.0 equals 0.6 and is neither above nor
        // below it.
        QTest::addRow("plugin api above") << "0.6.0" << ">0.6" << int(Unsatisfied);
        QTest::addRow("plugin api below") << "0.6.0" << "<0.6" << int(Unsatisfied);
        QTest::addRow("bare version") << "0.6.0" << "0.6.0" << int(ExpressionRefused);
        QTest::addRow("caret") << "0.6.0" << "^0.6" << int(ExpressionRefused);
        QTest::addRow("theme needs 3") << "2.0.0" << ">=3.0" << int(Unsatisfied);
        QTest::addRow("theme compatible 2.0") << "2.0.0" << "~=2.0" << int(Satisfied);
        QTest::addRow("theme major wildcard") << "2.0.0" << "==2.*" << int(Satisfied);
        // A lone star or nothing but blanks sets no condition.
        QTest::addRow("star with blanks") << "2.0.0" << "  *  " << int(Satisfied);
        QTest::addRow("empty") << "2.0.0" << "" << int(Satisfied);
        QTest::addRow("blank") << "2.0.0" << " \t " << int(Satisfied);
        QTest::addRow("blanks around clauses") << "1.5" << "  >= 1.0 ,  < 2.0  " << int(Satisfied);

        QTest::addRow("zero-padded equality") << "1" << "==1.0.0" << int(Satisfied);
        // The version is padded before the prefix is compared: 1 becomes 1.0 and so matches 1.0.*.
        QTest::addRow("zero-padded wildcard") << "1" << "==1.0.*" << int(Satisfied);
        // The version has epoch 1 and the wildcard the implied epoch 0, so equal release numbers
        // are not enough.
        QTest::addRow("wildcard needs the epoch") << "1!1.0" << "==1.*" << int(Unsatisfied);
        // A wildcard looks at epoch and release numbers; the rc, post and local parts play no
        // role.
        QTest::addRow("wildcard ignores tags") << "1.0rc1.post2+abc" << "==1.0.*" << int(Satisfied);
        QTest::addRow("not in wildcard") << "1.1" << "!=1.0.*" << int(Satisfied);
        // Local labels compare without regard to case and take part in ordering: 1.0+abc is above
        // plain 1.0, and abd is above abc.
        QTest::addRow("local equal") << "1.0+abc" << "==1.0+ABC" << int(Satisfied);
        QTest::addRow("local after plain") << "1.0+abc" << ">=1.0" << int(Satisfied);
        QTest::addRow("local above bound") << "1.0+abc" << ">1.0" << int(Satisfied);
        QTest::addRow("local bound") << "1.0+abd" << ">1.0+abc" << int(Satisfied);

        // A post-release of the bound does not count as above it, although it sorts higher. The
        // exclusion ends when the bound is itself a post-release, or a pre-release as in 1.0.post0
        // against 1.0rc1.
        QTest::addRow("post not above its release") << "1.0.post1.dev1" << ">1.0" << int(Unsatisfied);
        QTest::addRow("post above post") << "1.0.post2" << ">1.0.post1" << int(Satisfied);
        QTest::addRow("post above pre-release") << "1.0.post0" << ">1.0rc1" << int(Satisfied);
        // The same idea for "<": a pre-release or dev release of the bound is not below it,
        // although it sorts lower. So 1.0rc1.dev1 fails <1.0rc1, while 1.0a1 passes because it
        // belongs to another pre-release.
        QTest::addRow("pre not below its release") << "1.0rc1" << "<1.0" << int(Unsatisfied);
        QTest::addRow("dev not below its release") << "1.0.dev1" << "<1.0" << int(Unsatisfied);
        QTest::addRow("dev not below its pre-release") << "1.0rc1.dev1" << "<1.0rc1" << int(Unsatisfied);
        QTest::addRow("pre below a post bound") << "1.0rc1" << "<1.0.post1" << int(Satisfied);
        QTest::addRow("older pre below") << "0.9.dev1" << "<1.0" << int(Satisfied);
        QTest::addRow("earlier pre-release below") << "1.0a1" << "<1.0rc1" << int(Satisfied);
        // Pre-releases need no switch to qualify; 1.5a1 is judged by its position in the range.
        QTest::addRow("pre-release in a range") << "1.5a1" << ">=1.0,<2.0" << int(Satisfied);

        // The tags are dropped before the last release number is cut: 2.2.post3 gives the prefix
        // 2.*, which admits 2.3 and refuses 3.0. The full 2.2.post3 remains the lower bound.
        QTest::addRow("compatible post") << "2.3" << "~=2.2.post3" << int(Satisfied);
        QTest::addRow("compatible post next major") << "3.0" << "~=2.2.post3" << int(Unsatisfied);
        // 1.4.5a4 gives the prefix 1.4.*, so 1.4.6 fits and 1.5 does not. Further down, 1.4.4 has
        // the right prefix but lies below the bound 1.4.5.
        QTest::addRow("compatible pre") << "1.4.6" << "~=1.4.5a4" << int(Satisfied);
        QTest::addRow("compatible pre next minor") << "1.5" << "~=1.4.5a4" << int(Unsatisfied);
        QTest::addRow("compatible below") << "1.4.4" << "~=1.4.5" << int(Unsatisfied);
        // === compares text, ignoring case but without zero padding, so 1.0.0 and 1.0 differ here
        // although == treats them as equal.
        QTest::addRow("identical text") << "V1.0" << "===v1.0" << int(Satisfied);
        QTest::addRow("identical is not equal") << "1.0.0" << "===1.0" << int(Unsatisfied);

        // An empty clause next to others is an error, unlike an expression that is blank as a
        // whole. The star likewise has to stand alone.
        QTest::addRow("empty clause") << "1.0" << ">=1.0,,<2" << int(ExpressionRefused);
        QTest::addRow("trailing comma") << "1.0" << ">=1.0," << int(ExpressionRefused);
        QTest::addRow("star among clauses") << "1.0" << "*,>=1.0" << int(ExpressionRefused);
        // Blanks may surround an operator, as in ">= 1.0", but may not split it.
        QTest::addRow("split operator") << "1.0" << "> =1.0" << int(ExpressionRefused);
        QTest::addRow("operator alone") << "1.0" << ">=" << int(ExpressionRefused);
        QTest::addRow("blank before wildcard") << "1.0" << "==1.0 .*" << int(ExpressionRefused);
        QTest::addRow("wildcard alone") << "1.0" << "==*" << int(ExpressionRefused);
        QTest::addRow("wildcard after >=") << "1.0" << ">=1.0.*" << int(ExpressionRefused);
        QTest::addRow("wildcard after a tag") << "1.0" << "==1.0rc1.*" << int(ExpressionRefused);
        // Cutting the last release number of a single one would leave no prefix to compare with.
        QTest::addRow("compatible one number") << "1.0" << "~=1" << int(ExpressionRefused);
        QTest::addRow("identical non-version") << "1.0" << "===foobar" << int(ExpressionRefused);
    }
    void rule()
    {
        QFETCH(QString, version);
        QFETCH(QString, expression);
        QFETCH(int, outcome);
        // Every version in rule_data must parse, since this test has no branch for VersionRefused.
        const std::optional<ReleaseVersion> parsed = ReleaseVersion::parse(version);
        QVERIFY(parsed);
        QString error;
        const std::optional<bool> result = VersionRequirement::satisfies(*parsed, expression, &error);
        if (outcome == ExpressionRefused) {
            QVERIFY(!result);
            QVERIFY(!error.isEmpty());
            return;
        }
        QVERIFY2(result, qPrintable(error));
        QCOMPARE(*result, outcome == Satisfied);
    }

    void errorNamesTheClause_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("reason");
        // Reasons are fragments looked up with contains(). In this row the second clause is at
        // fault and is quoted without its leading blank.
        QTest::addRow("no operator") << ">=1.0, 2.0" << "clause \"2.0\": it does not start with a comparison operator";
        QTest::addRow("bad version") << "<1.x" << "clause \"<1.x\": \"1.x\" is not a release version";
        QTest::addRow("wildcard operator") << "<=1.*" << "a trailing .* is only allowed with == and !=";
        QTest::addRow("wildcard tags") << "==1.0.post1.*" << "a trailing .* may only follow release numbers";
        QTest::addRow("compatible") << "~=1" << "~= needs a version with at least two release numbers";
        QTest::addRow("empty clause") << ">=1,,<2" << "an empty clause";
    }
    void errorNamesTheClause()
    {
        QFETCH(QString, expression);
        QFETCH(QString, reason);
        QString error;
        QVERIFY(!VersionRequirement::parse(expression, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    void satisfiesVersionText()
    {
        QString error;
        // Comparing the optional with a bool keeps the cases apart: an empty optional equals
        // neither true nor false.
        QCOMPARE(VersionRequirement::satisfies(QStringLiteral("2.0.0"), QStringLiteral("~=2.0"), &error), true);
        QCOMPARE(VersionRequirement::satisfies(QStringLiteral("2.0.0"), QStringLiteral(">=3"), &error), false);
        // Here ! asks whether the optional is empty. A plain false answer, as in the line above,
        // would fail this check.
        QVERIFY(!VersionRequirement::satisfies(QStringLiteral("2.x"), QStringLiteral(">=3"), &error));
        QVERIFY(error.contains(QStringLiteral("\"2.x\" is not a release version")));
        // The version is fine this time, so the error has to come from the expression, which lacks
        // an operator.
        QVERIFY(!VersionRequirement::satisfies(QStringLiteral("2.0"), QStringLiteral("2.0"), &error));
        QVERIFY(error.contains(QStringLiteral("comparison operator")));
    }

    void normalisedForm()
    {
        // Printing drops blanks and the leading v and lowers the tag, so ~=1.4.5A4 becomes
        // ~=1.4.5a4. The === clause keeps its V because it compares text. The order of clauses is
        // kept.
        QCOMPARE(VersionRequirement::parse(QStringLiteral(" >= v1.0 , ==2.*,~=1.4.5A4, ===V1.0 "))->to_string(),
                 QStringLiteral(">=1.0,==2.*,~=1.4.5a4,===V1.0"));
        const std::optional<VersionRequirement> any = VersionRequirement::parse(QStringLiteral(" * "));
        QVERIFY(any && any->accepts_any());
        QCOMPARE(any->to_string(), QStringLiteral("*"));
        // Held by value, because the parsed requirement is a temporary that ends with this
        // statement.
        const auto clauses = VersionRequirement::parse(QStringLiteral("!=1.0.*,<2"))->clauses();
        QCOMPARE(clauses.size(), size_t(2));
        QCOMPARE(clauses[0].op, VersionRequirement::Operator::NotEqual);
        // The wildcard is kept as a flag beside the operator, and the clauses stand in the order
        // they were written.
        QVERIFY(clauses[0].wildcard);
        QCOMPARE(clauses[1].op, VersionRequirement::Operator::Less);
        QCOMPARE(clauses[1].version.to_string(), QStringLiteral("2"));
    }
};

VELISTO_GUILESS_TEST_CLASS(TestVersionRequirement)
#include "tst_version_requirement.moc"
