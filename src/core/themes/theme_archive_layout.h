#pragma once

#include "core/utils/json_value.h"
#include "core/utils/zip_archive.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velisto {

// Where the members of a theme archive land under the themes folder. Member names are cleaned
// (a leading slash or drive dropped, `.` and `..` removed, `\` as a separator). An archive whose
// members all sit in one top-level folder installs under that folder's name; any other archive
// (a manifest at its root, several top-level names, or a single file) installs into a folder
// named after the archive file without its last extension.
class ThemeArchiveLayout
{
public:
    ThemeArchiveLayout(const archive::ZipArchive &zip, const QString &themes_dir);

    // The folder of the theme once installed; empty when the archive file name gives no usable
    // folder name (".vltheme").
    [[nodiscard]] const QString &theme_folder() const { return m_theme_folder; }
    // What member paths are relative to: the themes folder itself, or the theme folder.
    [[nodiscard]] const QString &extraction_root() const { return m_extraction_root; }
    [[nodiscard]] bool single_folder() const { return m_single_folder; }
    // The cleaned relative path of a member under extraction_root(); empty for members to skip.
    [[nodiscard]] static QString relative_path(const archive::Entry &entry);

    // The members named vltheme.json, at any depth.
    [[nodiscard]] std::vector<const archive::Entry *> manifests() const;
    // The manifest at the top of the theme folder inside the archive, when it has one.
    [[nodiscard]] const archive::Entry *top_manifest() const;

    // A manifest's object read from the archive; nothing (and the reason) when unreadable.
    [[nodiscard]] std::optional<json::Json> read_manifest(const archive::Entry &entry, QString *error) const;

private:
    const archive::ZipArchive &m_zip;
    QString m_theme_folder;
    QString m_extraction_root;
    QString m_top_name;
    bool m_single_folder = false;
};

} // namespace velisto
