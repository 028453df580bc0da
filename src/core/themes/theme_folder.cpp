/*
 * Reads the manifest of a theme folder on disk, compares its id with the one at the top of an
 * archive, and deletes theme folders. holds_other_theme joins the two readers, while remove works
 * alone and deletes only after its checks on the parent folder and the name have passed.
 */
#include "core/themes/theme_folder.h"

#include "core/directories/paths.h"
#include "core/themes/theme_archive_layout.h"
#include "core/themes/theme_loader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velisto::theme_folder {

std::optional<json::Json> installed_manifest(const QString &folder)
{
    QFile file(QDir(folder).filePath(ThemeLoader::MANIFEST));
    if (!QFileInfo(file.fileName()).isFile())
        return std::nullopt;
    // A manifest that is there but unreadable or too large gives an empty object, so
    // holds_other_theme still sees the folder as holding a theme.
    if (!file.open(QIODevice::ReadOnly) || file.size() > ThemeLoader::MAX_MANIFEST_SIZE)
        return json::Json::object();
    std::optional<json::Json> manifest = json::parse(file.readAll());
    return manifest && manifest->is_object() ? *manifest : json::Json::object();
}

QString archive_theme_id(const ThemeArchiveLayout &layout)
{
    const archive::Entry *entry = layout.top_manifest();
    if (!entry)
        return {};
    QString error;
    const std::optional<json::Json> manifest = layout.read_manifest(*entry, &error);
    return manifest ? json::string_or(*manifest, "id") : QString();
}

bool holds_other_theme(const ThemeArchiveLayout &layout, const QString &folder)
{
    const std::optional<json::Json> installed = installed_manifest(folder);
    if (!installed)
        return false;
    const QString installed_id = json::string_or(*installed, "id");
    // The empty test comes first because two missing ids would otherwise compare equal and pass
    // for the same theme.
    return installed_id.isEmpty() || installed_id != archive_theme_id(layout);
}

bool remove(const QString &folder, const QString &themes_dir)
{
    const QFileInfo info(folder);
    // exists() follows links and is false for a dangling one, so isSymLink() keeps such a link
    // from being taken for a folder already gone.
    if (!info.exists() && !info.isSymLink())
        return true;
    // The folder's own name is checked, not where a link would lead.
    const QString parent = paths::resolved(info.absolutePath());
    const QString root = paths::resolved(themes_dir);
    // The added slash keeps siblings out: with the root /a/themes, the parent /a/themes2 begins
    // with the root but not with "/a/themes/".
    if (parent != root && !parent.startsWith(root + QLatin1Char('/')))
        return false;
    if (info.fileName().isEmpty() || info.fileName() == QLatin1String(".") || info.fileName() == QLatin1String(".."))
        return false;
    if (info.isSymLink() || !info.isDir())
        return QFile::remove(folder);
    return QDir(folder).removeRecursively();
}

} // namespace velisto::theme_folder
