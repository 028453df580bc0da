#pragma once

#include "core/themes/theme_meta.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velisto {

// Builds the theme catalogue: the built-in themes (names translated in the context "Theme" at scan
// time), then every folder under the external themes folder whose vltheme.json passes. A broken
// external theme is logged and left out; it never stops the scan.
class ThemeLoader
{
public:
    static inline const QString MANIFEST = QStringLiteral("vltheme.json");
    // Checked in this order; each must be a text that is not empty (null, "", 0, true, [] and {} fail).
    static inline const QStringList REQUIRED_KEYS{QStringLiteral("id"), QStringLiteral("name"),
                                                  QStringLiteral("version"), QStringLiteral("api_version"),
                                                  QStringLiteral("author")};
    // Larger manifests are not read.
    static constexpr qint64 MAX_MANIFEST_SIZE = 1048576;

    // Built-ins first, then the external themes in directory-listing order. The external folder
    // (empty: themes/ under the installation root) is created when missing.
    [[nodiscard]] static QList<ThemeMeta> scan_themes(const QString &external_folder = {});
    // The record of one external theme folder, or nothing (no manifest, or a broken one).
    [[nodiscard]] static std::optional<ThemeMeta> read_external(const QString &theme_dir);
    // Whether APP_API_VERSION satisfies `api_version` ("*" or blank: any).
    [[nodiscard]] static bool is_compatible(const QString &api_version);

private:
    [[nodiscard]] static QList<ThemeMeta> builtin_records();
};

} // namespace velisto
