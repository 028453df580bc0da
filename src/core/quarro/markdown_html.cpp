#include "core/quarro/markdown_html.h"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace velisto::markdown {

namespace {

// The table extension of the cmark-gfm we build on pads every row to the header's width and scans a
// header row in time quadratic in its cells: a 12 KB page of one 2,000-column header and 2,000 short
// lines renders 40 MB of HTML in seconds, and a few more kilobytes exhaust memory. No table can have
// more columns than a line has pipes plus one, nor more rows than the page has lines, so that product
// bounds the cells the extension may make. Pages beyond these limits render their tables as text.
constexpr qsizetype max_table_columns = 1000;
constexpr qsizetype padded_cell_allowance = 50000;

bool tables_are_safe(const QByteArray &source)
{
    qsizetype lines = 1;
    qsizetype widest = 0;
    qsizetype pipes = 0;
    for (const char c : source) {
        if (c == '|') {
            ++pipes;
        } else if (c == '\n') {
            widest = std::max(widest, pipes);
            pipes = 0;
            ++lines;
        }
    }
    widest = std::max(widest, pipes);
    if (widest > max_table_columns)
        return false;
    // Cells the page writes out cost what the page's own size costs; only padding can grow beyond it.
    return (widest + 1) * lines <= std::max(padded_cell_allowance, source.size());
}

} // namespace

QString render_html(const QString &markdown)
{
    cmark_gfm_core_extensions_ensure_registered();
    const int options = CMARK_OPT_DEFAULT | CMARK_OPT_UNSAFE;
    const QByteArray source = markdown.toUtf8();
    std::unique_ptr<cmark_parser, decltype(&cmark_parser_free)> parser(cmark_parser_new(options), &cmark_parser_free);
    const bool with_tables = tables_are_safe(source);
    for (const char *name : { "table", "strikethrough", "autolink" }) {
        if (!with_tables && qstrcmp(name, "table") == 0)
            continue;
        if (cmark_syntax_extension *extension = cmark_find_syntax_extension(name))
            cmark_parser_attach_syntax_extension(parser.get(), extension);
    }
    cmark_parser_feed(parser.get(), source.constData(), static_cast<size_t>(source.size()));
    std::unique_ptr<cmark_node, decltype(&cmark_node_free)> document(
        cmark_parser_finish(parser.get()), &cmark_node_free);
    char *html = cmark_render_html(document.get(), options, cmark_parser_get_syntax_extensions(parser.get()));
    const QString result = QString::fromUtf8(html);
    cmark_get_default_mem_allocator()->free(html);
    return result;
}

} // namespace velisto::markdown
