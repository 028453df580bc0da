/*
 * Declares the configuration tree as tables of fields that the validation layer reads. Each schema
 * function builds its table in a local static on the first call and returns the same object
 * afterwards, so references and the pointers kept by record() stay valid while the program runs.
 * root_schema() pulls in the section schemas, and these pull in their nested ones. The small
 * builders at the top set up fields and default values; language_of() supplies the one default
 * that depends on the machine.
 */
#include "core/config/config_sections.h"

#include "core/config/config_defaults.h"
#include "version.h"

namespace velisto::config {

namespace {

using namespace types;

// A field left without a default gets null, which for a non-nullable record means its own
// defaults. The default is not checked against the type here or when it fills a missing key, so
// the two must be kept in agreement by hand.
Field field(const char *name, TypeSpec type, Json default_value = nullptr)
{
    return Field{QString::fromLatin1(name), std::move(type), std::move(default_value), false};
}

// The null default is not used when a record is validated: a missing required key fails before a
// default is asked for.
Field required(const char *name, TypeSpec type)
{
    return Field{QString::fromLatin1(name), std::move(type), nullptr, true};
}

Json strings(std::initializer_list<const char *> items)
{
    Json list = Json::array();
    for (const char *item : items)
        list.push_back(item);
    return list;
}

// Has the three keys of widget_entry_schema(). These entries serve as defaults, which skip
// validation, so a new required key in that schema must be added here too.
Json widget_entry(const char *type_id, const char *instance_id)
{
    Json entry = Json::object();
    entry["type_id"] = type_id;
    entry["instance_id"] = instance_id;
    entry["settings"] = Json::object();
    return entry;
}

} // namespace

namespace enums {

// The order of the values is also the order in which a validation message lists the accepted
// names.
const QStringList &layout_anchor()
{
    static const QStringList values{"top_left", "top_center", "top_right", "bottom_left", "bottom_center", "bottom_right"};
    return values;
}

const QStringList &z_order()
{
    static const QStringList values{"top", "bottom", "normal"};
    return values;
}

const QStringList &countdown_precision()
{
    static const QStringList values{"second", "minute"};
    return values;
}

const QStringList &tap_action()
{
    static const QStringList values{"hide", "mini_mode", "floating_widget"};
    return values;
}

} // namespace enums

// A hand-kept list that repeats the field names of root_schema() in the same order. Adding,
// renaming or moving a section means changing both.
const QStringList &section_names()
{
    static const QStringList names{"app", "locale", "schedule", "preferences", "interactions", "plugins", "network", "notifications"};
    return names;
}

// The build's version and channel fill in only when the keys are absent; values already stored are
// kept by validation.
const Schema &app_schema()
{
    static const Schema schema{
        QStringLiteral("AppConfig"),
        {
            field("debug_mode", boolean(), false),
            field("no_logs", boolean(), false),
            field("version", string(), version::APP_VERSION),
            field("channel", string(), version::VERSION_TYPE),
            field("tutorial_completed", boolean(), false),
            field("auto_startup", boolean(), false),
        },
        false, {}};
    return schema;
}

QString language_of(const QLocale &locale)
{
    // A German locale for Germany gives "de_DE". The language and the name are both tested, so
    // either one is enough to select the fallback.
    const QString name = locale.name();
    if (locale.language() == QLocale::C || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return QStringLiteral("en_US");
    return name;
}

QString system_language()
{
    return language_of(QLocale::system());
}

// The system language is read once, on the first call. A later change of the system locale does
// not alter this default while the program runs.
const Schema &locale_schema()
{
    // The default is the system locale as found at start ("en_US").
    static const Schema schema{
        QStringLiteral("LocaleConfig"),
        {field("language", string(), json::std_str(system_language()))},
        false, {}};
    return schema;
}

// The trailing underscores in "class_" and "break_" are part of the stored keys, so removing them
// would make existing values count as undeclared and be dropped.
const Schema &schedule_default_duration_schema()
{
    static const Schema schema{
        QStringLiteral("ScheduleDefaultDurationConfig"),
        {
            field("class_", integer(), 40),
            field("break_", integer(), 10),
            field("activity", integer(), 30),
        },
        false, {}};
    return schema;
}

// `default_duration` names no default, so when absent it becomes 40, 10 and 30 from its own
// schema. The two maps must be objects, but the values under their keys can be any JSON.
const Schema &schedule_schema()
{
    // The default schedule name is fixed before any translation catalogue is loaded, so it is the
    // English source text.
    static const Schema schema{
        QStringLiteral("ScheduleConfig"),
        {
            field("current_schedule", string(), "New Schedule 1"),
            field("preparation_time", integer(), 2),
            field("default_duration", record(schedule_default_duration_schema())),
            field("time_offset", integer(), 0),
            field("reschedule_day", map_of(any()), Json::object()),
            field("class_swap", map_of(any()), Json::object()),
        },
        false, {}};
    return schema;
}

// An entry without `instance_id` fails the whole load, with a path such as
// "preferences.widgets_presets.default[0].instance_id". Absent `settings` become an empty object,
// while a stored null stays null.
const Schema &widget_entry_schema()
{
    static const Schema schema{
        QStringLiteral("WidgetEntry"),
        {
            required("type_id", string()),
            required("instance_id", string()),
            field("settings", nullable(map_of(any())), Json::object()),
        },
        false, {}};
    return schema;
}

// An open record: keys not listed here survive validation unchecked. The default of
// `current_preset` is the key of the only preset in the default `widgets_presets`, so the two must
// change together. That preset appears only when the whole `widgets_presets` key is missing; a
// stored empty object stays empty.
const Schema &preferences_schema()
{
    static const Schema schema{
        QStringLiteral("PreferencesConfig"),
        {
            field("current_theme", string(), "com.velisto.default"),
            field("scale_factor", floating(), 1.0),
            field("opacity", floating(), 1.0),
            field("widget_corner_radius", floating(), 22.0),
            field("widgets_anchor", enumeration(enums::layout_anchor()), "top_center"),
            field("widgets_offset_x", integer(), 0),
            field("widgets_offset_y", integer(), 24),
            field("widgets_layer", enumeration(enums::z_order()), "top"),
            field("display", nullable(string()), nullptr),
            field("mini_mode", boolean(), false),
            field("lighting_effect", boolean(), true),
            field("countdown_precision", enumeration(enums::countdown_precision()), "second"),
            field("shortcuts", list_of(string()),
                  strings({"com.velisto.settings", "com.velisto.schedules", "com.velisto.plugin-quarro",
                           "com.velisto.reschedule-day", "com.velisto.class-swap"})),
            field("widgets_presets", map_of(list_of(record(widget_entry_schema()))),
                  Json{{"default", Json::array({widget_entry("velisto.time", "8ee721ef-ab36-4c23-834d-2c666a6739a3"),
                                                widget_entry("velisto.dynamicNotification", "4ccfdd24-eac1-4be0-8a09-7271af818327"),
                                                widget_entry("velisto.currentActivity", "87985398-2844-4c9e-b27d-6ea81cd0a2c6")})}}),
            field("current_preset", string(), "default"),
            field("font", string(), "Microsoft YaHei"),
            field("font_weight", integer(), 600),
            field("floating_widget_x", nullable(integer()), nullptr),
            field("floating_widget_y", nullable(integer()), nullptr),
        },
        true, {}};
    return schema;
}

const Schema &hide_interactions_schema()
{
    static const Schema schema{
        QStringLiteral("HideInteractionsConfig"),
        {
            field("state", boolean(), false),
            field("in_class", boolean(), false),
            field("clicked", boolean(), true),
            field("maximized", boolean(), false),
            field("fullscreen", boolean(), false),
            field("action", enumeration(enums::tap_action()), "hide"),
        },
        false, {}};
    return schema;
}

// A partly stored `hide` is completed field by field: {"state": true} keeps its state and gains
// `clicked` true, `action` "hide" and the other defaults.
const Schema &interactions_schema()
{
    static const Schema schema{
        QStringLiteral("InteractionsConfig"),
        {
            field("hover_fade", boolean(), false),
            field("hide", record(hide_interactions_schema())),
            field("tapped_action", enumeration(enums::tap_action()), "hide"),
        },
        false, {}};
    return schema;
}

// Works in place, and an absent key changes nothing. validate_record() has already refused a
// non-object before calling this; the test covers direct callers.
void remove_legacy_quarro_sources(Json &plugins)
{
    if (plugins.is_object())
        plugins.erase("quarro_sources");
}

// Each value in `configs` must itself be an object, as must each item of `pending_operations`, but
// their contents are free.
const Schema &plugins_schema()
{
    static const Schema schema{
        QStringLiteral("PluginsConfig"),
        {
            field("enabled", list_of(string()), strings({"builtin.velisto.widgets"})),
            field("configs", map_of(map_of(any())), Json::object()),
            field("pending_operations", list_of(map_of(any())), Json::array()),
            field("auto_check_quarro_updates", boolean(), true),
            field("auto_install_quarro_updates", boolean(), false),
        },
        false, &remove_legacy_quarro_sources};
    return schema;
}

// Defaults are not merged into a stored map: if `mirrors` holds one entry, it keeps just that one.
// The default `current_mirror` is a key of the default map.
const Schema &network_schema()
{
    static const Schema schema{
        QStringLiteral("NetworkConfig"),
        {
            field("mirrors", map_of(string()),
                  Json{{"gh_proxy", DEFAULT_MIRROR_GH_PROXY},
                       {"kkgithub", DEFAULT_MIRROR_KKGITHUB},
                       {"gitfast", DEFAULT_MIRROR_GITFAST}}),
            field("current_mirror", string(), "gh_proxy"),
            field("mirror_enabled", boolean(), true),
            field("releases_url", string(), DEFAULT_RELEASES_URL),
            field("auto_check_updates", boolean(), true),
            field("quarro_url", string(), DEFAULT_MARKET_URL),
        },
        false, {}};
    return schema;
}

// Applied to each stored provider, so {"enabled": false} gains `use_system_notify` false and
// `use_app_notify` true.
const Schema &notification_provider_config_schema()
{
    static const Schema schema{
        QStringLiteral("NotificationProviderConfig"),
        {
            field("enabled", boolean(), true),
            field("use_system_notify", boolean(), false),
            field("use_app_notify", boolean(), true),
        },
        false, {}};
    return schema;
}

// Keys of `level_sounds` outside 0 to 3 fail the load, and a level missing from a stored map is
// not filled in. Undeclared keys of this section are kept.
const Schema &notifications_schema()
{
    static const Schema schema{
        QStringLiteral("NotificationsConfig"),
        {
            field("enabled", boolean(), true),
            field("default_sound", nullable(string()), nullptr),
            field("volume", floating(), 0.7),
            field("providers", map_of(record(notification_provider_config_schema())), Json::object()),
            field("default_duration", integer(), 8000),
            // Levels are integers 0 to 3; JSON keeps them as decimal strings.
            field("level_sounds", int_map_of(string(), 0, 3), Json{{"0", ""}, {"1", ""}, {"2", ""}, {"3", ""}}),
        },
        true, {}};
    return schema;
}

// No section is required and none names a default, so validating an empty object yields the full
// default tree. The root is closed: an unknown top-level key is dropped.
const Schema &root_schema()
{
    static const Schema schema{
        QStringLiteral("RootConfig"),
        {
            field("app", record(app_schema())),
            field("locale", record(locale_schema())),
            field("schedule", record(schedule_schema())),
            field("preferences", record(preferences_schema())),
            field("interactions", record(interactions_schema())),
            field("plugins", record(plugins_schema())),
            field("network", record(network_schema())),
            field("notifications", record(notifications_schema())),
        },
        false, {}};
    return schema;
}

} // namespace velisto::config
