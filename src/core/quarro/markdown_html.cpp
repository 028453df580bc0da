/*
 * Parses Markdown with a cmark parser that has three GFM extensions attached, and renders the
 * resulting tree to an HTML string.
 */
#include "core/quarro/markdown_html.h"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>

#include <cstdlib>
#include <memory>

namespace velisto::markdown {

QString render_html(const QString &markdown)
{
    // Has to come before the lookups below: an extension that is not registered is not found, and
    // the loop would skip it silently.
    cmark_gfm_core_extensions_ensure_registered();
    const int options = CMARK_OPT_DEFAULT | CMARK_OPT_UNSAFE;
    std::unique_ptr<cmark_parser, decltype(&cmark_parser_free)> parser(cmark_parser_new(options), &cmark_parser_free);
    for (const char *name : { "table", "strikethrough", "autolink" }) {
        if (cmark_syntax_extension *extension = cmark_find_syntax_extension(name))
            cmark_parser_attach_syntax_extension(parser.get(), extension);
    }
    const QByteArray source = markdown.toUtf8();
    cmark_parser_feed(parser.get(), source.constData(), static_cast<size_t>(source.size()));
    std::unique_ptr<cmark_node, decltype(&cmark_node_free)> document(
        cmark_parser_finish(parser.get()), &cmark_node_free);
    // The extension list belongs to the parser, which must therefore outlive this call.
    char *html = cmark_render_html(document.get(), options, cmark_parser_get_syntax_extensions(parser.get()));
    const QString result = QString::fromUtf8(html);
    // The buffer came from cmark's allocator and has to go back to it.
    cmark_get_default_mem_allocator()->free(html);
    return result;
}

} // namespace velisto::markdown
