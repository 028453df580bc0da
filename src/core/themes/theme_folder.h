#pragma once

#include "core/utils/json_value.h"

#include <QString>

#include <optional>

namespace velisto {

class ThemeArchiveLayout;

// What an installed theme folder holds, and its removal, which never reaches outside the themes
// folder: a folder that is a link loses only the link.
namespace theme_folder {

// The manifest of an installed folder: nothing without a vltheme.json file, an empty object when
// that file cannot be read as a JSON object.
[[nodiscard]] std::optional<json::Json> installed_manifest(const QString &folder);
// The id of the theme at the top of the archive, empty when it has none or it cannot be read.
[[nodiscard]] QString archive_theme_id(const ThemeArchiveLayout &layout);
// The folder holds a theme (a vltheme.json) whose id is not the archive's theme id.
[[nodiscard]] bool holds_other_theme(const ThemeArchiveLayout &layout, const QString &folder);
// Removes `folder` with its contents when it exists; refused (false) unless it lies inside
// `themes_dir` and is not the themes folder itself.
[[nodiscard]] bool remove(const QString &folder, const QString &themes_dir);

} // namespace theme_folder

} // namespace velisto
