#pragma once

#include "core/utils/services/log_list_model.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <memory>

class NotificationProvider;
class NotificationService;

namespace velisto {

namespace config {
class ConfigManager;
}
namespace platform {
class Autostart;
class DesktopShortcut;
}
class LogFilterProxyModel;
class UiAPI;

// Services of the settings and debugger windows and the tray panel: the in-app log viewer (a
// bounded, filterable model fed by a logger sink), the clearing of the log files, the tray
// shortcuts of the UI API as `preferences.shortcuts` orders them, the licence text, the clipboard,
// starting with the system, the desktop shortcut, the debug notification provider, and the only
// QML route to the notification settings (provider ids hold dots, so Configs.set cannot name them).
class UtilsBackend : public QObject
{
    Q_OBJECT
    /// The filter proxy over the newest log lines.
    Q_PROPERTY(QObject *logs READ logs CONSTANT)
    /// The settings pages registered through the UI API.
    Q_PROPERTY(QVariantList extraSettings READ extraSettings NOTIFY extraSettingsChanged)
    /// Copies of the registered shortcuts named in `preferences.shortcuts`, in that order.
    Q_PROPERTY(QVariantList shortcuts READ shortcuts NOTIFY shortcutsChanged)
    /// Copies of the registered shortcuts not named there, in registration order.
    Q_PROPERTY(QVariantList availableShortcuts READ availableShortcuts NOTIFY shortcutsChanged)
    /// Copies of every registered shortcut, in registration order.
    Q_PROPERTY(QVariantList allShortcuts READ allShortcuts NOTIFY shortcutsChanged)
    /// The text of LICENSE in the installation root, or why there is none.
    Q_PROPERTY(QString licenseText READ licenseText NOTIFY licenseLoaded)
    /// The debug provider; a new object after each change of language, hence the notify signal.
    Q_PROPERTY(QObject *debugNotificationProvider READ debugNotificationProvider NOTIFY debugNotificationProviderChanged)
    /// Whether this system can start the program with the session.
    Q_PROPERTY(bool autostartSupported READ autostartSupported CONSTANT)
    /// The registered notification providers with their switches.
    Q_PROPERTY(QVariantList notificationProviders READ notificationProviders NOTIFY notificationProvidersChanged)

public:
    static inline const QString DEBUG_PROVIDER_ID = QStringLiteral("com.velisto.debug");
    static inline const QString SHORTCUTS_KEY = QStringLiteral("preferences.shortcuts");

    // Without a UI API or a configuration the shortcut lists are empty; without a notification
    // service the forwarders do nothing and answer defaults.
    explicit UtilsBackend(UiAPI *ui = nullptr, config::ConfigManager *configs = nullptr,
                          NotificationService *notifications = nullptr, QObject *parent = nullptr);
    ~UtilsBackend() override;

    // Platform seams (tests); by default the system's own.
    void set_autostart(std::unique_ptr<platform::Autostart> autostart);
    void set_desktop_shortcut(std::unique_ptr<platform::DesktopShortcut> shortcut);

    [[nodiscard]] QObject *logs() const;
    [[nodiscard]] QVariantList extraSettings() const;
    [[nodiscard]] QVariantList shortcuts() const;
    [[nodiscard]] QVariantList availableShortcuts() const;
    [[nodiscard]] QVariantList allShortcuts() const;
    [[nodiscard]] QString licenseText() const { return m_license_text; }
    [[nodiscard]] QObject *debugNotificationProvider() const;
    [[nodiscard]] bool autostartSupported() const;
    [[nodiscard]] QVariantList notificationProviders() const;
    [[nodiscard]] LogListModel *log_model() const { return m_log_model; }
    // Copies of the newest `limit` log lines (0..200), oldest first.
    [[nodiscard]] QList<LogEntry> get_log_snapshot(int limit = LogListModel::MAX_LOG_LINES) const;

public Q_SLOTS:
    void setLogFilterText(const QString &text);
    void setLogFilterLevel(const QString &level);
    // Deletes the files under logs/; [true, freed KiB rounded to 2 decimals] or [false, 0].
    QVariantList clearLogs();
    // Runs the shortcut through the UI API; false when it is unknown, failed or not handled.
    bool executeShortcut(const QString &shortcut_id);
    // Shows or hides a shortcut in the tray panel; false only when the list is locked.
    bool setShortcutEnabled(const QString &shortcut_id, bool enabled);
    // Moves a shown shortcut to a place among the shown ones; false when locked or not shown.
    bool moveShortcutTo(const QString &shortcut_id, int target_index);
    bool copyToClipboard(const QString &text);
    // Returns whether the program starts with the system afterwards.
    bool setAutostart(bool enabled);
    bool autostartEnabled() const;
    bool createDesktopShortcut();
    // Re-registers the debug provider so its name follows the language.
    void retranslate();

    void setNotificationProviderEnabled(const QString &provider_id, bool enabled);
    void setNotificationProviderSystemNotify(const QString &provider_id, bool use_system);
    void setNotificationProviderAppNotify(const QString &provider_id, bool use_app);
    void setLevelSound(int level, const QString &sound);
    QString getLevelSound(int level) const;
    double getGlobalVolume() const;
    void setGlobalVolume(double volume);
    double getNotificationProviderVolume(const QString &provider_id) const;
    void setNotificationProviderVolume(const QString &provider_id, double volume);
    bool getNotificationsEnabled() const;
    void setNotificationsEnabled(bool enabled);
    QString getNotificationProviderLevelSound(const QString &provider_id, int level) const;
    void setNotificationProviderLevelSound(const QString &provider_id, int level, const QString &sound);
    QString getGlobalLevelSound(int level) const;
    void setGlobalLevelSound(int level, const QString &sound);
    void playNotificationSoundLevel(int level);
    void playNotificationSound(const QString &provider_id, int level);
    // True when a file was chosen and stored as the level's sound.
    bool selectNotificationSound(int level);

Q_SIGNALS:
    void extraSettingsChanged();
    void licenseLoaded();
    void notificationProvidersChanged();
    void shortcutsChanged();
    void debugNotificationProviderChanged();
    // Carries one record from the logger's writer thread to the GUI thread.
    void logEntryReceived(const velisto::LogEntry &entry);

private:
    class Sink;
    [[nodiscard]] QStringList shown_shortcut_ids() const;
    // The configured ids that are registered, in configured order.
    [[nodiscard]] QStringList visible_shortcut_ids() const;
    bool write_shortcut_ids(const QStringList &ids);
    void register_debug_provider();
    void load_license();

    QPointer<UiAPI> m_ui;
    config::ConfigManager *m_configs;
    QPointer<NotificationService> m_notifications;
    LogListModel *m_log_model;
    LogFilterProxyModel *m_log_proxy;
    std::shared_ptr<Sink> m_sink;
    std::unique_ptr<NotificationProvider> m_debug_provider;
    std::unique_ptr<platform::Autostart> m_autostart;
    std::unique_ptr<platform::DesktopShortcut> m_desktop_shortcut;
    QString m_license_text;
};

} // namespace velisto

Q_DECLARE_METATYPE(velisto::LogEntry)
