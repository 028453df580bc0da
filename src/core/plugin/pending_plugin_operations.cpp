/*
 * Keeps a list of plugin installs and uninstalls in the configuration and carries them out when
 * apply is called. Queuing an install copies the archive into the cache folder, inspects the copy
 * and stores a record that points to it. The list holds one record per plugin queued here, a newer
 * one taking the place of the older. apply works through the stored records but does not rewrite
 * the list; it returns the failed ones for its caller to deal with.
 */
#include "core/plugin/pending_plugin_operations.h"

#include "core/config/config_manager.h"
#include "core/directories/paths.h"
#include "core/plugin/plugin_archive_error.h"
#include "core/plugin/plugin_id.h"
#include "core/utils/exception_text.h"
#include "core/utils/logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velisto::plugin {

namespace {

const QString PENDING_KEY = QStringLiteral("plugins.pending_operations");

QString record_plugin_id(const json::Json &record)
{
    // Trimmed here so that queue, has and apply compare and use the same form of a stored id.
    return json::string_or(record, "plugin_id").trimmed();
}

void remove_file_quietly(const QString &path)
{
    if (!path.isEmpty())
        QFile::remove(path);
}

} // namespace

// Both references are kept, not copied, so the configuration manager and the installer must
// outlive this object.
PendingPluginOperations::PendingPluginOperations(config::ConfigManager &configs, const PluginArchiveInstaller &installer)
    : m_configs(configs), m_installer(installer)
{
}

QString PendingPluginOperations::cache_dir()
{
    return paths::under(paths::PLUGIN_CACHE_PATH);
}

json::Json PendingPluginOperations::records() const
{
    json::Json records = json::Json::array();
    // A value that is not an array counts as an empty list, and entries that are not objects are
    // dropped, so callers can read fields without checking the shape again.
    const json::Json stored = m_configs.value(PENDING_KEY);
    if (stored.is_array()) {
        for (const json::Json &record : stored) {
            if (record.is_object())
                records.push_back(record);
        }
    }
    return records;
}

bool PendingPluginOperations::has(const QString &plugin_id) const
{
    const json::Json stored = records();
    // The stored id is trimmed but the argument is not, so callers pass it without surrounding
    // blanks.
    return std::any_of(stored.cbegin(), stored.cend(),
                       [&plugin_id](const json::Json &record) { return record_plugin_id(record) == plugin_id; });
}

void PendingPluginOperations::store(const json::Json &records)
{
    // A refused assignment is logged and not thrown, so callers are not told of it.
    const config::AssignResult result = m_configs.assign(PENDING_KEY, records);
    if (!result.ok())
        log::warning(QStringLiteral("Could not store the pending plugin operations: %1").arg(result.error));
    m_configs.save(true);
}

// Replaces whatever is queued for the same plugin and puts the new record last: with A, B queued,
// a new record for A leaves B, A.
void PendingPluginOperations::queue(const json::Json &record)
{
    const QString pid = record_plugin_id(record);
    const QString new_archive = json::string_or(record, "archive_path");
    json::Json kept = json::Json::array();
    for (const json::Json &stored : records()) {
        if (record_plugin_id(stored) != pid) {
            kept.push_back(stored);
            continue;
        }
        // The archive of a replaced install is no longer referred to and is deleted. The new
        // record may name the same path, when a file of the same name is queued again, and that
        // file must stay.
        const QString archive = json::string_or(stored, "archive_path");
        if (json::string_or(stored, "type") == QLatin1String("install") && !archive.isEmpty() && archive != new_archive)
            remove_file_quietly(archive);
    }
    kept.push_back(record);
    store(kept);
}

void PendingPluginOperations::queue_install(const QString &archive_path, const QString &plugin_id, const QString &version)
{
    // Stays empty until the copy exists, so the handler at the end deletes a file only after this
    // call has made it, then passes the error on.
    QString copy;
    try {
        if (!QFileInfo(archive_path).isFile())
            throw PluginArchiveError(QStringLiteral("Plugin archive does not exist: %1").arg(archive_path));
        if (!is_valid_plugin_id(plugin_id))
            throw PluginArchiveError(QStringLiteral("Invalid plugin ID: %1").arg(plugin_id));
        const QString cache = cache_dir();
        if (!QDir().mkpath(cache))
            throw std::runtime_error(QStringLiteral("Cannot create %1").arg(cache).toStdString());
        // The id goes in front so that equal file names of different plugins do not collide:
        // plugin "demo" with "1.2.zip" gives "demo-1.2.zip".
        const QString target = QDir(cache).filePath(plugin_id + QLatin1Char('-') + QFileInfo(archive_path).fileName());
        if (QFileInfo(target).absoluteFilePath() != QFileInfo(archive_path).absoluteFilePath()) {
            // QFile::copy does not overwrite, so a file left from an earlier queuing has to go
            // first.
            QFile::remove(target);
            if (!QFile::copy(archive_path, target))
                throw std::runtime_error(QStringLiteral("Cannot copy %1 to %2").arg(archive_path, target).toStdString());
            copy = target;
            // Gives the copy the modification time of the source; if it cannot be opened for
            // writing, the install is queued all the same.
            QFile copied(target);
            if (copied.open(QIODevice::ReadWrite))
                copied.setFileTime(QFileInfo(archive_path).lastModified(), QFileDevice::FileModificationTime);
        }
        // The copy is inspected rather than the source, because the copy is what apply will
        // install.
        const PluginArchiveInfo info = m_installer.inspect(target);
        if (info.plugin_id != plugin_id)
            throw PluginArchiveError(QStringLiteral("Archive contains '%1', expected '%2'.").arg(info.plugin_id, plugin_id));
        // An empty version means that the caller accepts whichever version the archive has; the
        // record below stores the one found.
        if (!version.isEmpty() && info.version != version)
            throw PluginArchiveError(QStringLiteral("Archive version '%1' does not match '%2'.").arg(info.version, version));
        json::Json record = json::Json::object();
        record["type"] = "install";
        record["plugin_id"] = info.plugin_id.toStdString();
        record["archive_path"] = QFileInfo(target).absoluteFilePath().toStdString();
        record["version"] = info.version.toStdString();
        // apply adds a plugin to the enabled set only when this is true, so an install queued here
        // leaves that set alone.
        record["enable_after_install"] = false;
        queue(record);
    } catch (...) {
        remove_file_quietly(copy);
        throw;
    }
}

// Changes `enabled` in place as records succeed. A failing record does not stop those after it: it
// goes into `kept` in its original order, and last_error holds the message of the latest failure.
PendingPluginOperations::Applied PendingPluginOperations::apply(QSet<QString> &enabled)
{
    Applied applied{json::Json::array(), {}};
    const json::Json stored = records();
    if (stored.empty())
        return applied;
    for (const json::Json &record : stored) {
        const QString pid = record_plugin_id(record);
        const QString type = json::string_or(record, "type");
        try {
            // A record without an id or with another type throws into the handler below, so it is
            // kept and reported like any other failure.
            if (pid.isEmpty() || (type != QLatin1String("install") && type != QLatin1String("uninstall")))
                throw std::runtime_error("Invalid pending plugin operation.");
            if (type == QLatin1String("install")) {
                const QString archive = json::string_or(record, "archive_path");
                const QString version = json::string_or(record, "version");
                m_installer.install(archive, pid, version.isEmpty() ? std::nullopt : std::optional<QString>(version), true);
                // Reached only when install has not thrown, so a kept record still has its archive
                // for another try.
                remove_file_quietly(archive);
                const QString folder = QFileInfo(archive).absolutePath();
                // An archive may lie outside the cache, and its folder is then left alone. rmdir
                // removes only an empty folder, so the cache stays while other archives wait in
                // it.
                if (QDir::cleanPath(folder) == QDir::cleanPath(cache_dir()))
                    QDir().rmdir(folder);
                if (json::bool_or(record, "enable_after_install", false))
                    enabled.insert(pid);
            } else {
                // Checked before the id becomes part of a path that is deleted with everything in
                // it.
                if (!is_valid_plugin_id(pid))
                    throw PluginArchiveError(QStringLiteral("Invalid plugin ID: %1").arg(pid));
                QDir folder(QDir(m_installer.plugins_dir()).filePath(pid));
                // A folder that is already gone counts as success, so the plugin still leaves the
                // enabled set; when deletion fails, it stays in the set.
                if (folder.exists() && !folder.removeRecursively())
                    throw std::runtime_error(QStringLiteral("Cannot delete %1").arg(folder.path()).toStdString());
                enabled.remove(pid);
            }
            log::info(QStringLiteral("Applied pending plugin %1: %2").arg(type, pid));
        } catch (...) {
            const QString error = exception_text(std::current_exception());
            log::error(QStringLiteral("Failed to apply pending plugin operation for %1: %2").arg(pid, error));
            applied.kept.push_back(record);
            applied.last_error = error;
        }
    }
    return applied;
}

} // namespace velisto::plugin
