#pragma once

#include "core/plugin/base_api.h"

#include <QVariant>
#include <QVariantMap>

#include <optional>

class NotificationProvider;

namespace velisto {

// Notification providers of plugins, and every in-app notice as it is delivered.
class NotificationAPI : public BaseAPI
{
    Q_OBJECT

public:
    explicit NotificationAPI(PluginAPI &api, QObject *parent = nullptr);

    // Plugin context required. Creating the provider registers it with the notification manager
    // (an earlier provider of the same id is replaced); the API owns it.
    NotificationProvider *register_provider(const QString &provider_id,
                                            const std::optional<QString> &name = std::nullopt,
                                            const std::optional<QString> &icon = std::nullopt,
                                            bool use_system_notify = false);
    NotificationProvider *get_provider(const QString &provider_id, const std::optional<QString> &name = std::nullopt,
                                       const std::optional<QString> &icon = std::nullopt,
                                       bool use_system_notify = false);

    // QML: register_provider / get_provider; null name and icon mean none.
    Q_INVOKABLE QObject *registerProvider(const QString &provider_id, const QVariant &name = {},
                                          const QVariant &icon = {}, bool use_system_notify = false);
    Q_INVOKABLE QObject *getProvider(const QString &provider_id, const QVariant &name = {},
                                     const QVariant &icon = {}, bool use_system_notify = false);

Q_SIGNALS:
    // Every notice the notification manager delivers to the in-app channel, of any provider.
    void pushed(const QVariantMap &payload);
};

} // namespace velisto
