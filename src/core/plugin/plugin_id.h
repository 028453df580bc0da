#pragma once

#include <QString>

namespace velisto::plugin {

// Whether `plugin_id` can name a plugin's folder on every supported system: not empty, "." or "..",
// no blanks around it, no path separators or unsafe path, no control characters, none of
// < > : " | ? *, and not a Windows device name (CON, NUL.txt, lpt3.) before its first dot.
[[nodiscard]] bool is_valid_plugin_id(const QString &plugin_id);

} // namespace velisto::plugin
