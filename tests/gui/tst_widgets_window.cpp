#include "core/config/config_manager.h"
#include "core/utils/log_capture.h"
#include "core/widgets/frame_image_provider.h"
#include "core/widgets/widget_list_model.h"
#include "core/widgets/widgets_window.h"
#include "fake_theme_source.h"
#include "fake_window_central.h"
#include "temp_root.h"
#include "test_registry.h"
#include "x_shape.h"

#include <QDir>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QQmlError>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using velisto::WidgetListModel;
using velisto::WidgetsWindow;
using velisto::log::Level;
using velisto::log::LogCapture;
namespace json = velisto::json;

namespace {

// The id the window falls back to when the current theme's folder is unusable. It has to be a key
// of the fake's folder map in init(), or the fallback rows would find no folder.
const QString DEFAULT_THEME = QStringLiteral("com.velisto.default");

QString fixture(const QString &name)
{
    return sourcePath(QStringLiteral("tests/gui/fixtures/widgets/") + name);
}

// Sets only the file and the text, the two parts that appear in the log lines expected by
// warnings_of_theme_files_only().
QQmlError warning_at(const QString &path, const QString &description)
{
    QQmlError error;
    error.setUrl(QUrl::fromLocalFile(path));
    error.setDescription(description);
    return error;
}

} // namespace

class TestWidgetsWindow : public QObject
{
    Q_OBJECT

private:
    // The test owns all of these; m_central, the model and the window are only handed raw pointers
    // to one another. Teardown therefore has to run from the window back to the temp root.
    std::unique_ptr<TempRoot> m_root;
    std::unique_ptr<FakeWindowCentral> m_central;
    std::unique_ptr<FakeThemeSource> m_themes;
    std::unique_ptr<WidgetListModel> m_model;
    std::unique_ptr<WidgetsWindow> m_window;

    [[nodiscard]] QString theme_folder(const QString &name) const { return m_root->filePath(QStringLiteral("themes/") + name); }

    // Only constructs the window; loading starts with run(). The gap between the two lets a test
    // attach its signal spies before anything can be emitted.
    void make_window(const QString &main_qml = fixture(QStringLiteral("main.qml")))
    {
        m_window = std::make_unique<WidgetsWindow>(m_central.get(), main_qml);
    }

    // Brings the window to the state most tests start from. The spy must exist before run(), and
    // the wait is needed because qmlReady arrives through the event loop, not during the call.
    void start_ready()
    {
        make_window();
        QSignalSpy ready(m_window.get(), &WidgetsWindow::qmlReady);
        m_window->run();
        QTRY_COMPARE(ready.count(), 1);
    }

private Q_SLOTS:
    void init()
    {
        m_root = std::make_unique<TempRoot>();
        // Two instances of one type: "a" takes its size from the type's defaults, while "b"
        // overrides the width. With the defaults registered below, "a" becomes 100x40 and "b"
        // 80x40, the sizes found in the expected regions.
        QVERIFY(m_root->write(QStringLiteral("configs/configs.json"), R"({"preferences": {"current_preset": "p",
            "widgets_presets": {"p": [{"type_id": "test.box", "instance_id": "a"},
                                      {"type_id": "test.box", "instance_id": "b", "settings": {"width": 80}}]}}})"));
        // The folder for "gone" is not created although the map below lists it, which gives the
        // fallback tests a theme whose path does not exist.
        for (const char *name : {"default", "neon", "other"})
            QVERIFY(QDir().mkpath(theme_folder(QLatin1String(name))));
        m_central = std::make_unique<FakeWindowCentral>();
        m_central->configs()->load_config();
        m_model = std::make_unique<WidgetListModel>(m_central->configs());
        m_model->add_widget(QStringLiteral("test.box"), QStringLiteral("Box"), fixture(QStringLiteral("Box.qml")), nullptr,
                            {}, json::Json{{"width", 100}, {"height", 40}});
        m_themes = std::make_unique<FakeThemeSource>();
        m_themes->folders = {{DEFAULT_THEME, theme_folder(QStringLiteral("default"))},
                             {QStringLiteral("neon"), theme_folder(QStringLiteral("neon"))},
                             {QStringLiteral("other"), theme_folder(QStringLiteral("other"))},
                             {QStringLiteral("gone"), theme_folder(QStringLiteral("gone"))}};
        m_themes->current = QStringLiteral("neon");
        // Both pointers must be in place before make_window(), since the window already uses the
        // theme source while it is constructed.
        m_central->widgets = m_model.get();
        m_central->themes = m_themes.get();
    }

    void cleanup()
    {
        // The window goes first because it works through m_central with the theme source and the
        // model. The temp root goes last because the config and theme folders live in it.
        m_window.reset();
        m_themes.reset();
        m_model.reset();
        m_central.reset();
        m_root.reset();
    }

    void first_load()
    {
        LogCapture capture;
        make_window();
        QVERIFY(m_themes->interceptor);
        // The themes' cards are drawn by the window's own image provider.
        QVERIFY(m_window->engine()->imageProvider(QString::fromLatin1(velisto::FrameImageProvider::NAME)));
        QSignalSpy ready(m_window.get(), &WidgetsWindow::qmlReady);
        QSignalSpy failed(m_window.get(), &WidgetsWindow::themeLoadFailed);
        QSignalSpy drawn(m_window.get(), &WidgetsWindow::firstFrameShown);
        m_window->run();
        // The ready handler is queued behind the load.
        QCOMPARE(ready.count(), 0);
        QVERIFY(!m_window->is_qml_ready());
        QTRY_COMPARE(ready.count(), 1);
        QVERIFY(m_window->is_qml_ready());
        QCOMPARE(failed.count(), 0);
        QCOMPARE(m_model->rowCount(), 2);
        QCOMPARE(m_themes->interceptor->folders, QStringList{theme_folder(QStringLiteral("neon"))});
        QVERIFY(capture.contains(QStringLiteral("Setting theme interceptor path: ") + theme_folder(QStringLiteral("neon"))));
        QVERIFY(capture.contains(QStringLiteral("Floating widget container connected for mask updates")));
        QTRY_VERIFY(!m_window->interactive_region().isEmpty());
        // The first frame is announced once, later frames are not.
        QTRY_COMPARE(drawn.count(), 1);
        m_window->root_window()->update();
        QTest::qWait(100);
        QCOMPARE(drawn.count(), 1);

        // A repeated notice for the main file changes nothing; one for another file is ignored.
        QQuickWindow *root = m_window->root_window();
        Q_EMIT m_window->engine()->objectCreated(root, QUrl::fromLocalFile(m_window->main_qml_path()));
        Q_EMIT m_window->engine()->objectCreated(nullptr, QUrl::fromLocalFile(fixture(QStringLiteral("Box.qml"))));
        QTest::qWait(20);
        QCOMPARE(ready.count(), 1);
        QCOMPARE(failed.count(), 0);
        QVERIFY(m_window->is_qml_ready());
    }

    // "changes" lists the theme ids the window is expected to switch the fake to, and an empty
    // "folder" means that the interceptor must not receive any path.
    void initial_theme_fallbacks_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QString>("folder");

        QTest::addRow("deleted folder")
            << "gone"
            << QStringList{QStringLiteral("Current theme 'gone' path is invalid during initial load"),
                           QStringLiteral("Falling back to default theme: com.velisto.default")}
            << QStringList{DEFAULT_THEME} << QStringLiteral("default");
        QTest::addRow("no theme") << "" << QStringList{QStringLiteral("No current theme ID set")} << QStringList{}
                                  << QString();
    }

    void initial_theme_fallbacks()
    {
        QFETCH(QString, current);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, changes);
        QFETCH(QString, folder);

        // Must come before make_window(), as the theme is resolved during construction and run().
        // For the same reason the messages below are checked without waiting.
        m_themes->current = current;
        LogCapture capture;
        make_window();
        m_window->run();
        for (const QString &message : messages)
            QVERIFY2(capture.contains(message), qPrintable(message));
        QCOMPARE(m_themes->changes, changes);
        // Without a theme the list stays empty, and calling last() on an empty list is not
        // allowed, hence the separate branch.
        if (folder.isEmpty())
            QVERIFY(m_themes->interceptor->folders.isEmpty());
        else
            QCOMPARE(m_themes->interceptor->folders.last(), theme_folder(folder));
        // Neither fallback stops the load: the window becomes ready even with no theme at all.
        QTRY_VERIFY(m_window->is_qml_ready());
    }

    // The first two rows end without a usable main object and share one message; in the third the
    // main file lacks the loader object the window looks up. Each text must equal a whole logged
    // message, punctuation included.
    void failed_loads_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("error");

        QTest::addRow("no main object") << fixture(QStringLiteral("broken.qml"))
                                        << QStringLiteral("Main QML Load Failed for theme 'neon'");
        QTest::addRow("missing file") << fixture(QStringLiteral("missing.qml"))
                                      << QStringLiteral("Main QML Load Failed for theme 'neon'");
        QTest::addRow("no widgets loader") << fixture(QStringLiteral("no_loader.qml"))
                                           << QStringLiteral("'widgetsLoader' object has not found'");
    }

    void failed_loads()
    {
        QFETCH(QString, file);
        QFETCH(QString, error);

        LogCapture capture;
        make_window(file);
        QSignalSpy ready(m_window.get(), &WidgetsWindow::qmlReady);
        QSignalSpy failed(m_window.get(), &WidgetsWindow::themeLoadFailed);
        m_window->run();
        QTRY_COMPARE(failed.count(), 1);
        // The signal carries the id of the theme that was active during the failed load.
        QCOMPARE(failed.first().first().toString(), QStringLiteral("neon"));
        QVERIFY(capture.messages(Level::Error).contains(error));
        QCOMPARE(ready.count(), 0);
        QVERIFY(!m_window->is_qml_ready());
        QVERIFY(m_window->interactive_region().isEmpty());
        // A root window may exist even though the load failed. It then has to keep the one-pixel
        // mask, otherwise an unusable window would swallow input meant for what lies beneath it.
        if (QQuickWindow *root = m_window->root_window()) {
            QCOMPARE(root->mask(), QRegion(0, 0, 1, 1));
            QCOMPARE(x_bounding_shape(root->winId()), QRegion(0, 0, 1, 1));
        }
    }

    // A widget's x is loader + flow + padding: 300 + 5 + 0 = 305, and y is 20 + 6 = 26. The second
    // widget follows the first one's 100 pixels and a gap of 10, so 305 + 100 + 10 = 415. The
    // padding shifts x only.
    void mask_of_the_widgets_data()
    {
        QTest::addColumn<QPointF>("loader");
        QTest::addColumn<QPointF>("flow");
        QTest::addColumn<double>("padding");
        QTest::addColumn<double>("second_width");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("floating");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QRegion>("region");

        QTest::addRow("two widgets") << QPointF(300, 20) << QPointF(5, 6) << 0.0 << 80.0 << false << false << 1.0
                                     << (QRegion(305, 26, 100, 40) + QRegion(415, 26, 80, 40));
        // Positions and sizes are truncated, not rounded.
        QTest::addRow("truncation") << QPointF(0, 0) << QPointF(0, 0) << 10.7 << 80.9 << false << false << 1.0
                                    << (QRegion(10, 0, 100, 40) + QRegion(120, 0, 80, 40));
        // The scale applies to the container's size but not to its position: 100x40 at 1.5 gives
        // 150x60, still at (50, 60).
        QTest::addRow("scaled floating container")
            << QPointF(300, 20) << QPointF(5, 6) << 0.0 << 80.0 << false << true << 1.5
            << (QRegion(305, 26, 100, 40) + QRegion(415, 26, 80, 40) + QRegion(50, 60, 150, 60));
        // A scale of zero counts as 1, so the container keeps its 100x40 instead of vanishing from
        // the mask. The two widgets are hidden here to leave the container alone in the region.
        QTest::addRow("floating container at scale zero")
            << QPointF(300, 20) << QPointF(5, 6) << 0.0 << 80.0 << true << true << 0.0 << QRegion(50, 60, 100, 40);
        QTest::addRow("all hidden") << QPointF(300, 20) << QPointF(5, 6) << 0.0 << 80.0 << true << false << 1.0
                                    << QRegion();
    }

    void mask_of_the_widgets()
    {
        QFETCH(QPointF, loader);
        QFETCH(QPointF, flow);
        QFETCH(double, padding);
        QFETCH(double, second_width);
        QFETCH(bool, hidden);
        QFETCH(bool, floating);
        QFETCH(double, scale);
        QFETCH(QRegion, region);

        start_ready();
        QQuickWindow *root = m_window->root_window();
        // The geometry is changed only after the window is ready, so the expected region can be
        // reached only if later changes trigger a new mask update.
        root->setProperty("loaderX", loader.x());
        root->setProperty("loaderY", loader.y());
        root->setProperty("flowX", flow.x());
        root->setProperty("flowY", flow.y());
        root->setProperty("flowPadding", padding);
        root->setProperty("floatingScale", scale);
        root->setProperty("floatingVisible", floating);
        m_model->updateSettings(QStringLiteral("b"), {{"width", second_width}});
        if (hidden) {
            m_model->updateSettings(QStringLiteral("a"), {{"visible", false}});
            m_model->updateSettings(QStringLiteral("b"), {{"visible", false}});
        }
        // An empty union becomes the one-pixel mask: an empty one would let the whole window take input.
        const QRegion mask = region.isEmpty() ? QRegion(0, 0, 1, 1) : region;
        // Waits for the update to reach the window's mask; the two checks after it then read the
        // settled state.
        QTRY_COMPARE(root->mask(), mask);
        // The region stays as computed, without the one-pixel substitute: in the "all hidden" row
        // it is empty while the mask is 1x1.
        QCOMPARE(m_window->interactive_region(), region);
        // Asks the X server as well, because QWindow::mask() only returns what was set on the Qt
        // side.
        QCOMPARE(x_bounding_shape(root->winId()), mask);
    }

    void open_menu_or_edit_mode_clears_the_mask_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addRow("menu") << QByteArray("menuVisible");
        QTest::addRow("edit mode") << QByteArray("editMode");
    }

    void open_menu_or_edit_mode_clears_the_mask()
    {
        QFETCH(QByteArray, property);

        start_ready();
        QQuickWindow *root = m_window->root_window();
        // The fixture's own positions give the same region as the "two widgets" row.
        const QRegion widgets = QRegion(305, 26, 100, 40) + QRegion(415, 26, 80, 40);
        QTRY_COMPARE(m_window->interactive_region(), widgets);
        QObject *loader = root->findChild<QObject *>(QStringLiteral("widgetsLoader"));
        loader->setProperty(property.constData(), true);
        QTRY_VERIFY(m_window->interactive_region().isEmpty());
        // An empty QRegion removes the mask, so the whole window takes input and clicks beside the
        // menu reach it. This is the opposite of the case with all widgets hidden, where the
        // one-pixel mask lets input through.
        QCOMPARE(root->mask(), QRegion());
        QCOMPARE(x_bounding_shape(root->winId()), QRegion(0, 0, root->width(), root->height()));

        // Clearing the property must bring the widget mask back without any geometry change.
        loader->setProperty(property.constData(), false);
        QTRY_COMPARE(m_window->interactive_region(), widgets);
        QCOMPARE(x_bounding_shape(root->winId()), widgets);
    }

    void mask_updates_are_coalesced()
    {
        start_ready();
        QQuickWindow *root = m_window->root_window();
        QTRY_VERIFY(!m_window->interactive_region().isEmpty());
        // Lets updates still queued from the start run out, so that they do not add to the count
        // taken next.
        QTest::qWait(20);
        const int before = m_window->mask_update_count();
        QObject *loader = root->findChild<QObject *>(QStringLiteral("widgetsLoader"));
        QObject *floating = root->findChild<QObject *>(QStringLiteral("floatingWidgetContainer"));
        // Twenty requests in one go, fifteen by signal and five direct. invokeMethod() emits a QML
        // signal by its name.
        for (int i = 0; i < 5; ++i) {
            QVERIFY(QMetaObject::invokeMethod(loader, "geometryChanged"));
            QVERIFY(QMetaObject::invokeMethod(loader, "contentGeometryChanged"));
            QVERIFY(QMetaObject::invokeMethod(floating, "geometryChanged"));
            m_window->schedule_mask_update();
        }
        // Still unchanged, since the update is queued and the event loop has not run yet.
        QCOMPARE(m_window->mask_update_count(), before);
        QTRY_COMPARE(m_window->mask_update_count(), before + 1);
        // QTRY_COMPARE stops as soon as the count fits, so a surplus update would only show after
        // this wait.
        QTest::qWait(20);
        QCOMPARE(m_window->mask_update_count(), before + 1);

        // Each signal of the contract queues an update.
        for (QObject *sender : {loader, floating}) {
            const int count = m_window->mask_update_count();
            QVERIFY(QMetaObject::invokeMethod(sender, "geometryChanged"));
            QTRY_COMPARE(m_window->mask_update_count(), count + 1);
        }
        const int count = m_window->mask_update_count();
        QVERIFY(QMetaObject::invokeMethod(loader, "contentGeometryChanged"));
        QTRY_COMPARE(m_window->mask_update_count(), count + 1);
    }

    void theme_change_reloads_once()
    {
        start_ready();
        // Created after the first load, so it counts only what the theme change causes. It must
        // stay at zero: a theme change reloads the widgets, not the main QML file.
        QSignalSpy ready(m_window.get(), &WidgetsWindow::qmlReady);
        LogCapture capture;
        QVERIFY(m_themes->change_theme(QStringLiteral("other")));
        QVERIFY(m_window->is_theme_reloading());
        QVERIFY(capture.contains(QStringLiteral("Theme changed, starting reload process")));
        QVERIFY(capture.contains(QStringLiteral("Updating theme interceptor path: ") + theme_folder(QStringLiteral("other"))));
        // The interceptor is redirected at once, while the reload is only queued; files loaded by
        // the reload are then already resolved in the new folder.
        QCOMPARE(m_themes->interceptor->folders.last(), theme_folder(QStringLiteral("other")));

        // A second change while the reload is queued is skipped.
        Q_EMIT m_themes->themeChanged();
        QVERIFY(capture.contains(QStringLiteral("Theme reload in progress, skipping")));
        QCOMPARE(m_themes->reload_announcements, 0);
        QTRY_COMPARE(m_themes->reload_announcements, 1);
        QVERIFY(!m_window->is_theme_reloading());
        QVERIFY(capture.contains(QStringLiteral("Triggering widget reload")));
        QVERIFY(capture.contains(QStringLiteral("Theme component cache cleared and reload signal sent")));
        // Gives a wrongly queued second reload the time to be announced.
        QTest::qWait(20);
        QCOMPARE(m_themes->reload_announcements, 1);
        QCOMPARE(ready.count(), 0);

        // The next change after the reload is handled again.
        QVERIFY(m_themes->change_theme(QStringLiteral("neon")));
        // Reaching two shows that the reloading flag was cleared; a flag left set would make the
        // window skip this change.
        QTRY_COMPARE(m_themes->reload_announcements, 2);
    }

    void theme_change_fallbacks_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("folder");

        // The "skipping" message belongs to this row because the fallback itself changes the
        // theme: the resulting notice arrives while the reload is already marked as running and
        // must not start a second one.
        QTest::addRow("deleted folder")
            << "gone"
            << QStringList{QStringLiteral("Theme 'gone' path is invalid during theme change"),
                           QStringLiteral("Falling back to default theme: com.velisto.default"),
                           QStringLiteral("Theme reload in progress, skipping")}
            << QStringLiteral("default");
        QTest::addRow("no theme") << "" << QStringList{QStringLiteral("No current theme ID set during theme change")}
                                  << QString();
    }

    void theme_change_fallbacks()
    {
        QFETCH(QString, current);
        QFETCH(QStringList, messages);
        QFETCH(QString, folder);

        start_ready();
        LogCapture capture;
        // The field is set and the signal sent by hand, which puts the window in front of a theme
        // that is already current but unusable.
        m_themes->current = current;
        Q_EMIT m_themes->themeChanged();
        for (const QString &message : messages)
            QVERIFY2(capture.contains(message), qPrintable(message));
        // Without a theme the interceptor receives an empty path, which drops the old folder. This
        // differs from the initial load, where nothing is set at all. The list already holds the
        // folder from the start, so last() is valid.
        QCOMPARE(m_themes->interceptor->folders.last(), folder.isEmpty() ? QString() : theme_folder(folder));
        // The reload is announced in both rows, and just once, even when no theme is left.
        QTRY_COMPARE(m_themes->reload_announcements, 1);
        QTest::qWait(20);
        QCOMPARE(m_themes->reload_announcements, 1);
    }

    void warnings_of_theme_files_only()
    {
        start_ready();
        // The files have to exist, because canonicalFilePath() returns an empty string for a
        // missing one.
        QVERIFY(m_root->write(QStringLiteral("themes/neon/Velisto/theme/Card.qml"), "import QtQuick\nItem {}\n"));
        QVERIFY(m_root->write(QStringLiteral("elsewhere/Card.qml"), "import QtQuick\nItem {}\n"));
        // The theme folder reached through a link logs the real path.
        QVERIFY(QFile::link(theme_folder(QStringLiteral("neon")), m_root->filePath(QStringLiteral("neon-link"))));
        LogCapture capture;
        // One emission carries three warnings, and each is judged by itself: the first and the
        // linked one are logged, the one in "elsewhere" is dropped.
        Q_EMIT m_window->engine()->warnings(
            {warning_at(theme_folder(QStringLiteral("neon")) + QStringLiteral("/Velisto/theme/Card.qml"), QStringLiteral("Binding loop")),
             warning_at(m_root->filePath(QStringLiteral("elsewhere/Card.qml")), QStringLiteral("Outside")),
             warning_at(m_root->filePath(QStringLiteral("neon-link/Velisto/theme/Card.qml")), QStringLiteral("Linked"))});
        // The expected path is made canonical as well, as the temp root itself may lie behind a
        // link.
        const QString card = QFileInfo(theme_folder(QStringLiteral("neon")) + QStringLiteral("/Velisto/theme/Card.qml")).canonicalFilePath();
        QCOMPARE(capture.messages(Level::Warning),
                 (QStringList{QStringLiteral("Theme QML warning at %1: Binding loop").arg(card),
                              QStringLiteral("Theme QML warning at %1: Linked").arg(card)}));

        // Without a theme folder nothing is logged.
        capture.clear();
        // The map changes without a theme change notice, so this also shows that the folder is
        // looked up when a warning arrives.
        m_themes->folders.insert(QStringLiteral("neon"), QString());
        Q_EMIT m_window->engine()->warnings({warning_at(card, QStringLiteral("Binding loop"))});
        QVERIFY(capture.messages(Level::Warning).isEmpty());
    }

    void hover_poll_writes_changes_only()
    {
        start_ready();
        QQuickWindow *root = m_window->root_window();
        QTRY_VERIFY(!m_window->interactive_region().isEmpty());
        QVERIFY(!m_window->is_hover_polling());

        // (5, 5) lies outside both widgets, the first of which starts at (305, 26).
        QPoint cursor = root->mapToGlobal(QPoint(5, 5));
        // The lambda refers to the local variable, so assigning to "cursor" later moves the
        // pointer the window sees.
        m_window->set_cursor_source([&cursor] { return cursor; });
        // The property is declared in QML and has no C++ signal to point to, so the spy needs the
        // string form.
        QSignalSpy hovered(root, SIGNAL(mouseHoveredChanged()));
        // Hover fade is off: the poll sleeps and a direct check does nothing.
        m_window->poll_hover();
        QCOMPARE(hovered.count(), 0);

        // The switch takes effect during the assignment; no event loop run is needed before the
        // next check.
        QVERIFY(m_central->configs()->assign(QStringLiteral("interactions.hover_fade"), true).ok());
        QVERIFY(m_window->is_hover_polling());
        // The timer finds the pointer outside the widgets.
        QTRY_COMPARE(hovered.count(), 1);
        QCOMPARE(root->property("mouseHovered").toBool(), false);
        // Without a change of the pointer's side nothing is written, whatever the QML holds.
        root->setProperty("mouseHovered", true);
        m_window->poll_hover();
        QTest::qWait(80);
        QCOMPARE(root->property("mouseHovered").toBool(), true);
        root->setProperty("mouseHovered", false);
        // One change came from the timer and two from the setProperty() calls above; a write by
        // the poll would have added more.
        QCOMPARE(hovered.count(), 3);
        hovered.clear();

        // (310, 30) is inside the first widget, which covers 305 to 404 across and 26 to 65 down.
        cursor = root->mapToGlobal(QPoint(310, 30));
        m_window->poll_hover();
        QCOMPARE(hovered.count(), 1);
        QCOMPARE(root->property("mouseHovered").toBool(), true);

        // While a menu is open the whole window takes input and the hover state is frozen.
        QObject *loader = root->findChild<QObject *>(QStringLiteral("widgetsLoader"));
        loader->setProperty("menuVisible", true);
        QTRY_VERIFY(m_window->interactive_region().isEmpty());
        cursor = root->mapToGlobal(QPoint(5, 5));
        m_window->poll_hover();
        // The pointer has left the widgets, yet the count stays at one. An empty region would
        // otherwise read as "outside" and fade the widgets behind the open menu.
        QCOMPARE(hovered.count(), 1);
        loader->setProperty("menuVisible", false);
        // Once the menu is closed the timer catches up with the pointer's new side by itself.
        QTRY_COMPARE(hovered.count(), 2);

        QVERIFY(m_central->configs()->assign(QStringLiteral("interactions.hover_fade"), false).ok());
        QVERIFY(!m_window->is_hover_polling());
        // The pointer is back over a widget, which would be a change to write if the fade were
        // still on.
        cursor = root->mapToGlobal(QPoint(310, 30));
        m_window->poll_hover();
        QCOMPARE(hovered.count(), 2);
    }

    void release_once()
    {
        // Set before the window exists, to show that it also picks up a value that is already in
        // the config.
        QVERIFY(m_central->configs()->assign(QStringLiteral("interactions.hover_fade"), true).ok());
        start_ready();
        QVERIFY(m_window->is_hover_polling());
        m_window->release();
        QVERIFY(m_window->is_released());
        QVERIFY(!m_window->is_hover_polling());
        QVERIFY(!m_window->root_window());
        // Starts after the first release, so a release message found below could only come from
        // the second call.
        LogCapture capture;
        QVERIFY(m_themes->change_theme(QStringLiteral("other")));
        QVERIFY(m_central->configs()->assign(QStringLiteral("interactions.hover_fade"), true).ok());
        QVERIFY(!m_window->is_hover_polling());
        QVERIFY(!capture.contains(QStringLiteral("Theme changed, starting reload process")));
        m_window->release();
        QVERIFY(!capture.contains(QStringLiteral("ReleasableWindow released")));
    }
};

// The class is defined in a source file, so the moc output included below is needed for its
// Q_OBJECT code to be built.
VELISTO_TEST_CLASS(TestWidgetsWindow)
#include "tst_widgets_window.moc"
