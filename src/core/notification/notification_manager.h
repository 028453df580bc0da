#pragma once

#include "core/notification/notification_data.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace velisto::config {
class ConfigManager;
}
class NotificationProvider;

// The one road of every notice: applies the global switch and the provider's settings, hands
// system notices to the tray, emits in-app notices to QML (queued until QML is ready) and asks for
// the level's sound. dispatch() is safe from any thread: a call from another thread runs later on
// the manager's own thread.
class NotificationManager : public QObject
{
    Q_OBJECT

public:
    // Shows a system notification (the tray balloon); may throw, which is logged.
    using SystemNotifier = std::function<void(const QString &title, const QString &message)>;
    // Plays the sound of a level for a provider; may throw, which is logged.
    using SoundPlayer = std::function<void(const QString &provider_id, int level)>;

    explicit NotificationManager(velisto::config::ConfigManager *configs, QObject *parent = nullptr);
    ~NotificationManager() override;

    // The manager providers use when none is given (the running application's).
    [[nodiscard]] static NotificationManager *application_manager();
    static void set_application_manager(NotificationManager *manager);

    [[nodiscard]] velisto::config::ConfigManager *configs() const { return m_configs; }

    void register_provider(NotificationProvider *provider);
    void unregister_provider(const QString &provider_id);
    [[nodiscard]] NotificationProvider *provider(const QString &provider_id) const;
    [[nodiscard]] bool is_enabled(const QString &provider_id) const;
    // The stored record of a provider, or the defaults (not stored).
    [[nodiscard]] velisto::notification::NotificationProviderConfig provider_config(const QString &provider_id) const;
    // One map per registered provider, in registration order.
    [[nodiscard]] QVariantList get_providers() const;

    void set_qml_ready(bool ready = true);
    [[nodiscard]] bool is_qml_ready() const;
    [[nodiscard]] int pending_count() const;
    void flush_pending_notifications();

    void dispatch(const velisto::notification::NotificationData &data,
                  const std::optional<velisto::notification::NotificationProviderConfig> &cfg = std::nullopt);

    // Without a notifier there is no tray yet and the system part is skipped.
    void set_system_notifier(SystemNotifier notifier);
    void set_sound_player(SoundPlayer player);

public Q_SLOTS:
    void notifyQmlReady();

Q_SIGNALS:
    void notified(const QVariantMap &payload);
    // A notice passed the global and provider switches and goes to the tray, QML or both; emitted
    // once per notice, before either (observers such as logs and the simulator).
    void dispatched(const QVariantMap &payload);
    // A provider was registered, replaced or removed.
    void providersChanged();

private:
    [[nodiscard]] bool notifications_enabled() const;
    [[nodiscard]] std::optional<velisto::notification::NotificationProviderConfig>
    stored_provider_config(const QString &provider_id) const;

    velisto::config::ConfigManager *m_configs;
    QList<QPointer<NotificationProvider>> m_providers; // registration order, unique ids

    mutable QMutex m_mutex; // guards m_qml_ready, m_pending and the two hooks
    bool m_qml_ready = false;
    QList<QVariantMap> m_pending;
    SystemNotifier m_system_notifier;
    SoundPlayer m_sound_player;
};
