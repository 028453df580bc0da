/*
 * Takes plugins from manifests on disk to live objects and back, and records each change for a
 * later start. scan() fills m_metas, load_plugins() builds m_loaded from it and m_enabled, and
 * cleanup() tears those objects down. At start-up the order is set_enabled_plugins(),
 * apply_pending_operations(), scan(), load_plugins(), since each step reads what the one before
 * left. Edits made while running go to the configuration through write_enabled() or to the queue
 * in m_pending, and leave the loaded objects alone. Failed installs, local or from the market,
 * meet in install_failed(), which sets the error text and status that QML reads.
 */
#include "core/plugin/plugin_manager.h"

#include "core/central/app_central.h"
#include "core/config/config_manager.h"
#include "core/directories/paths.h"
#include "core/notification/notification_data.h"
#include "core/notification/notification_manager.h"
#include "core/platform/desktop_services.h"
#include "core/platform/file_dialogs.h"
#include "core/plugin/declared_function.h"
#include "core/plugin/plugin_api.h"
#include "core/plugin/plugin_archive_error.h"
#include "core/plugin/plugin_id.h"
#include "core/plugin/plugin_install_error_message.h"
#include "core/plugin/plugin_manifest.h"
#include "core/plugin/ui_api.h"
#include "core/plugin/vl2_plugin.h"
#include "core/quarro/quarro_activity_store.h"
#include "core/quarro/quarro_download_worker.h"
#include "core/quarro/quarro_notification_publisher.h"
#include "core/utils/exception_text.h"
#include "core/utils/json_variant.h"
#include "core/utils/logger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace velisto {

namespace {

const QString ENABLED_KEY = QStringLiteral("plugins.enabled");

} // namespace

// Members are built in the order the header declares them, not the order written here, so
// m_plugins_dir has to stay declared ahead of m_installer and m_loader, and m_installer ahead of
// m_pending. app.configs() is dereferenced at once, so the configuration must exist before this
// object.
PluginManager::PluginManager(PluginAPI &api, AppCentral &app, platform::FileDialogs *dialogs,
                             platform::DesktopServices *desktop, QObject *parent)
    : QObject(parent)
    , m_api(api)
    , m_app(app)
    , m_dialogs(dialogs)
    , m_desktop(desktop)
    , m_plugins_dir(paths::under(paths::PLUGINS_PATH))
    , m_installer(m_plugins_dir)
    , m_pending(*app.configs(), m_installer)
    , m_loader(std::make_unique<PluginLoader>(api, m_plugins_dir))
    , m_activity(std::make_unique<QuarroActivityStore>(QuarroActivityStore::DEFAULT_LIMIT))
    , m_publisher(std::make_unique<QuarroNotificationPublisher>(app))
{
    // The rest of the class uses only the raw pointers. The owning pointers are filled just for
    // the defaults, so objects passed in have to outlive the manager.
    if (!m_dialogs) {
        m_own_dialogs = std::make_unique<platform::QtFileDialogs>();
        m_dialogs = m_own_dialogs.get();
    }
    if (!m_desktop) {
        m_own_desktop = std::make_unique<platform::QtDesktopServices>();
        m_desktop = m_own_desktop.get();
    }
    connect(m_activity.get(), &QuarroActivityStore::changed, this, &PluginManager::quarroActivityChanged);
    connect(&m_app, &AppCentral::retranslate, this, &PluginManager::retranslate);
    log::info(QStringLiteral("Plugin Manager initialized."));
    Q_EMIT initialized();
}

PluginManager::~PluginManager()
{
    // After an explicit cleanup() this second run finds m_loaded empty, so no plugin is unloaded
    // twice. If plugins are still loaded here, the PluginAPI must still exist.
    cleanup();
}

QString PluginManager::plugin_cache_dir()
{
    return plugin::PendingPluginOperations::cache_dir();
}

void PluginManager::set_enabled_plugins(const QStringList &ids)
{
    // Replaces the whole set without storing or signalling it. It has to run before
    // apply_pending_operations(), which writes m_enabled back: with the set still empty, the
    // stored list would lose its ids.
    m_enabled = QSet<QString>(ids.cbegin(), ids.cend());
}

void PluginManager::plugin_import_context(const QString &plugin_dir, const std::function<void()> &work)
{
    m_loader->plugin_import_context(plugin_dir, work);
}

// ---- catalogue ----

void PluginManager::scan()
{
    // Replaces the catalogue, so pointers obtained from meta_of() before this call are no longer
    // valid.
    m_metas = m_loader->scan_plugins(m_plugins_dir);
    m_scanned = true;
    int incompatible = 0;
    for (QVariantMap &meta : m_metas) {
        const QString icon = meta.value(QStringLiteral("icon")).toString();
        const QVariant path = meta.value(QStringLiteral("_path"));
        if (!icon.isEmpty() && path.isValid() && !path.isNull())
            meta.insert(QStringLiteral("icon"),
                        QUrl::fromLocalFile(QDir(path.toString()).absoluteFilePath(icon)).toString());
        // The name is itself the source text for the translation and is overwritten by the result,
        // which is why a language change needs a new scan. A name with no translation comes back
        // unchanged.
        if (meta.value(QStringLiteral("_type")).toString() == QLatin1String("builtin"))
            meta.insert(QStringLiteral("name"),
                        QCoreApplication::translate(
                            "Plugins", meta.value(QStringLiteral("name")).toString().toUtf8().constData()));
        // Only a flag that is present and false counts; a meta without it is not reported.
        if (meta.contains(QStringLiteral("_compatible")) && !meta.value(QStringLiteral("_compatible")).toBool())
            ++incompatible;
    }
    // One notice covers the whole scan, with the number filled in, instead of one per plugin.
    if (incompatible > 0) {
        notification::NotificationData notice;
        notice.provider_id = QString::fromLatin1(NOTICE_PROVIDER_ID);
        notice.level = notification::WARNING;
        notice.title = QCoreApplication::translate("PluginManager", "Incompatible");
        notice.message = QCoreApplication::translate(
                             "PluginManager",
                             "%1 incompatible plugin(s) have been loaded, which may cause unknown issues.")
                             .arg(incompatible);
        notice.duration = 10000;
        notice.closable = true;
        notice.silent = true;
        m_app.notification()->dispatch(notice);
    }
    // quarroPlugins() joins the update states with the metas just replaced, so its readers must
    // ask again. pluginListChanged is left to the caller, as in retranslate().
    Q_EMIT quarroPluginsChanged();
    log::info(QStringLiteral("Found %1 plugins (builtin + external).").arg(m_metas.size()));
}

void PluginManager::load_plugins()
{
    // Needs a finished scan. The map is replaced whole, and entries from an earlier call would go
    // without on_unload() or delete, so cleanup() has to come first if plugins are already loaded.
    m_loaded = m_loader->load_plugins(m_metas, m_enabled);
}

void PluginManager::retranslate()
{
    // The market provider's shown name follows the language from the start.
    m_publisher->retranslate();
    // The language set at start-up comes before the first scan: the start-up scan follows anyway,
    // and an extra one would repeat its incompatibility notice.
    if (!m_scanned)
        return;
    log::info(QStringLiteral("Retranslating plugins..."));
    scan();
    Q_EMIT pluginListChanged();
    // Widgets carry translated texts too, so loaded plugins that declare a register_widgets()
    // without arguments get to register them again; the others are skipped.
    for (auto it = m_loaded.cbegin(); it != m_loaded.cend(); ++it) {
        VL2Plugin *plugin = it.value();
        if (plugin->metaObject()->indexOfMethod("register_widgets()") < 0)
            continue;
        // The try block sits inside the loop so that one failing plugin does not keep the next
        // from being retranslated. A call that merely reports false is turned into an exception to
        // reach the same log line.
        try {
            // A QML plugin's function (its JavaScript errors thrown), else a C++ slot or invokable.
            if (!call_declared_function(plugin, "register_widgets")
                && !QMetaObject::invokeMethod(plugin, "register_widgets", Qt::DirectConnection))
                throw PluginError(QStringLiteral("register_widgets could not be called"));
        } catch (...) {
            log::warning(QStringLiteral("Failed to re-register widgets for plugin %1: %2")
                             .arg(it.key(), exception_text(std::current_exception())));
        }
    }
}

// The result points into m_metas and holds only until the next scan(). It is null for an unknown
// id, and the first match wins if an id occurs twice.
const QVariantMap *PluginManager::meta_of(const QString &id) const
{
    const auto found = std::find_if(m_metas.cbegin(), m_metas.cend(), [&id](const QVariantMap &meta) {
        return meta.value(QStringLiteral("id")).toString() == id;
    });
    return found == m_metas.cend() ? nullptr : &*found;
}

QVariantList PluginManager::plugins() const
{
    QVariantList list;
    // The loop variable is a copy on purpose: `_class` must stay in m_metas, which load_plugins()
    // hands to the loader.
    for (QVariantMap meta : m_metas) {
        // The class is the loader's business; QML sees whether the plugin is built in by `_type`.
        meta.remove(QStringLiteral("_class"));
        list.append(meta);
    }
    return list;
}

bool PluginManager::isPluginEnabled(const QString &id) const
{
    return m_enabled.contains(id);
}

bool PluginManager::isPluginCompatible(const QString &id) const
{
    // Tests the api_version afresh instead of reading the `_compatible` flag that scan() counts.
    // An unknown id gives false.
    const QVariantMap *meta = meta_of(id);
    return meta && plugin::check_api_version(json::from_variant(meta->value(QStringLiteral("api_version"))));
}

QString PluginManager::getAPIVersion() const
{
    return PLUGIN_API_VERSION;
}

bool PluginManager::openPluginFolder(const QString &id)
{
    const QVariantMap *meta = meta_of(id);
    if (!meta) {
        log::warning(QStringLiteral("Plugin %1 not found, cannot open folder.").arg(id));
        return false;
    }
    const QVariant path = meta->value(QStringLiteral("_path"));
    const QString folder = path.isNull() ? QString() : path.toString();
    // The folder may have gone since the scan, so it is tested on disk before the desktop is asked
    // to open it.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        log::warning(QStringLiteral("Plugin folder %1 does not exist.").arg(path.isNull() ? QStringLiteral("None") : folder));
        return false;
    }
    if (m_desktop->open_url(QUrl::fromLocalFile(folder)))
        return true;
    log::warning(QStringLiteral("Failed to open plugin folder: %1").arg(folder));
    return false;
}

// ---- enabling ----

bool PluginManager::enabled_locked() const
{
    // True means the caller must stop. Callers ask before touching m_enabled, so a blocked change
    // leaves the set in memory equal to the stored one. The warning is logged here, which lets
    // them simply return.
    if (!m_app.configs()->isKeyLocked(ENABLED_KEY))
        return false;
    log::warning(QStringLiteral("Attempt to modify locked config key: plugins.enabled. Blocked."));
    return true;
}

void PluginManager::write_enabled()
{
    // A QSet has no fixed order. Sorting keeps the stored list the same for the same set: "b" and
    // "a" are written as "a", "b" whichever was enabled first.
    QStringList ids(m_enabled.cbegin(), m_enabled.cend());
    ids.sort();
    json::Json list = json::Json::array();
    for (const QString &id : std::as_const(ids))
        list.push_back(id.toStdString());
    // A failed write is only logged. m_enabled keeps the change, so it then lasts no longer than
    // this run unless a later write succeeds.
    const config::AssignResult result = m_app.configs()->assign(ENABLED_KEY, list);
    if (!result.ok())
        log::warning(QStringLiteral("Could not store the enabled plugins: %1").arg(result.error));
}

void PluginManager::setPluginEnabled(const QString &id, bool enabled)
{
    if (enabled_locked())
        return;
    if (enabled) {
        m_enabled.insert(id);
        log::info(QStringLiteral("Enabled plugin %1").arg(id));
    } else {
        m_enabled.remove(id);
        log::info(QStringLiteral("Disabled plugin %1").arg(id));
    }
    // No plugin is loaded or unloaded here. The new set takes effect when load_plugins() reads it
    // at the next start, hence the restart request.
    write_enabled();
    Q_EMIT pluginListChanged();
    m_app.markRestartRequired();
}

// ---- pending operations ----

bool PluginManager::has_pending_operation(const QString &plugin_id) const
{
    return m_pending.has(plugin_id);
}

QVariantList PluginManager::pendingPluginOperations() const
{
    return json::to_variant(m_pending.records()).toList();
}

void PluginManager::queue_operation(const json::Json &record)
{
    // If queue() throws, the exception passes to the caller and no change is signalled.
    m_pending.queue(record);
    Q_EMIT pluginPendingOperationsChanged();
}

bool PluginManager::queue_install(const QString &archive_path, const QString &plugin_id, const QString &version)
{
    // On failure install_failed() has already set the error and status and sent its signals, so a
    // caller must not report the failure through it again.
    try {
        m_pending.queue_install(archive_path, plugin_id, version);
    } catch (...) {
        install_failed(exception_text(std::current_exception()));
        return false;
    }
    Q_EMIT pluginPendingOperationsChanged();
    m_app.markRestartRequired();
    return true;
}

void PluginManager::queue_uninstall(const QString &plugin_id)
{
    // Neither the catalogue nor the enabled set is looked at here; uninstallPlugin() does both
    // before it calls this.
    json::Json record = json::Json::object();
    record["type"] = "uninstall";
    record["plugin_id"] = plugin_id.toStdString();
    queue_operation(record);
    m_app.markRestartRequired();
}

void PluginManager::apply_pending_operations()
{
    // With nothing queued, an ordinary start neither rewrites the enabled list nor sends signals.
    if (m_pending.records().empty())
        return;
    const plugin::PendingPluginOperations::Applied applied = m_pending.apply(m_enabled);
    const json::Json &kept = applied.kept;
    // Set before the status below, because the status signal also tells QML to read installError
    // again.
    if (!applied.last_error.isEmpty())
        m_error = plugin::plugin_install_error_message(applied.last_error);
    write_enabled();
    // The kept records replace the queue, so operations that are done do not run again at the next
    // start.
    m_pending.store(kept);
    Q_EMIT pluginPendingOperationsChanged();
    if (!kept.empty()) {
        set_status(QStringLiteral("Error"));
        // The plugin manager's list may not be open: the user learns here why nothing changed.
        notification::NotificationData notice;
        notice.provider_id = QString::fromLatin1(NOTICE_PROVIDER_ID);
        notice.level = notification::WARNING;
        notice.title = QCoreApplication::translate("PluginManager", "Plugin changes not applied");
        notice.message = m_error;
        notice.duration = 10000;
        m_app.notification()->dispatch(notice);
    }
}

// ---- install status ----

void PluginManager::set_status(const QString &status)
{
    // Signals even when the text is unchanged. installError, installPluginId and
    // quarroInstallActive share this signal, so the fields behind them must be up to date before
    // the call.
    m_status = status;
    Q_EMIT pluginInstallStatusChanged(m_status);
}

void PluginManager::install_failed(const QString &error)
{
    // The log gets the raw error, while the interface gets the text mapped from it.
    log::error(QStringLiteral("Plugin installation failed: %1").arg(error));
    m_error = plugin::plugin_install_error_message(error);
    // Only a market transfer has an activity entry and a transfer notification; a local import
    // skips this block.
    if (m_tracked_transfer) {
        m_activity->fail(m_install_plugin_id, m_error);
        m_publisher->transfer_failed(installed_name(m_install_plugin_id), m_error, m_transfer_kind);
        Q_EMIT quarroTransferFailed(m_install_plugin_id, m_error, m_transfer_kind);
    }
    set_status(QStringLiteral("Error"));
    Q_EMIT pluginInstallFailed(m_error);
    // Cleared last, since the calls above still need the kind. The download folder is not removed
    // here: worker_finished() does that once it sees the "Error" status.
    m_tracked_transfer = false;
    m_transfer_kind.clear();
}

void PluginManager::import_failed(const QString &error)
{
    // One failed import sends both pluginInstallFailed and pluginImportFailed, with the same
    // mapped text.
    install_failed(error);
    Q_EMIT pluginImportFailed(plugin::plugin_install_error_message(error));
}

// ---- import and uninstall ----

QVariantList PluginManager::checkPluginConflicts(const QString &path)
{
    plugin::PluginArchiveInfo info;
    try {
        info = m_installer.inspect(path);
    } catch (...) {
        // An unreadable archive looks like one without conflicts. importPluginWithPath() inspects
        // the file again and reports the error then.
        log::warning(QStringLiteral("Failed to inspect plugin archive %1: %2")
                         .arg(path, exception_text(std::current_exception())));
        return {};
    }
    // Only the id decides, so importing the version that is already installed is a conflict too.
    // The list has at most one entry.
    const QVariantMap *installed = meta_of(info.plugin_id);
    if (!installed)
        return {};
    const QString existing = installed->value(QStringLiteral("version")).toString();
    return {QVariantMap{
        {QStringLiteral("id"), info.plugin_id},
        {QStringLiteral("name"), info.name},
        {QStringLiteral("version"), info.version},
        {QStringLiteral("existing_version"), existing.isEmpty() ? QStringLiteral("unknown") : existing},
        {QStringLiteral("meta"), json::to_variant_map(info.manifest)},
    }};
}

QVariantList PluginManager::importPlugin()
{
    log::info(QStringLiteral("Starting plugin import process..."));
    const QString path = m_dialogs->open_file(QCoreApplication::translate("PluginManager", "Import Plugin"),
                                              QStringLiteral("Velisto Plugin (*.vlplugin);;Plugin ZIP (*.zip)"));
    if (path.isEmpty()) {
        log::info(QStringLiteral("Plugin import cancelled by user"));
        return {};
    }
    log::info(QStringLiteral("Selected plugin file: %1").arg(path));
    log::info(QStringLiteral("Checking for plugin conflicts..."));
    QVariantList conflicts = checkPluginConflicts(path);
    if (!conflicts.isEmpty()) {
        QStringList ids;
        // toMap() returns a copy, so the changed map has to be assigned back. With zip_path in
        // each entry, QML can pass the same file to importPluginWithPath() once the user agrees;
        // nothing is queued until then.
        for (QVariant &conflict : conflicts) {
            QVariantMap map = conflict.toMap();
            ids.append(QStringLiteral("'%1'").arg(map.value(QStringLiteral("id")).toString()));
            map.insert(QStringLiteral("zip_path"), path);
            conflict = map;
        }
        log::warning(QStringLiteral("Found %1 conflicting plugin(s): [%2]").arg(conflicts.size()).arg(ids.join(QStringLiteral(", "))));
        return conflicts;
    }
    log::info(QStringLiteral("No conflicts found, proceeding with direct import"));
    importPluginWithPath(path);
    return {};
}

bool PluginManager::importPluginWithPath(const QString &path)
{
    // An import and a running download would share m_error, m_status and the tracked-transfer
    // flag, and a failed import would be booked on the transfer. The refusal sends no signal.
    if (path.isEmpty() || m_download_worker)
        return false;
    m_error.clear();
    plugin::PluginArchiveInfo info;
    try {
        info = m_installer.inspect(path);
    } catch (...) {
        import_failed(exception_text(std::current_exception()));
        return false;
    }
    // The id is known only after the inspection. A second operation for the same plugin is
    // refused, so the queued one is not replaced.
    if (has_pending_operation(info.plugin_id)) {
        import_failed(QStringLiteral("A pending operation already exists for this plugin. Restart to apply it first."));
        return false;
    }
    // queue_install() has already run install_failed(), so only the import signal is left to send,
    // with the text stored in m_error.
    if (!queue_install(path, info.plugin_id, info.version)) {
        Q_EMIT pluginImportFailed(m_error);
        return false;
    }
    set_status(QStringLiteral("PendingRestart"));
    Q_EMIT pluginImportSucceeded();
    return true;
}

bool PluginManager::uninstallPlugin(const QString &id)
{
    if (enabled_locked())
        return false;
    try {
        const QVariantMap *meta = meta_of(id);
        if (!meta) {
            log::warning(QStringLiteral("Plugin %1 not found, cannot uninstall.").arg(id));
            return false;
        }
        if (meta->value(QStringLiteral("_type")).toString() == QLatin1String("builtin")) {
            log::warning(QStringLiteral("Plugin %1 is builtin and cannot be uninstalled.").arg(id));
            return false;
        }
        // The plugin is taken out of the enabled set now, but its files and its meta stay until
        // the restart, so it is still listed.
        m_enabled.remove(id);
        write_enabled();
        queue_uninstall(id);
        // Without this, quarroUpdateCount() would go on counting an update for a plugin that is
        // about to go.
        if (m_update_states.remove(id) > 0)
            Q_EMIT pluginUpdateStatesChanged();
        Q_EMIT pluginListChanged();
        return true;
    } catch (...) {
        log::error(QStringLiteral("Failed to uninstall plugin %1: %2").arg(id, exception_text(std::current_exception())));
        return false;
    }
}

// ---- shutdown ----

void PluginManager::cleanup()
{
    // Workers go first, before the plugins are torn down.
    stop_market_workers();
    for (auto it = m_loaded.cbegin(); it != m_loaded.cend(); ++it) {
        // An exception from on_unload() is logged and the rest of the teardown still runs.
        // Shortcuts are unregistered while the plugin exists, and the object is deleted before its
        // module is discarded.
        try {
            it.value()->on_unload();
        } catch (...) {
            log::error(QStringLiteral("Failed to unload plugin %1: %2")
                           .arg(it.key(), exception_text(std::current_exception())));
        }
        m_api.ui().unregister_plugin_shortcuts(it.key());
        delete it.value();
        m_loader->discard_module(PluginLoader::module_name(it.key()));
    }
    // The pointers are dangling by now. Emptying the map also makes another cleanup() harmless for
    // plugins.
    m_loaded.clear();
}

} // namespace velisto
