/*
 * Runs the Markdown steps in a fixed order: the source text is prepared, rendered to HTML, then
 * adapted for rich text and wrapped in one div.
 */
#include "core/quarro/markdown_render_bridge.h"

#include "core/quarro/markdown_html.h"
#include "core/quarro/markdown_source.h"
#include "core/quarro/rich_text_rewriter.h"
#include "core/utils/guarded_call.h"

namespace velisto {

MarkdownRenderBridge::MarkdownRenderBridge(QObject *parent)
    : QObject(parent)
{
}

QString MarkdownRenderBridge::render(const QString &markdown) const
{
    return guarded_call(
        "MarkdownRenderBridge.render",
        [&] {
            // Alerts are marked before rendering because the marker is itself Markdown, and the
            // rewriting step looks for it in the finished HTML.
            const QString source = markdown::mark_alerts(markdown::resolve_placeholders(markdown));
            return QStringLiteral("<div>") + markdown::rewrite_for_rich_text(markdown::render_html(source))
                + QStringLiteral("</div>");
        },
        QStringLiteral("<div></div>"));
}

} // namespace velisto
