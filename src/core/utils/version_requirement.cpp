/*
 * Parses a version requirement into clauses and tests release versions against them. parse()
 * splits the text at commas and hands each piece to parse_clause(), which refuses combinations
 * that Clause::holds() is not meant to evaluate, so holds() does no checking of its own.
 * is_satisfied_by() then needs every clause to hold; the satisfies() overloads join the two steps,
 * while filter() runs the second over a list. One table of operator spellings serves both reading
 * and writing.
 */
#include "version_requirement.h"

#include "ascii_text.h"

#include <algorithm>

namespace velisto {

namespace {

// Searched by text when parsing and by `op` in operator_text(), so a new operator needs an entry
// here as well as a case in holds().
struct OperatorSpelling
{
    QStringView text;
    VersionRequirement::Operator op;
};

// Longest spellings first, so "===" is not read as "==" and "<=" not as "<".
constexpr OperatorSpelling OPERATORS[] = {
    {u"===", VersionRequirement::Operator::Identical}, {u"~=", VersionRequirement::Operator::Compatible},
    {u"==", VersionRequirement::Operator::Equal},      {u"!=", VersionRequirement::Operator::NotEqual},
    {u"<=", VersionRequirement::Operator::LessEqual},  {u">=", VersionRequirement::Operator::GreaterEqual},
    {u"<", VersionRequirement::Operator::Less},        {u">", VersionRequirement::Operator::Greater},
};

// Epoch and the first `count` release numbers of `prefix` equal those of `candidate`, which is
// zero-padded: ==1.0.* holds for 1.
bool release_starts_with(const ReleaseVersion &candidate, const ReleaseVersion &prefix, qsizetype count)
{
    if (candidate.epoch() != prefix.epoch())
        return false;
    // For ==1.4.* the count is 2: 1.4.9 passes on 1 and 4, while 1.5 fails at index 1. Suffixes
    // are not compared, so 1.4a1 passes too.
    for (qsizetype index = 0; index < count; ++index) {
        if (candidate.release_part(index) != prefix.release_part(index))
            return false;
    }
    return true;
}

// A pre-release of `bound` leads up to that very version: a development release of it
// (1.0.post1.dev0 of 1.0.post1, 1.0rc1.dev1 of 1.0rc1), or any pre-release of its release when it is
// a final release (1.0a1 and 1.0.dev0 of 1.0). 1.0rc1 is not one of 1.0.post1.
bool is_prerelease_of(const ReleaseVersion &candidate, const ReleaseVersion &bound)
{
    if (!candidate.is_prerelease())
        return false;
    const ReleaseVersion plain_bound = bound.without_local();
    // The local label is dropped on both sides, so a label on either version does not hide the
    // match.
    if (candidate.is_devrelease() && candidate.without_dev().without_local() == plain_bound)
        return true;
    // Catches what the comparison above misses: 1.0a1.dev1 without its development part is 1.0a1,
    // not 1.0, yet it still leads up to 1.0.
    return !bound.is_prerelease() && !bound.is_postrelease() && candidate.pre_release() != ReleaseVersion::PreRelease::None
        && candidate.same_release(bound);
}

// A post-release of `bound` follows that very version: 1.0.post2 (and 1.0.post2.dev1) of 1.0, or
// 1.0a1.post0 of 1.0a1; 1.0.post0 is not one of 1.0a1.
bool is_postrelease_of(const ReleaseVersion &candidate, const ReleaseVersion &bound)
{
    return candidate.is_postrelease() && candidate.without_post_and_dev().without_local() == bound.without_local();
}

// The four-iterator form of std::equal returns false for different lengths, so ===1.0 does not
// match 1.0.0.
bool equal_ignoring_ascii_case(QStringView a, QStringView b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](QChar x, QChar y) { return ascii_lower(x) == ascii_lower(y); });
}

QString clause_error(QStringView clause, const QString &reason)
{
    // Both values go into one arg() call, so a "%2" inside the clause text is not taken for a
    // placeholder.
    return QStringLiteral("invalid requirement clause \"%1\": %2").arg(clause, reason);
}

// Stops at the first rule the clause breaks and gives the reason in `error`, which may be null.
// Spaces after the operator are dropped: ">= 1.0" reads as ">=1.0".
std::optional<VersionRequirement::Clause> parse_clause(QStringView clause, QString *error)
{
    const OperatorSpelling *spelling = nullptr;
    for (const OperatorSpelling &candidate : OPERATORS) {
        if (clause.startsWith(candidate.text)) {
            spelling = &candidate;
            break;
        }
    }
    if (!spelling) {
        if (error)
            *error = clause_error(clause, QStringLiteral("it does not start with a comparison operator"));
        return std::nullopt;
    }

    VersionRequirement::Clause result;
    result.op = spelling->op;
    QStringView operand = clause.mid(spelling->text.size()).trimmed();
    if (operand.endsWith(u".*")) {
        if (result.op != VersionRequirement::Operator::Equal && result.op != VersionRequirement::Operator::NotEqual) {
            if (error)
                *error = clause_error(clause, QStringLiteral("a trailing .* is only allowed with == and !="));
            return std::nullopt;
        }
        operand.chop(2);
        result.wildcard = true;
        // "==.*" leaves nothing after the chop and "==1.0 .*" leaves "1.0 ". The operand was
        // trimmed before the chop, so the inner space is still there to be seen.
        if (operand.isEmpty() || operand.back().isSpace()) {
            if (error)
                *error = clause_error(clause, QStringLiteral("a trailing .* must follow the version directly"));
            return std::nullopt;
        }
    }

    QString version_error;
    std::optional<ReleaseVersion> version = ReleaseVersion::parse(operand.toString(), &version_error);
    if (!version) {
        if (error)
            *error = clause_error(clause, version_error);
        return std::nullopt;
    }
    // A prefix match looks only at the epoch and release numbers, so the suffix in ==1.0a1.* would
    // be silently ignored if it were let through.
    if (result.wildcard
        && (version->pre_release() != ReleaseVersion::PreRelease::None || version->is_postrelease()
            || version->is_devrelease() || version->has_local())) {
        if (error)
            *error = clause_error(clause, QStringLiteral("a trailing .* may only follow release numbers"));
        return std::nullopt;
    }
    // holds() leaves out the last release number for the prefix match. With ~=1 no number would
    // remain to compare, and every later version of the epoch would pass.
    if (result.op == VersionRequirement::Operator::Compatible && version->release().size() < 2) {
        if (error)
            *error = clause_error(clause, QStringLiteral("~= needs a version with at least two release numbers"));
        return std::nullopt;
    }
    result.version = std::move(*version);
    return result;
}

} // namespace

bool VersionRequirement::Clause::holds(const ReleaseVersion &candidate) const
{
    switch (op) {
    case Operator::Equal:
        return wildcard ? release_starts_with(candidate, version, version.release().size()) : candidate == version;
    case Operator::NotEqual:
        return wildcard ? !release_starts_with(candidate, version, version.release().size()) : candidate != version;
    case Operator::GreaterEqual:
        return candidate >= version;
    case Operator::LessEqual:
        return candidate <= version;
    case Operator::Greater:
        // 1.0.post1 sorts above 1.0, but >1.0 asks for a later release, so it is turned down.
        return candidate > version && !is_postrelease_of(candidate, version);
    case Operator::Less:
        // 1.0rc1 sorts below 1.0 but is refused by <1.0; <1.0rc2 still accepts it, since that
        // bound is itself a pre-release.
        return candidate < version && !is_prerelease_of(candidate, version);
    case Operator::Compatible:
        // ~=1.4.2 means at least 1.4.2 and still within 1.4: 1.4.9 holds, 1.5 does not.
        return candidate >= version && release_starts_with(candidate, version, version.release().size() - 1);
    case Operator::Identical:
        return equal_ignoring_ascii_case(candidate.text(), version.text());
    }
    return false;
}

std::optional<VersionRequirement> VersionRequirement::parse(const QString &expression, QString *error)
{
    VersionRequirement requirement;
    const QStringView trimmed = QStringView(expression).trimmed();
    // No clauses means any version. "*" has this meaning only on its own; in "*,>=1" it is refused
    // as a clause without an operator.
    if (trimmed.isEmpty() || trimmed == u"*")
        return requirement;
    for (const QStringView part : trimmed.tokenize(u',')) {
        const QStringView clause = part.trimmed();
        // A doubled, leading or trailing comma ends up here, as tokenize() keeps empty parts by
        // default.
        if (clause.isEmpty()) {
            if (error)
                *error = QStringLiteral("invalid requirement \"%1\": an empty clause").arg(expression);
            return std::nullopt;
        }
        std::optional<Clause> parsed = parse_clause(clause, error);
        if (!parsed)
            return std::nullopt;
        requirement.m_clauses.push_back(std::move(*parsed));
    }
    return requirement;
}

// An empty result means "could not tell", not "no". Test for a value first: an optional holding
// false still converts to true in a condition.
std::optional<bool> VersionRequirement::satisfies(const ReleaseVersion &version, const QString &expression,
                                                  QString *error)
{
    const std::optional<VersionRequirement> requirement = parse(expression, error);
    if (!requirement)
        return std::nullopt;
    return requirement->is_satisfied_by(version);
}

std::optional<bool> VersionRequirement::satisfies(const QString &version, const QString &expression, QString *error)
{
    // The version is parsed first, so when both texts are bad `error` describes the version.
    const std::optional<ReleaseVersion> parsed = ReleaseVersion::parse(version, error);
    if (!parsed)
        return std::nullopt;
    return satisfies(*parsed, expression, error);
}

bool VersionRequirement::is_satisfied_by(const ReleaseVersion &version) const
{
    return std::all_of(m_clauses.begin(), m_clauses.end(), [&](const Clause &clause) { return clause.holds(version); });
}

QStringList VersionRequirement::filter(const QStringList &versions) const
{
    QStringList result;
    for (const QString &text : versions) {
        // Texts that do not parse are skipped without an error, and the accepted ones keep their
        // original spelling and any duplicates.
        const std::optional<ReleaseVersion> version = ReleaseVersion::parse(text);
        if (version && is_satisfied_by(*version))
            result.append(text);
    }
    return result;
}

QString VersionRequirement::operator_text(Operator op)
{
    for (const OperatorSpelling &spelling : OPERATORS) {
        if (spelling.op == op)
            return spelling.text.toString();
    }
    return {};
}

QString VersionRequirement::to_string() const
{
    if (m_clauses.empty())
        return QStringLiteral("*");
    QStringList parts;
    for (const Clause &clause : m_clauses) {
        // === compares the text itself, so writing the normalised version here would change what
        // the clause matches.
        const QString version = clause.op == Operator::Identical ? clause.version.text() : clause.version.to_string();
        parts.append(operator_text(clause.op) + version + (clause.wildcard ? QStringLiteral(".*") : QString()));
    }
    return parts.join(u',');
}

} // namespace velisto
