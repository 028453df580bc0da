/*
 * Drives an update from check through download to install, and reports each stage as a status text
 * with signals. The slow work runs in worker threads that get copies of what they need and post
 * their outcome back as queued calls, so the bridge's members change only on its own thread and
 * need no lock. A check fills m_latest, a download copies the version and digest from it, and an
 * install uses those copies. Check and download results carry a generation number, by which the
 * outcome of a replaced job is recognised and dropped.
 */
#include "core/updater/updater_bridge.h"

#include "core/config/config_defaults.h"
#include "core/config/config_manager.h"
#include "core/platform/update_handover.h"
#include "core/updater/download_source.h"
#include "core/updater/release_check.h"
#include "core/updater/release_package.h"
#include "core/utils/exception_text.h"
#include "core/utils/http_get.h"
#include "core/utils/logger.h"
#include "core/utils/services/tray_icon.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace velisto {

namespace {

// statusChanged carries these texts as they stand, so a changed word also changes what its
// receivers get.
const QString IDLE = QStringLiteral("Idle");
const QString CHECKING = QStringLiteral("Checking");
const QString UP_TO_DATE = QStringLiteral("UpToDate");
const QString UPDATE_AVAILABLE = QStringLiteral("UpdateAvailable");
const QString ERROR_STATUS = QStringLiteral("Error");
const QString UNSUPPORTED = QStringLiteral("UnsupportedPlatform");
const QString DOWNLOADING = QStringLiteral("Downloading");
const QString DOWNLOADED = QStringLiteral("Downloaded");
const QString INSTALLING = QStringLiteral("Installing");

// Progress reaches the GUI thread at most this often (and once more at the end).
constexpr qint64 PROGRESS_INTERVAL_MS = 100;

// Entries that are not text are skipped. If the current mirror is among them and others remain,
// download_source throws for an unknown mirror; if none remain, the release is fetched directly.
updater::MirrorSettings mirror_settings(const config::ConfigManager &configs)
{
    updater::MirrorSettings settings;
    const json::Json mirrors = configs.value(QStringLiteral("network.mirrors"));
    if (mirrors.is_object()) {
        for (auto it = mirrors.begin(); it != mirrors.end(); ++it) {
            if (it.value().is_string())
                settings.mirrors.insert(QString::fromStdString(it.key()), json::qstr(it.value()));
        }
    }
    settings.current_mirror = configs.get<QString>(QStringLiteral("network.current_mirror"));
    settings.enabled = configs.get<bool>(QStringLiteral("network.mirror_enabled"));
    return settings;
}

} // namespace

// Fills the empty fields of the environment with the program's own defaults. A handover that was
// passed in stays the caller's and must outlive the bridge; the default one is owned here, and the
// environment only points to it.
UpdaterBridge::UpdaterBridge(config::ConfigManager &configs, UpdaterEnvironment environment, QObject *parent)
    : QObject(parent)
    , m_configs(configs)
    , m_environment(std::move(environment))
{
    if (m_environment.work_folder.isEmpty())
        m_environment.work_folder = QDir::temp().filePath(QStringLiteral("vl2_update"));
    if (m_environment.installation_folder.isEmpty())
        m_environment.installation_folder = QCoreApplication::applicationDirPath();
    if (m_environment.code_host.isEmpty())
        m_environment.code_host = QString::fromUtf8(config::RELEASE_HOST);
    if (!m_environment.handover) {
        m_own_handover = std::make_unique<platform::SystemUpdateHandover>();
        m_environment.handover = m_own_handover.get();
    }
}

// All flags are set before the first wait, so the workers wind down side by side. The wait has no
// time limit because the workers use `this`, and it covers replaced jobs too, which only m_threads
// still knows.
UpdaterBridge::~UpdaterBridge()
{
    for (Job *job : {&m_check, &m_download, &m_install})
        job->stop->store(true);
    for (const QPointer<QThread> &thread : std::as_const(m_threads)) {
        if (thread)
            thread->wait();
    }
}

// False before the first download as well as after the last one has ended.
bool UpdaterBridge::download_running() const
{
    return m_download.thread && m_download.thread->isRunning();
}

// A repeated status sends no signal. Two failures in a row with no other status between them are
// therefore told apart only by the signals of set_error.
void UpdaterBridge::set_status(const QString &status)
{
    if (m_status == status)
        return;
    m_status = status;
    Q_EMIT statusChanged(status);
}

// Called before set_status(ERROR_STATUS) throughout, so the message is already in place when
// receivers hear of the error status.
void UpdaterBridge::set_error(const QString &message)
{
    m_error = message;
    log::error(QStringLiteral("[UpdaterBridge] ") + message);
    Q_EMIT errorDetailsChanged(message);
    Q_EMIT errorOccurred(message);
}

void UpdaterBridge::report_progress(double percent, double speed)
{
    m_progress = qBound(0.0, percent, 100.0);
    m_speed = speed;
    Q_EMIT progressChanged(percent, speed);
}

// Runs `work` in a thread of its own, which deletes itself through the event loop once finished.
// The bridge is its parent, and destroying a QThread that still runs ends the program, which is
// why the destructor waits for every thread in m_threads.
QThread *UpdaterBridge::start_worker(std::function<void()> work)
{
    QThread *thread = QThread::create(std::move(work));
    thread->setParent(this);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // The pointers of deleted threads have turned null; dropping them here keeps the list from
    // growing with each job.
    m_threads.removeAll(nullptr);
    m_threads.append(thread);
    thread->start();
    return thread;
}

// Blocks the calling thread for at most the given time and does not tell whether the job ended.
// The generation test deals with a result that comes later.
void UpdaterBridge::wait_for(Job &job, int milliseconds)
{
    if (job.thread)
        job.thread->wait(milliseconds);
}

// The tray is asked for at each call; with no getter, or when it gives null, the notification is
// silently dropped.
void UpdaterBridge::notify_tray(const std::function<void(TrayIcon &)> &push) const
{
    if (TrayIcon *tray = m_environment.tray ? m_environment.tray() : nullptr)
        push(*tray);
}

// The configuration is read here, on the bridge's thread, and the worker sees only the copied
// values.
void UpdaterBridge::checkUpdate()
{
    set_status(CHECKING);
    const QString channel = m_configs.get<QString>(QStringLiteral("app.channel"));
    const QString running = m_configs.get<QString>(QStringLiteral("app.version"));
    const QUrl manifest = updater::manifest_url(m_configs.get<QString>(QStringLiteral("network.releases_url")));

    // A check still running is abandoned: its result carries an old generation.
    m_check.stop->store(true);
    // The new job has a stop flag of its own. The old worker keeps the flag it copied, so it still
    // sees the stop after its job is replaced here.
    m_check = Job{};
    // Checks and downloads draw from one counter, so no number comes twice. If check 1 is still
    // running when check 2 starts, its late result carries 1, does not match 2 and is ignored.
    m_check.generation = ++m_next_generation;
    const quint64 generation = m_check.generation;
    const auto stop = m_check.stop;
    const QString platform = updater::platform_key();
    // An exception that left the thread function would end the program, so whatever is thrown
    // becomes a text and travels back with the result.
    m_check.thread = start_worker([this, generation, stop, manifest, channel, running, platform] {
        bool ok = false;
        QString error;
        updater::ReleaseCheck check;
        try {
            check = updater::check_release(manifest, channel, running, platform, stop.get());
            ok = true;
        } catch (...) {
            error = exception_text(std::current_exception());
        }
        // Queued to the bridge's thread, where finish_check may touch members and emit signals. Qt
        // discards the call if the bridge is gone by then.
        QMetaObject::invokeMethod(
            this, [this, generation, ok, error, check] {
                finish_check(generation, ok, error, check.offer, check.update_available);
            },
            Qt::QueuedConnection);
    });
}

void UpdaterBridge::finish_check(quint64 generation, bool ok, const QString &error, const updater::ReleaseOffer &offer,
                                 bool update_available)
{
    if (generation != m_check.generation)
        return;
    if (!ok) {
        set_error(QStringLiteral("Check update failed: ") + error);
        set_status(ERROR_STATUS);
        return;
    }
    if (!update_available) {
        set_status(UP_TO_DATE);
        return;
    }
    // Stored before the signals go out, so a receiver that calls startDownload at once finds the
    // new offer.
    m_latest = offer;
    set_status(UPDATE_AVAILABLE);
    Q_EMIT updateAvailable(offer.version, offer.url);
}

// Everything that can be refused without the network is tested here, before a worker starts. The
// outcome of the transfer itself arrives later in finish_download.
void UpdaterBridge::startDownload()
{
    if (!m_environment.handover->supports_install()) {
        set_status(UNSUPPORTED);
        return;
    }
    if (m_latest.url.isEmpty()) {
        set_error(QStringLiteral("No download URL available."));
        set_status(ERROR_STATUS);
        return;
    }
    // A download in progress makes way for this one; its outcome is no longer reported.
    if (download_running()) {
        // Both downloads write to the same file, so the old worker is given up to STOP_WAIT_MS to
        // let go of it.
        m_download.stop->store(true);
        wait_for(m_download, STOP_WAIT_MS);
    }
    m_download = Job{};
    // Taken before the steps that can still fail, so the old download's outcome is dropped even
    // when this one never starts.
    m_download.generation = ++m_next_generation;

    set_status(DOWNLOADING);
    QString source;
    try {
        // Throws when the current mirror is not among the configured ones; this is reported as a
        // failed download.
        source = updater::download_source(m_latest.url, mirror_settings(m_configs), m_environment.code_host);
    } catch (...) {
        set_error(QStringLiteral("Download failed: ") + exception_text(std::current_exception()));
        set_status(ERROR_STATUS);
        return;
    }
    if (!QDir().mkpath(m_environment.work_folder)) {
        set_error(QStringLiteral("Download failed: cannot create the folder ")
                  + QDir::toNativeSeparators(m_environment.work_folder));
        set_status(ERROR_STATUS);
        return;
    }
    const QString target = QDir(m_environment.work_folder).filePath(QString::fromLatin1(ARCHIVE_NAME));
    // What is being downloaded, whatever a later check finds.
    m_downloaded_file = target;
    m_downloaded_version = m_latest.version;
    // startInstall tests the archive against this digest, so it must come from the same offer as
    // the URL.
    m_downloaded_digest = m_latest.sha256;
    report_progress(0, 0);
    log::info(QStringLiteral("Downloading updates from: ") + source);

    const quint64 generation = m_download.generation;
    const auto stop = m_download.stop;
    const int timeout = m_environment.download_idle_timeout_ms;
    m_download.thread = start_worker([this, generation, stop, source, target, timeout] {
        // Each way out of the worker posts one end, without which the status would stay at
        // Downloading.
        const auto post_end = [this, generation](DownloadEnd end, const QString &error) {
            QMetaObject::invokeMethod(
                this, [this, generation, end, error] { finish_download(generation, end, error); },
                Qt::QueuedConnection);
        };
        QFile file(target);
        // Truncating drops what an earlier download left, so its tail cannot follow a shorter
        // archive.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            post_end(DownloadEnd::Failed, QStringLiteral("Download failed: ") + file.errorString());
            return;
        }
        QElapsedTimer clock;
        clock.start();
        // Starting one interval below zero lets the first chunk report at once: at 0 ms the
        // difference is 100, which is not below the limit. A chunk at 60 ms is then skipped, and
        // one at 130 ms is reported.
        qint64 last_report = -PROGRESS_INTERVAL_MS;
        http::GetOptions options;
        options.idle_timeout_ms = timeout;
        options.max_bytes = updater::release_limits().archive_size;
        options.stop = stop.get();
        // Uses the worker's locals by reference, which works because they outlive the http::get
        // call below.
        options.on_chunk = [&](qint64 received, qint64 total) {
            const qint64 elapsed = clock.elapsed();
            // The final chunk is reported however soon it follows the previous one, or the display
            // could stop short of 100. With an unknown total no chunk counts as the last.
            const bool last = total > 0 && received >= total;
            if (!last && elapsed - last_report < PROGRESS_INTERVAL_MS)
                return;
            last_report = elapsed;
            // 25 MB of 100 MB give 25 percent; an unknown total gives 0.
            const double percent = total > 0 ? static_cast<double>(received) * 100.0 / static_cast<double>(total) : 0.0;
            // The average since the start in bytes per second, not the momentary rate: 6,000,000
            // bytes after 2000 ms give 3,000,000. The lower bound of a millisecond avoids a
            // division by zero for a chunk that arrives at 0 ms.
            const double speed = static_cast<double>(received) / qMax(static_cast<double>(elapsed) / 1000.0, 0.001);
            QMetaObject::invokeMethod(
                this, [this, generation, percent, speed] { download_progress(generation, percent, speed); },
                Qt::QueuedConnection);
        };
        const http::GetResult result = http::get(QUrl(source), options, &file);
        // Closing writes out what is still buffered, so it must come before Complete is posted and
        // an install may read the file.
        file.close();
        // A stop is singled out before ok() is asked, so that it ends in Idle and not as an error.
        if (result.end == http::GetEnd::Stopped)
            post_end(DownloadEnd::Stopped, {});
        else if (!result.ok())
            post_end(DownloadEnd::Failed, QStringLiteral("Download failed: ") + result.error);
        else if (file.error() != QFileDevice::NoError)
            post_end(DownloadEnd::Failed, QStringLiteral("Download failed: ") + file.errorString());
        else
            post_end(DownloadEnd::Complete, {});
    });
}

void UpdaterBridge::download_progress(quint64 generation, double percent, double speed)
{
    // Reports still queued when the user stopped do not undo the reset to 0.
    if (generation == m_download.generation && !m_download.user_stop)
        report_progress(percent, speed);
}

// Complete means only that the transfer ended; the digest is not tested until startInstall.
// Stopped gets this far only after stopDownload, since a download stopped by a newer one fails the
// generation test.
void UpdaterBridge::finish_download(quint64 generation, DownloadEnd end, const QString &error)
{
    if (generation != m_download.generation)
        return;
    switch (end) {
    case DownloadEnd::Complete:
        notify_tray([](TrayIcon &tray) {
            tray.push_notification(QCoreApplication::translate("UpdateNotification", "Update Downloaded"),
                                   QCoreApplication::translate("UpdateNotification",
                                                               "Ready to install anytime. Go to \"Settings\" → "
                                                               "\"Update\" to proceed with installation."));
        });
        set_status(DOWNLOADED);
        Q_EMIT installReady(m_downloaded_version);
        break;
    case DownloadEnd::Stopped:
        set_status(IDLE);
        break;
    case DownloadEnd::Failed:
        set_error(error);
        set_status(ERROR_STATUS);
        break;
    }
}

// Resets the progress even when nothing is running. The status turns to Idle only later, when the
// worker's queued end is handled, which cannot happen while this method waits.
void UpdaterBridge::stopDownload()
{
    report_progress(0, 0);
    if (!download_running())
        return;
    // Set before the wait, so that progress calls already in the queue are ignored when they run
    // afterwards.
    m_download.user_stop = true;
    m_download.stop->store(true);
    wait_for(m_download, STOP_WAIT_MS);
}

void UpdaterBridge::startInstall()
{
    // One install at a time: a second would unpack into the same folder.
    if (m_install.thread && m_install.thread->isRunning())
        return;
    // The path is remembered when a download starts, not when it succeeds, so a partial file
    // passes this test and is left to verify_digest to refuse.
    if (m_downloaded_file.isEmpty() || !QFileInfo(m_downloaded_file).isFile()) {
        set_error(QStringLiteral("Downloaded file not found."));
        set_status(ERROR_STATUS);
        return;
    }
    set_status(INSTALLING);
    const QDir work(m_environment.work_folder);
    const QString archive = m_downloaded_file;
    const QString digest = m_downloaded_digest;
    const QString extracted = work.filePath(QString::fromLatin1(EXTRACTED_FOLDER));
    const QString script = work.filePath(QString::fromLatin1(SCRIPT_NAME));
    const QString installation = m_environment.installation_folder;
    // No generation is needed here: the test at the top keeps a second install from starting while
    // this one runs.
    m_install = Job{};
    m_install.thread = start_worker([this, archive, digest, extracted, script, installation] {
        QString error;
        try {
            // Nothing is unpacked from an archive that is not the published one.
            updater::verify_digest(archive, digest);
            // The script is written only after unpacking has succeeded, and any exception on the
            // way leaves a text in `error`, which keeps finish_install from starting the script.
            updater::extract_release(archive, extracted);
            updater::write_handover_script(
                script, updater::handover_script_lines(extracted, installation, QString::fromLatin1(EXECUTABLE_NAME)));
        } catch (...) {
            error = exception_text(std::current_exception());
        }
        QMetaObject::invokeMethod(
            this, [this, error, script] { finish_install(error, script); }, Qt::QueuedConnection);
    });
}

// Runs on the bridge's thread once the worker is done; an empty `error` stands for success.
void UpdaterBridge::finish_install(const QString &error, const QString &script)
{
    if (!error.isEmpty()) {
        set_error(QStringLiteral("Install failed: ") + error);
        set_status(ERROR_STATUS);
        return;
    }
    // The process ends without its shutdown sequence: what that would save is saved now, before
    // the script (which waits two seconds) can start the new version.
    if (m_environment.before_exit)
        m_environment.before_exit();
    QString start_error;
    // If the script cannot be started, the program keeps running with the error shown, although
    // before_exit has already been called.
    if (!m_environment.handover->start_script(script, &start_error)) {
        set_error(QStringLiteral("Install failed: ") + start_error);
        set_status(ERROR_STATUS);
        return;
    }
    log::info(QStringLiteral("[UpdaterBridge] Install script started, exiting for the update."));
    // The log is written out first, as nothing after exit_now can be counted on to do it.
    log::flush();
    m_environment.handover->exit_now();
}

// Clears away the work folder with the archive, the unpacked files and the script, then announces
// the running version. A failed removal is only logged and does not hold back the notification.
void UpdaterBridge::update_complete()
{
    const QString folder = m_environment.work_folder;
    const QFileInfo info(folder);
    // Asked before isDir(), which follows links and would also be true for a link to a folder.
    if (info.isSymLink()) {
        // Only the link goes, never what it points to.
        if (QFile::remove(folder))
            log::info(QStringLiteral("Temporary directory removed."));
        else
            log::warning(QStringLiteral("Failed to remove temporary directory: ") + QDir::toNativeSeparators(folder));
    } else if (info.isDir()) {
        // A failed removal still counts as done when the folder no longer exists afterwards.
        if (QDir(folder).removeRecursively() || !QFileInfo::exists(folder))
            log::info(QStringLiteral("Temporary directory removed."));
        else
            log::warning(QStringLiteral("Failed to remove temporary directory: ")
                         + QStringLiteral("cannot remove %1").arg(QDir::toNativeSeparators(folder)));
    }
    const QString version = m_configs.get<QString>(QStringLiteral("app.version"));
    notify_tray([&version](TrayIcon &tray) {
        tray.push_up_to_date_notification(
            QCoreApplication::translate("UpdateNotification", "Update Completed ヾ(≧▽≦*)o"),
            QCoreApplication::translate("UpdateNotification", "Velisto has been updated to the latest version: %1")
                .arg(version));
    });
}

} // namespace velisto
