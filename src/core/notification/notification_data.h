#pragma once

#include "core/utils/json_value.h"

#include <QString>
#include <QVariantMap>

#include <optional>

namespace velisto::notification {

enum NotificationLevel : int {
    INFO = 0,
    ANNOUNCEMENT = 1,
    WARNING = 2,
    SYSTEM = 3,
};

inline constexpr int DEFAULT_DURATION_MS = 4000;

// One notice on its way to the tray and to QML.
struct NotificationData
{
    QString provider_id;
    int level = INFO;
    QString title;
    std::optional<QString> message;
    std::optional<QString> icon; // icon-set name or file: URL
    int duration = DEFAULT_DURATION_MS;
    bool closable = true;
    bool silent = false;
    bool use_system = false; // set by the dispatch

    // The payload of NotificationManager::notified: exactly the nine fields, absent ones as null.
    [[nodiscard]] QVariantMap to_payload() const;
};

// The user's switches for one provider, stored under notifications.providers.<id>.
struct NotificationProviderConfig
{
    bool enabled = true;
    bool use_system_notify = false;
    bool use_app_notify = true;

    // Lenient: missing or unreadable keys keep their defaults.
    [[nodiscard]] static NotificationProviderConfig from_json(const json::Json &value);
    [[nodiscard]] json::Json to_json() const;
    friend bool operator==(const NotificationProviderConfig &, const NotificationProviderConfig &) = default;
};

} // namespace velisto::notification
