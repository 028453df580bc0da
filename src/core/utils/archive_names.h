#pragma once

#include <QString>

// Rules for the member names of archives and the files written for them, shared by every archive
// the program unpacks (themes, plugins, updates). Member names come from outside: a `\` separates
// folders like `/`, and nothing may be written outside the folder being extracted into.
namespace velisto::archive {

// The name with every `\` turned into `/`.
[[nodiscard]] QString normalized_name(const QString &name);

// Empty, holding a NUL, or (after normalisation) starting with `/` or having a `..` component.
// Repeated slashes and `.` components are harmless. On Windows a component carrying a drive
// designator (`C:`) is unsafe as well.
[[nodiscard]] bool is_unsafe_name(const QString &name);

// The lenient form: the name normalised, a leading drive designator and leading slashes dropped,
// and empty, `.` and `..` components removed. Empty when nothing is left. A trailing `/` (a folder
// entry) is kept.
[[nodiscard]] QString cleaned_name(const QString &name);

// The name normalised with empty and `.` components removed; a trailing `/` (a folder entry) is
// kept. Unlike cleaned_name nothing else is dropped, so a safe name keeps its meaning.
[[nodiscard]] QString collapsed_name(const QString &name);

// The file or folder for `relative` (a cleaned or safe name) under `root`, or the empty string when
// it would not lie inside `root` once every existing link on the way is followed.
[[nodiscard]] QString output_path(const QString &root, const QString &relative);

} // namespace velisto::archive
