/*
 * Turns HTML into styled HTML through a chain of regular expression passes, each copying what it
 * does not match. Most patterns look for bare tags without attributes, so a tag that one pass has
 * styled is out of reach for the later ones that want it bare. That makes the order in
 * rewrite_for_rich_text matter: code blocks come before inline code, and quotes and images before
 * the general paragraph styling. Inside the file, replace_each drives the passes that build their
 * replacement from captured text, while the simple ones use plain string replacement.
 */
#include "core/quarro/rich_text_rewriter.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <cmath>

namespace velisto::markdown {

namespace {

// Lets the dot match line breaks too; without it a paragraph or code block of several lines would
// not be found.
constexpr auto SPANNING = QRegularExpression::DotMatchesEverythingOption;
constexpr auto SPANNING_ANY_CASE
    = QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption;

const QString CODE_FONT = QStringLiteral("font-family:Consolas, Cascadia Mono, monospace; font-size:13px;");

// `text` with every match of `pattern` replaced by what `make` builds from it.
template <typename Make> QString replace_each(const QString &text, const QRegularExpression &pattern, Make make)
{
    // Copies the gap before each match, then the replacement, then the tail after the last match.
    // For a match covering positions 3 to 7, it copies 0 to 3, appends the replacement and
    // continues from 7. Replacements are not searched again, so one may contain the tag it was
    // built from.
    QString out;
    out.reserve(text.size());
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(text).mid(last, match.capturedStart() - last);
        out += make(match);
        last = match.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

// Sizes and margins are in px; the weight is the CSS font-weight number.
struct HeadingStyle
{
    int size;
    int weight;
    int margin_top;
    int margin_bottom;
};

// Indexed by heading level minus one, so the first row is for h1 and the last for h6.
constexpr std::array<HeadingStyle, 6> HEADING_STYLES { {
    { 30, 800, 26, 14 },
    { 24, 750, 24, 12 },
    { 20, 700, 20, 10 },
    { 17, 700, 18, 8 },
    { 15, 700, 16, 8 },
    { 14, 700, 14, 6 },
} };

// The kind is compared without regard to case, and a kind not named here gets the blue at the end.
QString alert_colour(const QString &kind)
{
    const QString upper = kind.toUpper();
    if (upper == QLatin1String("TIP"))
        return QStringLiteral("#16a34a");
    if (upper == QLatin1String("IMPORTANT"))
        return QStringLiteral("#7c3aed");
    if (upper == QLatin1String("WARNING"))
        return QStringLiteral("#d97706");
    if (upper == QLatin1String("CAUTION"))
        return QStringLiteral("#dc2626");
    return QStringLiteral("#2563eb");
}

// The blocks of a quote's content: its p, ul, ol, pre and table elements in order (text between
// them dropped), or the whole content when it has none.
QStringList quote_blocks(const QString &content)
{
    // The word boundary keeps the p alternative from matching the start of a pre tag, and the back
    // reference makes a block end at a closing tag of its own name. Attributes are allowed because
    // code blocks have already been given a style when quotes are handled.
    static const QRegularExpression block(
        QStringLiteral(R"re(<(p|ul|ol|pre|table)\b[^>]*>.*?</\1\s*>)re"), SPANNING_ANY_CASE);
    QStringList blocks;
    QRegularExpressionMatchIterator it = block.globalMatch(content);
    while (it.hasNext())
        blocks.append(it.next().captured(0));
    // Bare text in a quote has no block element; returning it whole keeps it from vanishing.
    if (blocks.isEmpty())
        blocks.append(content);
    return blocks;
}

// Draws every block as its own one-row table: a coloured cell 4 wide as the bar, an empty cell as
// the gap, then the content. The cell_spacing argument is the width of that empty cell; the
// table's own cellspacing stays 0, and the rows of the separate tables form the bar together.
QString quote_frame(const QStringList &blocks, const QString &colour, int cell_spacing)
{
    QString out;
    for (const QString &block : blocks) {
        out += QStringLiteral("<table border='0' cellspacing='0' cellpadding='0' width='100%'><tr><td width='4' "
                              "bgcolor='%1'></td><td width='%2'></td><td>")
                   .arg(colour)
                   .arg(cell_spacing);
        // Appended after the placeholders are filled, so a percent sign in the content is never
        // taken for one.
        out += block;
        out += QStringLiteral("</td></tr></table>");
    }
    return out;
}

QString block_quote(const QString &inner)
{
    // Anchored to the start, so only a marker that is the quote's first paragraph makes an alert.
    // It expects a paragraph tag without attributes, which is why quotes are rewritten before
    // typography styles the paragraphs.
    static const QRegularExpression marker(
        QStringLiteral(R"re(^<p\s*>\s*<strong\s*>\s*VL_ADMONITION_([A-Za-z]+)\s*</strong\s*>\s*</p\s*>)re"),
        QRegularExpression::CaseInsensitiveOption);
    // Trimming lets the anchored marker match when the renderer puts a line break after the
    // opening tag.
    const QString content = inner.trimmed();
    const QRegularExpressionMatch alert = marker.match(content);
    if (!alert.hasMatch())
        return quote_frame(quote_blocks(content), QStringLiteral("#8a8a8a"), 10);

    const QString kind = alert.captured(1);
    // The marker's letters become the visible title: WARNING turns into Warning, with the colour
    // #d97706.
    const QString title = kind.left(1).toUpper() + kind.mid(1).toLower();
    const QString colour = alert_colour(kind);
    QStringList blocks { QStringLiteral("<p style='font-size:14px; font-weight:700; line-height:1.5; color:%1; "
                                        "margin:0 0 6px 0;'>%2</p>")
                             .arg(colour, title) };
    const QString rest = content.mid(alert.capturedEnd()).trimmed();
    // An alert with no text keeps only its title; quote_blocks would turn the empty rest into one
    // empty block and draw an extra row for it.
    if (!rest.isEmpty())
        blocks += quote_blocks(rest);
    return quote_frame(blocks, colour, 12);
}

// A px length of the style declaration `property`, as an attribute value, or empty.
QString style_length(const QString &style, const QString &property)
{
    // The name must follow the start of the style or a semicolon, so asking for width does not
    // pick up max-width. The expression depends on the property and is therefore built per call;
    // the property goes into it unescaped and has to be a plain name.
    const QRegularExpression declaration(
        QStringLiteral(R"re((?:^|;)\s*%1\s*:\s*([0-9]+(?:\.[0-9]+)?)px\s*(?:;|$))re").arg(property),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = declaration.match(style);
    if (!match.hasMatch())
        return {};
    const QString number = match.captured(1);
    const double value = number.toDouble();
    // Whole numbers lose their fraction: 240.0px gives 240, while 12.5px stays 12.5 and 50% gives
    // an empty string. The upper bound keeps the conversion to qint64 within range.
    if (value == std::floor(value) && value < 1e15)
        return QString::number(static_cast<qint64>(value));
    return number;
}

// Builds the tag anew from its name, attributes and closing slash. An img with src a.png, the
// style width:240px and a closing slash keeps its src and slash and gets width='240' in place of
// the style; other declarations in the style are dropped.
QString image(const QRegularExpressionMatch &match)
{
    static const QRegularExpression style(
        QStringLiteral(R"re(\s+style\s*=\s*(?:"([^"]*)"|'([^']*)'))re"), QRegularExpression::CaseInsensitiveOption);
    // The style pattern needs white space in front of the name, which also keeps data-style from
    // matching; the added space lets it find a style that is the first attribute.
    QString attributes = QStringLiteral(" ") + match.captured(2).trimmed();
    attributes = replace_each(attributes, style, [](const QRegularExpressionMatch &found) {
        // Tests whether the double-quoted group took part at all, since an empty style in double
        // quotes would look the same as an unused group.
        const QString declarations = found.capturedStart(1) >= 0 ? found.captured(1) : found.captured(2);
        QString sizes;
        const QString width = style_length(declarations, QStringLiteral("width"));
        const QString height = style_length(declarations, QStringLiteral("height"));
        if (!width.isEmpty())
            sizes += QStringLiteral(" width='%1'").arg(width);
        if (!height.isEmpty())
            sizes += QStringLiteral(" height='%1'").arg(height);
        return sizes;
    });
    attributes = attributes.trimmed();
    const QString closing = match.captured(3).isEmpty() ? QStringLiteral(">") : QStringLiteral(" />");
    const QString tag = QLatin1Char('<') + match.captured(1);
    return attributes.isEmpty() ? tag + closing : tag + QLatin1Char(' ') + attributes + closing;
}

} // namespace

QString rewrite_headings(const QString &html)
{
    // The back reference pairs each heading with a closing tag of the same level. Headings that
    // carry attributes are left as they are.
    static const QRegularExpression heading(QStringLiteral(R"re(<h([1-6])>(.*?)</h\1>)re"), SPANNING);
    return replace_each(html, heading, [](const QRegularExpressionMatch &match) {
        const HeadingStyle &style = HEADING_STYLES.at(static_cast<std::size_t>(match.captured(1).toInt() - 1));
        // The heading's text is filled in last, so placeholders inside it are not replaced. An h2
        // becomes a paragraph of 24px, weight 750, with margins of 24px above and 12px below.
        return QStringLiteral("<p style='font-size:%1px; font-weight:%2; line-height:1.3; margin-top:%3px; "
                              "margin-bottom:%4px;'>%5</p>")
            .arg(style.size)
            .arg(style.weight)
            .arg(style.margin_top)
            .arg(style.margin_bottom)
            .arg(match.captured(2));
    });
}

QString rewrite_code_blocks(const QString &html)
{
    // The language group is optional; a block without a language class gives an empty capture and
    // gets no label.
    static const QRegularExpression block(
        QStringLiteral(R"re(<pre><code(?: class="language-([^"]*)")?>(.*?)</code></pre>)re"), SPANNING);
    return replace_each(html, block, [](const QRegularExpressionMatch &match) {
        const QString language = match.captured(1);
        const QString label = language.isEmpty()
            ? QString()
            : QStringLiteral("<span style='font-size:12px; color:#8a8a8a'>") + language + QStringLiteral("</span><br>");
        // Only the opening literal goes through arg; the code is joined on afterwards, so percent
        // signs in it survive. The inner code tag stays bare, and rewrite_inline_code later styles
        // it too.
        return QStringLiteral("<pre style='%1 line-height:1.55; background-color:rgba(127,127,127,0.12); "
                              "padding:12px; border-radius:8px; margin-top:10px; margin-bottom:14px; "
                              "white-space:pre-wrap;'>")
                   .arg(CODE_FONT)
            + label + QStringLiteral("<code>") + match.captured(2) + QStringLiteral("</code></pre>");
    });
}

QString rewrite_block_quotes(const QString &html)
{
    static const QRegularExpression quote(QStringLiteral(R"re(<blockquote>(.*?)</blockquote>)re"), SPANNING);
    return replace_each(
        html, quote, [](const QRegularExpressionMatch &match) { return block_quote(match.captured(1)); });
}

QString rewrite_inline_code(const QString &html)
{
    // Matches every bare code tag, those inside shaded blocks included. Running it before
    // rewrite_code_blocks would give those tags a style and keep the block pattern from matching.
    static const QRegularExpression code(QStringLiteral(R"re(<code>(.*?)</code>)re"), SPANNING);
    return replace_each(html, code, [](const QRegularExpressionMatch &match) {
        return QStringLiteral("<code style='%1 background-color:rgba(127,127,127,0.14); padding:2px 4px;'>")
                   .arg(CODE_FONT)
            + match.captured(1) + QStringLiteral("</code>");
    });
}

QString rewrite_aligned_blocks(const QString &html)
{
    static const QRegularExpression division(QStringLiteral(R"re(<div\b([^>]*)>(.*?)</div\s*>)re"), SPANNING_ANY_CASE);
    // The look-behind rejects valign and text-align, and the look-ahead rejects longer words that
    // merely begin with left, center or right.
    static const QRegularExpression align_attribute(
        QStringLiteral(R"re((?<![-\w])align\s*=\s*["']?(left|center|right)(?![-\w]))re"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression text_align(QStringLiteral(R"re(text-align\s*:\s*(left|center|right)(?![-\w]))re"),
        QRegularExpression::CaseInsensitiveOption);
    return replace_each(html, division, [](const QRegularExpressionMatch &match) {
        const QString attributes = match.captured(1);
        // The align attribute wins over text-align in the style. A div with text-align: Center
        // becomes a paragraph with align='center'; one with neither is returned unchanged, its
        // tags included.
        QRegularExpressionMatch alignment = align_attribute.match(attributes);
        if (!alignment.hasMatch())
            alignment = text_align.match(attributes);
        if (!alignment.hasMatch())
            return match.captured(0);
        return QStringLiteral("<p align='") + alignment.captured(1).toLower() + QStringLiteral("'>") + match.captured(2)
            + QStringLiteral("</p>");
    });
}

QString rewrite_images(const QString &html)
{
    static const QRegularExpression tag(
        QStringLiteral(R"re(<(img)\b([^>]*?)\s*(/?)>)re"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression lone(
        QStringLiteral(R"re(<p>\s*(<img\b[^>]*>)\s*</p>)re"), QRegularExpression::CaseInsensitiveOption);
    // Sizes are settled first, then images alone in a bare paragraph are centred. An image with
    // text beside it stays in its paragraph, and a centred one is no longer bare, so
    // rewrite_typography leaves its paragraph alone.
    const QString sized = replace_each(html, tag, [](const QRegularExpressionMatch &match) { return image(match); });
    return replace_each(sized, lone, [](const QRegularExpressionMatch &match) {
        return QStringLiteral("<p align='center'>") + match.captured(1) + QStringLiteral("</p>");
    });
}

QString rewrite_typography(const QString &html)
{
    // Only bare paragraphs match; rewritten headings, alert titles and aligned paragraphs already
    // have attributes and keep their own look.
    static const QRegularExpression paragraph(QStringLiteral(R"re(<p>(.*?)</p>)re"), SPANNING);
    QString out = replace_each(html, paragraph, [](const QRegularExpressionMatch &match) {
        return QStringLiteral("<p style='font-size:14px; line-height:1.5; margin-top:8px; margin-bottom:12px;'>")
            + match.captured(1) + QStringLiteral("</p>");
    });
    // Opening tags only, so the items of a nested list are styled as well.
    out.replace(QLatin1String("<li>"),
        QLatin1String("<li style='font-size:14px; line-height:1.5; margin-top:4px; margin-bottom:4px;'>"));
    out.replace(QLatin1String("<ul>"), QLatin1String("<ul style='margin-top:8px; margin-bottom:14px;'>"));
    out.replace(QLatin1String("<ol>"), QLatin1String("<ol style='margin-top:8px; margin-bottom:14px;'>"));
    // The space after the letter keeps other tags that start with a, such as abbr, from matching,
    // and leaves the link's attributes in place after the style.
    out.replace(QLatin1String("<a "), QLatin1String("<a style='text-decoration:none;' "));
    // The renderer closes its rules itself ("<hr />").
    static const QRegularExpression rule(QStringLiteral(R"re(<hr\s*/?>)re"));
    out.replace(rule, QStringLiteral("<hr style='margin-top:20px; margin-bottom:20px;'>"));
    return out;
}

QString rewrite_tables(const QString &html)
{
    QString out = html;
    // The frames drawn around quotes already have attributes, so they do not match and stay
    // without borders.
    out.replace(QLatin1String("<table>"), QLatin1String("<table border='1' cellspacing='0' cellpadding='6'>"));
    return out;
}

QString rewrite_for_rich_text(const QString &html)
{
    QString out = rewrite_headings(html);
    out = rewrite_code_blocks(out);
    out = rewrite_block_quotes(out);
    out = rewrite_inline_code(out);
    out = rewrite_aligned_blocks(out);
    out = rewrite_images(out);
    out = rewrite_typography(out);
    return rewrite_tables(out);
}

} // namespace velisto::markdown
