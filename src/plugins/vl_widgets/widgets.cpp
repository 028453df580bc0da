/*
 * Supplies the built-in widgets from one static table. Loading the plugin walks that table and
 * registers each row with the widgets API, translating its name, turning relative QML names into
 * full paths and building its default settings, with the plugin object passed along. Once running,
 * QML can read the clock through that same object, which formats the runtime's time rather than
 * asking the system.
 */
#include "plugins/vl_widgets/widgets.h"

#include "core/directories/paths.h"
#include "core/plugin/plugin_api.h"
#include "core/plugin/runtime_api.h"
#include "core/plugin/widgets_api.h"
#include "core/utils/json_value.h"

#include <QCoreApplication>
#include <QDateTime>

#include <array>
#include <optional>

namespace velisto::builtin_widgets {

namespace {

// One row of the table. The strings are literals, so the pointers stay valid for the whole run; a
// null settings_qml means no settings page.
struct WidgetType
{
    const char *id;
    const char *name; // source text in the context "Widgets"
    const char *qml;  // under src/qml/widgets
    const char *settings_qml;
    enum { NoDefaults, UpcomingDefaults, TextDefaults } defaults;
};

// Row order is registration order. The names are only marked for translation here and looked up at
// registration, so they follow the language in use then.
const std::array<WidgetType, 6> WIDGET_TYPES{{
    {"velisto.currentActivity", QT_TRANSLATE_NOOP("Widgets", "Current Activity"), "currentActivity.qml", nullptr,
     WidgetType::NoDefaults},
    {"velisto.time", QT_TRANSLATE_NOOP("Widgets", "Time"), "Time.qml", nullptr, WidgetType::NoDefaults},
    {"velisto.eventCountdown", QT_TRANSLATE_NOOP("Widgets", "Event Countdown"), "eventCountdown.qml", nullptr,
     WidgetType::NoDefaults},
    {"velisto.upcomingActivities", QT_TRANSLATE_NOOP("Widgets", "Upcoming Activities"), "upcomingActivities.qml",
     "settings/upcomingActivities.qml", WidgetType::UpcomingDefaults},
    // Shares the upcoming activities' settings page and defaults.
    {"velisto.dynamicNotification", QT_TRANSLATE_NOOP("Widgets", "Dynamic Notification"), "dynamicNotification.qml",
     "settings/upcomingActivities.qml", WidgetType::UpcomingDefaults},
    {"velisto.customText", QT_TRANSLATE_NOOP("Widgets", "Text"), "Text.qml", "settings/Text.qml",
     WidgetType::TextDefaults},
}};

// An empty result, unlike an object with no keys, tells the caller that the type declares no
// defaults.
std::optional<json::Json> default_settings_of(const WidgetType &type)
{
    switch (type.defaults) {
    case WidgetType::UpcomingDefaults:
        return json::Json{{"marquee", true}, {"max_activities", 5}, {"full_name", true}};
    case WidgetType::TextDefaults:
        return json::Json{{"marquee", false}, {"max_width", 150}, {"text", ""}};
    case WidgetType::NoDefaults:
        break;
    }
    return std::nullopt;
}

// "settings/Text.qml" becomes widgets/settings/Text.qml under the QML folder.
QString widget_file(const char *relative)
{
    return paths::under(paths::QML_PATH, QStringLiteral("widgets/") + QString::fromLatin1(relative));
}

// Pads to width 2 in base 10: 7 gives "07", 12 stays "12".
QString two_digits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

Plugin::Plugin(PluginAPI *api, QObject *parent)
    : VL2Plugin(api, parent)
{
}

// The name is translated on each call, so a manifest kept from before a language change holds the
// old one.
QVariantMap Plugin::manifest()
{
    return {
        {QStringLiteral("id"), PLUGIN_ID},
        {QStringLiteral("name"), QCoreApplication::translate("Plugins", "Built-in Widgets")},
        {QStringLiteral("author"), QStringLiteral("Velisto Official")},
        {QStringLiteral("version"), QStringLiteral("1.0.0")},
        {QStringLiteral("api_version"), QStringLiteral("*")},
        {QStringLiteral("entry"), QStringLiteral("widgets")},
    };
}

void Plugin::on_load()
{
    VL2Plugin::on_load();
    register_widgets();
}

void Plugin::register_widgets()
{
    WidgetsAPI &widgets = api()->widgets();
    for (const WidgetType &type : WIDGET_TYPES) {
        const std::optional<QString> settings_qml =
            type.settings_qml ? std::optional<QString>(widget_file(type.settings_qml)) : std::nullopt;
        widgets.register_widget(QString::fromLatin1(type.id), QCoreApplication::translate("Widgets", type.name),
                                widget_file(type.qml), this, settings_qml, default_settings_of(type));
    }
}

QVariantMap Plugin::getDateTime() const
{
    // Read once, so all fields come from the same moment; separate reads could straddle a refresh
    // of the clock.
    const QDateTime now = api()->runtime().current_time();
    const QDate date = now.date();
    const QTime time = now.time();
    return {
        {QStringLiteral("hour"), two_digits(time.hour())},
        {QStringLiteral("minute"), two_digits(time.minute())},
        {QStringLiteral("second"), two_digits(time.second())},
        {QStringLiteral("year"), date.year()},
        {QStringLiteral("month"), date.month()},
        {QStringLiteral("day"), date.day()},
        {QStringLiteral("weekday"), date.dayOfWeek()},
    };
}

} // namespace velisto::builtin_widgets
