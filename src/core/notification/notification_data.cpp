/*
 * Turns a notice into the map QML receives, and a provider's switches into JSON and back. The two
 * JSON directions share their key names, so a key renamed in one must be renamed in the other.
 */
#include "core/notification/notification_data.h"

namespace velisto::notification {

namespace {

QVariant optional_string(const std::optional<QString> &value)
{
    // fromValue(nullptr) gives a valid variant that QML sees as null; a default QVariant() would
    // arrive there as undefined.
    return value ? QVariant(*value) : QVariant::fromValue(nullptr);
}

} // namespace

QVariantMap NotificationData::to_payload() const
{
    return {
        {QStringLiteral("provider_id"), provider_id},
        {QStringLiteral("level"), level},
        {QStringLiteral("title"), title},
        {QStringLiteral("message"), optional_string(message)},
        {QStringLiteral("icon"), optional_string(icon)},
        {QStringLiteral("duration"), duration},
        {QStringLiteral("closable"), closable},
        {QStringLiteral("silent"), silent},
        {QStringLiteral("use_system"), use_system},
    };
}

NotificationProviderConfig NotificationProviderConfig::from_json(const json::Json &value)
{
    NotificationProviderConfig config;
    // `config` starts with the member defaults, so each field is its own fallback.
    config.enabled = json::bool_or(value, "enabled", config.enabled);
    config.use_system_notify = json::bool_or(value, "use_system_notify", config.use_system_notify);
    config.use_app_notify = json::bool_or(value, "use_app_notify", config.use_app_notify);
    return config;
}

json::Json NotificationProviderConfig::to_json() const
{
    return json::Json{{"enabled", enabled}, {"use_system_notify", use_system_notify}, {"use_app_notify", use_app_notify}};
}

} // namespace velisto::notification
