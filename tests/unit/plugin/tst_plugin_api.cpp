/*
 * Pins down the behaviour of the plugin API, one area per test: the facade's members, plugin
 * context, widgets, shortcuts, settings pages, actions, notices, application info, themes and
 * logs. Each test that needs the API builds its own PluginFixture, and many then create a demo
 * plugin and call on_load(), which makes it the current plugin. That current plugin is the hidden
 * input of later registrations: it supplies the id prefix, the owner and the folder for relative
 * paths. Failures arrive as PluginError and are compared by message through error_of(), while
 * signal spies show whether a call really changed something.
 */
#include "core/config/config_base_model.h"
#include "core/config/config_manager.h"
#include "core/plugin/action_signal.h"
#include "core/plugin/actions_api.h"
#include "core/plugin/application_api.h"
#include "core/plugin/base_api.h"
#include "core/plugin/diagnostics_api.h"
#include "core/notification/notification_manager.h"
#include "core/notification/notification_provider.h"
#include "core/plugin/notification_api.h"
#include "core/plugin/plugin_backend_bridge.h"
#include "core/plugin/plugin_error.h"
#include "core/plugin/theme_api.h"
#include "core/plugin/ui_api.h"
#include "core/plugin/widgets_api.h"
#include "core/utils/log_capture.h"
#include "core/utils/logger.h"
#include "core/widgets/widget_list_model.h"
#include "fake_theme_source.h"
#include "plugin_api_fixture.h"
#include "test_registry.h"

#include <QApplication>
#include <QJSEngine>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using velisto::ActionSignal;
using velisto::BaseAPI;
using velisto::PluginBackendBridge;
using velisto::PluginError;
using velisto::UiAPI;
using velisto::VL2Plugin;
using velisto::log::LogCapture;

namespace {

// Runs the work and returns the message of the PluginError it throws, or an empty string if it
// throws nothing. Other exception types pass through and fail the test.
QString error_of(const std::function<void()> &work)
{
    try {
        work();
    } catch (const PluginError &error) {
        return error.message();
    }
    return {};
}

// The id becomes the prefix and owner of what the plugin registers; the name is the default title
// of its settings pages.
const QVariantMap DEMO_META{{QStringLiteral("id"), QStringLiteral("demo")}, {QStringLiteral("name"), QStringLiteral("Demo")}};

} // namespace

class TestPluginApi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void facade_members_in_order();
    void plugin_without_meta_id_data();
    void plugin_without_meta_id();
    void backend_bridge_registrations();
    void no_context_from_a_timer();
    void widget_paths_resolve_in_the_plugin_folder();
    void shortcut_ids_are_namespaced();
    void shortcut_registration_failures();
    void icon_normalisation_data();
    void icon_normalisation();
    void invoke_shortcut_results_data();
    void invoke_shortcut_results();
    void shortcut_names_and_removal();
    void settings_pages();
    void actions_by_type();
    void providers_and_pushed_notices();
    void application_info_keys();
    void theme_changes();
    void get_logs_limits_data();
    void get_logs_limits();
};

// Reads the names from the meta-object, which keeps properties in declaration order. Adding,
// renaming or moving a member of the facade therefore means changing this list.
void TestPluginApi::facade_members_in_order()
{
    PluginFixture fixture;
    const QMetaObject *meta = fixture.api().metaObject();
    QStringList names;
    // Starting at propertyOffset() skips the properties inherited from the base classes, such as
    // objectName.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        names.append(QString::fromLatin1(meta->property(i).name()));
    QCOMPARE(names, (QStringList{"widgets", "notification", "schedule", "schedulemanagement", "globalconfig",
                                 "application", "diagnostics", "theme", "runtime", "config", "automation", "actions",
                                 "ui"}));
    QCOMPARE(fixture.api().current_plugin(), nullptr);
    QCOMPARE(velisto::PLUGIN_API_VERSION, QStringLiteral("0.6.0"));
}

// An invalid QVariant stands for a key that isn't there at all, as opposed to one that is present
// but empty; both must behave alike.
void TestPluginApi::plugin_without_meta_id_data()
{
    QTest::addColumn<QVariant>("id");
    QTest::newRow("missing") << QVariant();
    QTest::newRow("empty") << QVariant(QString());
}

// A plugin without an id still finishes loading, but neither becomes current nor is registered as
// a backend. An earlier plugin is loaded first to show that its place isn't taken over.
void TestPluginApi::plugin_without_meta_id()
{
    QFETCH(QVariant, id);
    PluginFixture fixture;
    auto earlier = fixture.plugin(DEMO_META);
    earlier->on_load();
    QCOMPARE(fixture.api().current_plugin(), earlier.get());

    QVariantMap meta{{QStringLiteral("name"), QStringLiteral("Nameless")}};
    // The "missing" row leaves the key out altogether; the "empty" row inserts an empty string.
    if (id.isValid())
        meta.insert(QStringLiteral("id"), id);
    auto nameless = fixture.plugin(meta, QStringLiteral("/plugins/nameless"));
    QSignalSpy initialized(nameless.get(), &VL2Plugin::initialized);
    LogCapture capture;
    nameless->on_load();
    // Flushes the logger before the capture is read, so that the warning has arrived.
    velisto::log::flush();

    // The signal is emitted in spite of the missing id.
    QCOMPARE(initialized.count(), 1);
    QVERIFY(capture.contains(QStringLiteral("Plugin Nameless missing meta.id")));
    QCOMPARE(fixture.api().current_plugin(), earlier.get());
    PluginBackendBridge bridge;
    // Had the plugin been registered under its empty id, this lookup would find it.
    QCOMPARE(bridge.get_backend(QString()), nullptr);
    QCOMPARE(bridge.get_backend(QStringLiteral("demo")), earlier.get());
}

// Registrations are static: they belong to no single bridge, and a second one under the same id
// replaces the first.
void TestPluginApi::backend_bridge_registrations()
{
    PluginBackendBridge bridge;
    QCOMPARE(bridge.get_backend(QStringLiteral("never.registered")), nullptr);
    QObject first;
    QObject second;
    PluginBackendBridge::register_backend(QStringLiteral("bridge.test"), &first);
    // Created after the registration and yet able to see it.
    PluginBackendBridge other;
    QCOMPARE(other.get_backend(QStringLiteral("bridge.test")), &first);
    PluginBackendBridge::register_backend(QStringLiteral("bridge.test"), &second);
    QCOMPARE(bridge.get_backend(QStringLiteral("bridge.test")), &second);
    // Registration hands the object to C++ ownership, so a JavaScript engine that meets it won't
    // delete it. That matters here because both objects live on the stack.
    QCOMPARE(QJSEngine::objectOwnership(&second), QJSEngine::CppOwnership);
}

// Calls made after loading has ended have no current plugin to act for, so each of the three
// registrations must throw instead of guessing an owner.
void TestPluginApi::no_context_from_a_timer()
{
    PluginFixture fixture;
    auto plugin = fixture.plugin(DEMO_META, fixture.root.path());
    plugin->on_load();
    // The loader clears the current plugin once an external plugin's load hook has returned.
    fixture.api().set_current_plugin(nullptr);

    QString widgets_error;
    QString provider_error;
    QString page_error;
    QTimer::singleShot(0, [&] {
        widgets_error = error_of([&] {
            fixture.api().widgets().register_widget(QStringLiteral("demo.late"), QStringLiteral("Late"),
                                                    QStringLiteral("late.qml"));
        });
        provider_error = error_of([&] { (void)fixture.api().notification().register_provider(QStringLiteral("late")); });
        page_error = error_of([&] { fixture.api().ui().register_settings_page(QStringLiteral("page.qml")); });
    });
    // The timer fires only once the event loop runs, which this wait does. The callback runs to
    // its end on the same thread, so as soon as the first error is visible the other two are set
    // as well.
    QTRY_VERIFY(!widgets_error.isEmpty());
    QCOMPARE(widgets_error, BaseAPI::NO_CONTEXT_MESSAGE);
    // The constant alone could change unnoticed; comparing with the literal fixes the wording too.
    QCOMPARE(widgets_error,
             QStringLiteral("No plugin context available. Make sure this method is called within a plugin."));
    QCOMPARE(provider_error, BaseAPI::NO_CONTEXT_MESSAGE);
    QCOMPARE(page_error, BaseAPI::NO_CONTEXT_MESSAGE);
    // The refused call must leave nothing behind in the model.
    QVERIFY(!fixture.central->widgets_model()->definitions().contains(QStringLiteral("demo.late")));
}

// File names given relative to the plugin are resolved at registration: "qml/Clock.qml" in
// <root>/plugins/demo is stored as the file URL of <root>/plugins/demo/qml/Clock.qml.
void TestPluginApi::widget_paths_resolve_in_the_plugin_folder()
{
    PluginFixture fixture;
    const QString folder = fixture.root.filePath(QStringLiteral("plugins/demo"));
    auto plugin = fixture.plugin(DEMO_META, folder);
    plugin->on_load();
    fixture.api().widgets().register_widget(QStringLiteral("demo.clock"), QStringLiteral("Clock"),
                                            QStringLiteral("qml/Clock.qml"), plugin.get(),
                                            QStringLiteral("qml/Settings.qml"),
                                            velisto::json::Json{{"size", 3}});
    const QVariantMap definition =
        fixture.central->widgets_model()->definitions().value(QStringLiteral("demo.clock")).toMap();
    QCOMPARE(definition.value(QStringLiteral("qml_path")).toString(),
             QUrl::fromLocalFile(folder + QStringLiteral("/qml/Clock.qml")).toString());
    QCOMPARE(definition.value(QStringLiteral("backend_obj")).value<QObject *>(), plugin.get());
    // Checks only the end of the path, so it holds for a plain path as well as for a URL.
    QVERIFY(definition.value(QStringLiteral("settings_qml")).toString().endsWith(QStringLiteral("plugins/demo/qml/Settings.qml")));
    QCOMPARE(definition.value(QStringLiteral("default_settings")).toMap().value(QStringLiteral("size")).toInt(), 3);
}

// With no current plugin an id is kept as given and owned by "builtin". With one, the id is
// trimmed and prefixed with the plugin's id, so "  open " becomes "demo.open".
void TestPluginApi::shortcut_ids_are_namespaced()
{
    PluginFixture fixture;
    UiAPI &ui = fixture.api().ui();
    // The program's five come first.
    QCOMPARE(ui.shortcuts().size(), 5);
    const QString builtin = ui.register_shortcut(QStringLiteral("com.velisto.extra"), QStringLiteral("Extra"),
                                                 QStringLiteral("ic_fluent_settings_20_regular"), [] { return QVariant(); });
    QCOMPARE(builtin, QStringLiteral("com.velisto.extra"));

    auto plugin = fixture.plugin(DEMO_META, fixture.root.path());
    plugin->on_load();
    QSignalSpy changed(&ui, &UiAPI::shortcutsChanged);
    const QString id = ui.register_shortcut(QStringLiteral("  open "), QStringLiteral("Open"),
                                            QStringLiteral("ic_fluent_apps_20_regular"), [] { return QVariant(); });
    QCOMPARE(id, QStringLiteral("demo.open"));
    QCOMPARE(changed.count(), 1);
    const QVariantList shortcuts = ui.shortcuts();
    // Five from the program, the extra one and the plugin's: 5 + 1 + 1 = 7. New entries go to the
    // end, so index 5 is the extra one and index 6 the plugin's.
    QCOMPARE(shortcuts.size(), 7);
    QCOMPARE(shortcuts.at(5).toMap().value(QStringLiteral("owner")).toString(), QStringLiteral("builtin"));
    const QVariantMap payload = shortcuts.at(6).toMap();
    // QVariantMap sorts its keys, so the expected list is alphabetical.
    QCOMPARE(payload.keys(), (QStringList{"icon", "iconIsSource", "id", "name", "owner"}));
    QCOMPARE(payload.value(QStringLiteral("id")).toString(), QStringLiteral("demo.open"));
    QCOMPARE(payload.value(QStringLiteral("owner")).toString(), QStringLiteral("demo"));

    // Uniqueness is checked on the finished id: "open" clashes because it also becomes
    // "demo.open".
    QCOMPARE(error_of([&] { ui.register_shortcut(QStringLiteral("open"), QStringLiteral("Again"), QStringLiteral("x"), [] { return QVariant(); }); }),
             QStringLiteral("Shortcut ID is already registered: demo.open"));
    // The refused registration emits no change signal, so the count stays at 1.
    QCOMPARE(changed.count(), 1);
}

// Goes through the rejected inputs without and with a current plugin, then checks that none of
// them left a shortcut behind.
void TestPluginApi::shortcut_registration_failures()
{
    PluginFixture fixture;
    UiAPI &ui = fixture.api().ui();
    const auto nothing = [] { return QVariant(); };
    QCOMPARE(error_of([&] { ui.register_shortcut(QStringLiteral("  "), QStringLiteral("Blank"), QStringLiteral("x"), nothing); }),
             QStringLiteral("Shortcut ID cannot be empty"));
    // The empty braces give an action that holds no function, which is refused at registration and
    // not when the shortcut is invoked.
    QCOMPARE(error_of([&] { ui.register_shortcut(QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("x"), {}); }),
             QStringLiteral("Shortcut action must be callable"));

    auto plugin = fixture.plugin(DEMO_META, fixture.root.path());
    plugin->on_load();
    // The blank id is caught before the prefix is added; otherwise it would end up as "demo." and
    // pass as non-empty.
    QCOMPARE(error_of([&] { ui.register_shortcut(QStringLiteral(" "), QStringLiteral("Blank"), QStringLiteral("x"), nothing); }),
             QStringLiteral("Shortcut ID cannot be empty"));
    // A current plugin whose meta lost its id.
    plugin->set_meta({{QStringLiteral("name"), QStringLiteral("Demo")}});
    // The plugin is still current, so the call fails instead of falling back to a builtin shortcut
    // without a prefix.
    QCOMPARE(error_of([&] { ui.register_shortcut(QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("x"), nothing); }),
             QStringLiteral("Plugin initialization failed, missing meta.id"));
    QCOMPARE(ui.shortcuts().size(), 5); // the program's own only
}

// Rows for telling a file from an icon name. A file comes out as a URL with is_source true; an
// icon name stays unchanged with is_source false.
void TestPluginApi::icon_normalisation_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("as_path");
    QTest::addColumn<QString>("expected"); // "<plugin>" stands for the plugin folder
    QTest::addColumn<bool>("is_source");

    QTest::newRow("relative file") << "icons/tray.png" << false << "file://<plugin>/icons/tray.png" << true;
    // No slash here, yet the extension is enough to make it a file in the plugin folder.
    QTest::newRow("file name with extension") << "tray.svg" << false << "file://<plugin>/tray.svg" << true;
    // No extension here, but the path form marks it as a file; the leading "./" is gone from the
    // result.
    QTest::newRow("dot path") << "./tray" << false << "file://<plugin>/tray" << true;
    // An absolute path doesn't go through the plugin folder. Its own leading slash gives the third
    // slash of the URL.
    QTest::newRow("absolute") << "/usr/share/tray.png" << false << "file:///usr/share/tray.png" << true;
    // Text that is already a URL is passed on as it is, whatever its scheme.
    QTest::newRow("url") << "qrc:/icons/tray.png" << false << "qrc:/icons/tray.png" << true;
    QTest::newRow("file url") << "file:///x/y.png" << false << "file:///x/y.png" << true;
    QTest::newRow("icon name") << "ic_fluent_apps_20_regular" << false << "ic_fluent_apps_20_regular" << false;
    // The bare word "tray" has neither slash nor extension; wrapping it in Icon::path() is what
    // makes it a file.
    QTest::newRow("path value") << "tray" << true << "file://<plugin>/tray" << true;
}

void TestPluginApi::icon_normalisation()
{
    QFETCH(QString, icon);
    QFETCH(bool, as_path);
    QFETCH(QString, expected);
    QFETCH(bool, is_source);
    PluginFixture fixture;
    const QString folder = fixture.root.filePath(QStringLiteral("plugins/demo"));
    auto plugin = fixture.plugin(DEMO_META, folder);
    plugin->on_load();
    // The two ways to pass an icon: an explicit path, or plain text whose kind has to be worked
    // out.
    const QString id = fixture.api().ui().register_shortcut(QStringLiteral("s"), QStringLiteral("S"),
                                                            as_path ? UiAPI::Icon::path(icon) : UiAPI::Icon(icon),
                                                            [] { return QVariant(); });
    // The new shortcut is last in the list, after the program's own.
    const QVariantMap payload = fixture.api().ui().shortcuts().constLast().toMap();
    QCOMPARE(payload.value(QStringLiteral("id")).toString(), id);
    QCOMPARE(payload.value(QStringLiteral("icon")).toString(), QString(expected).replace(QStringLiteral("<plugin>"), folder));
    QCOMPARE(payload.value(QStringLiteral("iconIsSource")).toBool(), is_source);
}

// The number in "kind" selects what the action does in the test below; 5 asks for an id that was
// never registered.
void TestPluginApi::invoke_shortcut_results_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<QString>("logged");
    QTest::newRow("no result") << 0 << true << QString();
    QTest::newRow("true") << 1 << true << QString();
    QTest::newRow("false") << 2 << false << QString();
    // Only a real boolean false reports failure. An integer 0 counts as success, so the result
    // can't simply be converted to bool.
    QTest::newRow("zero is not false") << 3 << true << QString();
    QTest::newRow("failure") << 4 << false << QStringLiteral("Shortcut action failed: act: broken");
    QTest::newRow("unknown id") << 5 << false << QStringLiteral("Shortcut action not found: missing");
}

// Checks how an action's outcome becomes the bool of invoke_shortcut(): an exception and an
// unknown id both give false and a log entry, and neither reaches the caller as an error.
void TestPluginApi::invoke_shortcut_results()
{
    QFETCH(int, kind);
    QFETCH(bool, expected);
    QFETCH(QString, logged);
    PluginFixture fixture;
    int runs = 0;
    // No plugin is current, so the id stays "act" without a prefix, and that is how it appears in
    // the log message.
    fixture.api().ui().register_shortcut(QStringLiteral("act"), QStringLiteral("Act"), QStringLiteral("x"),
                                         [&]() -> QVariant {
                                             ++runs;
                                             switch (kind) {
                                             case 1:
                                                 return true;
                                             case 2:
                                                 return false;
                                             case 3:
                                                 return 0;
                                             case 4:
                                                 // A standard exception and not a PluginError, which
                                                 // shows that the handling isn't limited to the API's
                                                 // own error type.
                                                 throw std::runtime_error("broken");
                                             // Kind 0 ends here with an invalid QVariant, meaning
                                             // no result. Kind 5 never gets this far.
                                             default:
                                                 return {};
                                             }
                                         });
    LogCapture capture;
    const bool result = fixture.api().ui().invoke_shortcut(kind == 5 ? QStringLiteral("missing") : QStringLiteral("act"));
    velisto::log::flush();
    QCOMPARE(result, expected);
    // Shows that a known action runs exactly once, even when it fails, and that an unknown id
    // doesn't run some other action.
    QCOMPARE(runs, kind == 5 ? 0 : 1);
    // An empty "logged" means the row makes no claim about the log.
    if (!logged.isEmpty())
        QVERIFY2(capture.contains(logged), qPrintable(capture.messages().join('\n')));
}

// The change signal follows real changes: renaming to the same name and removing what is already
// gone emit nothing.
void TestPluginApi::shortcut_names_and_removal()
{
    PluginFixture fixture;
    UiAPI &ui = fixture.api().ui();
    const auto nothing = [] { return QVariant(); };
    // com.velisto.settings is the program's own.
    auto plugin = fixture.plugin(DEMO_META, fixture.root.path());
    plugin->on_load();
    ui.register_shortcut(QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("x"), nothing);
    ui.register_shortcut(QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("x"), nothing);

    QSignalSpy changed(&ui, &UiAPI::shortcutsChanged);
    // An unknown id gives false; nothing is created for it.
    QVERIFY(!ui.set_shortcut_name(QStringLiteral("nope"), QStringLiteral("N")));
    // The shortcut already has this name, so the call succeeds but the signal count stays at 0.
    QVERIFY(ui.set_shortcut_name(QStringLiteral("com.velisto.settings"), QStringLiteral("Settings")));
    QCOMPARE(changed.count(), 0);
    QVERIFY(ui.set_shortcut_name(QStringLiteral("com.velisto.settings"), QStringLiteral("Einstellungen")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(ui.shortcuts().at(0).toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Einstellungen"));

    ui.unregister_plugin_shortcuts(QStringLiteral("demo"));
    // Two shortcuts go in one call, with one signal for both: the count rises from 1 to 2, not to
    // 3.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(ui.shortcuts().size(), 5);
    // The action goes together with the entry, so a removed id can no longer be invoked.
    QVERIFY(!ui.invoke_shortcut(QStringLiteral("demo.a")));
    ui.unregister_plugin_shortcuts(QStringLiteral("demo"));
    QCOMPARE(changed.count(), 2);
}

// Covers the defaults of a settings page, repeated registration and removal by file name. Pages,
// unlike shortcuts, may be registered more than once.
void TestPluginApi::settings_pages()
{
    PluginFixture fixture;
    UiAPI &ui = fixture.api().ui();
    const QString folder = fixture.root.filePath(QStringLiteral("plugins/demo"));
    auto plugin = fixture.plugin(DEMO_META, folder);
    plugin->on_load();
    QSignalSpy registered(&ui, &UiAPI::settingsPageRegistered);
    ui.register_settings_page(QStringLiteral("settings.qml"));
    ui.register_settings_page(QStringLiteral("settings.qml"), QStringLiteral("Mine"), QStringLiteral("ic_fluent_star_20_regular"));
    QCOMPARE(registered.count(), 2);
    // The same file given twice makes two entries, each with its own title.
    QCOMPARE(ui.pages().size(), 2);
    const QVariantMap page = ui.pages().first().toMap();
    QCOMPARE(page.keys(), (QStringList{"icon", "id", "page", "properties", "title"}));
    QCOMPARE(page.value(QStringLiteral("id")).toString(), QStringLiteral("demo"));
    QCOMPARE(page.value(QStringLiteral("page")).toString(), QUrl::fromLocalFile(folder + QStringLiteral("/settings.qml")).toString());
    // No title was passed, so the plugin's name from its meta is used; the icon below is a default
    // too.
    QCOMPARE(page.value(QStringLiteral("title")).toString(), QStringLiteral("Demo"));
    QCOMPARE(page.value(QStringLiteral("icon")).toString(), QStringLiteral("ic_fluent_cube_20_regular"));
    // These properties are meant for creating the page, which learns from them which plugin it
    // belongs to.
    QCOMPARE(page.value(QStringLiteral("properties")).toMap(), (QVariantMap{{QStringLiteral("pluginId"), QStringLiteral("demo")}}));
    QCOMPARE(ui.pages().at(1).toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Mine"));

    ui.unregister_settings_page(QStringLiteral("other.qml"));
    // The signal also follows an unregister call, even one that matches nothing: two registrations
    // plus this call make 3, while both pages remain.
    QCOMPARE(registered.count(), 3);
    QCOMPARE(ui.pages().size(), 2);
    // Takes the same relative name as the registration and removes every page of that file, here
    // both of them.
    ui.unregister_settings_page(QStringLiteral("settings.qml"));
    QCOMPARE(ui.pages().size(), 0);

    // With no name in the meta there is nothing to derive a title from, so it becomes "UNKNOWN".
    plugin->set_meta({{QStringLiteral("id"), QStringLiteral("demo")}});
    ui.register_settings_page(QStringLiteral("settings.qml"));
    QCOMPARE(ui.pages().constLast().toMap().value(QStringLiteral("title")).toString(), QStringLiteral("UNKNOWN"));
}

// An action is identified by its trimmed name and bound to its parameter types. Registering it
// again with the same types returns the same object, so several plugins can share an action;
// different types are an error.
void TestPluginApi::actions_by_type()
{
    PluginFixture fixture;
    velisto::ActionsAPI &actions = fixture.api().actions();
    ActionSignal *first = actions.register_action(QStringLiteral(" demo.say "), {QStringLiteral("QString"), QStringLiteral("int")});
    ActionSignal *second = actions.register_action(QStringLiteral("demo.say"), {QStringLiteral("QString"), QStringLiteral("int")});
    QCOMPARE(first, second);
    QCOMPARE(actions.get(QStringLiteral("demo.say")), first);

    // The order of the types counts: (int, QString) doesn't match (QString, int).
    QCOMPARE(error_of([&] { actions.register_action(QStringLiteral("demo.say"), {QStringLiteral("int"), QStringLiteral("QString")}); }),
             QStringLiteral("Action 'demo.say' is already registered with parameter types (QString, int), not (int, QString)."));
    // Leaving the types out means "no parameters", not "whatever was registered before".
    QCOMPARE(error_of([&] { actions.register_action(QStringLiteral("demo.say")); }),
             QStringLiteral("Action 'demo.say' is already registered with parameter types (QString, int), not ()."));
    QCOMPARE(error_of([&] { actions.register_action(QStringLiteral("   ")); }), QStringLiteral("Action name cannot be empty."));
    QCOMPARE(error_of([&] { (void)actions.get(QStringLiteral("demo.none")); }), QStringLiteral("Action is not registered: demo.none"));

    // Listens on one pointer and fires through the other, as two users of the same action would.
    QSignalSpy triggered(second, &ActionSignal::triggered);
    first->fire({QStringLiteral("hello"), 3});
    QCOMPARE(triggered.count(), 1);
    // The signal has a single parameter, the list of arguments: the outer first() picks the
    // emission, the inner one that list.
    QCOMPARE(triggered.first().first().toList(), (QVariantList{QStringLiteral("hello"), 3}));
    // One argument for two parameters is refused with an error, and the signal isn't emitted.
    QVERIFY(!error_of([&] { first->fire({QStringLiteral("hello")}); }).isEmpty());
    QCOMPARE(triggered.count(), 1);
}

// Follows a notice from a plugin's provider to the pushed signal, after checking the provider's
// name, icon and manager.
void TestPluginApi::providers_and_pushed_notices()
{
    PluginFixture fixture;
    const QString folder = fixture.root.filePath(QStringLiteral("plugins/demo"));
    auto plugin = fixture.plugin(DEMO_META, folder);
    plugin->on_load();
    velisto::NotificationAPI &notification = fixture.api().notification();
    NotificationProvider *provider = notification.register_provider(QStringLiteral("demo.alerts"), std::nullopt,
                                                                    QStringLiteral("bell.png"));
    // Without a name the provider gets one built from its id.
    QCOMPARE(provider->name(), QStringLiteral("Plugin Provider (demo.alerts)"));
    // The icon file is resolved in the plugin folder, as widget files are.
    QVERIFY(provider->icon().value_or(QString()).endsWith(QStringLiteral("plugins/demo/bell.png")));
    QCOMPARE(provider->manager(), fixture.central->notification());
    // Asking for a known id with a name given yields a provider that carries this name.
    NotificationProvider *again = notification.get_provider(QStringLiteral("demo.alerts"), QStringLiteral("Alerts"));
    QCOMPARE(again->name(), QStringLiteral("Alerts"));

    // Has to come before the push: until the QML side is reported ready, in-app notices are queued
    // and the spy would see none.
    fixture.central->notification()->notifyQmlReady();
    QSignalSpy pushed(&notification, &velisto::NotificationAPI::pushed);
    again->push(1, QStringLiteral("Hello"), QStringLiteral("from the plugin"));
    QTRY_COMPARE(pushed.count(), 1);
    const QVariantMap payload = pushed.first().first().toMap();
    QCOMPARE(payload.keys(), (QStringList{"closable", "duration", "icon", "level", "message", "provider_id", "silent",
                                          "title", "use_system"}));
    QCOMPARE(payload.value(QStringLiteral("provider_id")).toString(), QStringLiteral("demo.alerts"));
    QCOMPARE(payload.value(QStringLiteral("title")).toString(), QStringLiteral("Hello"));
}

// The exact set of keys is fixed because plugins read the map by name; the keys are listed in the
// map's sorted order.
void TestPluginApi::application_info_keys()
{
    PluginFixture fixture;
    const QVariantMap info = fixture.api().application().get_info();
    QCOMPARE(info.keys(), (QStringList{"channel", "name", "platform", "pluginApiVersion", "version"}));
    QCOMPARE(info.value(QStringLiteral("name")).toString(), QStringLiteral("Velisto_2"));
    QCOMPARE(info.value(QStringLiteral("pluginApiVersion")).toString(), QStringLiteral("0.6.0"));
    // The value depends on the machine running the test, so it only has to be non-empty.
    QVERIFY(!info.value(QStringLiteral("platform")).toString().isEmpty());
}

// The API holds no theme of its own: it reports an empty string until a source is set, then
// answers from that source and passes its changes on.
void TestPluginApi::theme_changes()
{
    PluginFixture fixture;
    velisto::ThemeAPI &theme = fixture.api().theme();
    QCOMPARE(theme.current(), QString());
    FakeThemeSource source;
    source.current = QStringLiteral("com.velisto.default");
    source.folders.insert(QStringLiteral("dark.glass"), fixture.root.path());
    theme.set_theme_source(&source);
    QCOMPARE(theme.current(), QStringLiteral("com.velisto.default"));
    // Attached after the source is set, so only the theme change itself is counted.
    QSignalSpy changed(&theme, &velisto::ThemeAPI::changed);
    QVERIFY(source.change_theme(QStringLiteral("dark.glass")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), QStringLiteral("dark.glass"));
}

// The limit is clamped to the range 0 to 200: 1000 gives 200 entries and -5 gives none.
void TestPluginApi::get_logs_limits_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("expected");
    QTest::newRow("above the maximum") << 1000 << 200;
    QTest::newRow("negative") << -5 << 0;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("default") << 200 << 200;
}

// Writes more lines than can be asked for, so that every limit really cuts something off, and
// checks that the newest are kept, oldest first.
void TestPluginApi::get_logs_limits()
{
    QFETCH(int, limit);
    QFETCH(int, expected);
    PluginFixture fixture;
    for (int i = 0; i < 250; ++i)
        velisto::log::info(QStringLiteral("line %1").arg(i));
    velisto::log::flush();
    // Waits until the last line has reached the log store. The size is tested first, so
    // constFirst() never runs on an empty list.
    QTRY_VERIFY(fixture.api().diagnostics().get_logs(200).size() == 200
                && fixture.api().diagnostics().get_logs(1).constFirst().toMap().value(QStringLiteral("message"))
                       == QStringLiteral("line 249"));
    const QVariantList logs = fixture.api().diagnostics().get_logs(limit);
    QCOMPARE(logs.size(), expected);
    // With a limit of zero or below the list is empty and has no first or last entry to look at.
    if (expected > 0) {
        QCOMPARE(logs.constLast().toMap().value(QStringLiteral("message")).toString(), QStringLiteral("line 249"));
        QCOMPARE(logs.constFirst().toMap().value(QStringLiteral("message")).toString(),
                 QStringLiteral("line %1").arg(250 - expected));
        QCOMPARE(logs.constFirst().toMap().keys(), (QStringList{"level", "message", "time"}));
    }
}

VELISTO_TEST_CLASS(TestPluginApi)

#include "tst_plugin_api.moc"
