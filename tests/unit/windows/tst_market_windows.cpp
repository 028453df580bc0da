#include "core/quarro/markdown_render_bridge.h"
#include "core/quarro/quarro_bridge.h"
#include "core/quarro/tutorial_recommendations_bridge.h"
#include "core/windows/plugin_quarro.h"
#include "core/windows/tutorial.h"
#include "fake_window_central.h"
#include "temp_root.h"
#include "test_registry.h"

#include <QQmlContext>
#include <QSignalSpy>
#include <QTest>

// The market window and the first-run window own their bridges: set into their QML context, and
// shut down before the window is released so that no late answer reaches discarded QML.
class TstMarketWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void market_window_owns_its_bridges()
    {
        TempRoot root;
        FakeWindowCentral central;
        // The windows ask the market at once: a loopback port where nothing answers.
        QVERIFY(central.configs()->set_json(
            QStringLiteral("network.quarro_url"), velisto::json::Json("http://127.0.0.1:9")));
        auto *window = new PluginQuarro(&central);
        QVERIFY(window->quarro_bridge());
        QVERIFY(window->markdown());
        QQmlContext *context = window->engine()->rootContext();
        QCOMPARE(context->contextProperty(QStringLiteral("QuarroBridge")).value<QObject *>(), window->quarro_bridge());
        QCOMPARE(
            context->contextProperty(QStringLiteral("MarkdownRenderBridge")).value<QObject *>(), window->markdown());
        QCOMPARE(
            window->source().toLocalFile(), ReleasableWindow::program_qml(QStringLiteral("Windows/PluginQuarro.qml")));

        velisto::QuarroBridge *bridge = window->quarro_bridge();
        window->release();
        QVERIFY(window->is_released());
        // Shut down: nothing is fetched any more.
        QSignalSpy status(bridge, &velisto::QuarroBridge::statusChanged);
        bridge->fetchBanners();
        QCOMPARE(status.size(), 0);
        QCOMPARE(bridge->status(), QStringLiteral("Idle"));
        window->release();
        delete window;
    }

    void tutorial_owns_its_recommendations()
    {
        TempRoot root;
        FakeWindowCentral central;
        // The windows ask the market at once: a loopback port where nothing answers.
        QVERIFY(central.configs()->set_json(
            QStringLiteral("network.quarro_url"), velisto::json::Json("http://127.0.0.1:9")));
        auto *window = new Tutorial(&central);
        velisto::TutorialRecommendationsBridge *bridge = window->recommendations();
        QVERIFY(bridge);
        QCOMPARE(window->engine()
                     ->rootContext()
                     ->contextProperty(QStringLiteral("TutorialRecommendationsBridge"))
                     .value<QObject *>(),
            bridge);
        QVERIFY(!bridge->is_shut_down());
        window->release();
        QVERIFY(bridge->is_shut_down());
        QVERIFY(!bridge->loading());
        delete window;
    }
};

#include "test_registry.h"
VELISTO_TEST_CLASS(TstMarketWindows)
#include "tst_market_windows.moc"
