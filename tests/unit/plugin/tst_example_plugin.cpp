/*
 * Loads the study-note example plugin from the source tree and checks it against a miniature
 * program: the manifest first, then what loading registers, then the running QML. ExampleFixture
 * supplies the program and a separate engine for the plugin's entry, and its load_example() turns
 * the manifest into a live plugin. The tests then look through the API and the central object for
 * the plugin's traces: a widget, a settings page, stored settings and a shortcut. The plugin
 * handle is declared after the fixture, so it is destroyed first, while the engine it came from
 * still exists.
 */
#include "core/notification/notification_manager.h"
#include "core/plugin/config_api.h"
#include "core/plugin/notification_api.h"
#include "core/plugin/plugin_api.h"
#include "core/plugin/plugin_backend_bridge.h"
#include "core/plugin/plugin_id.h"
#include "core/plugin/ui_api.h"
#include "core/utils/json_value.h"
#include "core/utils/json_variant.h"
#include "core/utils/release_version.h"
#include "core/utils/version_requirement.h"
#include "core/widgets/qml_lookup.h"
#include "core/widgets/widget_list_model.h"
#include "core/widgets/widgets_window.h"
#include "plugin_api_fixture.h"
#include "quick_test_helpers.h"
#include "test_registry.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

using velisto::PluginBackendBridge;
using velisto::VL2Plugin;

namespace {

const QString EXAMPLE_ID = QStringLiteral("example.velisto.study-note");

QString example_folder()
{
    return sourcePath(QStringLiteral("examples/plugins/study-note"));
}

// Gives an empty map both when the file can't be opened and when it doesn't parse. Callers get no
// error of their own; they see every field as an empty string, which the manifest test reports by
// field name.
QVariantMap example_manifest()
{
    QFile file(QDir(example_folder()).filePath(QStringLiteral("vlplugin.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const std::optional<velisto::json::Json> parsed = velisto::json::parse(file.readAll());
    return parsed ? velisto::json::to_variant_map(*parsed) : QVariantMap();
}

// The program's widgets window on a miniature main QML, and an engine for plugin entries.
struct ExampleFixture : PluginFixture
{
    ExampleFixture()
        : PluginFixture(sourcePath(QStringLiteral("tests/unit/plugin/fixtures/example_main.qml")))
    {
        plugin_engine.addImportPath(sourcePath(QStringLiteral("src/qml")));
    }

    // As the loader loads an external plugin: create the entry with the API, set PATH and meta,
    // run on_load, clear the current plugin.
    std::unique_ptr<VL2Plugin> load_example()
    {
        // The manifest is read again on each load, and its "entry" is taken relative to the plugin
        // folder.
        const QVariantMap meta = example_manifest();
        QQmlComponent component(&plugin_engine, QUrl::fromLocalFile(QDir(example_folder()).filePath(
                                                    meta.value(QStringLiteral("entry")).toString())));
        std::unique_ptr<VL2Plugin> plugin(VL2Plugin::create_from(component, &api()));
        // Path and meta must be in place before on_load(): registrations made there take the
        // plugin's id from meta and resolve relative file names against the path.
        plugin->set_path(example_folder());
        plugin->set_meta(meta);
        plugin->on_load();
        api().set_current_plugin(nullptr);
        return plugin;
    }

    // Must outlive the plugin that load_example() returns, since the plugin's QML context belongs
    // to this engine.
    QQmlEngine plugin_engine;
};

// The form in which the registries hold the plugin's files: an absolute file URL as a string, not
// the relative name the plugin passed.
QString example_url(const QString &file)
{
    return QUrl::fromLocalFile(QDir(example_folder()).filePath(file)).toString();
}

} // namespace

// Qt Test runs the slots in the order declared, so a broken manifest is reported before the tests
// that load the plugin from it.
class TestExamplePlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void manifest_is_complete_and_compatible();
    void on_load_registers_what_it_says();
    void widget_and_settings_page_reach_the_plugin();
};

void TestExamplePlugin::manifest_is_complete_and_compatible()
{
    const QVariantMap meta = example_manifest();
    // Trimming makes a field of spaces count as missing; the field name is the failure message, as
    // the loop would otherwise hide which one failed.
    for (const char *field : {"id", "name", "version", "api_version", "entry", "author"})
        QVERIFY2(!meta.value(QLatin1String(field)).toString().trimmed().isEmpty(), field);
    QCOMPARE(meta.value(QStringLiteral("id")).toString(), EXAMPLE_ID);
    QVERIFY(velisto::plugin::is_valid_plugin_id(EXAMPLE_ID));
    QVERIFY(QFile::exists(QDir(example_folder()).filePath(meta.value(QStringLiteral("entry")).toString())));
    const std::optional<velisto::ReleaseVersion> api_version = velisto::ReleaseVersion::parse(velisto::PLUGIN_API_VERSION);
    QVERIFY(api_version);
    // Compares with an optional holding true, so an empty result fails the test just as false
    // does.
    QCOMPARE(velisto::VersionRequirement::satisfies(*api_version, meta.value(QStringLiteral("api_version")).toString()),
             std::optional<bool>(true));
}

void TestExamplePlugin::on_load_registers_what_it_says()
{
    ExampleFixture fixture;
    const std::unique_ptr<VL2Plugin> plugin = fixture.load_example();
    QCOMPARE(plugin->pidValue().toString(), EXAMPLE_ID);

    // The widget, with the plugin as its backend.
    const QVariantMap widget =
        fixture.central->widgets_model()->definitions().value(QStringLiteral("example.studyNote")).toMap();
    QCOMPARE(widget.value(QStringLiteral("name")).toString(), QStringLiteral("Study Note"));
    QCOMPARE(widget.value(QStringLiteral("qml_path")).toString(), example_url(QStringLiteral("NoteWidget.qml")));
    // Compares the pointers: the widget must be bound to this very plugin object.
    QCOMPARE(widget.value(QStringLiteral("backend_obj")).value<QObject *>(), plugin.get());

    // The settings page.
    const QVariantList pages = fixture.api().ui().pages();
    // A failed QCOMPARE leaves the test, so the first() below never runs on an empty list.
    QCOMPARE(pages.size(), 1);
    const QVariantMap page = pages.first().toMap();
    QCOMPARE(page.value(QStringLiteral("page")).toString(), example_url(QStringLiteral("SettingsPage.qml")));
    QCOMPARE(page.value(QStringLiteral("title")).toString(), QStringLiteral("Study Note"));
    QCOMPARE(page.value(QStringLiteral("properties")).toMap().value(QStringLiteral("pluginId")).toString(), EXAMPLE_ID);

    // The declared settings model, bound under plugins.configs.<id> with its defaults.
    QVERIFY(fixture.api().config().getPluginModel(EXAMPLE_ID));
    const velisto::json::Json stored =
        fixture.central->configs()->plugins().value(QStringLiteral("configs")).value(EXAMPLE_ID.toStdString(),
                                                                                    velisto::json::Json());
    // Compares the whole object, so an additional or missing default fails too. The reminder_count
    // of 0 is the starting point for the check after the shortcut has run.
    QCOMPARE(stored, (velisto::json::Json{{"note", "Review today's notes"}, {"style", "plain"}, {"reminder_count", 0}}));

    // The tray shortcut, named after the plugin, pushes the note through the plugin's provider.
    const QString shortcut_id = EXAMPLE_ID + QStringLiteral(".remind");
    const QVariantList shortcuts = fixture.api().ui().shortcuts();
    const auto found = std::find_if(shortcuts.cbegin(), shortcuts.cend(), [&](const QVariant &shortcut) {
        return shortcut.toMap().value(QStringLiteral("id")).toString() == shortcut_id;
    });
    // Guards the dereferences of found that follow.
    QVERIFY(found != shortcuts.cend());
    QCOMPARE(found->toMap().value(QStringLiteral("owner")).toString(), EXAMPLE_ID);
    QCOMPARE(found->toMap().value(QStringLiteral("iconIsSource")).toBool(), false);

    // As once the widgets window is up: in-app notices are delivered, not queued.
    fixture.central->notification()->set_qml_ready();
    // The spy is attached before the shortcut runs, so a notice pushed at once is counted as well.
    QSignalSpy pushed(&fixture.api().notification(), &velisto::NotificationAPI::pushed);
    QVERIFY(fixture.api().ui().invoke_shortcut(shortcut_id));
    // Runs the event loop while waiting, so a notice delivered later than the call still counts.
    QTRY_COMPARE(pushed.count(), 1);
    const QVariantMap notice = pushed.first().first().toMap();
    QCOMPARE(notice.value(QStringLiteral("provider_id")).toString(), QStringLiteral("reminders"));
    QCOMPARE(notice.value(QStringLiteral("title")).toString(), QStringLiteral("Study note"));
    QCOMPARE(notice.value(QStringLiteral("message")).toString(), QStringLiteral("Review today's notes"));
    // One run of the shortcut takes the stored count from 0 to 1.
    QCOMPARE(fixture.central->configs()->value(QStringLiteral("plugins.configs")).value(EXAMPLE_ID.toStdString(),
                                                                                       velisto::json::Json())["reminder_count"],
             velisto::json::Json(1));
}

// Follows one note through two separate engines: the widget shows the default, the settings page
// changes it, and the widget must show the new text.
void TestExamplePlugin::widget_and_settings_page_reach_the_plugin()
{
    ExampleFixture fixture;
    const std::unique_ptr<VL2Plugin> plugin = fixture.load_example();

    velisto::WidgetsWindow *window = fixture.central->widgets_window();
    window->run();
    fixture.central->widgets_model()->addInstance(QStringLiteral("example.studyNote"));
    QQuickItem *note = nullptr;
    // The item may not exist right after addInstance(), so each retry searches the window again
    // and assigns note anew; the cast leaves it null until a QQuickItem of that name is found.
    QTRY_VERIFY((note = qobject_cast<QQuickItem *>(velisto::find_descendant(window->root_window(),
                                                                           QStringLiteral("studyNote")))));
    QCOMPARE(note->property("text").toString(), QStringLiteral("Review today's notes"));

    // The settings page, in an engine of its own, edits the note through the plugin.
    const QVariantMap page = fixture.api().ui().pages().constFirst().toMap();
    {
        QQmlEngine settings_engine;
        settings_engine.addImportPath(sourcePath(QStringLiteral("src/qml")));
        // A new bridge finds the plugin because registrations are shared by all bridge instances.
        PluginBackendBridge bridge;
        settings_engine.rootContext()->setContextProperty(QStringLiteral("PluginBackendBridge"), &bridge);
        QQmlComponent component(&settings_engine, QUrl(page.value(QStringLiteral("page")).toString()));
        // The properties carry the pluginId and are set before creation completes, so the page can
        // look up its backend from the start.
        std::unique_ptr<QObject> settings_page(
            component.createWithInitialProperties(page.value(QStringLiteral("properties")).toMap()));
        QVERIFY2(settings_page, qPrintable(component.errorString()));
        QCOMPARE(settings_page->property("backend").value<QObject *>(), plugin.get());
        QObject *field = settings_page->findChild<QObject *>(QStringLiteral("noteField"));
        QVERIFY(field);
        QCOMPARE(field->property("text").toString(), QStringLiteral("Review today's notes"));
        field->setProperty("text", QStringLiteral("Bring the atlas"));
        // Setting text from code doesn't count as finished editing, so the signal is raised by
        // hand to make the page pass the note on.
        QVERIFY(QMetaObject::invokeMethod(field, "editingFinished"));
    }
    QTRY_COMPARE(note->property("text").toString(), QStringLiteral("Bring the atlas"));
    window->release();
}

VELISTO_TEST_CLASS(TestExamplePlugin)

#include "tst_example_plugin.moc"
