// The market side of PluginManager: installs and updates from Quarro, pause, resume and cancel of
// the one running transfer, and the update checks. Downloads and checks run in worker threads
// whose signals arrive queued on the GUI thread; a finished download is queued as a pending
// install like a local archive.

#include "core/plugin/plugin_manager.h"

#include "core/central/app_central.h"
#include "core/config/config_manager.h"
#include "core/plugin/plugin_download_directory.h"
#include "core/plugin/plugin_downloader.h"
#include "core/quarro/quarro_activity_store.h"
#include "core/quarro/quarro_download_worker.h"
#include "core/quarro/quarro_notification_publisher.h"
#include "core/quarro/quarro_update_worker.h"
#include "core/utils/logger.h"
#include "core/windows/app_window_manager.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace velisto {

namespace {

// m_status doubles as the state of the transfer: these texts are shown to QML and also compared in
// the checks below, so both uses must share the same spelling.
const QString DOWNLOADING = QStringLiteral("Downloading");
const QString PAUSED = QStringLiteral("Paused");

QString market_author(const QVariantMap &record)
{
    // The first non-empty field wins: an empty author with the owner_name "Lab" gives "Lab", and
    // owner_id is used only if both are empty.
    for (const char *key : {"author", "owner_name", "owner_id"}) {
        const QString value = record.value(QString::fromLatin1(key)).toString();
        if (!value.isEmpty())
            return value;
    }
    return {};
}

bool is_external(const QVariantMap &meta)
{
    // Whatever is not marked "builtin" counts as external, including a meta without a `_type`.
    return meta.value(QStringLiteral("_type")).toString() != QLatin1String("builtin");
}

} // namespace

// ---- properties ----

bool PluginManager::quarroInstallActive() const
{
    // The worker is tested as well as the status, because "Error", "Cancelled" and
    // "PendingRestart" are set while its thread may still be running. A transfer started then
    // would replace m_download_worker and m_download_dir under it.
    return m_status == DOWNLOADING || m_status == PAUSED || m_download_worker;
}

QVariantList PluginManager::quarroActivity() const
{
    return m_activity->entries();
}

QVariantMap PluginManager::pluginUpdateStates() const
{
    QVariantMap states;
    for (auto it = m_update_states.cbegin(); it != m_update_states.cend(); ++it)
        states.insert(it.key(), it.value());
    return states;
}

int PluginManager::quarroUpdateCount() const
{
    return int(std::count_if(m_update_states.cbegin(), m_update_states.cend(), [](const QVariantMap &state) {
        return state.value(QStringLiteral("update_available")).toBool();
    }));
}

QVariantList PluginManager::quarroPlugins() const
{
    QList<QVariantMap> items;
    // Starts from the update states, so the list is empty until a check has delivered results. Ids
    // that have left the catalogue since then are skipped.
    for (auto it = m_update_states.cbegin(); it != m_update_states.cend(); ++it) {
        const QVariantMap *meta = meta_of(it.key());
        if (!meta || !it.value().value(QStringLiteral("available")).toBool())
            continue;
        const QString name = meta->value(QStringLiteral("name")).toString();
        const QString folder = meta->value(QStringLiteral("_path")).toString();
        // The modification time of the plugin's folder stands for its last local update; if it
        // cannot be read, the date is an empty string.
        const QDateTime modified = folder.isEmpty() ? QDateTime() : QFileInfo(folder).lastModified();
        QVariantMap item{
            {QStringLiteral("id"), it.key()},
            {QStringLiteral("name"), name.isEmpty() ? it.key() : name},
            {QStringLiteral("author"), meta->value(QStringLiteral("author")).toString()},
            {QStringLiteral("version"), meta->value(QStringLiteral("version")).toString()},
            {QStringLiteral("icon"), meta->value(QStringLiteral("icon")).toString()},
            {QStringLiteral("local_updated_at"),
             modified.isValid() ? modified.toLocalTime().toString(QStringLiteral("yyyy-MM-dd")) : QString()},
        };
        // Merged last, so a state key would replace a field of the same name from the meta.
        for (auto state = it.value().cbegin(); state != it.value().cend(); ++state)
            item.insert(state.key(), state.value());
        items.append(item);
    }
    // The states come in id order and the sort is stable, so names that differ only in case, such
    // as "Beta" and "beta", stay ordered by id instead of swapping between calls.
    std::stable_sort(items.begin(), items.end(), [](const QVariantMap &a, const QVariantMap &b) {
        return a.value(QStringLiteral("name")).toString().compare(b.value(QStringLiteral("name")).toString(),
                                                                 Qt::CaseInsensitive) < 0;
    });
    QVariantList result;
    for (const QVariantMap &item : items)
        result.append(item);
    return result;
}

QString PluginManager::quarro_base_url() const
{
    // "  base//  " is trimmed to "base//" and then loses one slash per round until "base" is left.
    // A value of slashes alone ends up empty and so counts as no market.
    QString url = m_app.configs()->get<QString>(QStringLiteral("network.quarro_url")).trimmed();
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

QString PluginManager::installed_name(const QString &plugin_id) const
{
    // A plugin being installed for the first time has no meta yet and is shown by its id.
    const QVariantMap *meta = meta_of(plugin_id);
    const QString name = meta ? meta->value(QStringLiteral("name")).toString() : QString();
    return name.isEmpty() ? plugin_id : name;
}

// ---- transfers ----

bool PluginManager::installFromQuarro(const QString &id)
{
    // The id need not be in the catalogue, unlike for an update. A plugin with a queued operation
    // is refused so that it does not get a second one.
    if (id.isEmpty() || quarroInstallActive() || has_pending_operation(id))
        return false;
    return start_quarro_transfer(id, QStringLiteral("install"));
}

bool PluginManager::installQuarroUpdate(const QString &id)
{
    // Built-in and unknown plugins cannot be updated from the market.
    const QVariantMap *meta = meta_of(id);
    if (!meta || !is_external(*meta) || quarro_base_url().isEmpty() || quarroInstallActive()
        || has_pending_operation(id))
        return false;
    return start_quarro_transfer(id, QStringLiteral("update"));
}

bool PluginManager::start_quarro_transfer(const QString &plugin_id, const QString &kind)
{
    if (quarro_base_url().isEmpty())
        return false;
    // The folder is created before any state changes, so a failure here leaves the previous status
    // and error untouched and sends no signal.
    m_download_dir = plugin::create_plugin_download_directory();
    if (m_download_dir.isEmpty()) {
        log::error(QStringLiteral("Cannot create a download folder for plugin %1").arg(plugin_id));
        return false;
    }
    // The id, kind and cleared error must be in place before set_status(), whose signal makes QML
    // read them.
    m_install_plugin_id = plugin_id;
    m_tracked_transfer = true;
    m_transfer_kind = kind;
    m_error.clear();
    m_progress = 0;
    m_downloaded_bytes = 0;
    m_total_bytes = 0;
    m_speed = 0;
    m_resume_pending = false;
    Q_EMIT pluginInstallProgressChanged(0);
    set_status(DOWNLOADING);

    const QVariantMap *meta = meta_of(plugin_id);
    // The entry has to exist before start_download_worker() marks it as downloading. For a plugin
    // that is not installed, author, icon and version start out blank and are filled by
    // worker_resolved().
    m_activity->start(plugin_id, installed_name(plugin_id),
                      meta ? meta->value(QStringLiteral("author")).toString() : QString(),
                      meta ? meta->value(QStringLiteral("icon")) : QVariant(QString()),
                      meta ? meta->value(QStringLiteral("version")).toString() : QString(), kind);
    return start_download_worker();
}

bool PluginManager::start_download_worker()
{
    // Serves both the first start and a resume, which passes the same folder and file name. The
    // address is read again each time, so a resume fails if it was emptied during the pause; the
    // status then stays "Paused".
    const QString base_url = quarro_base_url();
    if (base_url.isEmpty() || m_download_dir.isEmpty() || m_install_plugin_id.isEmpty())
        return false;
    auto *worker = new quarro::QuarroDownloadWorker(m_install_plugin_id, base_url,
                                                    QDir(m_download_dir).filePath(QStringLiteral("plugin.vlplugin")),
                                                    plugin::PluginDownloader::SIZE_LIMIT, this);
    // The timeout and the connections below are set before start(), so that no early signal of the
    // thread is missed.
    worker->set_stall_timeout(m_download_stall_timeout);
    m_download_worker = worker;
    set_status(DOWNLOADING);
    m_activity->set_downloading(m_install_plugin_id);
    connect(worker, &quarro::QuarroDownloadWorker::pluginResolved, this, &PluginManager::worker_resolved);
    connect(worker, &quarro::QuarroDownloadWorker::progress, this, &PluginManager::worker_progress);
    connect(worker, &quarro::QuarroDownloadWorker::completed, this, &PluginManager::worker_completed);
    connect(worker, &quarro::QuarroDownloadWorker::failed, this, &PluginManager::install_failed);
    connect(worker, &quarro::QuarroDownloadWorker::cancelled, this, &PluginManager::worker_cancelled);
    connect(worker, &quarro::QuarroDownloadWorker::paused, this, &PluginManager::worker_paused);
    // The worker is deleted in any case, but worker_finished() runs only if it is still the
    // current one. stop_market_workers() may have cleared the pointer by then, and the ending of
    // an old thread must not change the state.
    connect(worker, &QThread::finished, this, [this, worker] {
        worker->deleteLater();
        if (m_download_worker == worker)
            worker_finished();
    });
    worker->start();
    return true;
}

void PluginManager::worker_resolved(const QVariant &plugin)
{
    const QVariantMap record = plugin.toMap();
    // A record for another plugin must not overwrite the entry of the current transfer.
    if (!m_tracked_transfer || record.value(QStringLiteral("id")).toString() != m_install_plugin_id)
        return;
    m_activity->update_metadata(m_install_plugin_id, record.value(QStringLiteral("name")).toString(),
                                market_author(record), record.value(QStringLiteral("icon")),
                                record.value(QStringLiteral("version")).toString());
}

void PluginManager::worker_progress(float percent, float speed, qint64 downloaded, qint64 total)
{
    // Values are forced into range before QML sees them: 104 percent becomes 100, and a total of
    // -1 becomes 0.
    m_progress = std::clamp(double(percent), 0.0, 100.0);
    m_speed = std::max(double(speed), 0.0);
    m_downloaded_bytes = std::max<qint64>(downloaded, 0);
    m_total_bytes = std::max<qint64>(total, 0);
    Q_EMIT pluginInstallProgressChanged(float(m_progress));
    if (m_tracked_transfer)
        m_activity->set_progress(m_install_plugin_id, m_progress, m_downloaded_bytes, m_total_bytes, m_speed);
}

void PluginManager::worker_completed(const QString &archive_path, const QVariant &plugin)
{
    const QString plugin_id = m_install_plugin_id;
    const QString version = plugin.toMap().value(QStringLiteral("version")).toString();
    // A failure has already gone through install_failed(), which leaves the status at "Error";
    // worker_finished() then removes the folder.
    if (!queue_install(archive_path, plugin_id, version))
        return;
    m_progress = 100;
    Q_EMIT pluginInstallProgressChanged(100);
    set_status(QStringLiteral("PendingRestart"));
    if (m_tracked_transfer) {
        m_activity->complete(plugin_id, version);
        m_publisher->transfer_succeeded(installed_name(plugin_id), version, m_transfer_kind);
        Q_EMIT quarroTransferSucceeded(plugin_id, version, m_transfer_kind);
    }
    Q_EMIT pluginInstallSucceeded(plugin_id, version);
    // Reset only after the signals and the notification, which still use the kind.
    m_tracked_transfer = false;
    m_transfer_kind.clear();
    // "PendingRestart" is not among the statuses for which worker_finished() removes the folder,
    // so this flag asks for it. The archive has been copied to the plugin cache by then.
    m_cleanup_pending = true;
}

void PluginManager::worker_cancelled()
{
    // Reached by the worker's signal, or directly from cancelPluginInstall() when a paused
    // transfer has no worker left.
    const QString plugin_id = m_install_plugin_id;
    const bool tracked = m_tracked_transfer;
    m_resume_pending = false;
    m_progress = 0;
    m_downloaded_bytes = 0;
    m_total_bytes = 0;
    m_speed = 0;
    Q_EMIT pluginInstallProgressChanged(0);
    if (tracked)
        m_activity->cancel(plugin_id);
    set_status(QStringLiteral("Cancelled"));
    Q_EMIT pluginInstallCancelled(plugin_id);
    if (tracked)
        Q_EMIT quarroTransferCancelled(plugin_id);
    m_tracked_transfer = false;
    m_transfer_kind.clear();
}

void PluginManager::worker_paused()
{
    // Can run twice for one pause, first from pausePluginInstall() and then from the worker's own
    // signal, so it may only set values and never toggle or count.
    m_speed = 0;
    if (m_tracked_transfer)
        m_activity->set_paused(m_install_plugin_id);
    set_status(PAUSED);
}

void PluginManager::worker_finished()
{
    // Cleared first, because both delete_download_directory() and settle() do nothing final while
    // a worker is set.
    m_download_worker = nullptr;
    // The user resumed while the paused worker was still winding down. A new worker can start only
    // now that the old one has left the file.
    if (m_resume_pending && m_status == PAUSED) {
        m_resume_pending = false;
        start_download_worker();
        return;
    }
    // A transfer that is merely paused keeps its folder, since the resume goes on with the same
    // file path.
    if (m_cleanup_pending || m_status == QLatin1String("Idle") || m_status == QLatin1String("Error")
        || m_status == QLatin1String("Cancelled"))
        delete_download_directory();
    settle();
}

void PluginManager::delete_download_directory()
{
    // A live worker may still be writing there, so the removal is left to worker_finished()
    // through the flag.
    if (m_download_worker) {
        m_cleanup_pending = true;
        return;
    }
    plugin::remove_plugin_download_directory(m_download_dir);
    m_download_dir.clear();
    m_cleanup_pending = false;
}

void PluginManager::settle()
{
    if (m_download_worker || m_status == PAUSED)
        return;
    // The text has not changed, but quarroInstallActive also depends on the worker pointer and is
    // announced by this signal. Without it QML would go on showing a finished transfer as active.
    Q_EMIT pluginInstallStatusChanged(m_status);
    Q_EMIT pluginInstallSettled();
}

bool PluginManager::pausePluginInstall()
{
    if (m_status != DOWNLOADING || !m_download_worker)
        return false;
    // The interface shows the pause at once instead of waiting for the thread to react.
    worker_paused();
    m_download_worker->pause();
    return true;
}

bool PluginManager::resumePluginInstall()
{
    if (m_status != PAUSED)
        return false;
    // Two workers must not share one file, so the request is only noted while the old one runs.
    // True here means accepted, not yet downloading.
    if (m_download_worker) {
        m_resume_pending = true;
        return true;
    }
    return start_download_worker();
}

bool PluginManager::cancelPluginInstall()
{
    if (m_download_worker) {
        // Dropped so that worker_finished() does not restart what is being cancelled. The worker
        // is only asked to stop; the status and the folder follow when its signals arrive.
        m_resume_pending = false;
        m_download_worker->cancel();
        return true;
    }
    if (m_status != PAUSED)
        return false;
    m_resume_pending = false;
    // With no worker to send signals, its final steps are run by hand. The status has to leave
    // "Paused" first, because settle() returns early in that state.
    worker_cancelled();
    delete_download_directory();
    settle();
    return true;
}

// ---- update checks ----

bool PluginManager::checkQuarroUpdates()
{
    return check_quarro_updates(false);
}

bool PluginManager::check_quarro_updates(bool background)
{
    // One check at a time: a request during a running check is refused, not queued.
    if (m_update_worker)
        return false;
    QVariantList candidates;
    for (const QVariantMap &meta : std::as_const(m_metas)) {
        const QString id = meta.value(QStringLiteral("id")).toString();
        const QString version = meta.value(QStringLiteral("version")).toString();
        // A plugin without a version has nothing to compare with the market's and is left out.
        if (is_external(meta) && !id.isEmpty() && !version.isEmpty())
            candidates.append(QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("installed_version"), version}});
    }
    m_check_background = background;
    // The old states go before the new check starts, so the count drops to 0 meanwhile and stays
    // there if the worker ends without results.
    m_update_states.clear();
    Q_EMIT quarroPluginsChanged();
    Q_EMIT pluginUpdateStatesChanged();

    const QString base_url = quarro_base_url();
    // With nothing to ask, the check completes at once with an empty list and still returns true.
    // Forgetting the announced ids lets a later background check announce them again.
    if (base_url.isEmpty() || candidates.isEmpty()) {
        m_announced_updates.clear();
        Q_EMIT quarroUpdateCheckCompleted(background, QVariantList());
        m_check_background = false;
        return true;
    }
    m_checking = true;
    Q_EMIT quarroUpdatesCheckingChanged();
    auto *worker = new quarro::QuarroUpdateWorker(candidates, base_url, this);
    m_update_worker = worker;
    connect(worker, &quarro::QuarroUpdateWorker::completed, this, &PluginManager::update_check_completed);
    connect(worker, &QThread::finished, this, [this, worker] {
        worker->deleteLater();
        if (m_update_worker == worker)
            update_check_finished();
    });
    worker->start();
    return true;
}

void PluginManager::update_check_completed(const QVariant &results)
{
    const bool background = m_check_background;
    // Rebuilt from the results alone. Entries without an id are dropped, and if an id comes twice
    // the later one stays.
    m_update_states.clear();
    QSet<QString> updatable;
    for (const QVariant &entry : results.toList()) {
        const QVariantMap result = entry.toMap();
        const QString id = result.value(QStringLiteral("id")).toString();
        if (id.isEmpty())
            continue;
        const bool update_available = result.value(QStringLiteral("update_available")).toBool();
        m_update_states.insert(id, {
                                       {QStringLiteral("latest_version"), result.value(QStringLiteral("latest_version")).toString()},
                                       {QStringLiteral("update_available"), update_available},
                                       {QStringLiteral("update_error"), result.value(QStringLiteral("update_error")).toString()},
                                       {QStringLiteral("available"), result.value(QStringLiteral("available")).toBool()},
                                   });
        if (update_available)
            updatable.insert(id);
    }
    Q_EMIT quarroPluginsChanged();
    Q_EMIT pluginUpdateStatesChanged();
    if (background) {
        // With "a" announced before and "a" and "b" updatable now, only "b" is new and the notice
        // says 1.
        const QSet<QString> fresh = updatable - m_announced_updates;
        if (!fresh.isEmpty())
            m_publisher->updates_available(int(fresh.size()));
    }
    // Replaced, not merged: a plugin that stops being updatable is announced again if it becomes
    // so later. Manual checks set this too, so what the user has just seen is not announced by the
    // next background check.
    m_announced_updates = updatable;
    Q_EMIT quarroUpdateCheckCompleted(background, results);
}

void PluginManager::update_check_finished()
{
    m_update_worker = nullptr;
    // Runs when the thread ends, with or without results, so a failed check does not leave the
    // checking flag set.
    if (m_checking) {
        m_checking = false;
        Q_EMIT quarroUpdatesCheckingChanged();
    }
    m_check_background = false;
}

void PluginManager::openQuarroDownloads()
{
    // The signal below is sent even when there is no window manager to open the window.
    if (AppWindowManager *windows = m_app.window_manager())
        windows->open_plugin_quarro();
    Q_EMIT showQuarroDownloadsRequested();
}

// ---- shutdown ----

void PluginManager::stop_market_workers()
{
    // Blocks for at most 500 ms. The worker's queued signals are not handled during the wait, so
    // the state is settled here; clearing the pointer also keeps a late finished signal from
    // running worker_finished().
    if (m_download_worker) {
        m_download_worker->cancel();
        m_download_worker->wait(500);
        if (m_download_worker->isFinished())
            m_download_worker = nullptr;
    }
    // Removes the partial file of a paused transfer as well. If the worker did not stop in time,
    // the folder stays, as it may still be in use.
    if (!m_download_worker) {
        plugin::remove_plugin_download_directory(m_download_dir);
        m_download_dir.clear();
    }
    // Together with the wait above, the two workers hold up the shutdown for no more than one
    // second.
    if (m_update_worker) {
        m_update_worker->cancel();
        m_update_worker->wait(500);
    }
}

} // namespace velisto
