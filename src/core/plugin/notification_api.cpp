/*
 * Creates notification providers for plugins and relays the notification manager's notices as the
 * pushed signal. The QML methods turn omitted names and icons into empty optionals, then go
 * through register_provider inside call_from_javascript. Creation depends on the current plugin,
 * both as a precondition and for finding a relative icon path.
 */
#include "core/plugin/notification_api.h"

#include "core/central/app_central.h"
#include "core/notification/notification_manager.h"
#include "core/notification/notification_provider.h"
#include "core/plugin/plugin_error.h"
#include "core/utils/logger.h"

#include <QJSEngine>

namespace velisto {

NotificationAPI::NotificationAPI(PluginAPI &api, QObject *parent)
    : BaseAPI(api, parent)
{
    // The signal is connected straight to another signal, so a notice is passed on with its
    // payload and no slot in between.
    connect(app().notification(), &NotificationManager::notified, this, &NotificationAPI::pushed);
}

NotificationProvider *NotificationAPI::register_provider(const QString &provider_id,
                                                         const std::optional<QString> &name,
                                                         const std::optional<QString> &icon, bool use_system_notify)
{
    (void)require_plugin_context();
    // A provider "demo" without a name is shown as "Plugin Provider (demo)"; a name that is given
    // but empty stays empty.
    const QString shown_name = name.value_or(QStringLiteral("Plugin Provider (%1)").arg(provider_id));
    // The path is resolved now, while the calling plugin is still the current one.
    const std::optional<QString> resolved_icon = icon ? std::optional<QString>(resolve_path(*icon)) : std::nullopt;
    auto *provider = new NotificationProvider(provider_id, shown_name, resolved_icon, use_system_notify,
                                              app().notification(), this);
    // QML receives this pointer, so the script engine is kept from deleting the provider; it lives
    // as a child of the API.
    QJSEngine::setObjectOwnership(provider, QJSEngine::CppOwnership);
    log::debug(QStringLiteral("Created notification provider: %1 with icon: %2")
                   .arg(provider_id, resolved_icon.value_or(QStringLiteral("None"))));
    return provider;
}

// Does not look for an existing provider: it creates a new one like register_provider, and so
// needs a plugin context as well.
NotificationProvider *NotificationAPI::get_provider(const QString &provider_id, const std::optional<QString> &name,
                                                    const std::optional<QString> &icon, bool use_system_notify)
{
    return register_provider(provider_id, name, icon, use_system_notify);
}

QObject *NotificationAPI::registerProvider(const QString &provider_id, const QVariant &name, const QVariant &icon,
                                           bool use_system_notify)
{
    return call_from_javascript(
        this,
        [&]() -> QObject * {
            return register_provider(provider_id, optional_text(name), optional_text(icon), use_system_notify);
        },
        static_cast<QObject *>(nullptr));
}

QObject *NotificationAPI::getProvider(const QString &provider_id, const QVariant &name, const QVariant &icon,
                                      bool use_system_notify)
{
    return registerProvider(provider_id, name, icon, use_system_notify);
}

} // namespace velisto
