#pragma once

#include "core/config/config_schema.h"

#include <QLocale>

// The schemas of the program's configuration tree (configs/configs.json): every section, key,
// type, default and enumeration, in stored order. Records inside sections that are schema fields
// (schedule.default_duration, interactions.hide) become bound nodes of the tree; records inside
// maps and lists (widget entries, provider settings) are validated values.
namespace velisto::config {

namespace enums {
[[nodiscard]] const QStringList &layout_anchor();       // LayoutAnchor
[[nodiscard]] const QStringList &z_order();             // ZOrder
[[nodiscard]] const QStringList &countdown_precision(); // CountdownPrecision
[[nodiscard]] const QStringList &tap_action();          // TapAction
} // namespace enums

// The locale name ("en_US") of `locale` for the interface language; the "C" and "POSIX" locales of
// minimal systems have no catalogue and give "en_US".
[[nodiscard]] QString language_of(const QLocale &locale);
// language_of() the system locale: the default of locale.language.
[[nodiscard]] QString system_language();

// Section keys of the root record, in stored order.
[[nodiscard]] const QStringList &section_names();

[[nodiscard]] const Schema &root_schema();                        // RootConfig
[[nodiscard]] const Schema &app_schema();                         // AppConfig
[[nodiscard]] const Schema &locale_schema();                      // LocaleConfig
[[nodiscard]] const Schema &schedule_schema();                    // ScheduleConfig
[[nodiscard]] const Schema &schedule_default_duration_schema();   // ScheduleDefaultDurationConfig
[[nodiscard]] const Schema &preferences_schema();                 // PreferencesConfig
[[nodiscard]] const Schema &widget_entry_schema();                // WidgetEntry
[[nodiscard]] const Schema &interactions_schema();                // InteractionsConfig
[[nodiscard]] const Schema &hide_interactions_schema();           // HideInteractionsConfig
[[nodiscard]] const Schema &plugins_schema();                     // PluginsConfig
[[nodiscard]] const Schema &network_schema();                     // NetworkConfig
[[nodiscard]] const Schema &notifications_schema();               // NotificationsConfig
[[nodiscard]] const Schema &notification_provider_config_schema(); // NotificationProviderConfig

// Drops the legacy `quarro_sources` key from a stored `plugins` object, when present.
void remove_legacy_quarro_sources(Json &plugins);

} // namespace velisto::config
