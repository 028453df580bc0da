/*
 * Lists what installing a theme archive would collide with, without changing anything on disk. It
 * first compares the id of each readable manifest in the archive with the catalogue, then checks
 * whether the target folder already holds a different theme. Both checks produce records of the
 * same basic shape, and the folder check adds two fields of its own. One archive can therefore
 * yield records of both kinds.
 */
#include "core/themes/theme_conflicts.h"

#include "core/themes/theme_archive_layout.h"
#include "core/themes/theme_folder.h"
#include "core/utils/logger.h"
#include "core/utils/zip_archive.h"

namespace velisto {

namespace {

// The result points into the catalogue, so it is valid only while that list is unchanged.
const ThemeMeta *find(const QList<ThemeMeta> &catalogue, const QString &id)
{
    for (const ThemeMeta &meta : catalogue) {
        if (meta.id() == id)
            return &meta;
    }
    return nullptr;
}

json::Json conflict(const json::Json &manifest, const QString &existing_version)
{
    const QString id = json::string_or(manifest, "id");
    json::Json record = json::Json::object();
    record["id"] = json::std_str(id);
    record["name"] = json::std_str(json::string_or(manifest, "name", id));
    record["version"] = json::std_str(json::string_or(manifest, "version", QStringLiteral("unknown")));
    record["existing_version"] = json::std_str(existing_version.isEmpty() ? QStringLiteral("unknown") : existing_version);
    record["meta"] = manifest;
    return record;
}

} // namespace

std::vector<json::Json> find_theme_conflicts(const QString &zip_path, const QList<ThemeMeta> &catalogue,
                                             const QString &themes_dir)
{
    std::vector<json::Json> conflicts;
    archive::CheckResult failure;
    const std::unique_ptr<archive::ZipArchive> zip = archive::ZipArchive::open(zip_path, archive::Limits{}, &failure);
    // An archive that cannot be opened is only logged; the caller gets the same empty list as for
    // an archive without conflicts.
    if (!zip) {
        log::warning(QStringLiteral("Failed to analyze zip file %1: %2").arg(zip_path, archive::describe(failure)));
        return conflicts;
    }
    const ThemeArchiveLayout layout(*zip, themes_dir);
    for (const archive::Entry *entry : layout.manifests()) {
        QString error;
        const std::optional<json::Json> manifest = layout.read_manifest(*entry, &error);
        if (!manifest) {
            log::warning(QStringLiteral("Failed to read theme meta from %1: %2").arg(entry->name, error));
            // One unreadable manifest does not stop the check of the others.
            continue;
        }
        const QString id = json::string_or(*manifest, "id");
        const ThemeMeta *existing = find(catalogue, id);
        if (!existing)
            continue;
        json::Json record = conflict(*manifest, existing->version());
        log::warning(QStringLiteral("Theme conflict detected: %1 (existing: %2, new: %3)")
                         .arg(id, json::string_or(record, "existing_version"), json::string_or(record, "version")));
        conflicts.push_back(std::move(record));
    }

    // Installing would replace a folder that holds a theme of another id.
    if (!layout.theme_folder().isEmpty() && theme_folder::holds_other_theme(layout, layout.theme_folder())) {
        // Stays an empty object when the archive has no readable top manifest, so the folder
        // conflict is still recorded, with version "unknown".
        json::Json archive_manifest = json::Json::object();
        if (const archive::Entry *entry = layout.top_manifest()) {
            // This reason is not logged: the top manifest is one of those read in the loop above,
            // where a failure was already reported.
            QString error;
            if (std::optional<json::Json> manifest = layout.read_manifest(*entry, &error))
                archive_manifest = std::move(*manifest);
        }
        const json::Json installed = theme_folder::installed_manifest(layout.theme_folder()).value_or(json::Json::object());
        json::Json record = conflict(archive_manifest, json::string_or(installed, "version"));
        // Only folder conflicts carry existing_id and folder, which lets a reader tell them from
        // id conflicts.
        record["existing_id"] = json::std_str(json::string_or(installed, "id"));
        record["folder"] = json::std_str(layout.theme_folder());
        log::warning(QStringLiteral("Theme folder conflict detected: %1 holds %2")
                         .arg(layout.theme_folder(), json::string_or(record, "existing_id")));
        conflicts.push_back(std::move(record));
    }
    return conflicts;
}

} // namespace velisto
