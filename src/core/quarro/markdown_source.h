#pragma once

#include <QString>

// The market page's own notations, resolved before the Markdown is rendered.
namespace velisto::markdown {

// Removes the page placeholders of the market (repository link, badges) and replaces a link
// placeholder by its http(s) URL, which the renderer then turns into a link.
[[nodiscard]] QString resolve_placeholders(const QString &markdown);

// Turns each alert block ("> [!WARNING]" and the quoted lines under it) into a block quote whose
// first paragraph is the strong marker VL_ADMONITION_<KIND>, which the rich-text rewriting turns
// into a titled, coloured frame. Line ends come out as LF.
[[nodiscard]] QString mark_alerts(const QString &markdown);

} // namespace velisto::markdown
