#pragma once

#include "core/updater/release_manifest.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QThread;
class TrayIcon;

namespace velisto::config {
class ConfigManager;
}
namespace velisto::platform {
class UpdateHandover;
}

namespace velisto {

// Where the updater works and what it reaches outside itself.
struct UpdaterEnvironment
{
    // Defaults: `vl2_update` in the system's temporary folder; the executable's folder; the
    // running system; the code-hosting host of the build settings.
    QString work_folder;
    QString installation_folder;
    platform::UpdateHandover *handover = nullptr;
    QString code_host;
    int download_idle_timeout_ms = 30000;
    // The tray for notices (null while there is none).
    std::function<TrayIcon *()> tray;
    // Called right before the process ends for the install: saves what the shutdown would.
    std::function<void()> before_exit;
};

// Keeps the program up to date (QML `UpdaterBridge` of the settings window): reads the release
// manifest of the configured channel, downloads the archive of this platform (through the current
// mirror for releases on the code-hosting service), checks it against the published SHA-256
// digest, unpacks it and hands over to a script that copies it over the installation once this
// process has ended and starts the program again with --update-done. Check, download and install
// each run on a worker thread and report back queued.
class UpdaterBridge : public QObject
{
    Q_OBJECT
    /// "Idle", "Checking", "UpToDate", "UpdateAvailable", "Error", "UnsupportedPlatform",
    /// "Downloading", "Downloaded" or "Installing".
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    /// Download progress in percent, 0 to 100.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    /// Download speed in bytes per second.
    Q_PROPERTY(double speed READ speed NOTIFY progressChanged)
    /// The message of the last failure.
    Q_PROPERTY(QString errorDetails READ errorDetails NOTIFY errorDetailsChanged)

public:
    static constexpr const char *EXECUTABLE_NAME = "Velisto 2.exe";
    static constexpr const char *SCRIPT_NAME = "replace_and_restart.cmd";
    static constexpr const char *ARCHIVE_NAME = "update.zip";
    static constexpr const char *EXTRACTED_FOLDER = "extracted";
        // How long a stop or a restarted download waits for the old worker.
    static constexpr int STOP_WAIT_MS = 500;


    explicit UpdaterBridge(config::ConfigManager &configs, UpdaterEnvironment environment = {}, QObject *parent = nullptr);
    // Stops the workers and waits for them.
    ~UpdaterBridge() override;

    [[nodiscard]] QString status() const { return m_status; }
    [[nodiscard]] double progress() const { return m_progress; }
    [[nodiscard]] double speed() const { return m_speed; }
    [[nodiscard]] QString errorDetails() const { return m_error; }
    [[nodiscard]] QString latest_version() const { return m_latest.version; }
    [[nodiscard]] QString latest_url() const { return m_latest.url; }
    [[nodiscard]] QString downloaded_file() const { return m_downloaded_file; }
    [[nodiscard]] QString work_folder() const { return m_environment.work_folder; }
    [[nodiscard]] QString installation_folder() const { return m_environment.installation_folder; }
    [[nodiscard]] bool download_running() const;

    // At the start after an install (--update-done): removes the work folder, tells the user.
    void update_complete();

public Q_SLOTS:
    void checkUpdate();
    void startDownload();
    void stopDownload();
    void startInstall();

Q_SIGNALS:
    void statusChanged(const QString &status);
    void progressChanged(double percent, double speed);
    void errorDetailsChanged(const QString &message);
    void updateAvailable(const QString &version, const QString &url);
    void installReady(const QString &version);
    void errorOccurred(const QString &message);

private:
    struct Job
    {
        QPointer<QThread> thread;
        std::shared_ptr<std::atomic_bool> stop = std::make_shared<std::atomic_bool>(false);
        quint64 generation = 0;
        bool user_stop = false;
    };
    enum class DownloadEnd { Complete, Stopped, Failed };

    void set_status(const QString &status);
    void set_error(const QString &message);
    void report_progress(double percent, double speed);
    // Runs `work` on a new thread that deletes itself when done; the bridge waits for it at its end.
    QThread *start_worker(std::function<void()> work);
    void finish_check(quint64 generation, bool ok, const QString &error, const updater::ReleaseOffer &offer,
                      bool update_available);
    void finish_download(quint64 generation, DownloadEnd end, const QString &error);
    void download_progress(quint64 generation, double percent, double speed);
    void finish_install(const QString &error, const QString &script);
    void notify_tray(const std::function<void(TrayIcon &)> &push) const;
    void wait_for(Job &job, int milliseconds);

    config::ConfigManager &m_configs;
    UpdaterEnvironment m_environment;
    std::unique_ptr<platform::UpdateHandover> m_own_handover;

    QString m_status = QStringLiteral("Idle");
    double m_progress = 0;
    double m_speed = 0;
    QString m_error;
    updater::ReleaseOffer m_latest;
    QString m_downloaded_file;
    QString m_downloaded_version;
    QString m_downloaded_digest;

    Job m_check;
    Job m_download;
    Job m_install;
    quint64 m_next_generation = 0;
    QList<QPointer<QThread>> m_threads;
};

} // namespace velisto
