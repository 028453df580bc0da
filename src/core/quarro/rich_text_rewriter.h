#pragma once

#include <QString>

// Rewrites the renderer's HTML into the subset Qt's rich-text view draws well. Each step works on
// the output of the one before; the renderer writes its tags in lower case.
namespace velisto::markdown {

// Headings become styled paragraphs (the view's own heading styles never apply).
[[nodiscard]] QString rewrite_headings(const QString &html);
// Fenced and indented code become a shaded block with the language as a grey label.
[[nodiscard]] QString rewrite_code_blocks(const QString &html);
// Block quotes, and the alerts marked before rendering, become framed tables with a coloured bar.
[[nodiscard]] QString rewrite_block_quotes(const QString &html);
[[nodiscard]] QString rewrite_inline_code(const QString &html);
// A page's own <div align=...> or text-align blocks become aligned paragraphs.
[[nodiscard]] QString rewrite_aligned_blocks(const QString &html);
// Image styles become width/height attributes; an image alone in its paragraph is centred.
[[nodiscard]] QString rewrite_images(const QString &html);
[[nodiscard]] QString rewrite_typography(const QString &html);
[[nodiscard]] QString rewrite_tables(const QString &html);

// All of the above, in this order.
[[nodiscard]] QString rewrite_for_rich_text(const QString &html);

} // namespace velisto::markdown
