#pragma once

#include <QString>

namespace velisto::markdown {

// CommonMark to HTML through cmark-gfm: raw HTML passed through, bare URLs linked, tables and
// strikethrough on, soft line breaks kept as line breaks of the source (no <br>).
[[nodiscard]] QString render_html(const QString &markdown);

} // namespace velisto::markdown
