#pragma once

#include <QString>

namespace velisto::files {

// The first name of the row `base`, "base (2)", "base (3)", ... for which no `base``extension`
// exists in `dir`. Files that arrive from outside (imports, picked sounds) take this name, so they
// never replace a file that is already there. Returns the name without the extension.
[[nodiscard]] QString free_name(const QString &dir, const QString &base, const QString &extension);

} // namespace velisto::files
