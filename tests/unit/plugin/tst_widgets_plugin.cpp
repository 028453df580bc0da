/*
 * Checks the built-in widgets plugin from its entry in the plugin table to the definitions it
 * leaves in the widget list model. A helper creates and loads the plugin the way the loader would,
 * against the API of a PluginFixture, and the tests then read the fixture's widgets model. Two
 * further paths are covered: the date and time that the plugin takes from the schedule runtime,
 * and the renewed registration after a change of language. The clock source is shared by the whole
 * process, so it is reset after each test.
 */
#include "core/directories/paths.h"
#include "core/plugin/plugin_api.h"
#include "core/plugin/plugin_error.h"
#include "core/schedule/schedule_data.h"
#include "core/schedule/schedule_runtime.h"
#include "core/utils/clock.h"
#include "core/widgets/widget_list_model.h"
#include "plugin_api_fixture.h"
#include "plugins/builtin_plugins.h"
#include "plugins/vl_widgets/widgets.h"
#include "test_registry.h"

#include <QDir>
#include <QTranslator>
#include <QUrl>
#include <QtTest>

using velisto::BuiltinPlugin;
using velisto::PluginError;
using velisto::ScheduleData;
using velisto::VL2Plugin;
using velisto::WidgetListModel;
using velisto::builtin_plugins;

namespace {

// The order counts, because the tests compare this list with the ids as the model returns them.
// The lists of names and paths further down follow the same order.
const QStringList BUILTIN_WIDGET_IDS{"velisto.currentActivity",    "velisto.time",
                                     "velisto.eventCountdown",     "velisto.upcomingActivities",
                                     "velisto.dynamicNotification", "velisto.customText"};

// Marks every text of the widget names' context, as a catalogue of another language would change it.
class MarkingTranslator : public QTranslator
{
public:
    // A QTranslator without a loaded catalogue reports itself as empty, and Qt sends no language
    // change event when an empty one is installed. Returning false makes this one count as a real
    // catalogue.
    [[nodiscard]] bool isEmpty() const override { return false; }
    [[nodiscard]] QString translate(const char *context, const char *source, const char * /*disambiguation*/,
                                    int /*n*/) const override
    {
        // A null string tells Qt that this translator has no text for the source, so strings of
        // other contexts keep their usual wording.
        if (QByteArrayView(context) != "Widgets")
            return {};
        return QStringLiteral("<%1>").arg(QString::fromUtf8(source));
    }
};

// The plugin as the loader builds it from the table of built-in plugins, loaded.
std::unique_ptr<VL2Plugin> loaded_widgets_plugin(PluginFixture &fixture)
{
    // The iterator found below points into this list, so the list has to stay alive until the
    // plugin has been created and given its meta data.
    const QList<BuiltinPlugin> table = builtin_plugins();
    const auto found = std::find_if(table.cbegin(), table.cend(), [](const BuiltinPlugin &entry) {
        return entry.meta.value(QStringLiteral("id")) == velisto::builtin_widgets::PLUGIN_ID;
    });
    // A missing entry gives a null pointer, which each caller checks with QVERIFY before using the
    // plugin.
    if (found == table.cend())
        return nullptr;
    std::unique_ptr<VL2Plugin> plugin(found->create(fixture.api()));
    // Path and meta data are set before on_load, so that they are in place when the plugin
    // registers its widgets. A built-in plugin has no folder of its own, hence the empty path.
    plugin->set_path(std::nullopt);
    plugin->set_meta(found->meta);
    plugin->on_load();
    return plugin;
}

// Collects one field from each definition in the order of the model. A definition without the key
// adds an empty string, so the positions still match the list of ids.
QStringList definition_field(const WidgetListModel &model, const QString &key)
{
    QStringList values;
    for (const QVariant &definition : model.definitionsList())
        values.append(definition.toMap().value(key).toString());
    return values;
}

// Builds the local file URL expected for a widget page. For example, settings/Text.qml becomes the
// URL of widgets/settings/Text.qml below the QML folder, with the path cleaned before it is turned
// into a URL.
QString widget_url(const QString &relative)
{
    return QUrl::fromLocalFile(QDir::cleanPath(velisto::paths::under(velisto::paths::QML_PATH, QStringLiteral("widgets/") + relative)))
        .toString();
}

} // namespace

class TestWidgetsPlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this after each test function and each data row, also when a check has failed.
    // Without it, the fixed time of one test would carry over into the next.
    void cleanup() { velisto::clock::set_source({}); }

    void manifest_in_builtin_table();
    void definitions_in_order();
    void date_time_of_runtime_data();
    void date_time_of_runtime();
    void text_instance_defaults();
    void language_change_renames_only();
};

// The whole map is compared, so an added, missing or changed key fails the test. The id matters
// most, as the loading helper finds the plugin by it.
void TestWidgetsPlugin::manifest_in_builtin_table()
{
    const QList<BuiltinPlugin> table = builtin_plugins();
    QCOMPARE(table.size(), 1);
    QCOMPARE(table.first().meta, (QVariantMap{{"id", "builtin.velisto.widgets"},
                                              {"name", "Built-in Widgets"},
                                              {"author", "Velisto Official"},
                                              {"version", "1.0.0"},
                                              {"api_version", "*"},
                                              {"entry", "widgets"}}));
}

// Compares the registered definitions field by field, which shows at once whether the ids, the
// names or the paths are out of step.
void TestWidgetsPlugin::definitions_in_order()
{
    PluginFixture fixture;
    const std::unique_ptr<VL2Plugin> plugin = loaded_widgets_plugin(fixture);
    QVERIFY(plugin);
    QCOMPARE(plugin->pidValue(), QVariant(QStringLiteral("builtin.velisto.widgets")));
    const WidgetListModel &model = *fixture.central->widgets_model();

    QCOMPARE(definition_field(model, QStringLiteral("id")), BUILTIN_WIDGET_IDS);
    QCOMPARE(definition_field(model, QStringLiteral("name")),
             (QStringList{"Current Activity", "Time", "Event Countdown", "Upcoming Activities",
                          "Dynamic Notification", "Text"}));
    QCOMPARE(definition_field(model, QStringLiteral("qml_path")),
             (QStringList{widget_url("currentActivity.qml"), widget_url("Time.qml"), widget_url("eventCountdown.qml"),
                          widget_url("upcomingActivities.qml"), widget_url("dynamicNotification.qml"),
                          widget_url("Text.qml")}));
    // An empty string stands for a widget without a settings page. Upcoming activities and dynamic
    // notification share one page, and accordingly the same default settings below.
    QCOMPARE(definition_field(model, QStringLiteral("settings_qml")),
             (QStringList{"", "", "", widget_url("settings/upcomingActivities.qml"),
                          widget_url("settings/upcomingActivities.qml"), widget_url("settings/Text.qml")}));
    // Each definition has to point back to this plugin instance as its backend object, not merely
    // to some object of the same class.
    for (const auto &[id, definition] : model.definition_list())
        QCOMPARE(definition.backend_obj.data(), plugin.get());

    const velisto::json::Json upcoming{{"marquee", true}, {"max_activities", 5}, {"full_name", true}};
    QCOMPARE(model.definition_list().at(3).second.default_settings, upcoming);
    QCOMPARE(model.definition_list().at(4).second.default_settings, upcoming);
    // A widget without settings holds an empty JSON object and not a null value.
    QCOMPARE(model.definition_list().at(0).second.default_settings, velisto::json::Json::object());
}

// Hour, minute and second are expected as text with two digits, so 7:05:09 gives 07, 05 and 09.
// Year, month, day and weekday are numbers, and the weekday runs from Monday as 1 to Sunday as 7.
void TestWidgetsPlugin::date_time_of_runtime_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QVariantMap>("expected");
    QTest::newRow("monday morning") << QDateTime(QDate(2026, 3, 2), QTime(7, 5, 9))
                                    << QVariantMap{{"hour", "07"}, {"minute", "05"}, {"second", "09"}, {"year", 2026},
                                                   {"month", 3},   {"day", 2},       {"weekday", 1}};
    QTest::newRow("sunday evening") << QDateTime(QDate(2026, 3, 1), QTime(23, 59, 0))
                                    << QVariantMap{{"hour", "23"}, {"minute", "59"}, {"second", "00"}, {"year", 2026},
                                                   {"month", 3},   {"day", 1},       {"weekday", 7}};
}

void TestWidgetsPlugin::date_time_of_runtime()
{
    QFETCH(QDateTime, now);
    QFETCH(QVariantMap, expected);
    PluginFixture fixture;
    const std::unique_ptr<VL2Plugin> plugin = loaded_widgets_plugin(fixture);
    QVERIFY(plugin);
    // The source has to be in place before the refresh, because it is the refresh that fixes the
    // time the widgets will show. For the Monday row the second stays 09, although the clock would
    // give 51 after the change below.
    velisto::clock::set_source([now] { return now; });
    ScheduleData schedule;
    schedule.meta.id = QStringLiteral("meta_clock");
    schedule.meta.startDate = QStringLiteral("2026-02-23");
    fixture.central->runtime()->refresh(schedule);
    // The clock moves on after the refresh; the widgets show the refreshed time.
    velisto::clock::set_source([now] { return now.addSecs(42); });

    QVariantMap result;
    QVERIFY(QMetaObject::invokeMethod(plugin.get(), "getDateTime", Q_RETURN_ARG(QVariantMap, result)));
    QCOMPARE(result, expected);
    // The types are checked apart from the values, since QVariant treats equal numbers of
    // different integer types as equal.
    QCOMPARE(result.value(QStringLiteral("hour")).typeId(), QMetaType::QString);
    QCOMPARE(result.value(QStringLiteral("month")).typeId(), QMetaType::Int);
}

void TestWidgetsPlugin::text_instance_defaults()
{
    PluginFixture fixture;
    const std::unique_ptr<VL2Plugin> plugin = loaded_widgets_plugin(fixture);
    QVERIFY(plugin);
    WidgetListModel &model = *fixture.central->widgets_model();
    model.addInstance(QStringLiteral("velisto.customText"));

    // Asking for the last element of an empty list is not allowed, so this check has to come
    // before the two that use it.
    QVERIFY(!model.instances().isEmpty());
    QCOMPARE(model.instances().last().type_id, QStringLiteral("velisto.customText"));
    // The new instance starts with the default settings of its definition: no marquee, a maximum
    // width of 150 and an empty text.
    QCOMPARE(model.instances().last().settings, (velisto::json::Json{{"marquee", false}, {"max_width", 150}, {"text", ""}}));
}

void TestWidgetsPlugin::language_change_renames_only()
{
    PluginFixture fixture;
    const std::unique_ptr<VL2Plugin> plugin = loaded_widgets_plugin(fixture);
    QVERIFY(plugin);
    const WidgetListModel &model = *fixture.central->widgets_model();
    // The paths are kept from before the language change, so that the comparison further down
    // shows they are untouched.
    const QStringList paths = definition_field(model, QStringLiteral("qml_path"));

    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // As the plugin manager renews the names: by name, through the base class.
    QVERIFY(QMetaObject::invokeMethod(plugin.get(), "register_widgets"));
    // The translator is removed before the names are read. The marks must therefore come from
    // names stored during registration, not from a translation made on reading.
    QCoreApplication::removeTranslator(&translator);

    // Registering again must replace the definitions in place. The id list would show a duplicate
    // as well as a changed order.
    QCOMPARE(definition_field(model, QStringLiteral("id")), BUILTIN_WIDGET_IDS);
    QCOMPARE(definition_field(model, QStringLiteral("name")),
             (QStringList{"<Current Activity>", "<Time>", "<Event Countdown>", "<Upcoming Activities>",
                          "<Dynamic Notification>", "<Text>"}));
    QCOMPARE(definition_field(model, QStringLiteral("qml_path")), paths);

    // Without a current plugin the widgets API refuses, and the names stay as they are.
    fixture.api().set_current_plugin(nullptr);
    // The plugin is called directly here, so that the exception reaches the macro.
    QVERIFY_THROWS_EXCEPTION(PluginError, static_cast<velisto::builtin_widgets::Plugin *>(plugin.get())->register_widgets());
    // The translator is gone by now, so a registration that had gone through would have stored the
    // unmarked name. The marks that remain prove that the refused call changed nothing.
    QCOMPARE(definition_field(model, QStringLiteral("name")).first(), QStringLiteral("<Current Activity>"));
}

VELISTO_TEST_CLASS(TestWidgetsPlugin)

#include "tst_widgets_plugin.moc"
