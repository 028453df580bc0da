/*
 * Checks a plugin ZIP and swaps its contents into the plugin folder. install() drives the work:
 * inspect() reads the manifest inside the ZIP, extract() unpacks into a staging folder,
 * inspect_extracted() repeats the checks on disk, and renames then move the old folder out and the
 * new one in. inspect() and extract() each go through open_checked(), so the archive is opened and
 * checked anew both times. Failures are thrown by fail() as PluginArchiveError, which install()
 * catches to undo its moves before passing it on.
 */
#include "core/plugin/plugin_archive_installer.h"

#include "core/plugin/plugin_archive_error.h"
#include "core/plugin/plugin_id.h"
#include "core/plugin/plugin_manifest.h"
#include "core/utils/archive_names.h"
#include "core/utils/logger.h"
#include "core/utils/release_version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

namespace velisto::plugin {

namespace {

using archive::Problem;

// Being noreturn, it lets the cases in fail_check() stand without a break, and lets callers use an
// optional right after testing it.
[[noreturn]] void fail(const QString &message)
{
    throw PluginArchiveError(message);
}

// Turns the archive reader's result into an exception, and returns normally only for
// Problem::None. The entry name is used only for symbolic links and unsafe names.
void fail_check(const archive::CheckResult &result, const QString &archive_path)
{
    switch (result.problem) {
    case Problem::None:
        return;
    case Problem::Missing:
        fail(QStringLiteral("Plugin archive does not exist: %1").arg(archive_path));
    case Problem::ArchiveTooLarge:
        fail(QStringLiteral("Plugin archive is too large."));
    case Problem::NotZip:
        fail(QStringLiteral("Plugin archive is not a valid ZIP file."));
    case Problem::Empty:
        fail(QStringLiteral("Plugin archive is empty."));
    case Problem::TooManyEntries:
        fail(QStringLiteral("Plugin archive contains too many files."));
    case Problem::Symlink:
        fail(QStringLiteral("Symbolic links are not allowed: %1").arg(result.entry));
    case Problem::UnsafeName:
        fail(QStringLiteral("Unsafe path in plugin archive: %1").arg(result.entry));
    case Problem::TooLarge:
        fail(QStringLiteral("Extracted plugin is too large."));
    case Problem::UnsafeRatio:
        fail(QStringLiteral("Plugin archive has an unsafe compression ratio."));
    }
}

// A missing key, a value of another type and a string of spaces all count as blank: a version
// written as the number 1 is refused just like "  ".
bool is_blank_or_not_string(const json::Json &manifest, const char *key)
{
    const auto found = manifest.find(key);
    return found == manifest.end() || !found->is_string() || json::qstr(*found).trimmed().isEmpty();
}

// The manifest checks. With `plugin_dir`, the entry must also stay inside that folder on disk.
PluginArchiveInfo check_manifest(const json::Json &manifest, const QString &plugin_dir = {})
{
    // Tested first because the lookups below need an object.
    if (!manifest.is_object())
        fail(QStringLiteral("vlplugin.json must contain an object."));
    for (const char *field : REQUIRED_FIELDS) {
        if (is_blank_or_not_string(manifest, field))
            fail(QStringLiteral("vlplugin.json is missing required string fields."));
    }
    PluginArchiveInfo info;
    info.plugin_id = json::qstr(manifest["id"]);
    info.name = json::qstr(manifest["name"]);
    info.version = json::qstr(manifest["version"]);
    info.api_version = json::qstr(manifest["api_version"]);
    info.manifest = manifest;
    // install() uses the ID as a folder name, so it has to be valid before any path is built from
    // it.
    if (!is_valid_plugin_id(info.plugin_id))
        fail(QStringLiteral("Invalid plugin ID: %1").arg(info.plugin_id));
    const QString entry = json::qstr(manifest["entry"]);
    // With no folder given, as from inspect(), only the name itself is judged. With one,
    // output_path() must also yield a path inside it; an empty result means refusal.
    if (archive::is_unsafe_name(entry) || (!plugin_dir.isEmpty() && archive::output_path(plugin_dir, entry).isEmpty()))
        fail(QStringLiteral("Unsafe entry path in plugin manifest: %1").arg(entry));
    if (!ReleaseVersion::is_valid(info.version))
        fail(QStringLiteral("Invalid plugin version: %1").arg(info.version));
    return info;
}

json::Json parse_or_fail(const QByteArray &bytes)
{
    QString error;
    const std::optional<json::Json> manifest = parse_manifest(bytes, &error);
    if (!manifest)
        fail(QStringLiteral("Invalid vlplugin.json: %1").arg(error));
    return *manifest;
}

// Without a slash lastIndexOf() gives -1, so the view starts at 0 and covers the whole name;
// "a/b.json" gives "b.json". The view points into `path` and must not outlive it.
QStringView last_component(const QString &path)
{
    return QStringView(path).mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// The `version` of an installed plugin's manifest, when it can be read.
std::optional<QString> installed_version(const QString &target)
{
    QFile file(QDir(target).filePath(QString::fromLatin1(MANIFEST_NAME)));
    // No failure in this function stops an installation: an unreadable or broken manifest just
    // means that the old version is unknown.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<json::Json> manifest = parse_manifest(file.readAll());
    if (!manifest || !manifest->is_object())
        return std::nullopt;
    const auto found = manifest->find("version");
    if (found == manifest->end() || !found->is_string())
        return std::nullopt;
    return json::qstr(*found);
}

// Compares parsed versions when both sides parse, so different spellings of an equal version
// match. If either does not parse, the texts must be identical.
bool same_version(const QString &a, const QString &b)
{
    const std::optional<ReleaseVersion> left = ReleaseVersion::parse(a);
    const std::optional<ReleaseVersion> right = ReleaseVersion::parse(b);
    if (left && right)
        return *left == *right;
    return a == b;
}

// QFileInfo::exists() follows links and is false for a broken one, so the link test is needed to
// see that the name is still taken.
bool exists(const QString &path)
{
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

} // namespace

// The folder is made absolute once, so a later change of working directory does not move it. An
// empty `wait` falls back to sleeping on the calling thread.
PluginArchiveInstaller::PluginArchiveInstaller(const QString &plugins_dir, RenameOnce rename, WaitMs wait)
    : m_plugins_dir(QDir::cleanPath(QFileInfo(plugins_dir).absoluteFilePath()))
    , m_rename(std::move(rename))
    , m_wait(wait ? std::move(wait) : WaitMs([](int ms) { QThread::msleep(ulong(ms)); }))
{
}

archive::Limits PluginArchiveInstaller::limits()
{
    archive::Limits result;
    result.archive_size = MAX_ARCHIVE_SIZE;
    result.extracted_size = MAX_EXTRACTED_SIZE;
    result.entry_count = MAX_FILE_COUNT;
    result.compression_ratio = MAX_COMPRESSION_RATIO;
    return result;
}

PluginArchiveInstaller::CheckedArchive PluginArchiveInstaller::open_checked(const QString &archive_path)
{
    archive::CheckResult result;
    CheckedArchive checked;
    checked.zip = archive::ZipArchive::open(archive_path, limits(), &result);
    // Must come before checked.zip is used, as only a result of Problem::None gets past it.
    fail_check(result, archive_path);
    fail_check(checked.zip->check(limits(), archive::RequireEntries | archive::RefuseSymlinks | archive::RefuseUnsafeNames),
               archive_path);
    int manifests = 0;
    // Looks for the manifest at any depth, since an archive may wrap the plugin in a folder.
    // Directories of that name are not counted.
    for (const archive::Entry &entry : checked.zip->entries()) {
        if (!entry.is_directory() && last_component(entry.path) == QLatin1String(MANIFEST_NAME)) {
            ++manifests;
            checked.manifest = &entry;
        }
    }
    // None and several are both refused: with two manifests the plugin root would be ambiguous, so
    // even a sample plugin nested inside another makes the archive fail.
    if (manifests != 1)
        fail(QStringLiteral("Plugin archive must contain exactly one vlplugin.json."));
    const QString manifest_path = archive::collapsed_name(checked.manifest->path);
    // Drops the last component: a manifest in "a/b/" gives the root "a/b", and one at the top
    // gives an empty root.
    checked.root = manifest_path.contains(QLatin1Char('/')) ? manifest_path.section(QLatin1Char('/'), 0, -2) : QString();
    return checked;
}

// Reads the manifest entry into memory and writes nothing to disk. Whether the entry file exists
// is left to inspect_extracted().
PluginArchiveInfo PluginArchiveInstaller::inspect(const QString &archive_path) const
{
    const CheckedArchive checked = open_checked(archive_path);
    QString error;
    const std::optional<QByteArray> bytes = checked.zip->read_all(*checked.manifest, qint64(MAX_EXTRACTED_SIZE), &error);
    if (!bytes)
        fail(QStringLiteral("Invalid vlplugin.json: %1").arg(error));
    return check_manifest(parse_or_fail(*bytes));
}

void PluginArchiveInstaller::extract(const QString &archive_path, const QString &destination)
{
    const CheckedArchive checked = open_checked(archive_path);
    if (!QDir().mkpath(destination))
        fail(QStringLiteral("Cannot create folder %1").arg(QDir::toNativeSeparators(destination)));
    // The prefix is cut from every written path: with the root "demo", "demo/ui/Main.qml" becomes
    // "ui/Main.qml". The closing slash keeps a sibling such as "demo2/x" from matching.
    const QString prefix = checked.root.isEmpty() ? QString() : checked.root + QLatin1Char('/');
    for (const archive::Entry &entry : checked.zip->entries()) {
        if (archive::is_unsafe_name(entry.name))
            fail(QStringLiteral("Unsafe path in plugin archive: %1").arg(entry.name));
        const QString path = archive::collapsed_name(entry.path);
        const bool is_root = path == prefix || (prefix.isEmpty() && path.isEmpty());
        // One entry outside the root fails the whole archive. Files already written stay in the
        // caller's destination, which install() places in its self-deleting staging folder.
        if (!is_root && !path.startsWith(prefix))
            fail(QStringLiteral("Plugin archive contains files outside its plugin root."));
        // Directory entries are passed over, so an empty folder in the archive does not appear in
        // the installed plugin.
        if (is_root || entry.is_directory())
            continue;
        QString error;
        if (!checked.zip->extract(entry, destination, path.mid(prefix.size()), &error))
            fail(error);
    }
}

// Repeats a refused rename, with the attempt count chosen by platform, and throws the error text
// once rename_with_retry() gives up.
void PluginArchiveInstaller::move(const QString &from, const QString &to) const
{
    QString error;
    if (!rename_with_retry(from, to, platform_rename_attempts(), WINDOWS_RENAME_DELAY_MS, m_rename, m_wait, &error))
        fail(error);
}

PluginInstallResult PluginArchiveInstaller::install(const QString &archive_path,
                                                    const std::optional<QString> &expected_plugin_id,
                                                    const std::optional<QString> &expected_version, bool replace) const
{
    // The identity checks come before any folder is created, so a mismatch leaves the disk
    // untouched.
    const PluginArchiveInfo info = inspect(archive_path);
    if (expected_plugin_id && *expected_plugin_id != info.plugin_id)
        fail(QStringLiteral("Archive contains '%1', expected '%2'.").arg(info.plugin_id, *expected_plugin_id));
    if (expected_version && !same_version(info.version, *expected_version))
        fail(QStringLiteral("Archive version '%1' does not match release version '%2'.").arg(info.version, *expected_version));

    const QDir plugins(m_plugins_dir);
    const QString target = plugins.filePath(info.plugin_id);
    // Read now, because the old manifest is moved away later. It is separate from had_target: a
    // folder with an unreadable manifest has no previous version but is still backed up and
    // replaced.
    const std::optional<QString> previous_version = installed_version(target);
    const bool had_target = exists(target);
    if (had_target && !replace)
        fail(QStringLiteral("Plugin '%1' is already installed.").arg(info.plugin_id));

    // Staging inside the plugin folder lets the finished plugin be renamed into place instead of
    // copied from another location.
    const QString staging_root = plugins.filePath(QString::fromLatin1(STAGING_DIR));
    if (!QDir().mkpath(staging_root))
        fail(QStringLiteral("Cannot create folder %1").arg(QDir::toNativeSeparators(staging_root)));
    // Removed with everything in it when this call ends, whatever happens.
    QTemporaryDir staging(QDir(staging_root).filePath(QStringLiteral("install-XXXXXX")));
    if (!staging.isValid())
        fail(QStringLiteral("Cannot create a staging folder in %1: %2")
                 .arg(QDir::toNativeSeparators(staging_root), staging.errorString()));
    const QString extracted = QDir(staging.path()).filePath(info.plugin_id);

    // These two live outside the try so that the handler can tell how far the swap got. With no
    // backup_dir the target is untouched; with backup_dir but not moved_away the backup folder is
    // still empty; with both, the old plugin is in the backup.
    QString backup_dir;
    bool moved_away = false;
    try {
        extract(archive_path, extracted);
        // Checks the files actually written, since extract() opened the archive a second time
        // after inspect(). Nothing installed has been moved yet.
        if (inspect_extracted(extracted).plugin_id != info.plugin_id)
            fail(QStringLiteral("Extracted manifest ID changed during installation."));
        if (!QDir().mkpath(m_plugins_dir))
            fail(QStringLiteral("Cannot create folder %1").arg(QDir::toNativeSeparators(m_plugins_dir)));
        if (had_target) {
            const QString backups_root = plugins.filePath(QString::fromLatin1(BACKUPS_DIR));
            QDir().mkpath(backups_root);
            QTemporaryDir backup(QDir(backups_root).filePath(info.plugin_id + QStringLiteral("-XXXXXX")));
            if (!backup.isValid())
                fail(QStringLiteral("Cannot create a backup folder in %1: %2")
                         .arg(QDir::toNativeSeparators(backups_root), backup.errorString()));
            // Otherwise the backup folder, with the old plugin in it, would be deleted at the end
            // of this block, before the new one is in place.
            backup.setAutoRemove(false);
            backup_dir = backup.path();
            move(target, QDir(backup_dir).filePath(info.plugin_id));
            // Set only after the move has succeeded, as the handler relies on it to know that the
            // backup holds the old plugin.
            moved_away = true;
        }
        // From the move above until this one succeeds the plugin has no folder at its target; on a
        // first installation this is the only move.
        move(extracted, target);
    } catch (const PluginArchiveError &) {
        // The last step is the move into place, so a failure always finds the target free again.
        const QString saved = backup_dir.isEmpty() ? QString() : QDir(backup_dir).filePath(info.plugin_id);
        // Puts the old folder back with a single rename, without retries. The backup folder is
        // removed only when that is done; otherwise it stays on disk with the old plugin inside.
        // rmdir() deletes only empty folders, so it cannot take plugin files with it.
        if (moved_away && exists(saved) && !exists(target) && m_rename(saved, target).outcome == RenameAttempt::Done)
            QDir().rmdir(backup_dir);
        else if (!moved_away && !backup_dir.isEmpty())
            QDir().rmdir(backup_dir);
        throw;
    }
    // The old version is deleted only now that the new one is in place. The result is ignored, so
    // files that cannot be removed do not fail the installation.
    if (!backup_dir.isEmpty())
        QDir(backup_dir).removeRecursively();

    log::info(QStringLiteral("Installed plugin %1 v%2%3")
                  .arg(info.plugin_id, info.version,
                       previous_version ? QStringLiteral(" over %1").arg(*previous_version) : QString()));
    PluginInstallResult result;
    result.plugin_id = info.plugin_id;
    result.version = info.version;
    result.previous_version = previous_version;
    result.replaced = previous_version.has_value();
    return result;
}

PluginArchiveInfo PluginArchiveInstaller::inspect_extracted(const QString &plugin_dir) const
{
    const QString manifest_path = QDir(plugin_dir).filePath(QString::fromLatin1(MANIFEST_NAME));
    if (!QFileInfo(manifest_path).isFile())
        fail(QStringLiteral("Installed archive does not contain vlplugin.json at its root."));
    QFile file(manifest_path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Invalid vlplugin.json: %1").arg(file.errorString()));
    const QByteArray bytes = file.readAll();
    // readAll() returns whatever it got before an error, so a cut-off read shows only here.
    if (file.error() != QFileDevice::NoError)
        fail(QStringLiteral("Invalid vlplugin.json: %1").arg(file.errorString()));
    const json::Json manifest = parse_or_fail(bytes);
    const PluginArchiveInfo info = check_manifest(manifest, plugin_dir);
    const QString entry = json::qstr(manifest["entry"]);
    // check_manifest() has already shown that the path stays inside the folder; this requires a
    // file to be there, not a directory.
    if (!QFileInfo(archive::output_path(plugin_dir, entry)).isFile())
        fail(QStringLiteral("Plugin entry file does not exist: %1").arg(entry));
    // This and the entry file test are made only here, so an archive can pass inspect() and still
    // be refused by install().
    if (!missing_required_field(manifest).isEmpty())
        fail(QStringLiteral("Plugin manifest is missing required fields."));
    return info;
}

} // namespace velisto::plugin
