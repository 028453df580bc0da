/*
 * Prepares market page Markdown by plain text substitution before it is parsed. One function
 * resolves placeholders with fixed strings and patterns, while the other walks the lines and
 * remembers whether it is inside an alert.
 */
#include "core/quarro/markdown_source.h"

#include <QRegularExpression>
#include <QStringList>

namespace velisto::markdown {

namespace {

// The first character that is no space or tab decides, so a blank line is not quoted.
bool starts_quoted(const QString &line)
{
    for (const QChar c : line) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        return c == QLatin1Char('>');
    }
    return false;
}

} // namespace

QString resolve_placeholders(const QString &markdown)
{
    QString text = markdown;
    for (const char *empty : { "${__web_page_repo__}", "${__web_page_stars_badge__}", "${__web_page_downloads_badge__}",
             "${__web_page_license_badge__}" })
        text.remove(QLatin1String(empty));
    // The captured address replaces the whole placeholder, and excluding "}" keeps a match from
    // running into the next one.
    static const QRegularExpression link(QStringLiteral(R"re(\$\{__web_page_link:(https?://[^}]*?)__\})re"));
    static const QRegularExpression badge(QStringLiteral(R"re(\$\{__web_page_badge:https?://[^}]*?__\})re"));
    text.replace(link, QStringLiteral("\\1"));
    text.remove(badge);
    return text;
}

QString mark_alerts(const QString &markdown)
{
    // The marker must stand alone on its line, so "> [!NOTE] text" remains an ordinary quote.
    static const QRegularExpression opener(
        QStringLiteral(R"re(^>[ \t]*\[!(NOTE|TIP|IMPORTANT|WARNING|CAUTION)\][ \t]*$)re"),
        QRegularExpression::CaseInsensitiveOption);
    QString text = markdown;
    // CRLF goes first; otherwise its CR would become a second line end.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));

    QStringList out;
    bool in_alert = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (in_alert) {
            if (starts_quoted(line)) {
                out.append(line);
                continue;
            }
            // A blank line keeps the alert open only when the quote goes on right after it.
            if (line.trimmed().isEmpty() && i + 1 < lines.size() && starts_quoted(lines.at(i + 1))) {
                // A quoted empty line joins the two parts, which a blank line would split into
                // separate block quotes.
                out.append(QStringLiteral(">"));
                continue;
            }
            // The line that ends an alert falls through, as it may open the next one.
            in_alert = false;
        }
        const QRegularExpressionMatch match = opener.match(line);
        if (match.hasMatch()) {
            out.append(QStringLiteral("> **VL_ADMONITION_") + match.captured(1).toUpper() + QStringLiteral("**"));
            // The empty quoted line closes the marker's paragraph. "> [!tip]" becomes ">
            // **VL_ADMONITION_TIP**" and ">", so the alert's text starts a paragraph of its own.
            out.append(QStringLiteral(">"));
            in_alert = true;
            continue;
        }
        out.append(line);
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace velisto::markdown
