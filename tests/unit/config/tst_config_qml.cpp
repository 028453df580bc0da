/*
 * Checks the settings store as QML sees it, by loading a small inline component with a live
 * ConfigManager as the context property Configs. Values travel in both directions: a binding reads
 * Configs.data, and two wrapper functions, called from C++ through invokeMethod, write through set
 * and setPlugin. Each write is then judged by the returned result and by what the binding, the
 * error handler or the C++ getters report. The steps share one manager, so later ones run on the
 * state that earlier ones left.
 */
#include "core/config/config_manager.h"

#include "temp_root.h"
#include "test_registry.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

using velisto::config::ConfigManager;

// The QML face: bindings to Configs.data follow configChanged, Configs.set takes JavaScript values,
// and refusals are observable from QML through the result and errorOccurred.
class TestConfigQml : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void qmlReadsAndWrites()
    {
        // Locals are destroyed in reverse order, so the QML object and the engine go before the
        // manager they are bound to, and the directory goes last. Keep this order when adding
        // locals.
        TempRoot root;
        ConfigManager configs(root.filePath(QStringLiteral("configs")));
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("Configs"), &configs);
        QQmlComponent component(&engine);
        // The functions have no type annotations, so the meta-object system exposes their
        // parameters and results as QVariant. That is why the calls below wrap each argument in
        // Q_ARG(QVariant, ...) and collect a QVariant.
        component.setData(R"(
            import QtQml
            QtObject {
                property real opacity: Configs.data.preferences.opacity
                property string lastError: ""
                property var connections: Connections {
                    target: Configs
                    function onErrorOccurred(message) { lastError = message }
                }
                function write(key, value) { return Configs.set(key, value) }
                function writePlugin(id, key, value) { return Configs.setPlugin(id, key, value) }
            })", QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("opacity").toDouble(), 1.0);

        QVariant ok;
        QMetaObject::invokeMethod(object.get(), "write", Q_RETURN_ARG(QVariant, ok),
                                  Q_ARG(QVariant, QStringLiteral("preferences.opacity")), Q_ARG(QVariant, 0.25));
        QVERIFY(ok.toBool());
        // Nothing assigns opacity directly, so moving from 1.0 to 0.25 shows that the write made
        // the binding evaluate again.
        QCOMPARE(object->property("opacity").toDouble(), 0.25);

        QMetaObject::invokeMethod(object.get(), "write", Q_RETURN_ARG(QVariant, ok),
                                  Q_ARG(QVariant, QStringLiteral("preferences.widgets_layer")), Q_ARG(QVariant, QStringLiteral("sideways")));
        QVERIFY(!ok.toBool());
        // No event loop runs between the call and this read, so the error has to be emitted and
        // handled before set returns.
        QVERIFY(object->property("lastError").toString().contains(QStringLiteral("preferences.widgets_layer")));
        QCOMPARE(configs.get<QString>(QStringLiteral("preferences.widgets_layer")), QStringLiteral("top"));

        // A QML array arrives as a list of variants, not as a QStringList. The manager has to
        // convert it for this typed setting, and the typed getter confirms the result.
        QMetaObject::invokeMethod(object.get(), "write", Q_RETURN_ARG(QVariant, ok),
                                  Q_ARG(QVariant, QStringLiteral("preferences.shortcuts")),
                                  Q_ARG(QVariant, QVariantList{QStringLiteral("com.velisto.settings")}));
        QVERIFY(ok.toBool());
        QCOMPARE(configs.get<QStringList>(QStringLiteral("preferences.shortcuts")), QStringList{"com.velisto.settings"});

        // The dotted key is split into nested objects below the plugin's id: p with view.size ends
        // up as p, then view, then size under plugins.configs.
        QMetaObject::invokeMethod(object.get(), "writePlugin", Q_RETURN_ARG(QVariant, ok), Q_ARG(QVariant, QStringLiteral("p")),
                                  Q_ARG(QVariant, QStringLiteral("view.size")), Q_ARG(QVariant, 3));
        QVERIFY(ok.toBool());
        QCOMPARE(configs.value(QStringLiteral("plugins.configs"))["p"]["view"]["size"], velisto::json::Json(3));
    }
};

VELISTO_TEST_CLASS(TestConfigQml)
#include "tst_config_qml.moc"
