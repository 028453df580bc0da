#pragma once

#include "core/plugin/plugin_archive_installer.h"
#include "core/utils/json_value.h"

#include <QSet>
#include <QString>

namespace velisto::config {
class ConfigManager;
}

namespace velisto::plugin {

// The plugin installs and uninstalls waiting for the next start, in plugins.pending_operations,
// with the archive copies in the plugin cache: queued by the running program and by velisto-cli,
// applied at start-up before the plugins are scanned.
class PendingPluginOperations
{
public:
    PendingPluginOperations(config::ConfigManager &configs, const PluginArchiveInstaller &installer);

    // The stored records that are objects, in stored order.
    [[nodiscard]] json::Json records() const;
    [[nodiscard]] bool has(const QString &plugin_id) const;
    // Replaces the stored list and saves the configuration silently.
    void store(const json::Json &records);
    // Keep-newest: drops the plugin's earlier records (deleting their other cached archives) and
    // appends `record`.
    void queue(const json::Json &record);
    // Copies the archive into the plugin cache as "<id>-<file name>", checks it, and queues its
    // install. Throws with the failure text (the copy deleted) when the archive is missing, the ID
    // invalid, the archive refused, or its manifest's ID or version (as text) are not the expected.
    void queue_install(const QString &archive_path, const QString &plugin_id, const QString &version = {});

    struct Applied
    {
        json::Json kept;   // the records that failed, kept for the next start
        QString last_error; // the raw text of the last failure
    };
    // Applies every record in order (installs replace, uninstalls delete the folder), updating the
    // enabled set; the caller stores the kept records as the new list.
    Applied apply(QSet<QString> &enabled);

    [[nodiscard]] static QString cache_dir();

private:
    config::ConfigManager &m_configs;
    const PluginArchiveInstaller &m_installer;
};

} // namespace velisto::plugin
