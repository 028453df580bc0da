#pragma once

#include "core/themes/theme_meta.h"
#include "core/utils/json_value.h"

#include <QList>
#include <QString>

#include <vector>

namespace velisto {

// The installed themes a theme archive would replace, one record (`ThemeConflict`) each:
// `id`, `name`, `version`, `existing_version` and `meta` (the archive's manifest) for every
// manifest in the archive whose id is in the catalogue; and for the folder the archive installs
// into, when that folder holds another theme, the same keys plus `folder` and `existing_id`.
// Unreadable manifests are logged and skipped; an archive that cannot be opened gives no records.
[[nodiscard]] std::vector<json::Json> find_theme_conflicts(const QString &zip_path, const QList<ThemeMeta> &catalogue,
                                                           const QString &themes_dir);

} // namespace velisto
