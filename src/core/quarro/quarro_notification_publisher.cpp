/*
 * Sends the market's notices to the notification manager under one provider id. Construction
 * registers the provider and stores its default settings if there are none; after that, the
 * transfer and update methods compose translated texts and pass them to publish, which fills in
 * the common fields and dispatches. The manager and the configuration may each be absent, in which
 * case the steps that need them are skipped.
 */
#include "core/quarro/quarro_notification_publisher.h"

#include "core/central/app_central.h"
#include "core/config/config_manager.h"
#include "core/directories/paths.h"
#include "core/notification/notification_data.h"
#include "core/notification/notification_manager.h"
#include "core/notification/notification_provider.h"

#include <QCoreApplication>
#include <QUrl>

namespace velisto {

namespace {

const QString PUBLISHER_PROVIDERS_KEY = QStringLiteral("notifications.providers");

} // namespace

QuarroNotificationPublisher::QuarroNotificationPublisher(AppCentral &app, QObject *parent)
    : QObject(parent)
    , m_notifications(app.notification())
    , m_configs(app.configs())
{
    register_provider();
    store_default_settings();
}

QuarroNotificationPublisher::~QuarroNotificationPublisher()
{
    // Another publisher may have taken the id over since (re-registering replaces in place).
    if (m_notifications && m_provider && m_notifications->provider(m_provider->id()) == m_provider.get())
        m_notifications->unregister_provider(m_provider->id());
}

QString QuarroNotificationPublisher::provider_icon()
{
    return QUrl::fromLocalFile(paths::under(paths::IMAGES_PATH, QStringLiteral("icons/vl2_plugin.png"))).toString();
}

void QuarroNotificationPublisher::register_provider()
{
    if (!m_notifications)
        return;
    // The translated name is fixed when the provider is built, which is why a language change
    // needs a new provider through retranslate().
    m_provider = std::make_unique<NotificationProvider>(QString::fromLatin1(PROVIDER_ID),
        QCoreApplication::translate("NotificationProviders", "Plugin Quarro"), provider_icon(), true,
        m_notifications.data());
}

void QuarroNotificationPublisher::store_default_settings()
{
    if (!m_configs)
        return;
    const std::string id = PROVIDER_ID;
    // An entry that exists is left untouched, whatever it holds, so choices already stored survive
    // the next start.
    const json::Json stored = m_configs->value(PUBLISHER_PROVIDERS_KEY);
    if (stored.is_object() && stored.contains(id))
        return;
    m_configs->edit(PUBLISHER_PROVIDERS_KEY, [&](json::Json &providers) {
        // A missing or malformed value is replaced by an empty object, because a key can only be
        // added to an object; in a valid one the entries of other providers stay as they are.
        if (!providers.is_object())
            providers = json::Json::object();
        providers[id] = notification::NotificationProviderConfig { true, true, false }.to_json();
    });
}

// The old provider is unregistered and destroyed before its successor is built, so this publisher
// never holds two under the same id. Texts already dispatched are not translated again.
void QuarroNotificationPublisher::retranslate()
{
    if (m_notifications)
        m_notifications->unregister_provider(QString::fromLatin1(PROVIDER_ID));
    m_provider.reset();
    register_provider();
}

void QuarroNotificationPublisher::publish(int level, const QString &title, const QString &message)
{
    if (!m_notifications)
        return;
    notification::NotificationData data;
    data.provider_id = QString::fromLatin1(PROVIDER_ID);
    data.level = level;
    data.title = title;
    data.message = message;
    // Without a provider the notice still goes out, with a fixed icon name instead of the
    // provider's image.
    data.icon = m_provider ? m_provider->icon() : std::optional<QString>(QStringLiteral("ic_fluent_apps_20_regular"));
    data.duration = NOTICE_DURATION_MS;
    data.closable = true;
    data.silent = false;
    m_notifications->dispatch(data);
}

// Any kind other than "update" is worded as an installation. Name "Clock", version "1.2" and kind
// "update" give "Updated Clock (v1.2)." when untranslated.
void QuarroNotificationPublisher::transfer_succeeded(const QString &name, const QString &version, const QString &kind)
{
    const QString action = kind == QLatin1String("update") ? QCoreApplication::translate("PluginQuarro", "Updated")
                                                           : QCoreApplication::translate("PluginQuarro", "Installed");
    publish(notification::INFO, QCoreApplication::translate("PluginQuarro", "Plugin Quarro"),
        QCoreApplication::translate("PluginQuarro", "%1 %2 (v%3).").arg(action, name, version));
}

// Uses nouns where the success notice uses participles, because the word lands in the title:
// "Plugin Quarro update failed". The error text is shown as it was passed in.
void QuarroNotificationPublisher::transfer_failed(const QString &name, const QString &error, const QString &kind)
{
    const QString action = kind == QLatin1String("update")
        ? QCoreApplication::translate("PluginQuarro", "update")
        : QCoreApplication::translate("PluginQuarro", "installation");
    publish(notification::WARNING, QCoreApplication::translate("PluginQuarro", "Plugin Quarro %1 failed").arg(action),
        QCoreApplication::translate("PluginQuarro", "%1: %2").arg(name, error));
}

// The count is not tested here, so a call with 0 also publishes a notice; the caller decides
// whether there is anything to announce.
void QuarroNotificationPublisher::updates_available(int count)
{
    publish(notification::ANNOUNCEMENT, QCoreApplication::translate("PluginQuarro", "Plugin updates available"),
        QCoreApplication::translate("PluginQuarro", "%1 plugin update(s) are ready in Plugin Quarro.").arg(count));
}

} // namespace velisto
