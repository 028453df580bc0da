#pragma once

#include "core/plugin/directory_rename.h"
#include "core/plugin/plugin_archive_info.h"
#include "core/utils/zip_archive.h"

#include <QString>

#include <memory>
#include <optional>

namespace velisto::plugin {

// Checks plugin archives (ZIP files, `.vlplugin` or `.zip`) and installs one into the folder named
// by its plugin ID inside the external plugin folder, replacing an installed version in one step.
// The one implementation of the archive rules: imported and downloaded archives pass the same
// checks. Every failure is a PluginArchiveError with a fixed text; on failure the external plugin
// folder is left as it was. Keeps no state between calls.
class PluginArchiveInstaller
{
public:
    static constexpr qint64 MAX_ARCHIVE_SIZE = 104857600;
    static constexpr quint64 MAX_EXTRACTED_SIZE = 524288000;
    static constexpr qint64 MAX_FILE_COUNT = 10000;
    static constexpr double MAX_COMPRESSION_RATIO = 200;
    static constexpr const char *STAGING_DIR = ".staging";
    static constexpr const char *BACKUPS_DIR = ".backups";

    // `rename` and `wait` move folders and pause between refused renames; tests replace them.
    explicit PluginArchiveInstaller(const QString &plugins_dir, RenameOnce rename = rename_once, WaitMs wait = {});

    [[nodiscard]] const QString &plugins_dir() const { return m_plugins_dir; }

    // The archive, entry and manifest checks, without extracting anything.
    [[nodiscard]] PluginArchiveInfo inspect(const QString &archive_path) const;

    // Installs the archive's plugin root as `plugins_dir()/<id>`. An expected ID or version that the
    // archive does not carry is refused; so is an installed plugin when `replace` is false.
    PluginInstallResult install(const QString &archive_path, const std::optional<QString> &expected_plugin_id = {},
                                const std::optional<QString> &expected_version = {}, bool replace = true) const;

    // The checks of an extracted plugin folder: the manifest at its top, valid, and its entry file there.
    [[nodiscard]] PluginArchiveInfo inspect_extracted(const QString &plugin_dir) const;

    // The limits above in the shared reader's terms.
    [[nodiscard]] static archive::Limits limits();

private:
    struct CheckedArchive
    {
        std::unique_ptr<archive::ZipArchive> zip;
        const archive::Entry *manifest = nullptr;
        QString root; // the folder holding the manifest, collapsed; empty at the top level
    };

    // The archive opened with the file, entry and manifest-location checks passed.
    [[nodiscard]] static CheckedArchive open_checked(const QString &archive_path);
    static void extract(const QString &archive_path, const QString &destination);
    void move(const QString &from, const QString &to) const;

    QString m_plugins_dir;
    RenameOnce m_rename;
    WaitMs m_wait;
};

} // namespace velisto::plugin
