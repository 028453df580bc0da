#pragma once

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <compare>
#include <optional>
#include <span>

namespace velisto {

// A release version as plugin and theme manifests and market releases carry it:
// [epoch!]release[pre-release][post-release][development][+local], e.g. "1!2.0rc1.post2.dev3+ubuntu.1".
// Parsing accepts the usual spellings (alpha/beta/c/pre/preview, rev/r, a leading v, any case,
// -, _ or . between the tags, blanks around the text); the normalised text form is to_string().
// Versions are plain values: copying is cheap and parsing allocates nothing for up to four release
// numbers unless the text has surrounding blanks or a local label.
class ReleaseVersion
{
public:
    enum class PreRelease : quint8 { None, Alpha, Beta, Candidate };

    // The version 0.
    ReleaseVersion() = default;

    // The version, or nothing when the text is not a version; `error` then says why.
    [[nodiscard]] static std::optional<ReleaseVersion> parse(const QString &text, QString *error = nullptr);
    [[nodiscard]] static bool is_valid(const QString &text) { return parse(text).has_value(); }

    // -1, 0 or 1: epoch, then release (missing trailing numbers count as 0), then development <
    // pre-releases < the plain release < post-releases, then a local label after none.
    [[nodiscard]] int compare(const ReleaseVersion &other) const;
    friend bool operator==(const ReleaseVersion &a, const ReleaseVersion &b) { return a.compare(b) == 0; }
    friend std::strong_ordering operator<=>(const ReleaseVersion &a, const ReleaseVersion &b)
    {
        return a.compare(b) <=> 0;
    }

    // Normalised form, e.g. "1.0-ALPHA" -> "1.0a0", "v1.0.r1" -> "1.0.post1", "0!1.2+AbC" -> "1.2+abc".
    [[nodiscard]] QString to_string() const;
    // to_string() without the local label, and the epoch with the release only.
    [[nodiscard]] QString public_version() const;
    [[nodiscard]] QString base_version() const;
    // The text the version was parsed from, without surrounding blanks.
    [[nodiscard]] const QString &text() const { return m_text; }

    [[nodiscard]] quint64 epoch() const { return m_epoch; }
    [[nodiscard]] std::span<const quint64> release() const { return {m_release.constData(), size_t(m_release.size())}; }
    [[nodiscard]] quint64 major() const { return release_part(0); }
    [[nodiscard]] quint64 minor() const { return release_part(1); }
    [[nodiscard]] quint64 micro() const { return release_part(2); }
    [[nodiscard]] PreRelease pre_release() const { return m_pre; }
    [[nodiscard]] quint64 pre_number() const { return m_pre_number; }
    // "a", "b", "rc", or empty without a pre-release tag.
    [[nodiscard]] QString pre_label() const;
    [[nodiscard]] std::optional<quint64> post() const { return m_has_post ? std::optional(m_post) : std::nullopt; }
    [[nodiscard]] std::optional<quint64> dev() const { return m_has_dev ? std::optional(m_dev) : std::nullopt; }
    // Normalised local label (lower case, dot-separated, numbers without leading zeros), or empty.
    [[nodiscard]] const QString &local() const { return m_local; }

    [[nodiscard]] bool is_prerelease() const { return m_pre != PreRelease::None || m_has_dev; }
    [[nodiscard]] bool is_devrelease() const { return m_has_dev; }
    [[nodiscard]] bool is_postrelease() const { return m_has_post; }
    [[nodiscard]] bool has_local() const { return !m_local.isEmpty(); }

    // Release number `index`, 0 past the end.
    [[nodiscard]] quint64 release_part(qsizetype index) const { return index < m_release.size() ? m_release[index] : 0; }
    // Same epoch and release (zero-padded) as `other`, whatever the tags.
    [[nodiscard]] bool same_release(const ReleaseVersion &other) const;
    // Copy of this version without the given parts.
    [[nodiscard]] ReleaseVersion without_dev() const;
    [[nodiscard]] ReleaseVersion without_post_and_dev() const;
    [[nodiscard]] ReleaseVersion without_local() const;

private:
    friend class ReleaseVersionParser;

    QString m_text;
    QString m_local;
    QVarLengthArray<quint64, 4> m_release{0};
    quint64 m_epoch = 0;
    quint64 m_pre_number = 0;
    quint64 m_post = 0;
    quint64 m_dev = 0;
    PreRelease m_pre = PreRelease::None;
    bool m_has_post = false;
    bool m_has_dev = false;
};

} // namespace velisto
