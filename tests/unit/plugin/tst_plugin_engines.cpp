/*
 * Checks that one plugin object can serve several QML engines at once: it is created in a plugin
 * engine, shown by the widgets window in another, and reached from a settings page in a third
 * through PluginBackendBridge. EngineFixture::load() goes through the loader's steps, and a
 * QPointer then tells whether closing a page engine has deleted the plugin. The remaining tests
 * check that a failing hook or an unsuitable entry document arrives as a PluginError.
 */
#include "core/plugin/base_api.h"
#include "core/plugin/plugin_backend_bridge.h"
#include "core/plugin/plugin_error.h"
#include "core/plugin/ui_api.h"
#include "core/widgets/qml_lookup.h"
#include "core/widgets/widget_list_model.h"
#include "core/widgets/widgets_window.h"
#include "plugin_api_fixture.h"
#include "test_registry.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using velisto::BaseAPI;
using velisto::PluginBackendBridge;
using velisto::PluginError;
using velisto::VL2Plugin;

namespace {

QString fixture_path(const QString &name)
{
    return sourcePath(QStringLiteral("tests/unit/plugin/fixtures/") + name);
}

// Members of this struct are destroyed before the PluginFixture base, so the engine goes while the
// API still exists. Plugins returned by load() must be gone before that, which is why the tests
// declare them after the fixture.
struct EngineFixture : PluginFixture
{
    // The widgets window's main QML comes from the fixtures.
    EngineFixture()
        : PluginFixture(fixture_path(QStringLiteral("main.qml")))
    {
        // As in the program's engines: the QML folder (with its Velisto/ tree) is searched too.
        plugin_engine.addImportPath(sourcePath(QStringLiteral("src/qml")));
    }

    // What the loader does with an external entry: compile it in the plugin engine, create it
    // with the API, set PATH and meta, run on_load and clear the current plugin.
    std::unique_ptr<VL2Plugin> load(const QString &entry, const QString &id)
    {
        QQmlComponent component(&plugin_engine, QUrl::fromLocalFile(fixture_path(entry)));
        // The component ends with this function, but the object made from it lives on and belongs
        // to the returned pointer.
        std::unique_ptr<VL2Plugin> plugin(VL2Plugin::create_from(component, &api()));
        // Path and meta are set before on_load() runs, so that the hook can already read them.
        plugin->set_path(QFileInfo(fixture_path(entry)).absolutePath());
        plugin->set_meta({{QStringLiteral("id"), id}, {QStringLiteral("name"), QStringLiteral("Demo")}});
        try {
            plugin->on_load();
        } catch (...) {
            // Without this the API would keep pointing at a plugin that is deleted as soon as the
            // exception leaves the function.
            api().set_current_plugin(nullptr);
            throw;
        }
        api().set_current_plugin(nullptr);
        return plugin;
    }

    QQmlEngine plugin_engine;
};

} // namespace

class TestPluginEngines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plugin_object_serves_widgets_and_settings_pages();
    void native_plugin_survives_the_page_engine();
    void failing_hook_reaches_the_loader();
    void entry_root_must_be_a_plugin();
};

void TestPluginEngines::plugin_object_serves_widgets_and_settings_pages()
{
    EngineFixture fixture;
    std::unique_ptr<VL2Plugin> plugin = fixture.load(QStringLiteral("demo/entry.qml"), QStringLiteral("demo"));
    // Turns null when the object is deleted by anyone, which the owning pointer above would not
    // notice.
    QPointer<VL2Plugin> alive(plugin.get());
    QCOMPARE(plugin->property("loadedAs").toString(), QStringLiteral("demo"));
    QCOMPARE(plugin->property("seenPath").toString(), QFileInfo(fixture_path(QStringLiteral("demo/entry.qml"))).absolutePath());
    QCOMPARE(fixture.api().current_plugin(), nullptr);
    // The entry tries to register something once loading is over. With no current plugin that must
    // fail with this message and leave no "demo.late" widget; the waiting macro gives the late
    // call time to happen.
    QTRY_COMPARE(plugin->property("lateError").toString(), BaseAPI::NO_CONTEXT_MESSAGE);
    QVERIFY(!fixture.central->widgets_model()->definitions().contains(QStringLiteral("demo.late")));

    // The widgets window (its own engine) shows the widget with the plugin as its backend.
    velisto::WidgetsWindow *window = fixture.central->widgets_window();
    window->run();
    fixture.central->widgets_model()->addInstance(QStringLiteral("demo.counter"));
    QQuickItem *widget = nullptr;
    // The item appears only after the window has processed events, so the search is repeated, and
    // the assignment inside the condition keeps the item once it is found.
    QTRY_VERIFY((widget = qobject_cast<QQuickItem *>(
                      velisto::find_descendant(window->root_window(), QStringLiteral("counterWidget")))));
    QCOMPARE(widget->property("text").toString(), QStringLiteral("count 1"));

    // A settings page in a third engine reaches the same object by its plugin id.
    const QVariantMap page = fixture.api().ui().pages().constFirst().toMap();
    QCOMPARE(page.value(QStringLiteral("page")).toString(),
             QUrl::fromLocalFile(fixture_path(QStringLiteral("demo/SettingsPage.qml"))).toString());
    {
        // The surrounding block ends the page and its engine while the plugin and the widgets
        // window carry on, which is the situation under test.
        QQmlEngine settings_engine;
        PluginBackendBridge bridge;
        settings_engine.rootContext()->setContextProperty(QStringLiteral("PluginBackendBridge"), &bridge);
        QQmlComponent component(&settings_engine, QUrl(page.value(QStringLiteral("page")).toString()));
        // The page gets its registered properties as part of its creation, before it is completed,
        // and needs no separate step to learn which plugin it belongs to.
        std::unique_ptr<QObject> settings_page(
            component.createWithInitialProperties(page.value(QStringLiteral("properties")).toMap()));
        QVERIFY2(settings_page, qPrintable(component.errorString()));
        QCOMPARE(settings_page->property("backend").value<QObject *>(), plugin.get());
        QCOMPARE(settings_page->property("seen").toInt(), 1);
        // Pressing in the page raises the count from 1 to 2 in the shared plugin, and the widget
        // in the other engine has to follow.
        QMetaObject::invokeMethod(settings_page.get(), "press");
        QCOMPARE(settings_page->property("seen").toInt(), 2);
        QTRY_COMPARE(widget->property("text").toString(), QStringLiteral("count 2"));
    }
    // Neither the page nor its engine took the plugin with them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(alive);
    QMetaObject::invokeMethod(plugin.get(), "bump");
    QTRY_COMPARE(widget->property("text").toString(), QStringLiteral("count 3"));
    // Done while the plugin still exists: it is destroyed before the fixture, and the window's
    // widget uses it as its backend.
    window->release();
}

void TestPluginEngines::native_plugin_survives_the_page_engine()
{
    EngineFixture fixture;
    // A built-in plugin: a C++ object without a parent, which a QML engine would otherwise own once
    // a slot handed it out.
    auto plugin = fixture.plugin({{QStringLiteral("id"), QStringLiteral("native")}});
    plugin->on_load();
    QPointer<VL2Plugin> alive(plugin.get());
    {
        QQmlEngine settings_engine;
        PluginBackendBridge bridge;
        settings_engine.rootContext()->setContextProperty(QStringLiteral("PluginBackendBridge"), &bridge);
        QQmlComponent component(&settings_engine);
        // Calling get_backend() from QML is the moment at which ownership could pass to the
        // engine.
        component.setData("import QtQml\nQtObject { property QtObject backend: PluginBackendBridge.get_backend(\"native\") }",
                          QUrl(QStringLiteral("file:///page.qml")));
        std::unique_ptr<QObject> page(component.create());
        QVERIFY2(page, qPrintable(component.errorString()));
        QCOMPARE(page->property("backend").value<QObject *>(), plugin.get());
        // The page has to go first. Only when nothing in QML refers to the plugin any more would
        // the collector be free to delete it, so this order makes the check meaningful.
        page.reset();
        settings_engine.collectGarbage();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(alive);
}

void TestPluginEngines::failing_hook_reaches_the_loader()
{
    EngineFixture fixture;
    try {
        (void)fixture.load(QStringLiteral("demo/failing_entry.qml"), QStringLiteral("failing"));
        QFAIL("the load hook's error was swallowed");
    } catch (const PluginError &error) {
        // The text thrown inside the QML hook must survive in the C++ exception, as it tells the
        // user what went wrong.
        QVERIFY2(error.message().contains(QStringLiteral("the hook broke")), qPrintable(error.message()));
    }
    // Cleared by the catch branch in load(), which runs before the error reaches this test.
    QCOMPARE(fixture.api().current_plugin(), nullptr);
}

void TestPluginEngines::entry_root_must_be_a_plugin()
{
    EngineFixture fixture;
    // This document is valid QML with the wrong root type; the second one further down has the
    // right root but does not compile.
    QQmlComponent component(&fixture.plugin_engine, QUrl::fromLocalFile(fixture_path(QStringLiteral("demo/not_a_plugin.qml"))));
    try {
        (void)VL2Plugin::create_from(component, &fixture.api());
        QFAIL("a root that is no plugin was accepted");
    } catch (const PluginError &error) {
        QVERIFY(error.message().endsWith(QStringLiteral("is not a VL2Plugin")));
    }
    QQmlComponent broken(&fixture.plugin_engine);
    broken.setData("import Velisto.SDK\nVL2Plugin { nonsense: 1 }", QUrl(QStringLiteral("file:///broken.qml")));
    try {
        (void)VL2Plugin::create_from(broken, &fixture.api());
        QFAIL("a document with errors was accepted");
    } catch (const PluginError &error) {
        // The message has to include the QML error, recognised here by the name of the unknown
        // property.
        QVERIFY(error.message().contains(QStringLiteral("nonsense")));
    }
}

VELISTO_TEST_CLASS(TestPluginEngines)

#include "tst_plugin_engines.moc"
