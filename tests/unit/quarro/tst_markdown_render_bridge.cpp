/*
 * Renders Markdown pages through the bridge and compares the HTML, mostly character for character,
 * so inline styles, quote signs and line ends are all part of what is fixed here. Two steps that
 * work on the Markdown text, resolving placeholders and marking alerts, are also tested directly
 * on their own functions. The other tests go through the whole rendering, where those steps show
 * up as links and as coloured frames. A rendered page is wrapped in one outer div.
 */
#include "core/quarro/markdown_render_bridge.h"
#include "core/quarro/markdown_source.h"
#include "test_registry.h"

#include <QTest>

using velisto::MarkdownRenderBridge;

namespace {

// Each call uses a new bridge, so no result can depend on a page rendered before it.
QString rendered(const QString &markdown)
{
    return MarkdownRenderBridge().render(markdown);
}

const QString PARAGRAPH_OPEN
    = QStringLiteral("<p style='font-size:14px; line-height:1.5; margin-top:8px; margin-bottom:12px;'>");

// A quote is expected as a table row of three cells: a coloured bar 4 wide, an empty gap of the
// given spacing, then the content. Each block of a quote has a table of its own, so two paragraphs
// give two frames in a row.
QString frame(const QString &colour, int spacing, const QString &block)
{
    return QStringLiteral("<table border='0' cellspacing='0' cellpadding='0' width='100%'><tr><td width='4' bgcolor='")
        + colour + QStringLiteral("'></td><td width='") + QString::number(spacing) + QStringLiteral("'></td><td>")
        + block + QStringLiteral("</td></tr></table>");
}

// The title takes the colour of the bar and is passed through frame() like any other block of the
// alert.
QString alert_title(const QString &colour, const QString &title)
{
    return QStringLiteral("<p style='font-size:14px; font-weight:700; line-height:1.5; color:") + colour
        + QStringLiteral("; margin:0 0 6px 0;'>") + title + QStringLiteral("</p>");
}

} // namespace

// A slot whose name ends in _data fills the table for the slot of the same name without that
// ending, which Qt Test then runs once for each row.
class TestMarkdownRenderBridge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void empty_pages()
    {
        QCOMPARE(rendered(QString()), QStringLiteral("<div></div>"));
        // Qt tells a null string from an empty one; both have to give the bare wrapper.
        QCOMPARE(rendered(QStringLiteral("")), QStringLiteral("<div></div>"));
        // Only placeholders: nothing remains to render.
        QCOMPARE(
            rendered(QStringLiteral("${__web_page_repo__}${__web_page_stars_badge__}${__web_page_downloads_badge__}"
                                    "${__web_page_license_badge__}${__web_page_badge:https://img.example/b.svg__}")),
            QStringLiteral("<div></div>"));
    }

    // A link placeholder turns into its bare address, while badges and the fixed placeholders
    // vanish and the text on both sides closes up.
    void placeholders_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("resolved");
        QTest::addRow("link") << QStringLiteral("See ${__web_page_link:https://example.org/a?b=1__} now")
                              << QStringLiteral("See https://example.org/a?b=1 now");
        // A match running from the first opening to the last closing sign would swallow both links
        // and the bar between them, so each has to end at its own closing sign.
        QTest::addRow("two links") << QStringLiteral(
            "${__web_page_link:http://a.example__}|${__web_page_link:https://b.example__}")
                                   << QStringLiteral("http://a.example|https://b.example");
        QTest::addRow("badge") << QStringLiteral("x${__web_page_badge:https://img.example/b.svg__}y")
                               << QStringLiteral("xy");
        // An ftp address is not resolved, and the placeholder is not removed either: it stays in
        // the page as text.
        QTest::addRow("not a web link stays") << QStringLiteral("${__web_page_link:ftp://a.example__}")
                                              << QStringLiteral("${__web_page_link:ftp://a.example__}");
        QTest::addRow("fixed ones") << QStringLiteral("a${__web_page_repo__}b${__web_page_license_badge__}c")
                                    << QStringLiteral("abc");
    }

    void placeholders()
    {
        QFETCH(QString, markdown);
        QFETCH(QString, resolved);
        QCOMPARE(velisto::markdown::resolve_placeholders(markdown), resolved);
    }

    // Resolving leaves a bare address in the text. The anchor comes from the rendering, which
    // links bare addresses, and the style attribute is put in front of href.
    void a_link_placeholder_becomes_a_link()
    {
        QCOMPARE(rendered(QStringLiteral("${__web_page_link:https://example.org/page__}")),
            QStringLiteral("<div>") + PARAGRAPH_OPEN
                + QStringLiteral("<a style='text-decoration:none;' "
                                 "href=\"https://example.org/page\">https://example.org/page</a></p>\n</div>"));
    }

    void headings_become_styled_paragraphs_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("style");
        QTest::addRow("1")
            << 1
            << QStringLiteral("font-size:30px; font-weight:800; line-height:1.3; margin-top:26px; margin-bottom:14px;");
        QTest::addRow("2")
            << 2
            << QStringLiteral("font-size:24px; font-weight:750; line-height:1.3; margin-top:24px; margin-bottom:12px;");
        QTest::addRow("3")
            << 3
            << QStringLiteral("font-size:20px; font-weight:700; line-height:1.3; margin-top:20px; margin-bottom:10px;");
        QTest::addRow("4")
            << 4
            << QStringLiteral("font-size:17px; font-weight:700; line-height:1.3; margin-top:18px; margin-bottom:8px;");
        QTest::addRow("5")
            << 5
            << QStringLiteral("font-size:15px; font-weight:700; line-height:1.3; margin-top:16px; margin-bottom:8px;");
        // The smallest heading has the 14px of body text and differs from it by weight, line
        // height and margins.
        QTest::addRow("6")
            << 6
            << QStringLiteral("font-size:14px; font-weight:700; line-height:1.3; margin-top:14px; margin-bottom:6px;");
    }

    void headings_become_styled_paragraphs()
    {
        QFETCH(int, level);
        QFETCH(QString, style);
        // Repeats the sign level times, so level 3 renders "### Title *here*". The emphasis shows
        // that inline markup inside a heading survives the change of tag.
        const QString html = rendered(QString(level, QLatin1Char('#')) + QStringLiteral(" Title *here*"));
        QCOMPARE(html, QStringLiteral("<div><p style='") + style + QStringLiteral("'>Title <em>here</em></p>\n</div>"));
        QVERIFY(!html.contains(QStringLiteral("<h")));
    }

    // The rows leave out the outer div and the line end before its closing tag; alerts() adds
    // both.
    void alerts_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("html");
        const QString warning = QStringLiteral("#d97706");
        // The kind is matched in any case and shown as a capitalised title. The title has a frame
        // of its own, followed by one for the body.
        QTest::addRow("lower-case kind") << QStringLiteral("> [!warning]\n> Back up first.")
                                         << frame(warning, 12, alert_title(warning, QStringLiteral("Warning")))
                + frame(warning, 12, PARAGRAPH_OPEN + QStringLiteral("Back up first.</p>"));
        const QString tip = QStringLiteral("#16a34a");
        // Spaces after the marker do not matter. The unquoted paragraph after the blank line
        // stands outside the frames, with a line end between.
        QTest::addRow("a blank line then a paragraph ends it")
            << QStringLiteral("> [!TIP]  \n> One.\n\nAfter.")
            << frame(tip, 12, alert_title(tip, QStringLiteral("Tip")))
                + frame(tip, 12, PARAGRAPH_OPEN + QStringLiteral("One.</p>")) + QStringLiteral("\n") + PARAGRAPH_OPEN
                + QStringLiteral("After.</p>");
        const QString caution = QStringLiteral("#dc2626");
        // The blank line has no quote sign, yet "Two." still gets the caution colour and the
        // spacing of 12, because the next line is quoted again.
        QTest::addRow("a blank line inside goes on, CR LF lines")
            << QStringLiteral("> [!CAUTION]\r\n> One.\r\n\r\n> Two.")
            << frame(caution, 12, alert_title(caution, QStringLiteral("Caution")))
                + frame(caution, 12, PARAGRAPH_OPEN + QStringLiteral("One.</p>"))
                + frame(caution, 12, PARAGRAPH_OPEN + QStringLiteral("Two.</p>"));
        const QString note = QStringLiteral("#2563eb");
        // The quote sign needs no space after it. The list counts as one block, so both items
        // share a single frame.
        QTest::addRow("note with a list") << QStringLiteral(">[!Note]\n> - a\n> - b")
                                          << frame(note, 12, alert_title(note, QStringLiteral("Note")))
                + frame(note, 12,
                    QStringLiteral(
                        "<ul style='margin-top:8px; margin-bottom:14px;'>\n"
                        "<li style='font-size:14px; line-height:1.5; margin-top:4px; margin-bottom:4px;'>a</li>\n"
                        "<li style='font-size:14px; line-height:1.5; margin-top:4px; margin-bottom:4px;'>b</li>\n"
                        "</ul>"));
        const QString important = QStringLiteral("#7c3aed");
        // With no body there is just the title frame, not an empty second one.
        QTest::addRow("important alone") << QStringLiteral("> [!IMPORTANT]")
                                         << frame(important, 12, alert_title(important, QStringLiteral("Important")));
        // A quote without a marker is grey, has a spacing of 10 instead of 12 and gets no title.
        QTest::addRow("plain quote") << QStringLiteral("> Quoted *words*.\n>\n> More.")
                                     << frame(QStringLiteral("#8a8a8a"), 10,
                                            PARAGRAPH_OPEN + QStringLiteral("Quoted <em>words</em>.</p>"))
                + frame(QStringLiteral("#8a8a8a"), 10, PARAGRAPH_OPEN + QStringLiteral("More.</p>"));
        // The marker stays readable as text, in one paragraph with the line that follows it.
        QTest::addRow("an unknown kind is a plain quote")
            << QStringLiteral("> [!DANGER]\n> x")
            << frame(QStringLiteral("#8a8a8a"), 10, PARAGRAPH_OPEN + QStringLiteral("[!DANGER]\nx</p>"));
    }

    void alerts()
    {
        QFETCH(QString, markdown);
        QFETCH(QString, html);
        QCOMPARE(rendered(markdown), QStringLiteral("<div>") + html + QStringLiteral("\n</div>"));
    }

    // Marking replaces the opener with a bold line naming the kind in capitals and adds an empty
    // quote line. Without that empty line, Markdown would join the marker and the body into one
    // paragraph.
    void alert_marking_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("marked");
        QTest::addRow("opener and quote")
            << QStringLiteral("> [!note]\n> a") << QStringLiteral("> **VL_ADMONITION_NOTE**\n>\n> a");
        // The blank line is left blank here because the text after it is not quoted, so the quote
        // ends there.
        QTest::addRow("blank then text ends")
            << QStringLiteral("> [!TIP]\n> a\n\nb") << QStringLiteral("> **VL_ADMONITION_TIP**\n>\n> a\n\nb");
        // The line of three spaces becomes a quote sign, since a blank line would end the quote in
        // Markdown. The indented line after it still counts as quoted and is kept as written.
        QTest::addRow("blank then quote goes on") << QStringLiteral("> [!TIP]\n> a\n   \n  > b")
                                                  << QStringLiteral("> **VL_ADMONITION_TIP**\n>\n> a\n>\n  > b");
        // The added empty quote line also keeps "plain" out of the quote; right after the marker,
        // Markdown would take it as a continuation of that paragraph.
        QTest::addRow("text ends it") << QStringLiteral("> [!TIP]\nplain")
                                      << QStringLiteral("> **VL_ADMONITION_TIP**\n>\nplain");
        // One leading space is enough to stop a line from being an opener, although Markdown still
        // reads it as a quote.
        QTest::addRow("indented opener is no alert") << QStringLiteral(" > [!TIP]") << QStringLiteral(" > [!TIP]");
        // Line ends are unified even in text that has no alert.
        QTest::addRow("lone CR") << QStringLiteral("a\rb") << QStringLiteral("a\nb");
    }

    void alert_marking()
    {
        QFETCH(QString, markdown);
        QFETCH(QString, marked);
        QCOMPARE(velisto::markdown::mark_alerts(markdown), marked);
    }

    void code_blocks_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("label");
        // The language is shown as a small grey label with a line break, placed inside the pre
        // element ahead of the code.
        QTest::addRow("fence with a language") << QStringLiteral(
            "```qml\nItem {}\n```") << QStringLiteral("<span style='font-size:12px; color:#8a8a8a'>qml</span><br>");
        QTest::addRow("untagged fence") << QStringLiteral("```\nItem {}\n```") << QString();
        // Four leading spaces make a code block, and they are stripped, so the code matches that
        // of the fenced rows.
        QTest::addRow("indented code") << QStringLiteral("    Item {}") << QString();
    }

    void code_blocks()
    {
        QFETCH(QString, markdown);
        QFETCH(QString, label);
        // All three rows hold the same code, so the label alone differs. The code element inside
        // pre carries the same style as inline code.
        QCOMPARE(rendered(markdown),
            QStringLiteral("<div><pre style='font-family:Consolas, Cascadia Mono, monospace; font-size:13px; "
                           "line-height:1.55; background-color:rgba(127,127,127,0.12); padding:12px; "
                           "border-radius:8px; margin-top:10px; margin-bottom:14px; white-space:pre-wrap;'>")
                + label
                + QStringLiteral(
                    "<code style='font-family:Consolas, Cascadia Mono, monospace; font-size:13px; "
                    "background-color:rgba(127,127,127,0.14); padding:2px 4px;'>Item {}\n</code></pre>\n</div>"));
    }

    void inline_code_and_typography()
    {
        // The sign inside the code span has to come out as &lt;, or it would be read as the start
        // of a tag. The rule, the numbered list and the struck text check the remaining elements
        // in one page.
        QCOMPARE(rendered(QStringLiteral("Use `x < y`.\n\n---\n\n1. one\n\n~~old~~")),
            QStringLiteral("<div>") + PARAGRAPH_OPEN
                + QStringLiteral(
                    "Use <code style='font-family:Consolas, Cascadia Mono, monospace; font-size:13px; "
                    "background-color:rgba(127,127,127,0.14); padding:2px 4px;'>x &lt; y</code>.</p>\n"
                    "<hr style='margin-top:20px; margin-bottom:20px;'>\n"
                    "<ol style='margin-top:8px; margin-bottom:14px;'>\n"
                    "<li style='font-size:14px; line-height:1.5; margin-top:4px; margin-bottom:4px;'>one</li>\n"
                    "</ol>\n")
                + PARAGRAPH_OPEN + QStringLiteral("<del>old</del></p>\n</div>"));
    }

    void nested_list_items_are_styled()
    {
        // The second item belongs to a list inside the first one, so styling that stopped at the
        // outer list would count 1 and leave a bare li tag.
        const QString html = rendered(QStringLiteral("- a\n  - b\n"));
        QCOMPARE(html.count(QStringLiteral("<li style=")), 2);
        QVERIFY(!html.contains(QStringLiteral("<li>")));
    }

    void images_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("html");
        // Pixel sizes move from the style to width and height attributes, with the fraction of
        // 180.5 kept. A raw img tag alone on its line gets no paragraph around it.
        QTest::addRow("sized and alone") << QStringLiteral(
            "<img src=\"shot.png\" style=\"width:320px; height:180.5px\">")
                                         << QStringLiteral("<img src=\"shot.png\" width='320' height='180.5'>\n");
        // The centring replaces the usual paragraph style instead of being added to it.
        QTest::addRow("alone in a paragraph is centred") << QStringLiteral(
            "  ![Shot](shot.png)  ") << QStringLiteral("<p align='center'><img src=\"shot.png\" alt=\"Shot\" /></p>\n");
        // The style attribute goes even when it holds no size, and the other attributes keep their
        // single quotes. With text beside the image, the paragraph keeps its normal style.
        QTest::addRow("style in single quotes without sizes")
            << QStringLiteral("Look <img src='a.png' style='border:1px' alt='a'> here")
            << PARAGRAPH_OPEN + QStringLiteral("Look <img src='a.png' alt='a'> here</p>\n");
        // 64.0 is written as 64, the border is dropped and no height is made up. The tag keeps its
        // capitals, and a raw paragraph holding just an image is centred too.
        QTest::addRow("width only, whole px with fraction zero")
            << QStringLiteral("<p><IMG src=\"a.png\" style=\"border:0;width:64.0px\" /></p>")
            << QStringLiteral("<p align='center'><IMG src=\"a.png\" width='64' /></p>\n");
        // A plain search for "width:" would find the end of "max-width:" and wrongly set a width
        // of 100.
        QTest::addRow("max-width is not a width") << QStringLiteral("<img src=\"a.png\" style=\"max-width:100px\">")
                                                  << QStringLiteral("<img src=\"a.png\">\n");
    }

    // Unlike the alert rows, these expected texts bring their own final line end, so just the
    // outer div is added.
    void images()
    {
        QFETCH(QString, markdown);
        QFETCH(QString, html);
        QCOMPARE(rendered(markdown), QStringLiteral("<div>") + html + QStringLiteral("</div>"));
    }

    void aligned_blocks_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("html");
        QTest::addRow("align attribute") << QStringLiteral("<div align=\"center\">Hello</div>")
                                         << QStringLiteral("<p align='center'>Hello</p>\n");
        // Tag and attribute names match in any case, and the value is written back in lower case
        // and in quotes.
        QTest::addRow("unquoted, any case")
            << QStringLiteral("<DIV ALIGN=Right>Hi</DIV>") << QStringLiteral("<p align='right'>Hi</p>\n");
        QTest::addRow("text-align style")
            << QStringLiteral("<div style=\"text-align: left\">Hi</div>") << QStringLiteral("<p align='left'>Hi</p>\n");
        // A div that sets no alignment is left as it is, attributes included.
        QTest::addRow("other divs stay") << QStringLiteral("<div class=\"x\">Hi</div>")
                                         << QStringLiteral("<div class=\"x\">Hi</div>\n");
    }

    void aligned_blocks()
    {
        QFETCH(QString, markdown);
        QFETCH(QString, html);
        QCOMPARE(rendered(markdown), QStringLiteral("<div>") + html + QStringLiteral("</div>"));
    }

    void tables_get_borders()
    {
        const QString html = rendered(QStringLiteral("| a | b |\n|---|:-:|\n| 1 | 2 |"));
        QVERIFY2(html.startsWith(QStringLiteral("<div><table border='1' cellspacing='0' cellpadding='6'>\n<thead>")),
            qPrintable(html));
        // The delimiter :-: centres the second column. The first has no colon, so its cells carry
        // no align attribute.
        QVERIFY(html.contains(QStringLiteral("<th align=\"center\">b</th>")));
        QVERIFY(html.contains(QStringLiteral("<td>1</td>")));
    }

    // Tables the renderer would pad to millions of cells, or whose header it would scan for seconds,
    // come out as text; tables of the page's own cells, however long, stay tables.
    void table_sizes_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("table");
        // Padding each one-letter row to the header's width would turn a page of about 12,000
        // characters into 2000 x 2000, or 4 million, cells.
        QTest::newRow("short lines under a wide header") << 2000 << 2000 << false << false;
        // There are no body rows to pad here, so the width of the header alone has to rule the
        // table out.
        QTest::newRow("a header too wide") << 1500 << 0 << false << false;
        // These rows are short as well, but padding them gives 900 x 40 = 36,000 cells, which is
        // still accepted.
        QTest::newRow("wide and short") << 900 << 40 << false << true;
        // At 20 x 5000 this has 100,000 cells, more than the row above, yet all of them are
        // written out in the page and none is padding.
        QTest::newRow("long and filled") << 20 << 5000 << true << true;
    }

    void table_sizes()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(bool, filled);
        QFETCH(bool, table);
        // For two columns this gives "|a|a|" and then "|-|-|", the two lines that make a table in
        // Markdown.
        QString page = QStringLiteral("|") + QStringLiteral("a|").repeated(columns) + QStringLiteral("\n|")
            + QStringLiteral("-|").repeated(columns) + QStringLiteral("\n");
        // A lone x below the delimiter line still counts as a table row, with its other cells
        // missing.
        const QString row = filled ? QStringLiteral("|") + QStringLiteral("x|").repeated(columns) : QStringLiteral("x");
        for (int i = 0; i < rows; ++i)
            page += row + QLatin1Char('\n');
        const QString html = rendered(page);
        QCOMPARE(html.contains(QStringLiteral("<table border='1'")), table);
        // Text output has to stay in proportion to the input: the 2000 x 2000 page has 12,004
        // characters, so its HTML must stay below 48,016.
        if (!table)
            QVERIFY2(html.size() < 4 * page.size(), qPrintable(QString::number(html.size())));
    }

    void raw_html_passes_through()
    {
        QCOMPARE(rendered(QStringLiteral("<span title=\"t\">x</span> and www.example.org")),
            QStringLiteral("<div>") + PARAGRAPH_OPEN
                + QStringLiteral("<span title=\"t\">x</span> and <a style='text-decoration:none;' "
                                 "href=\"http://www.example.org\">www.example.org</a></p>\n</div>"));
    }
};

#include "test_registry.h"
VELISTO_GUILESS_TEST_CLASS(TestMarkdownRenderBridge)
#include "tst_markdown_render_bridge.moc"
