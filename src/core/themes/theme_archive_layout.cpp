/*
 * Decides from an archive's member names where the theme will be installed, and finds and reads
 * the manifests inside it. The constructor makes the folder decision once, and top_manifest()
 * depends on it to know which manifest belongs to the theme itself. The archive is held by
 * reference and entries are handed out as pointers into it, so it has to outlive both the layout
 * and those pointers.
 */
#include "core/themes/theme_archive_layout.h"

#include "core/themes/theme_loader.h"
#include "core/utils/archive_names.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace velisto {

namespace {

QString first_component(const QString &path)
{
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.left(slash);
}

bool is_manifest(const QString &relative)
{
    // The slash before the name is needed so that a file whose name merely ends in the manifest's
    // name does not match.
    return relative == ThemeLoader::MANIFEST || relative.endsWith(QLatin1Char('/') + ThemeLoader::MANIFEST);
}

} // namespace

ThemeArchiveLayout::ThemeArchiveLayout(const archive::ZipArchive &zip, const QString &themes_dir)
    : m_zip(zip)
{
    // Members dark/a.qml and dark/b.qml give one top name and set below_top, so dark is the theme
    // folder. Directory members are ignored, so an empty extra folder does not change the result.
    QSet<QString> top_names;
    bool below_top = false;
    for (const archive::Entry &entry : zip.entries()) {
        const QString relative = relative_path(entry);
        if (relative.isEmpty() || entry.is_directory())
            continue;
        top_names.insert(first_component(relative));
        below_top = below_top || relative.contains(QLatin1Char('/'));
    }
    // One top-level name that is a folder; a lone file at the top is not a theme folder.
    m_single_folder = top_names.size() == 1 && below_top;
    if (m_single_folder) {
        m_top_name = *top_names.cbegin();
        // Member paths already begin with the top name, so they are extracted relative to the
        // themes folder; using the theme folder would nest the name twice.
        m_extraction_root = QDir::cleanPath(themes_dir);
        m_theme_folder = QDir(m_extraction_root).filePath(m_top_name);
        return;
    }
    const QString base = QFileInfo(zip.path()).completeBaseName();
    if (archive::cleaned_name(base) != base || base.contains(QLatin1Char('/')))
        return;
    m_theme_folder = QDir(QDir::cleanPath(themes_dir)).filePath(base);
    m_extraction_root = m_theme_folder;
}

QString ThemeArchiveLayout::relative_path(const archive::Entry &entry)
{
    return archive::cleaned_name(entry.name);
}

std::vector<const archive::Entry *> ThemeArchiveLayout::manifests() const
{
    std::vector<const archive::Entry *> found;
    for (const archive::Entry &entry : m_zip.entries()) {
        if (!entry.is_directory() && is_manifest(relative_path(entry)))
            found.push_back(&entry);
    }
    return found;
}

const archive::Entry *ThemeArchiveLayout::top_manifest() const
{
    // For a single folder dark the exact path is dark/ plus the manifest name; deeper manifests do
    // not match.
    const QString wanted = m_single_folder ? m_top_name + QLatin1Char('/') + ThemeLoader::MANIFEST : ThemeLoader::MANIFEST;
    for (const archive::Entry *entry : manifests()) {
        if (relative_path(*entry) == wanted)
            return entry;
    }
    return nullptr;
}

std::optional<json::Json> ThemeArchiveLayout::read_manifest(const archive::Entry &entry, QString *error) const
{
    const std::optional<QByteArray> bytes = m_zip.read_all(entry, ThemeLoader::MAX_MANIFEST_SIZE, error);
    if (!bytes)
        return std::nullopt;
    std::optional<json::Json> manifest = json::parse(*bytes, error);
    // Valid JSON such as an array is refused too. The reason is written through error, so callers
    // have to pass a real string.
    if (manifest && !manifest->is_object()) {
        *error = QStringLiteral("the manifest is not a JSON object");
        return std::nullopt;
    }
    return manifest;
}

} // namespace velisto
