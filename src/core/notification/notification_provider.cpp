/*
 * Registers a named source of notices with a manager and turns each push() into a NotificationData
 * for dispatch(). push() moves to the manager's thread, reads the settings there and hands them
 * over with the notice. The manager is held by a weak pointer, so once it is gone push() does
 * nothing and get_config() returns defaults.
 */
#include "core/notification/notification_provider.h"

#include "core/notification/notification_manager.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QUrl>

using velisto::notification::NotificationData;
using velisto::notification::NotificationProviderConfig;

namespace {

// Icon-set names are plain words; anything that looks like a path becomes a file: URL.
std::optional<QString> normalised_icon(const std::optional<QString> &icon)
{
    if (!icon || icon->isEmpty())
        return std::nullopt;
    const QString &value = *icon;
    const QUrl url(value);
    // A one-letter scheme is taken for a drive letter: "C:/a.png" parses with scheme "c" and goes
    // on to the path test, while "qrc:/a.png" is returned as it is.
    if (url.isValid() && url.scheme().size() > 1)
        return value;
    // A bare word such as "bell" stays an icon name unless a file of that name exists in the
    // working directory.
    const bool looks_like_path = value.contains(QLatin1Char('/')) || value.contains(QLatin1Char('\\'))
                                 || QFileInfo(value).isAbsolute() || QFileInfo::exists(value);
    if (!looks_like_path)
        return value;
    return QUrl::fromLocalFile(QFileInfo(value).absoluteFilePath()).toString();
}

} // namespace

NotificationProvider::NotificationProvider(const QString &id, const QString &name, const std::optional<QString> &icon,
                                           bool use_system_notify, NotificationManager *manager, QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_name(name)
    , m_icon(normalised_icon(icon))
    , m_use_system_notify(use_system_notify)
    , m_manager(manager ? manager : NotificationManager::application_manager())
{
    // Runs after the members are set, because register_provider() reads id() at once.
    if (m_manager)
        m_manager->register_provider(this);
}

NotificationProviderConfig NotificationProvider::get_config() const
{
    return m_manager ? m_manager->provider_config(m_id) : NotificationProviderConfig{};
}

void NotificationProvider::push(int level, const QString &title, const QString &message, int duration, bool closable)
{
    if (!m_manager)
        return;
    // The settings are read on the manager's thread, as dispatch reads them.
    if (QThread::currentThread() != m_manager->thread()) {
        // The weak `self` covers a provider deleted before the queued call runs.
        QMetaObject::invokeMethod(
            m_manager,
            [self = QPointer<NotificationProvider>(this), level, title, message, duration, closable] {
                if (self)
                    self->push(level, title, message, duration, closable);
            },
            Qt::QueuedConnection);
        return;
    }
    const NotificationProviderConfig config = get_config();
    if (!config.enabled)
        return;
    NotificationData data;
    data.provider_id = m_id;
    data.level = level;
    data.title = title;
    if (!message.isEmpty())
        data.message = message;
    data.icon = m_icon;
    data.duration = duration;
    data.closable = closable;
    data.silent = false;
    m_manager->dispatch(data, config);
}
