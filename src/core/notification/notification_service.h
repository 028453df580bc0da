#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <memory>

class NotificationManager;
namespace velisto::config {
class ConfigManager;
}
namespace velisto::platform {
class FileDialogs;
}

// The settings-and-sound side of notifications: edits the notifications section of the
// configuration (global switch, volume, sound per level, per-provider switches), lets the user pick
// a custom sound, and plays the sound of a level. QML reaches it through the utilities backend.
class NotificationService : public QObject
{
    Q_OBJECT
    /// The registered providers with their switches (NotificationManager::get_providers).
    Q_PROPERTY(QVariantList notificationProviders READ notificationProviders NOTIFY notificationProvidersChanged)

public:
    NotificationService(NotificationManager *manager, velisto::config::ConfigManager *configs,
                        QObject *parent = nullptr);
    ~NotificationService() override;

    // Default file of a level in assets/audio/ (info.wav for an unknown level).
    [[nodiscard]] static QString default_sound_file(int level);
    // The file a level would play now: the custom sound (absolute, or relative to assets/audio/)
    // or the level's default; it may not exist.
    [[nodiscard]] QString sound_path(int level) const;
    // The cached player (a QSoundEffect) of a key ("<provider>_<level>"), or null before its
    // first sound.
    [[nodiscard]] QObject *player(const QString &key) const;

    // The dialogs used to pick a sound file; without one the Qt dialogs are used.
    void set_file_dialogs(velisto::platform::FileDialogs *dialogs);

    [[nodiscard]] QVariantList notificationProviders() const;
    [[nodiscard]] NotificationManager *manager() const { return m_manager; }

public Q_SLOTS:
    void setNotificationProviderEnabled(const QString &provider_id, bool enabled);
    void setNotificationProviderSystemNotify(const QString &provider_id, bool use_system);
    void setNotificationProviderAppNotify(const QString &provider_id, bool use_app);

    void setLevelSound(int level, const QString &sound);
    [[nodiscard]] QString getLevelSound(int level) const;
    [[nodiscard]] QString getNotificationProviderLevelSound(const QString &provider_id, int level) const;
    [[nodiscard]] QString getGlobalLevelSound(int level) const;
    void setNotificationProviderLevelSound(const QString &provider_id, int level, const QString &sound);
    void setGlobalLevelSound(int level, const QString &sound);

    [[nodiscard]] double getNotificationVolume() const;
    [[nodiscard]] double getGlobalVolume() const;
    [[nodiscard]] double getGlobalNotificationVolume() const;
    void setNotificationVolume(double volume);
    void setGlobalVolume(double volume);
    void setGlobalNotificationVolume(double volume);

    [[nodiscard]] bool getNotificationsEnabled() const;
    void setNotificationsEnabled(bool enabled);

    void playNotificationSoundLevel(int level);
    void playNotificationSound(const QString &provider_id, int level);
    bool selectNotificationSound(int level);

Q_SIGNALS:
    void notificationProvidersChanged();

private:
    void set_provider_switch(const QString &provider_id, const char *key, bool value);
    [[nodiscard]] velisto::platform::FileDialogs &file_dialogs();

    NotificationManager *m_manager;
    velisto::config::ConfigManager *m_configs;
    QHash<QString, QObject *> m_players;
    velisto::platform::FileDialogs *m_file_dialogs = nullptr;
    std::unique_ptr<velisto::platform::FileDialogs> m_default_file_dialogs;
};
