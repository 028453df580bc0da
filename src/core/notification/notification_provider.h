#pragma once

#include "core/notification/notification_data.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class NotificationManager;

// One named source of notices (the class notices of the live schedule, the market, a plugin). It
// registers itself with the manager at construction; the user's switches for it are stored by id.
class NotificationProvider : public QObject
{
    Q_OBJECT

public:
    // `icon` is an icon-set name or a file path (kept as its file: URL). Without a manager the one
    // of the running application is used.
    NotificationProvider(const QString &id, const QString &name, const std::optional<QString> &icon = std::nullopt,
                         bool use_system_notify = false, NotificationManager *manager = nullptr,
                         QObject *parent = nullptr);

    [[nodiscard]] const QString &id() const { return m_id; }
    [[nodiscard]] const QString &name() const { return m_name; }
    [[nodiscard]] const std::optional<QString> &icon() const { return m_icon; }
    // The creator's stated preference; the dispatch follows the user's settings instead.
    [[nodiscard]] bool use_system_notify() const { return m_use_system_notify; }
    [[nodiscard]] NotificationManager *manager() const { return m_manager; }

    // The stored settings, or defaults that are not stored.
    [[nodiscard]] velisto::notification::NotificationProviderConfig get_config() const;

public Q_SLOTS:
    // An empty message is sent as no message.
    void push(int level, const QString &title, const QString &message = {},
              int duration = velisto::notification::DEFAULT_DURATION_MS, bool closable = true);

private:
    QString m_id;
    QString m_name;
    std::optional<QString> m_icon;
    bool m_use_system_notify;
    QPointer<NotificationManager> m_manager;
};
