#pragma once

#include "release_version.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velisto {

// A requirement on a release version as manifests state it: "*" or blank for any version, otherwise
// comma-separated clauses that must all hold, each an operator and a release version:
// ==V, !=V (also with a trailing ".*" on a plain release: a prefix match), >=V, <=V, >V, <V,
// ~=V (compatible release) and ===V (the same text, ignoring letter case).
class VersionRequirement
{
public:
    enum class Operator : quint8 { Equal, NotEqual, GreaterEqual, LessEqual, Greater, Less, Compatible, Identical };

    struct Clause
    {
        Operator op = Operator::Equal;
        ReleaseVersion version;
        bool wildcard = false; // ==V.* or !=V.*

        [[nodiscard]] bool holds(const ReleaseVersion &candidate) const;
    };

    // Accepts every version.
    VersionRequirement() = default;

    // The requirement, or nothing when the text does not parse; `error` then says why.
    [[nodiscard]] static std::optional<VersionRequirement> parse(const QString &expression, QString *error = nullptr);

    // Whether `version` satisfies `expression`: nothing when the expression does not parse.
    [[nodiscard]] static std::optional<bool> satisfies(const ReleaseVersion &version, const QString &expression,
                                                       QString *error = nullptr);
    // The same for a version given as text: nothing also when it is not a release version.
    [[nodiscard]] static std::optional<bool> satisfies(const QString &version, const QString &expression,
                                                       QString *error = nullptr);

    [[nodiscard]] bool is_satisfied_by(const ReleaseVersion &version) const;
    // The texts among `versions` that are release versions satisfying the requirement, in order.
    [[nodiscard]] QStringList filter(const QStringList &versions) const;

    [[nodiscard]] bool accepts_any() const { return m_clauses.empty(); }
    [[nodiscard]] const std::vector<Clause> &clauses() const { return m_clauses; }
    // Normalised form: the clauses with normalised versions joined by ",", or "*".
    [[nodiscard]] QString to_string() const;

    [[nodiscard]] static QString operator_text(Operator op);

private:
    std::vector<Clause> m_clauses;
};

} // namespace velisto
