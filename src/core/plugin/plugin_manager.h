#pragma once

#include "core/plugin/pending_plugin_operations.h"
#include "core/plugin/plugin_archive_installer.h"
#include "core/plugin/plugin_loader.h"
#include "core/utils/json_value.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>

namespace velisto {

class AppCentral;
class PluginAPI;
class QuarroActivityStore;
class QuarroNotificationPublisher;
class VL2Plugin;

namespace quarro {
class QuarroDownloadWorker;
class QuarroUpdateWorker;
} // namespace quarro

namespace platform {
class DesktopServices;
class FileDialogs;
} // namespace platform

// The plugins of a running program (QML `PluginManager`): the catalogue from the last scan, the
// enabled set, the loaded plugins, and every change to the installed plugins. Installs and
// uninstalls are only queued in plugins.pending_operations (with a restart asked for) and applied
// at the next start, before the scan, so plugin files never change under running plugins.
class PluginManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList plugins READ plugins NOTIFY pluginListChanged)
    Q_PROPERTY(QVariantList pendingPluginOperations READ pendingPluginOperations NOTIFY pluginPendingOperationsChanged)
    Q_PROPERTY(QString installStatus READ installStatus NOTIFY pluginInstallStatusChanged)
    Q_PROPERTY(QString installError READ installError NOTIFY pluginInstallStatusChanged)
    Q_PROPERTY(QString installPluginId READ installPluginId NOTIFY pluginInstallStatusChanged)
    Q_PROPERTY(double installProgress READ installProgress NOTIFY pluginInstallProgressChanged)
    Q_PROPERTY(qint64 installDownloadedBytes READ installDownloadedBytes NOTIFY pluginInstallProgressChanged)
    Q_PROPERTY(qint64 installTotalBytes READ installTotalBytes NOTIFY pluginInstallProgressChanged)
    Q_PROPERTY(double installSpeed READ installSpeed NOTIFY pluginInstallProgressChanged)
    /// A market transfer is downloading, paused, or its worker is still running
    Q_PROPERTY(bool quarroInstallActive READ quarroInstallActive NOTIFY pluginInstallStatusChanged)
    /// The recent market transfers, newest first
    Q_PROPERTY(QVariantList quarroActivity READ quarroActivity NOTIFY quarroActivityChanged)
    /// Plugin ID -> {latest_version, update_available, update_error, available} of the last check
    Q_PROPERTY(QVariantMap pluginUpdateStates READ pluginUpdateStates NOTIFY pluginUpdateStatesChanged)
    /// How many plugins the last check found updatable
    Q_PROPERTY(int quarroUpdateCount READ quarroUpdateCount NOTIFY pluginUpdateStatesChanged)
    /// The installed plugins the market knows, with their update states, sorted by name
    Q_PROPERTY(QVariantList quarroPlugins READ quarroPlugins NOTIFY quarroPluginsChanged)
    /// An update check is running
    Q_PROPERTY(bool quarroUpdatesChecking READ quarroUpdatesChecking NOTIFY quarroUpdatesCheckingChanged)

public:
    static constexpr const char *NOTICE_PROVIDER_ID = "com.velisto.plugins";

    // Dialogs and desktop default to the Qt ones; tests pass their own (not owned).
    PluginManager(PluginAPI &api, AppCentral &app, platform::FileDialogs *dialogs = nullptr,
                  platform::DesktopServices *desktop = nullptr, QObject *parent = nullptr);
    ~PluginManager() override;

    void set_enabled_plugins(const QStringList &ids);
    void apply_pending_operations();
    void scan();
    void load_plugins();
    void cleanup();
    void plugin_import_context(const QString &plugin_dir, const std::function<void()> &work);

    // Queues an archive copied into the plugin cache; false (with the failure step run) when it
    // cannot be queued.
    bool queue_install(const QString &archive_path, const QString &plugin_id, const QString &version = {});
    void queue_uninstall(const QString &plugin_id);

    [[nodiscard]] const QList<QVariantMap> &metas() const { return m_metas; }
    [[nodiscard]] const QMap<QString, VL2Plugin *> &loaded_plugins() const { return m_loaded; }
    [[nodiscard]] const QSet<QString> &enabled_plugins() const { return m_enabled; }
    [[nodiscard]] PluginLoader &loader() { return *m_loader; }
    [[nodiscard]] const QString &plugins_dir() const { return m_plugins_dir; }
    [[nodiscard]] static QString plugin_cache_dir();

    [[nodiscard]] QVariantList plugins() const;
    [[nodiscard]] QVariantList pendingPluginOperations() const;
    [[nodiscard]] QString installStatus() const { return m_status; }
    [[nodiscard]] QString installError() const { return m_error; }
    [[nodiscard]] QString installPluginId() const { return m_install_plugin_id; }
    [[nodiscard]] double installProgress() const { return m_progress; }
    [[nodiscard]] qint64 installDownloadedBytes() const { return m_downloaded_bytes; }
    [[nodiscard]] qint64 installTotalBytes() const { return m_total_bytes; }
    [[nodiscard]] double installSpeed() const { return m_speed; }
    [[nodiscard]] bool quarroInstallActive() const;
    [[nodiscard]] QVariantList quarroActivity() const;
    [[nodiscard]] QVariantMap pluginUpdateStates() const;
    [[nodiscard]] int quarroUpdateCount() const;
    [[nodiscard]] QVariantList quarroPlugins() const;
    [[nodiscard]] bool quarroUpdatesChecking() const { return m_checking; }

    // The market's base URL (network.quarro_url without blanks and trailing slashes); empty: no market.
    [[nodiscard]] QString quarro_base_url() const;
    // An update check; a background one announces only plugins that were not updatable before.
    bool check_quarro_updates(bool background);
    [[nodiscard]] QuarroActivityStore &quarro_activity() const { return *m_activity; }
    [[nodiscard]] QString download_directory() const { return m_download_dir; }
    // How long a market download may go without data before it fails (30 s; tests shorten it).
    void set_download_stall_timeout(std::chrono::milliseconds timeout) { m_download_stall_timeout = timeout; }

public Q_SLOTS:
    QVariantList importPlugin();
    QVariantList checkPluginConflicts(const QString &path);
    bool importPluginWithPath(const QString &path);
    bool uninstallPlugin(const QString &id);
    void setPluginEnabled(const QString &id, bool enabled);
    bool isPluginEnabled(const QString &id) const;
    bool isPluginCompatible(const QString &id) const;
    QString getAPIVersion() const;
    bool openPluginFolder(const QString &id);
    bool installFromQuarro(const QString &id);
    bool installQuarroUpdate(const QString &id);
    bool pausePluginInstall();
    bool resumePluginInstall();
    bool cancelPluginInstall();
    bool checkQuarroUpdates();
    void openQuarroDownloads();

Q_SIGNALS:
    void initialized();
    void pluginListChanged();
    void pluginImportSucceeded();
    void pluginImportFailed(const QString &message);
    void pluginInstallStatusChanged(const QString &status);
    void pluginInstallProgressChanged(float progress);
    void pluginInstallSucceeded(const QString &pluginId, const QString &version);
    void pluginInstallFailed(const QString &message);
    void pluginInstallCancelled(const QString &pluginId);
    void pluginInstallSettled();
    void pluginPendingOperationsChanged();
    void quarroPluginsChanged();
    void quarroUpdatesCheckingChanged();
    void pluginUpdateStatesChanged();
    void quarroActivityChanged();
    void showQuarroDownloadsRequested();
    void quarroUpdateCheckCompleted(bool background, const QVariant &results);
    void quarroTransferSucceeded(const QString &pluginId, const QString &version, const QString &kind);
    void quarroTransferFailed(const QString &pluginId, const QString &message, const QString &kind);
    void quarroTransferCancelled(const QString &pluginId);

private:
    void retranslate();
    [[nodiscard]] const QVariantMap *meta_of(const QString &id) const;
    void queue_operation(const json::Json &record);
    void write_enabled();
    void set_status(const QString &status);
    void install_failed(const QString &error);
    void import_failed(const QString &error);
    [[nodiscard]] bool enabled_locked() const;
    [[nodiscard]] bool has_pending_operation(const QString &plugin_id) const;

    // The market side (plugin_manager_market.cpp).
    bool start_quarro_transfer(const QString &plugin_id, const QString &kind);
    bool start_download_worker();
    void worker_resolved(const QVariant &plugin);
    void worker_progress(float percent, float speed, qint64 downloaded, qint64 total);
    void worker_completed(const QString &archive_path, const QVariant &plugin);
    void worker_cancelled();
    void worker_paused();
    void worker_finished();
    void delete_download_directory();
    void settle();
    void update_check_completed(const QVariant &results);
    void update_check_finished();
    void stop_market_workers();
    [[nodiscard]] QString installed_name(const QString &plugin_id) const;

    PluginAPI &m_api;
    AppCentral &m_app;
    platform::FileDialogs *m_dialogs;
    platform::DesktopServices *m_desktop;
    std::unique_ptr<platform::FileDialogs> m_own_dialogs;
    std::unique_ptr<platform::DesktopServices> m_own_desktop;
    QString m_plugins_dir;
    plugin::PluginArchiveInstaller m_installer;
    plugin::PendingPluginOperations m_pending;
    std::unique_ptr<PluginLoader> m_loader;

    QList<QVariantMap> m_metas;
    bool m_scanned = false;
    QMap<QString, VL2Plugin *> m_loaded;
    QSet<QString> m_enabled;

    QString m_status = QStringLiteral("Idle");
    double m_progress = 0;
    qint64 m_downloaded_bytes = 0;
    qint64 m_total_bytes = 0;
    double m_speed = 0;
    QString m_error;
    QString m_install_plugin_id;
    bool m_tracked_transfer = false;
    QString m_transfer_kind;

    std::unique_ptr<QuarroActivityStore> m_activity;
    std::unique_ptr<QuarroNotificationPublisher> m_publisher;
    QPointer<quarro::QuarroDownloadWorker> m_download_worker;
    QString m_download_dir;
    bool m_resume_pending = false;
    bool m_cleanup_pending = false;
    std::chrono::milliseconds m_download_stall_timeout{std::chrono::seconds(30)};
    QPointer<quarro::QuarroUpdateWorker> m_update_worker;
    bool m_checking = false;
    bool m_check_background = false;
    QMap<QString, QVariantMap> m_update_states;
    QSet<QString> m_announced_updates;
};

} // namespace velisto
