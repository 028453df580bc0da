// A market plugin page as the market window renders it: the page's placeholders and alerts, the
// Markdown renderer (raw HTML passes through it), and the rewriting into Qt's rich-text subset.
#include "fuzz_support.h"

#include "core/quarro/markdown_render_bridge.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    (void)fuzz::scratch_root();
    static const velisto::MarkdownRenderBridge bridge;
    const QString html = bridge.render(QString::fromUtf8(fuzz::bytes(data, size)));
    // Whatever the page, the view gets one enclosing block.
    fuzz::require(html.startsWith(QLatin1String("<div>")) && html.endsWith(QLatin1String("</div>")));
    return 0;
}
