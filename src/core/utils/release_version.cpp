/*
 * Reads a version text into the fields of ReleaseVersion, orders versions by those fields and
 * writes them back in one normalised spelling. parse() trims the text and hands a view of it to
 * ReleaseVersionParser, whose stages share one position and run in a fixed order: epoch, release,
 * pre-release, post-release, development, local label. Each stage starts where the one before
 * stopped, and a stage whose tag is absent puts the position back, so the stages can't be
 * reordered freely. compare() goes through the same fields from the most to the least significant.
 * It relies on unset numbers being 0 and on local labels being normalised already.
 */
#include "release_version.h"

#include "ascii_text.h"

#include <algorithm>
#include <limits>

namespace velisto {

namespace {

// QChar::isDigit() would also accept digits of other scripts, but number() gets a digit's value by
// subtracting u'0', which holds for ASCII only.
bool is_ascii_digit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool is_ascii_letter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Letter case is ignored for ASCII letters only: case folding would let look-alikes such as the long
// s or the Kelvin sign spell a tag.
bool starts_with_word(QStringView text, QStringView word)
{
    if (text.size() < word.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        // Only the text is lowered, so `word` must be given in lower case or it never matches.
        if (ascii_lower(text[i]) != word[i])
            return false;
    }
    return true;
}

// These three characters separate tags and also the segments of a local label.
bool is_tag_separator(QChar c)
{
    return c == u'.' || c == u'-' || c == u'_';
}

// The result points into the caller's text and copies nothing. A text of blanks alone gives an
// empty view, which run() rejects.
QStringView trimmed_view(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].isSpace())
        ++begin;
    while (end > begin && text[end - 1].isSpace())
        --end;
    return text.mid(begin, end - begin);
}

// Compares instead of subtracting, because an unsigned difference would wrap around when a < b.
int three_way(quint64 a, quint64 b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Local labels compare segment by segment: numeric segments by value and above alphanumeric ones,
// alphanumeric segments as text; a label that is a prefix of another sorts first. Both labels are
// normalised, so numbers have no leading zeros and comparing their lengths first orders them.
int compare_local(QStringView a, QStringView b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        qsizetype ie = a.indexOf(u'.', i);
        qsizetype je = b.indexOf(u'.', j);
        if (ie < 0)
            ie = a.size();
        if (je < 0)
            je = b.size();
        const QStringView sa = a.mid(i, ie - i);
        const QStringView sb = b.mid(j, je - j);
        const bool na = std::all_of(sa.begin(), sa.end(), is_ascii_digit);
        const bool nb = std::all_of(sb.begin(), sb.end(), is_ascii_digit);
        // With "10" against "9" both segments are numeric and the lengths 2 and 1 decide, so 10 is
        // greater; as text it would sort below 9. With "5" against "abc" only the first is
        // numeric, so it is the greater one.
        int order = 0;
        if (na != nb)
            order = na ? 1 : -1;
        else if (na && sa.size() != sb.size())
            order = sa.size() < sb.size() ? -1 : 1;
        else
            order = sa.compare(sb);
        if (order != 0)
            return order < 0 ? -1 : 1;
        // Steps over the dot. After a last segment this gives size + 1, which ends the loop and
        // counts as nothing left below.
        i = ie + 1;
        j = je + 1;
    }
    // For "ubuntu" against "ubuntu.1" the first segments are equal and both positions become 7:
    // past the end of the first label (size 6) but inside the second (size 8), so the result is
    // -1.
    const bool a_left = i < a.size();
    const bool b_left = j < b.size();
    return a_left == b_left ? 0 : (a_left ? 1 : -1);
}

} // namespace

// A hand-written scanner: it runs for every manifest a plugin or theme scan reads, so it works on
// the text in place instead of through regular expressions.
class ReleaseVersionParser
{
public:
    explicit ReleaseVersionParser(QStringView text) : m_text(text) { }

    // Fills `version` and returns an empty string, or returns why the text is not a version.
    QString run(ReleaseVersion &version)
    {
        if (m_text.isEmpty())
            return QStringLiteral("the text is empty");
        if (ascii_lower(peek()) == u'v')
            ++m_pos;

        // Whether this number is the epoch or the first release number is known only from what
        // follows: in "1!2.0" the "!" turns 1 into the epoch and 2 is read as the first release
        // number.
        std::optional<quint64> first = number();
        if (!first)
            return failure();
        if (peek() == u'!') {
            ++m_pos;
            version.m_epoch = *first;
            first = number();
            if (!first)
                return failure();
        }
        // A new version already holds the single release number 0, so the first number replaces it
        // and only later ones are appended.
        version.m_release[0] = *first;
        // The dot is taken only with a digit behind it. In "1.0.post1" the second dot stays unread
        // for the tag stages.
        while (peek() == u'.' && is_ascii_digit(peek(1))) {
            ++m_pos;
            const std::optional<quint64> part = number();
            if (!part)
                return failure();
            version.m_release.append(*part);
        }

        // A stage returns true when its tag is absent and false only on an error, so the chain
        // stops at the first bad tag with the position and reason still set for failure().
        if (!pre_release(version) || !post_release(version) || !development(version) || !local(version))
            return failure();
        // Text that no stage claimed is an error: "1.0x" stops before the "x" and is reported as
        // unexpected "x".
        if (m_pos != m_text.size())
            return failure();
        return {};
    }

private:
    // Past the end this gives a null character, which is no digit, letter or separator, so the
    // scanning loops and tests need no bounds check of their own.
    [[nodiscard]] QChar peek(qsizetype ahead = 0) const
    {
        return m_pos + ahead < m_text.size() ? m_text[m_pos + ahead] : QChar();
    }

    // The order of the tests matters. An overflow leaves the position in the middle of a number
    // and may also come with a missing-number reason, so it has to be reported first; the position
    // is used only when no stage gave a reason.
    QString failure() const
    {
        if (m_overflow)
            return QStringLiteral("a number is too large");
        if (!m_reason.isEmpty())
            return m_reason;
        if (m_pos >= m_text.size())
            return QStringLiteral("it ends too early");
        return QStringLiteral("unexpected \"%1\"").arg(m_text.mid(m_pos));
    }

    // Returns nothing in two cases: no digit here, with nothing consumed, or a value beyond 64
    // bits, with m_overflow set. Callers for which the number is optional must check m_overflow to
    // tell them apart.
    std::optional<quint64> number()
    {
        if (!is_ascii_digit(peek()))
            return std::nullopt;
        quint64 value = 0;
        while (is_ascii_digit(peek())) {
            const quint64 digit = quint64(peek().unicode() - u'0');
            // Tested before multiplying, since the product itself could wrap. With value
            // 1844674407370955161 a next digit 5 still fits, giving exactly the maximum
            // 18446744073709551615, while a 6 lowers the limit to 1844674407370955160 and is
            // refused.
            if (value > (std::numeric_limits<quint64>::max() - digit) / 10) {
                m_overflow = true;
                return std::nullopt;
            }
            value = value * 10 + digit;
            ++m_pos;
        }
        return value;
    }

    // Consumes one of `words` (longest first, any letter case) at the current position.
    template <size_t N> int word(const char16_t *const (&words)[N])
    {
        // The first match wins, so a word must stand before any shorter word it begins with: with
        // "a" ahead of "alpha", "alpha1" would leave "lpha1" unread.
        for (size_t index = 0; index < N; ++index) {
            const QStringView candidate(words[index]);
            if (starts_with_word(m_text.mid(m_pos), candidate)) {
                m_pos += candidate.size();
                return int(index);
            }
        }
        return -1;
    }

    // A tag's number may follow the word directly or after one separator.
    std::optional<quint64> tag_number()
    {
        // The separator is consumed only when a digit follows. In "1.0a.dev1" the dot after "a"
        // belongs to the development tag and must stay.
        if (is_tag_separator(peek()) && is_ascii_digit(peek(1)))
            ++m_pos;
        return number();
    }

    bool pre_release(ReleaseVersion &version)
    {
        static constexpr const char16_t *words[] = {u"preview", u"alpha", u"beta", u"pre", u"rc", u"a", u"b", u"c"};
        // Runs parallel to `words`: the index word() returns picks the kind, so both arrays must
        // change together.
        static constexpr ReleaseVersion::PreRelease kinds[] = {
            ReleaseVersion::PreRelease::Candidate, ReleaseVersion::PreRelease::Alpha,
            ReleaseVersion::PreRelease::Beta,      ReleaseVersion::PreRelease::Candidate,
            ReleaseVersion::PreRelease::Candidate, ReleaseVersion::PreRelease::Alpha,
            ReleaseVersion::PreRelease::Beta,      ReleaseVersion::PreRelease::Candidate};
        const qsizetype start = m_pos;
        if (is_tag_separator(peek()))
            ++m_pos;
        const int found = word(words);
        if (found < 0) {
            // Gives back the separator too, as it may introduce a post-release or development tag.
            m_pos = start;
            return true;
        }
        version.m_pre = kinds[found];
        // The number is optional here: "1.0a" keeps the default 0 and equals "1.0a0". Only a
        // number that overflows makes the stage fail.
        if (const std::optional<quint64> value = tag_number())
            version.m_pre_number = *value;
        return !m_overflow;
    }

    // ".post" with a number (also "rev" or "r", any separator or none), or a hyphen and a number.
    bool post_release(ReleaseVersion &version)
    {
        static constexpr const char16_t *words[] = {u"post", u"rev", u"r"};
        const qsizetype start = m_pos;
        // Handles "1.0-1", which means "1.0.post1". numbered_tag() can't read this form, because
        // it insists on a word after the separator.
        if (peek() == u'-' && is_ascii_digit(peek(1))) {
            ++m_pos;
            const std::optional<quint64> value = number();
            if (!value)
                return false;
            version.m_post = *value;
            version.m_has_post = true;
            return true;
        }
        return numbered_tag(words, start, QStringLiteral("a post-release tag needs a number"), version.m_post,
                            version.m_has_post);
    }

    bool development(ReleaseVersion &version)
    {
        static constexpr const char16_t *words[] = {u"dev"};
        return numbered_tag(words, m_pos, QStringLiteral("a development tag needs a number"), version.m_dev,
                            version.m_has_dev);
    }

    // An optional separator, one of `words` and its required number. Without the word nothing is
    // read from `start` on and the tag is simply absent.
    template<size_t N>
    bool numbered_tag(const char16_t *const (&words)[N], qsizetype start, const QString &missing_number,
                      quint64 &number_out, bool &present)
    {
        m_pos = start;
        if (is_tag_separator(peek()))
            ++m_pos;
        if (word(words) < 0) {
            m_pos = start;
            return true;
        }
        const std::optional<quint64> value = tag_number();
        // Unlike a pre-release tag, the word alone is an error. The reason is set for an overflow
        // as well, but failure() checks that first.
        if (!value) {
            m_reason = missing_number;
            return false;
        }
        // Both outputs are written only once the number is read, so an absent tag leaves them at 0
        // and false.
        number_out = *value;
        present = true;
        return true;
    }

    bool local(ReleaseVersion &version)
    {
        if (peek() != u'+')
            return true;
        ++m_pos;
        const qsizetype start = m_pos;
        // True while the last character read was a letter or digit. A separator is accepted only
        // then, which rules out a leading or doubled one; the check after the loop rules out a
        // trailing one and a bare "+".
        bool segment_open = false;
        while (m_pos < m_text.size()) {
            const QChar c = peek();
            if (is_ascii_digit(c) || is_ascii_letter(c))
                segment_open = true;
            else if (is_tag_separator(c) && segment_open)
                segment_open = false;
            else
                break;
            ++m_pos;
        }
        if (!segment_open || m_pos != m_text.size()) {
            m_reason = QStringLiteral("a local label is letters and digits separated by dots, hyphens or underscores");
            return false;
        }
        version.m_local = normalised_local(m_text.mid(start));
        return true;
    }

    // Expects a label local() has checked, so no segment is empty. "Ubuntu-007_x" becomes
    // "ubuntu.7.x".
    static QString normalised_local(QStringView label)
    {
        QString result;
        result.reserve(label.size());
        qsizetype i = 0;
        while (i <= label.size()) {
            qsizetype end = i;
            while (end < label.size() && !is_tag_separator(label[end]))
                ++end;
            QStringView segment = label.mid(i, end - i);
            if (std::all_of(segment.begin(), segment.end(), is_ascii_digit)) {
                // Keeps the last digit, so "000" becomes "0" rather than an empty segment.
                // compare_local() needs the zeros gone because it compares lengths first.
                while (segment.size() > 1 && segment.front() == u'0')
                    segment = segment.mid(1);
            }
            if (!result.isEmpty())
                result += u'.';
            for (const QChar c : segment)
                result += ascii_lower(c);
            i = end + 1;
        }
        return result;
    }

    // A view only: the text must outlive the parser.
    QStringView m_text;
    QString m_reason;
    qsizetype m_pos = 0;
    // Never cleared once set, since an overflow ends the whole parse.
    bool m_overflow = false;
};

// The parser fills a local version that is dropped on failure, so a half-read version never
// reaches the caller. `error` may be null and is left untouched on success.
std::optional<ReleaseVersion> ReleaseVersion::parse(const QString &text, QString *error)
{
    const QStringView trimmed = trimmed_view(text);
    ReleaseVersion version;
    const QString reason = ReleaseVersionParser(trimmed).run(version);
    if (!reason.isEmpty()) {
        if (error)
            *error = QStringLiteral("\"%1\" is not a release version (%2)").arg(text, reason);
        return std::nullopt;
    }
    // Without blanks to cut, the QString is shared with the caller's instead of being built anew.
    version.m_text = trimmed.size() == text.size() ? text : trimmed.toString();
    return version;
}

// Gives for example 1.0.dev1 < 1.0a1.dev1 < 1.0a1 < 1.0rc1 < 1.0 < 1.0.post1.dev1 < 1.0.post1 <
// 1.0.post1+x.
int ReleaseVersion::compare(const ReleaseVersion &other) const
{
    if (const int order = three_way(m_epoch, other.m_epoch))
        return order;
    const qsizetype parts = std::max(m_release.size(), other.m_release.size());
    for (qsizetype index = 0; index < parts; ++index) {
        if (const int order = three_way(release_part(index), other.release_part(index)))
            return order;
    }

    // Within one release: a development release without pre- or post-release tag comes before the
    // pre-releases, and no pre-release tag means the final release or one of its post-releases.
    const auto pre_rank = [](const ReleaseVersion &v) {
        // Uses the enum values 1 to 3 as ranks, so the order of the PreRelease enumerators matters
        // and 0 and 4 must stay outside their range.
        if (v.m_pre != PreRelease::None)
            return int(v.m_pre);
        return v.m_has_dev && !v.m_has_post ? 0 : 4;
    };
    if (const int order = three_way(quint64(pre_rank(*this)), quint64(pre_rank(other))))
        return order;
    // Equal ranks mean both sides have the same pre-release kind, so looking at this side is
    // enough.
    if (m_pre != PreRelease::None) {
        if (const int order = three_way(m_pre_number, other.m_pre_number))
            return order;
    }
    if (m_has_post != other.m_has_post)
        return m_has_post ? 1 : -1;
    // Without a post-release tag on either side both numbers are 0 and the comparison moves on;
    // the same goes for m_dev below.
    if (const int order = three_way(m_post, other.m_post))
        return order;
    if (m_has_dev != other.m_has_dev)
        return m_has_dev ? -1 : 1;
    if (const int order = three_way(m_dev, other.m_dev))
        return order;
    if (m_local.isEmpty() != other.m_local.isEmpty())
        return m_local.isEmpty() ? -1 : 1;
    return compare_local(m_local, other.m_local);
}

// The spellings "c", "pre" and "preview" were all read as Candidate and come out as "rc".
QString ReleaseVersion::pre_label() const
{
    switch (m_pre) {
    case PreRelease::Alpha:
        return QStringLiteral("a");
    case PreRelease::Beta:
        return QStringLiteral("b");
    case PreRelease::Candidate:
        return QStringLiteral("rc");
    case PreRelease::None:
        break;
    }
    return {};
}

// An epoch of 0 is left out. Trailing zeros stay as parsed, so "1.0" and "1.0.0" give different
// texts although compare() calls them equal; don't use the text as a key for equality.
QString ReleaseVersion::base_version() const
{
    QString result;
    if (m_epoch != 0)
        result += QString::number(m_epoch) + u'!';
    for (qsizetype index = 0; index < m_release.size(); ++index) {
        if (index > 0)
            result += u'.';
        result += QString::number(m_release[index]);
    }
    return result;
}

// The tags follow the order in which the parser reads them, so the result parses back to an equal
// version without its local label.
QString ReleaseVersion::public_version() const
{
    QString result = base_version();
    if (m_pre != PreRelease::None)
        result += pre_label() + QString::number(m_pre_number);
    if (m_has_post)
        result += QStringLiteral(".post") + QString::number(m_post);
    if (m_has_dev)
        result += QStringLiteral(".dev") + QString::number(m_dev);
    return result;
}

QString ReleaseVersion::to_string() const
{
    return m_local.isEmpty() ? public_version() : public_version() + u'+' + m_local;
}

// "1.0rc1" and "1" are the same release, "1!1.0" and "1.0" are not.
bool ReleaseVersion::same_release(const ReleaseVersion &other) const
{
    if (m_epoch != other.m_epoch)
        return false;
    const qsizetype parts = std::max(m_release.size(), other.m_release.size());
    for (qsizetype index = 0; index < parts; ++index) {
        if (release_part(index) != other.release_part(index))
            return false;
    }
    return true;
}

ReleaseVersion ReleaseVersion::without_dev() const
{
    ReleaseVersion copy = *this;
    copy.m_has_dev = false;
    // The number must go with the flag, because compare() looks at m_dev even when neither side
    // has the tag. The copy's text() still returns the text originally parsed; to_string() shows
    // the reduced version.
    copy.m_dev = 0;
    return copy;
}

// "1.0a1.post2.dev3" becomes "1.0a1": the pre-release tag is kept.
ReleaseVersion ReleaseVersion::without_post_and_dev() const
{
    ReleaseVersion copy = without_dev();
    copy.m_has_post = false;
    copy.m_post = 0;
    return copy;
}

ReleaseVersion ReleaseVersion::without_local() const
{
    ReleaseVersion copy = *this;
    copy.m_local.clear();
    return copy;
}

} // namespace velisto
