/*
 * Keeps the theme catalogue and the current theme id in step with the disk and the configuration.
 * scan rebuilds the catalogue and takes the current id from the configuration; load, a successful
 * import and an uninstall all go through it. A switch enters through themeChange, may wait in
 * m_pending for the timer, and takes effect in apply, which writes the id to the configuration and
 * announces it. Imports run on their own threads and come back to finish_import on this object's
 * thread. load has to run first, since the catalogue is empty until then.
 */
#include "core/themes/theme_manager.h"

#include "core/config/config_manager.h"
#include "core/directories/paths.h"
#include "core/platform/desktop_services.h"
#include "core/platform/file_dialogs.h"
#include "core/themes/theme_conflicts.h"
#include "core/themes/theme_folder.h"
#include "core/themes/theme_import_worker.h"
#include "core/themes/theme_loader.h"
#include "core/utils/json_variant.h"
#include "core/utils/logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#include <exception>

namespace velisto {

ThemeManager::ThemeManager(config::ConfigManager &configs, platform::FileDialogs *dialogs,
                           platform::DesktopServices *desktop, QObject *parent)
    : QObject(parent)
    , m_configs(configs)
    , m_dialogs(dialogs)
    , m_desktop(desktop)
    , m_themes_dir(paths::under(paths::THEMES_PATH))
{
    // A service passed in is only borrowed and has to outlive its use here. A null one is replaced
    // by a Qt implementation that this object owns.
    if (!m_dialogs) {
        m_own_dialogs = std::make_unique<platform::QtFileDialogs>();
        m_dialogs = m_own_dialogs.get();
    }
    if (!m_desktop) {
        m_own_desktop = std::make_unique<platform::QtDesktopServices>();
        m_desktop = m_own_desktop.get();
    }
    // With a repeating timer the cool-down would stay active after the first switch, and no later
    // request would be applied at once.
    m_cool_down.setSingleShot(true);
    m_cool_down.setInterval(COOL_DOWN_MS);
    connect(&m_cool_down, &QTimer::timeout, this, &ThemeManager::apply_pending);
}

ThemeManager::~ThemeManager()
{
    // quit only ends the thread's event loop, so wait blocks until an import that is still running
    // has returned. The worker is deleted after that, when no code can be running on it.
    for (const Import &import : m_imports) {
        import.thread->quit();
        import.thread->wait();
        delete import.worker;
        delete import.thread;
    }
}

// The pointer leads into m_catalogue, which scan replaces, so it must not be kept across a scan.
// Because built-ins come first, an external theme that reuses a built-in id is not found by that
// id.
const ThemeMeta *ThemeManager::find(const QString &id) const
{
    for (const ThemeMeta &meta : m_catalogue) {
        if (meta.id() == id)
            return &meta;
    }
    return nullptr;
}

QVariantList ThemeManager::themes() const
{
    QVariantList list;
    list.reserve(m_catalogue.size());
    for (const ThemeMeta &meta : m_catalogue)
        list.append(meta.to_variant());
    return list;
}

QStringList ThemeManager::catalogue_ids() const
{
    QStringList ids;
    for (const ThemeMeta &meta : m_catalogue)
        ids.append(meta.id());
    return ids;
}

QVariantList ThemeManager::load()
{
    scan();
    return themes();
}

void ThemeManager::scan()
{
    // The list is replaced as a whole, so pointers from find and references into the old list end
    // here.
    m_catalogue = ThemeLoader::scan_themes(m_themes_dir);
    const QString configured = m_configs.get<QString>(THEME_KEY);
    if (find(configured)) {
        m_current = configured;
    } else {
        log::warning(QStringLiteral("Current theme '%1' is invalid, falling back to default theme").arg(configured));
        m_current = DEFAULT_THEME_ID;
        // The fallback is written back so that the configuration and m_current name the same
        // theme. A theme that was missing during one scan is therefore not selected again when its
        // folder returns.
        m_configs.set_json(THEME_KEY, json::std_str(DEFAULT_THEME_ID));
    }
    Q_EMIT themeListChanged();
    Q_EMIT themeChanged();
}

QString ThemeManager::getThemePath(const QString &theme_id) const
{
    const ThemeMeta *meta = find(theme_id);
    return meta ? meta->path() : QString();
}

QVariantMap ThemeManager::getThemeById(const QString &theme_id) const
{
    const ThemeMeta *meta = find(theme_id);
    return meta ? meta->to_variant() : QVariantMap();
}

QString ThemeManager::getThemeType(const QString &theme_id) const
{
    const ThemeMeta *meta = find(theme_id);
    return meta ? meta->type() : QString();
}

bool ThemeManager::isBuiltinTheme(const QString &theme_id) const
{
    return getThemeType(theme_id) == ThemeMeta::BUILTIN;
}

bool ThemeManager::isExternalTheme(const QString &theme_id) const
{
    return getThemeType(theme_id) == ThemeMeta::EXTERNAL;
}

bool ThemeManager::isThemePathValid(const QString &theme_id) const
{
    const QString path = getThemePath(theme_id);
    // An unknown id ends here too, since getThemePath returns an empty text for it.
    if (path.isEmpty()) {
        log::warning(QStringLiteral("Theme '%1' path is empty").arg(theme_id));
        return false;
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        log::error(QStringLiteral("Theme path does not exist: %1").arg(path));
        return false;
    }
    if (!info.isDir()) {
        log::error(QStringLiteral("Theme path is not a directory: %1").arg(path));
        return false;
    }
    log::debug(QStringLiteral("Theme '%1' path is valid: %2").arg(theme_id, path));
    return true;
}

// The first request is applied at once and starts the timer; later ones only overwrite m_pending.
// With A at 0 ms, B at 100 ms and C at 300 ms, A is applied at once, C at about 500 ms and B not
// at all.
bool ThemeManager::themeChange(const QString &theme_id)
{
    if (theme_id == m_current) {
        // The last request wins: an earlier one still waiting would undo it.
        m_pending.clear();
        return true;
    }
    // An unknown id is turned down before m_pending is touched, so a valid request that is already
    // waiting survives it.
    if (!find(theme_id)) {
        log::warning(QStringLiteral("Unknown theme: %1").arg(theme_id));
        return false;
    }
    if (m_cool_down.isActive()) {
        m_pending = theme_id;
        return true;
    }
    // The result of apply is not passed on: true from this method means that the request was
    // accepted, not that the theme is in force.
    apply(theme_id);
    m_cool_down.start();
    return true;
}

void ThemeManager::apply_pending()
{
    if (m_pending.isEmpty())
        return;
    const QString theme_id = m_pending;
    // The request is cleared before it is applied, so slots that react to themeChanged no longer
    // see it as pending. The timer is not restarted here, which lets the next themeChange apply at
    // once.
    m_pending.clear();
    apply(theme_id);
}

bool ThemeManager::apply(const QString &theme_id)
{
    if (m_configs.isKeyLocked(THEME_KEY)) {
        log::warning(QStringLiteral("Attempt to modify locked config key: %1. Blocked.").arg(THEME_KEY));
        return false;
    }
    QString chosen = theme_id;
    // The id was known when it was requested, but a scan during the cool-down may have dropped it
    // from the catalogue.
    if (!find(chosen)) {
        log::warning(QStringLiteral("Theme '%1' is invalid, falling back to default theme").arg(chosen));
        chosen = DEFAULT_THEME_ID;
    }
    if (!isThemePathValid(chosen)) {
        log::error(QStringLiteral("Theme '%1' path is invalid, falling back to default theme").arg(chosen));
        chosen = DEFAULT_THEME_ID;
        // The default needs the same test, because falling back to a theme without a folder would
        // gain nothing. On failure the current theme and the configuration stay as they were.
        if (!isThemePathValid(chosen)) {
            log::error(QStringLiteral("Default theme '%1' path is also invalid! This should not happen.").arg(DEFAULT_THEME_ID));
            return false;
        }
    }
    // The id and the configuration are set before the signal, so a slot that reads currentTheme
    // gets the new theme.
    m_current = chosen;
    m_configs.set_json(THEME_KEY, json::std_str(chosen));
    log::info(QStringLiteral("Theme switched to %1 (type: %2)").arg(chosen, getThemeType(chosen)));
    Q_EMIT themeChanged();
    return true;
}

bool ThemeManager::rollback_to_default(const QString &failed_theme_id)
{
    // A failure can arrive after the user has moved on. If A fails once B is current, B stays and
    // the result is false, because B is not the default.
    if (!failed_theme_id.isEmpty() && failed_theme_id != m_current) {
        log::info(QStringLiteral("Ignoring rollback for stale theme failure: %1 (current: %2)").arg(failed_theme_id, m_current));
        return m_current == DEFAULT_THEME_ID;
    }
    if (!find(DEFAULT_THEME_ID)) {
        log::error(QStringLiteral("Default theme '%1' is not available").arg(DEFAULT_THEME_ID));
        return false;
    }
    if (!isThemePathValid(DEFAULT_THEME_ID)) {
        log::error(QStringLiteral("Default theme '%1' path is invalid").arg(DEFAULT_THEME_ID));
        return false;
    }
    // A request still waiting would otherwise replace the default theme as soon as the timer
    // fires.
    m_pending.clear();
    // Nothing has to be switched here, so the signal alone makes the listeners load the default
    // theme again.
    if (m_current == DEFAULT_THEME_ID) {
        Q_EMIT themeChanged();
        return true;
    }
    // This calls apply directly and so does not wait for the cool-down. The answer is read from
    // m_current, which stays unchanged when the key is locked.
    apply(DEFAULT_THEME_ID);
    return m_current == DEFAULT_THEME_ID;
}

// An empty list means either that the user cancelled or that an import has started. The outcome of
// a started import arrives through themeImportSucceeded or themeImportFailed.
QVariantList ThemeManager::importTheme()
{
    log::info(QStringLiteral("Starting theme import process..."));
    const QString path = m_dialogs->open_file(tr("Import Theme"), tr("Velisto Theme (*.vltheme);;Theme ZIP (*.zip)"));
    if (path.isEmpty()) {
        log::info(QStringLiteral("Theme import cancelled by user"));
        return {};
    }
    log::info(QStringLiteral("Selected theme file: %1").arg(path));
    log::info(QStringLiteral("Checking for theme conflicts..."));
    std::vector<json::Json> conflicts = find_theme_conflicts(path, m_catalogue, m_themes_dir);
    if (!conflicts.empty()) {
        QStringList ids;
        QVariantList records;
        for (json::Json &record : conflicts) {
            ids.append(json::string_or(record, "id"));
            // The path travels with each record, so the caller can hand it to importThemeWithPath
            // once the user has confirmed.
            record["zip_path"] = json::std_str(path);
            records.append(json::to_variant_map(record));
        }
        log::warning(QStringLiteral("Found %1 conflicting theme(s): %2").arg(conflicts.size()).arg(ids.join(QStringLiteral(", "))));
        return records;
    }
    log::info(QStringLiteral("No conflicts found, proceeding with direct import"));
    importThemeWithPath(path);
    return {};
}

// Unlike the records of importTheme, these carry no `zip_path`, since the caller supplied the
// path.
QVariantList ThemeManager::checkThemeConflicts(const QString &zip_path) const
{
    QVariantList records;
    for (const json::Json &record : find_theme_conflicts(zip_path, m_catalogue, m_themes_dir))
        records.append(json::to_variant_map(record));
    return records;
}

bool ThemeManager::importThemeWithPath(const QString &zip_path)
{
    if (zip_path.isEmpty())
        return false;
    auto *thread = new QThread;
    // The worker gets no parent, because Qt does not move an object with a parent to another
    // thread.
    auto *worker = new ThemeImportWorker(zip_path, m_themes_dir);
    worker->moveToThread(thread);
    connect(thread, &QThread::started, worker, &ThemeImportWorker::run);
    // With this object as the context, the lambda runs on the manager's thread, so finish_import
    // can use the catalogue and m_imports without a lock.
    connect(worker, &ThemeImportWorker::finished, this,
            [this, worker](bool ok, const QString &source, const QString &argument, const QStringList &ids) {
                finish_import(worker, ok, source, argument, ids);
            });
    // The pair is stored before the thread starts, so both finish_import and the destructor can
    // find it. Ownership of the two raw pointers lies with this list.
    m_imports.push_back({thread, worker});
    log::info(QStringLiteral("Importing theme archive %1").arg(zip_path));
    thread->start();
    return true;
}

void ThemeManager::finish_import(ThemeImportWorker *worker, bool ok, const QString &message_source,
                                 const QString &argument, const QStringList &archive_ids)
{
    // The ids have to be taken before scan, which replaces the catalogue they are compared with.
    const QStringList before = catalogue_ids();
    if (ok) {
        scan();
        ThemeImportResult result;
        const QStringList after = catalogue_ids();
        for (const QString &id : after) {
            if (!before.contains(id) && !result.new_themes.contains(id))
                result.new_themes.append(id);
        }
        // Only what the archive holds was updated, not every theme that was there already.
        for (const QString &id : archive_ids) {
            // With [a, b] before, [a, b, c] after and [b, c] in the archive, c is new and b is
            // updated, while a is left out; all_imported is then [c, b]. The last test keeps an id
            // that occurs twice in the archive from being listed twice.
            if (before.contains(id) && after.contains(id) && !result.updated_themes.contains(id))
                result.updated_themes.append(id);
        }
        result.all_imported = result.new_themes + result.updated_themes;
        // The result is stored before the success signal, so its slots can read
        // last_import_result.
        m_last_import = result;
        if (!result.updated_themes.isEmpty())
            log::info(QStringLiteral("Updated theme(s): %1").arg(result.updated_themes.join(QStringLiteral(", "))));
        log::success(QStringLiteral("Imported new theme(s): %1").arg(result.new_themes.join(QStringLiteral(", "))));
        Q_EMIT themeListChanged();
        Q_EMIT themeImportSucceeded();
    } else {
        log::error(QStringLiteral("Theme import error: %1").arg(ThemeImportWorker::message(message_source, argument)));
        Q_EMIT themeImportFailed(ThemeImportWorker::translated_message(message_source, argument));
    }

    for (auto it = m_imports.begin(); it != m_imports.end(); ++it) {
        if (it->worker != worker)
            continue;
        // The thread pointer is copied out because erase destroys the entry. erase also
        // invalidates the iterator, so the loop has to end with the break below.
        QThread *thread = it->thread;
        m_imports.erase(it);
        thread->quit();
        // Once the thread has stopped, its worker can be deleted from this thread.
        thread->wait();
        delete worker;
        thread->deleteLater();
        break;
    }
}

// Built-in themes are accepted too, as only the record and its folder are checked.
bool ThemeManager::openThemeFolder(const QString &theme_id)
{
    const ThemeMeta *meta = find(theme_id);
    if (!meta) {
        log::warning(QStringLiteral("Theme %1 not found, cannot open folder.").arg(theme_id));
        return false;
    }
    const QString folder = meta->path();
    if (!QFileInfo(folder).isDir()) {
        log::warning(QStringLiteral("Theme folder %1 does not exist.").arg(folder));
        return false;
    }
    const bool opened = m_desktop->open_url(QUrl::fromLocalFile(folder));
    if (!opened)
        log::error(QStringLiteral("Failed to open theme folder: %1").arg(folder));
    return opened;
}

bool ThemeManager::uninstallTheme(const QString &theme_id)
{
    const ThemeMeta *meta = find(theme_id);
    if (!meta) {
        log::warning(QStringLiteral("Theme %1 not found, cannot uninstall.").arg(theme_id));
        return false;
    }
    if (meta->is_builtin()) {
        log::warning(QStringLiteral("Theme %1 is builtin and cannot be uninstalled.").arg(theme_id));
        return false;
    }
    // The path is copied because meta points into the catalogue, which the scan below replaces.
    const QString folder = meta->path();
    try {
        if (theme_id == m_current) {
            log::info(QStringLiteral("Uninstalling current theme %1, switching to default theme").arg(theme_id));
            // During a cool-down this only queues the switch. The scan after the removal then no
            // longer finds the configured id, unless another folder carries it too, and sets the
            // default itself.
            themeChange(DEFAULT_THEME_ID);
        }
        // A refused or failed removal is thrown so that it ends in the same handler as other
        // exceptions. No scan follows in that case, and the theme stays in the catalogue.
        if (!theme_folder::remove(folder, m_themes_dir))
            throw std::runtime_error(QStringLiteral("cannot remove %1").arg(folder).toStdString());
        log::info(QStringLiteral("Uninstalled theme %1, removed %2").arg(theme_id, folder));
        scan();
        return true;
    } catch (const std::exception &e) {
        log::error(QStringLiteral("Failed to uninstall theme %1: %2").arg(theme_id, QString::fromUtf8(e.what())), true);
        return false;
    }
}

} // namespace velisto
