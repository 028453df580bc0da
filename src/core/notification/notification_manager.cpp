/*
 * Checks each notice against the stored switches and sends it to the system notifier, to QML or to
 * both, then asks for a sound. dispatch() first moves to the manager's thread, because the
 * configuration and the provider list are used without a lock. In-app payloads wait in m_pending
 * until set_qml_ready(true) or flush_pending_notifications() releases them through notified.
 * m_mutex covers the ready flag, the queue and the two hooks, and it is released before a signal
 * is emitted or a hook is called.
 */
#include "core/notification/notification_manager.h"

#include "core/config/config_manager.h"
#include "core/notification/notification_provider.h"
#include "core/utils/exception_text.h"
#include "core/utils/logger.h"

#include <QMutexLocker>
#include <QThread>

#include <exception>

using velisto::notification::NotificationData;
using velisto::notification::NotificationProviderConfig;

namespace {

// Returns a reference to the stored pointer, so the same function serves for reading and for
// assigning it.
NotificationManager *&application_manager_slot()
{
    static NotificationManager *manager = nullptr;
    return manager;
}

} // namespace

NotificationManager::NotificationManager(velisto::config::ConfigManager *configs, QObject *parent)
    : QObject(parent)
    , m_configs(configs)
{
}

NotificationManager::~NotificationManager()
{
    // Clears the slot only while it still names this object; a manager set later stays in place
    // when an older one is destroyed.
    if (application_manager_slot() == this)
        application_manager_slot() = nullptr;
}

NotificationManager *NotificationManager::application_manager()
{
    return application_manager_slot();
}

void NotificationManager::set_application_manager(NotificationManager *manager)
{
    application_manager_slot() = manager;
}

void NotificationManager::register_provider(NotificationProvider *provider)
{
    if (!provider)
        return;
    const QString id = provider->id();
    bool replaced = false;
    // A provider with a known id takes over the old entry's place, which keeps ids unique and the
    // order stable: registering "b" again in a, b, c gives a, new b, c.
    for (QPointer<NotificationProvider> &registered : m_providers) {
        if (registered && registered->id() == id) {
            registered = provider;
            replaced = true;
            break;
        }
    }
    if (!replaced)
        m_providers.append(provider);
    // A provider that goes away unregisters itself, unless it was already replaced.
    connect(provider, &QObject::destroyed, this, [this] {
        // QPointers are already null when destroyed is emitted, so the dead entry is found by that
        // and not by its id. If the provider was replaced or unregistered before, nothing is
        // removed and no signal goes out.
        if (m_providers.removeIf([](const QPointer<NotificationProvider> &entry) { return entry.isNull(); }) > 0)
            Q_EMIT providersChanged();
    });
    velisto::log::debug(QStringLiteral("Registered notification provider: ") + id);
    Q_EMIT providersChanged();
}

void NotificationManager::unregister_provider(const QString &provider_id)
{
    // Drops only the list entry; the provider object itself is not deleted.
    const qsizetype removed = m_providers.removeIf([&provider_id](const QPointer<NotificationProvider> &entry) {
        return entry && entry->id() == provider_id;
    });
    if (removed == 0)
        return;
    velisto::log::debug(QStringLiteral("Unregistered notification provider: ") + provider_id);
    Q_EMIT providersChanged();
}

NotificationProvider *NotificationManager::provider(const QString &provider_id) const
{
    for (const QPointer<NotificationProvider> &entry : m_providers) {
        if (entry && entry->id() == provider_id)
            return entry.data();
    }
    return nullptr;
}

bool NotificationManager::is_enabled(const QString &provider_id) const
{
    return provider_config(provider_id).enabled;
}

bool NotificationManager::notifications_enabled() const
{
    // Without a configuration the global switch counts as on.
    return !m_configs || m_configs->get<bool>(QStringLiteral("notifications.enabled"));
}

std::optional<NotificationProviderConfig> NotificationManager::stored_provider_config(const QString &provider_id) const
{
    // An empty result means there is no usable record. A record that lacks some keys still gives a
    // value, with defaults for those keys.
    if (!m_configs)
        return std::nullopt;
    const velisto::json::Json providers = m_configs->value(QStringLiteral("notifications.providers"));
    if (!providers.is_object())
        return std::nullopt;
    const auto found = providers.find(velisto::json::std_str(provider_id));
    if (found == providers.end() || !found->is_object())
        return std::nullopt;
    return NotificationProviderConfig::from_json(*found);
}

NotificationProviderConfig NotificationManager::provider_config(const QString &provider_id) const
{
    return stored_provider_config(provider_id).value_or(NotificationProviderConfig{});
}

QVariantList NotificationManager::get_providers() const
{
    QVariantList list;
    for (const QPointer<NotificationProvider> &entry : m_providers) {
        if (!entry)
            continue;
        const NotificationProviderConfig config = provider_config(entry->id());
        list.append(QVariantMap{
            {QStringLiteral("id"), entry->id()},
            {QStringLiteral("name"), entry->name()},
            {QStringLiteral("icon"), entry->icon() ? QVariant(*entry->icon()) : QVariant::fromValue(nullptr)},
            {QStringLiteral("enabled"), config.enabled},
            {QStringLiteral("useSystemNotify"), config.use_system_notify},
            {QStringLiteral("useAppNotify"), config.use_app_notify},
        });
    }
    return list;
}

void NotificationManager::notifyQmlReady()
{
    set_qml_ready(true);
}

void NotificationManager::set_qml_ready(bool ready)
{
    // The queue is swapped out under the lock and emitted after it. A slot may call back into the
    // manager, and QMutex is not recursive, so emitting under the lock could deadlock. With
    // `ready` false only the flag changes and the queue stays.
    QList<QVariantMap> released;
    {
        QMutexLocker lock(&m_mutex);
        m_qml_ready = ready;
        if (ready && !m_pending.isEmpty()) {
            velisto::log::info(QStringLiteral("QML ready, flushing %1 pending notifications").arg(m_pending.size()));
            released.swap(m_pending);
        }
    }
    for (const QVariantMap &payload : std::as_const(released))
        Q_EMIT notified(payload);
}

bool NotificationManager::is_qml_ready() const
{
    QMutexLocker lock(&m_mutex);
    return m_qml_ready;
}

int NotificationManager::pending_count() const
{
    QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_pending.size());
}

void NotificationManager::flush_pending_notifications()
{
    // Releases the queue whatever the ready flag says and leaves the flag alone, so later notices
    // are still queued if QML is not ready.
    QList<QVariantMap> released;
    {
        QMutexLocker lock(&m_mutex);
        released.swap(m_pending);
    }
    for (const QVariantMap &payload : std::as_const(released))
        Q_EMIT notified(payload);
}

void NotificationManager::set_system_notifier(SystemNotifier notifier)
{
    QMutexLocker lock(&m_mutex);
    m_system_notifier = std::move(notifier);
}

void NotificationManager::set_sound_player(SoundPlayer player)
{
    QMutexLocker lock(&m_mutex);
    m_sound_player = std::move(player);
}

void NotificationManager::dispatch(const NotificationData &data, const std::optional<NotificationProviderConfig> &cfg)
{
    // The configuration has no lock: a call from another thread is carried over to this object's
    // thread before anything is read.
    if (QThread::currentThread() != thread()) {
        // `data` and `cfg` are captured by value, since the caller's references may be gone when
        // the queued call runs.
        QMetaObject::invokeMethod(this, [this, data, cfg] { dispatch(data, cfg); }, Qt::QueuedConnection);
        return;
    }
    velisto::log::info(QStringLiteral("Dispatching notification: %1 - %2 (Level: %3)")
                           .arg(data.provider_id, data.title)
                           .arg(data.level));

    // Settings handed in by the caller win over the stored ones; NotificationProvider::push()
    // passes those it has just read.
    const NotificationProviderConfig config = cfg ? *cfg : provider_config(data.provider_id);
    if (!notifications_enabled() || !config.enabled)
        return;

    NotificationData shown = data;
    // Must be set before to_payload(), so that both dispatched and notified carry the final value.
    shown.use_system = config.use_system_notify;
    const QVariantMap payload = shown.to_payload();
    // With both routes off the notice ends here, without a dispatched signal or a sound.
    if (!config.use_system_notify && !config.use_app_notify)
        return;
    Q_EMIT dispatched(payload);

    // The hooks are copied so that they run without the lock; a setter called meanwhile affects
    // only later notices.
    SystemNotifier notifier;
    SoundPlayer player;
    {
        QMutexLocker lock(&m_mutex);
        notifier = m_system_notifier;
        player = m_sound_player;
    }

    if (config.use_system_notify && notifier) {
        // A throwing notifier is logged here, so the in-app route below still runs.
        try {
            notifier(shown.title, shown.message.value_or(QString()));
        } catch (...) {
            velisto::log::error(QStringLiteral("System notification error: ") + velisto::exception_text(std::current_exception()));
        }
    }

    // A system-only notice stops here, so the sound player is not asked for one.
    if (!config.use_app_notify)
        return;

    // The choice between queue and signal is made under the lock, so a payload takes exactly one
    // of the two; the emit waits until the lock is gone.
    bool emit_now = false;
    {
        QMutexLocker lock(&m_mutex);
        if (m_qml_ready) {
            emit_now = true;
        } else {
            m_pending.append(payload);
            velisto::log::debug(QStringLiteral("QML not ready, queuing notification: ") + shown.title);
        }
    }
    if (emit_now)
        Q_EMIT notified(payload);

    // The sound does not wait for QML: it is requested now even for a queued notice, and releasing
    // the queue later plays none.
    if (!shown.silent && player) {
        try {
            player(shown.provider_id, shown.level);
        } catch (...) {
            velisto::log::error(QStringLiteral("Sound playback error: ") + velisto::exception_text(std::current_exception()));
        }
    }
}
