/*
 * Exercises the window host TessUIWindow together with the theme manager, the translator and the
 * window event manager around it. Before a test function runs, init() lays out a temporary root
 * with small QML files; a test then loads one through a host and checks the root window, the
 * window list and the handles held by the theme manager. That manager and the shared QML engine
 * come from static functions and belong to no single host, so what one test leaves in them is
 * visible to the next. For this reason init() resets the theme, and the clean-up test has to stay
 * last.
 */
#include "core/directories/paths.h"
#include "temp_root.h"
#include "tessui/tessui_theme_manager.h"
#include "tessui/tessui_translator.h"
#include "tessui/tessui_win_event_manager.h"
#include "tessui/tessui_window.h"
#include "test_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The binding reads hostGreeting from the engine's root context, so a test has to set that context
// property before load(). The nested Window is what makes one load yield two windows, the root and
// "tool".
const QByteArray kWindowQml = R"(import QtQuick
Window {
    width: 120; height: 90
    property string greeting: hostGreeting
    Window { objectName: "tool"; width: 40; height: 30 }
}
)";

// Ids inside a component can't be reached from C++, so the root repeats the state of the icons and
// of the Theme singleton as plain properties that property() can read. The two functions let a
// test change the theme from the QML side through invokeMethod().
const QByteArray kThemedQml = R"(import QtQuick
import TessUI
Window {
    width: 64; height: 64
    property bool themeDark: Theme.dark
    property bool iconValid: bookIcon.valid
    property bool missingValid: missingIcon.valid
    function chooseDark() { Theme.setTheme(Theme.Dark) }
    function chooseAuto() { Theme.setTheme(Theme.Auto) }
    Icon { id: bookIcon; name: "book"; filled: true }
    Icon { id: missingIcon; name: "ic_fluent_no_such_icon_20_regular" }
}
)";

// Carries out pending deleteLater() calls for the objects of this thread. A running test function
// doesn't return to an event loop by itself, so without this the QPointer checks after a release
// would still find the objects alive.
void flush_deletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class TstTessUIWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void engine_is_usable_at_construction_data();
    void engine_is_usable_at_construction();
    void load_sets_root_window_and_lists_windows();
    void load_failures_leave_no_root_window_data();
    void load_failures_leave_no_root_window();
    void release_undoes_registrations();
    void own_engine_dies_with_host();
    void shared_engine_outlives_hosts();
    void theme_follows_choice_and_system();
    void qml_theme_singleton_and_icons();
    void translator_loads_catalogue_when_present();
    void shipped_catalogue_translates_the_host_texts();
    void event_manager_tracks_the_host_windows();
    void non_windows_platforms_have_no_event_filter();
    void clean_up_runs_on_quit_unless_disconnected();

private:
    // Held by pointer so that init() can destroy one root and build the next; the last one lives
    // until the fixture itself goes.
    std::unique_ptr<TempRoot> m_root;
};

// Runs before every test function and again for each data row, so no row sees files or a theme
// choice left by the row before it.
void TstTessUIWindow::init()
{
    // The previous root must go first: its destructor resets the program's root.
    m_root.reset();
    // The assignment alone would construct the new root first and destroy the old one afterwards,
    // and that late destructor would undo the root just set.
    m_root = std::make_unique<TempRoot>();
    QVERIFY(m_root->isValid());
    QVERIFY(m_root->write(QStringLiteral("qml/window.qml"), kWindowQml));
    QVERIFY(m_root->write(QStringLiteral("qml/themed.qml"), kThemedQml));
    // Valid QML whose root is an Item, for the case where loading works but yields no window.
    QVERIFY(m_root->write(QStringLiteral("qml/item.qml"), "import QtQuick\nItem {}\n"));
    // The width binding has no value, which makes this file fail to compile.
    QVERIFY(m_root->write(QStringLiteral("qml/broken.qml"), "import QtQuick\nWindow { width: }\n"));
    // The manager outlives the tests: qml_theme_singleton_and_icons(), for one, leaves it on Auto.
    // Starting from Light is what lets tests count changes and expect a theme that isn't dark.
    TessUIWindow::theme_manager()->setTheme(TessUI::Theme::Light);
}

void TstTessUIWindow::engine_is_usable_at_construction_data()
{
    QTest::addColumn<bool>("shared");
    QTest::addRow("own engine") << false;
    QTest::addRow("shared engine") << true;
}

// The engine must be there before the first load(), because context properties have to be set on
// it while no QML has been evaluated yet.
void TstTessUIWindow::engine_is_usable_at_construction()
{
    QFETCH(bool, shared);
    TessUIWindow host(nullptr, shared);
    QVERIFY(host.engine());
    QCOMPARE(host.has_own_engine(), !shared);
    // Compares two truth values: the host's engine is the shared one exactly when the row asked
    // for it, so an own engine must also be a different object.
    QCOMPARE(host.engine() == TessUIWindow::shared_qml_engine(), shared);
    // The engine keeps import paths in canonical form.
    const QString qml_folder = QFileInfo(velisto::paths::under(velisto::paths::QML_PATH)).canonicalFilePath();
    QVERIFY(host.engine()->importPathList().contains(qml_folder));
    QCOMPARE(host.root_window(), nullptr);
    QVERIFY(host.windows().isEmpty());

    // Set before load(), since the greeting binding is evaluated while the window is being
    // created.
    host.engine()->rootContext()->setContextProperty(QStringLiteral("hostGreeting"), QStringLiteral("hello"));
    QVERIFY(host.load(m_root->filePath(QStringLiteral("qml/window.qml"))));
    QCOMPARE(host.root_window()->property("greeting").toString(), QStringLiteral("hello"));
    host.release();
}

void TstTessUIWindow::load_sets_root_window_and_lists_windows()
{
    TessUIWindow host(nullptr, false);
    // An empty string is enough here; the name only has to exist for the binding to resolve.
    host.engine()->rootContext()->setContextProperty(QStringLiteral("hostGreeting"), QString());
    QSignalSpy root_spy(&host, &TessUIWindow::rootWindowChanged);

    // Relative paths are taken under the installation root.
    QVERIFY(host.load(QStringLiteral("qml/window.qml")));
    QCOMPARE(root_spy.count(), 1);
    QQuickWindow *root = host.root_window();
    QVERIFY(root);
    // value(0) gives null on an empty list, so a missing root object fails the comparison instead
    // of stopping the program.
    QCOMPARE(host.engine()->rootObjects().value(0), root);

    const QList<QQuickWindow *> windows = host.windows();
    // One load of window.qml gives the root plus the nested "tool" window, and the root comes
    // first.
    QCOMPARE(windows.size(), 2);
    QCOMPARE(windows.first(), root);
    QCOMPARE(windows.last()->objectName(), QStringLiteral("tool"));
    // Secondary windows must be registered with the theme manager too, not just the root. Handles
    // are compared because the manager stores WIds, and winId() creates the native window if there
    // is none yet.
    for (QQuickWindow *window : windows)
        QVERIFY(TessUIWindow::theme_manager()->windows().contains(window->winId()));
    host.release();
}

// The rows fail at three different stages: finding the file, compiling it, and accepting the
// created object as a window.
void TstTessUIWindow::load_failures_leave_no_root_window_data()
{
    QTest::addColumn<QString>("file");
    QTest::addRow("missing file") << QStringLiteral("qml/none.qml");
    QTest::addRow("syntax error") << QStringLiteral("qml/broken.qml");
    QTest::addRow("root is not a window") << QStringLiteral("qml/item.qml");
}

void TstTessUIWindow::load_failures_leave_no_root_window()
{
    QFETCH(QString, file);
    TessUIWindow host(nullptr, false);
    // Watching from before the load shows that no root was set and then withdrawn; an end state of
    // null alone would not reveal that.
    QSignalSpy root_spy(&host, &TessUIWindow::rootWindowChanged);
    QVERIFY(!host.load(m_root->filePath(file)));
    QCOMPARE(host.root_window(), nullptr);
    QVERIFY(host.windows().isEmpty());
    QCOMPARE(root_spy.count(), 0);
}

void TstTessUIWindow::release_undoes_registrations()
{
    TessUIThemeManager *themes = TessUIWindow::theme_manager();
    TessUIWindow host(nullptr, false);
    host.engine()->rootContext()->setContextProperty(QStringLiteral("hostGreeting"), QString());
    QVERIFY(host.load(QUrl::fromLocalFile(m_root->filePath(QStringLiteral("qml/window.qml")))));
    // A QPointer turns null when the window is destroyed, which the checks after flush_deletions()
    // rely on; a raw pointer would dangle.
    QPointer<QQuickWindow> root = host.root_window();
    root->show();
    QList<WId> handles;
    // Collected before the release, because windows() is empty afterwards and the handles could no
    // longer be asked for.
    for (QQuickWindow *window : host.windows())
        handles.append(window->winId());
    // An owner that registered a handle twice still sees every occurrence go.
    themes->add_window(handles.first());
    // Taken after the repeated add_window(), so it includes whatever effect that call had on the
    // list.
    const qsizetype before = themes->windows().size();

    QSignalSpy root_spy(&host, &TessUIWindow::rootWindowChanged);
    QSignalSpy windows_spy(themes, &TessUIThemeManager::windowsChanged);
    host.release();
    QCOMPARE(root_spy.count(), 1);
    QCOMPARE(host.root_window(), nullptr);
    QVERIFY(host.windows().isEmpty());
    QVERIFY(!root->isVisible());
    for (const WId handle : handles)
        QVERIFY(!themes->windows().contains(handle));
    // Both handles are gone and the list is shorter by exactly two, so the repeated registration
    // of the first handle did not count as a separate entry; with one, the drop would have been
    // three.
    QCOMPARE(themes->windows().size(), before - handles.size());
    // Only a lower bound: how many notifications a release of several windows sends is left open.
    QVERIFY(windows_spy.count() >= 1);
    QCOMPARE(host.win_event_filter(), nullptr);

    // The window goes on the next turn of the event loop; the engine stays for its owner.
    QVERIFY(root);
    flush_deletions();
    QVERIFY(!root);
    QVERIFY(host.engine());

    // A second release finds nothing to undo and must not announce another root change, so the
    // count stays at 1.
    host.release();
    QCOMPARE(root_spy.count(), 1);
}

// No release() is called here: the host's destructor alone has to take down the window and the
// engine.
void TstTessUIWindow::own_engine_dies_with_host()
{
    // Declared outside the block so that they can be examined after the host is gone.
    QPointer<QQmlApplicationEngine> engine;
    QPointer<QQuickWindow> root;
    {
        TessUIWindow host(nullptr, false);
        engine = host.engine();
        engine->rootContext()->setContextProperty(QStringLiteral("hostGreeting"), QString());
        QVERIFY(host.load(m_root->filePath(QStringLiteral("qml/window.qml"))));
        root = host.root_window();
    }
    // Makes the checks hold whether the destructor deletes at once or through deleteLater().
    flush_deletions();
    QVERIFY(!engine);
    QVERIFY(!root);
}

void TstTessUIWindow::shared_engine_outlives_hosts()
{
    QQmlApplicationEngine *shared = TessUIWindow::shared_qml_engine();
    // Both hosts use this one engine, so a single context property serves both loads.
    shared->rootContext()->setContextProperty(QStringLiteral("hostGreeting"), QString());
    QPointer<QQuickWindow> first_root;
    {
        // Built with default arguments; the comparisons below establish that this means the shared
        // engine.
        TessUIWindow first;
        TessUIWindow second;
        QCOMPARE(first.engine(), shared);
        QCOMPARE(second.engine(), shared);
        QVERIFY(first.load(m_root->filePath(QStringLiteral("qml/window.qml"))));
        QVERIFY(second.load(m_root->filePath(QStringLiteral("qml/window.qml"))));
        // Each host sees only the windows its own load created.
        QVERIFY(first.root_window() != second.root_window());
        QVERIFY(!first.windows().contains(second.root_window()));
        first_root = first.root_window();
        // Releasing one host must leave the other's window alone. The second host is never
        // released by hand and relies on its destructor.
        first.release();
        QVERIFY(second.root_window());
    }
    flush_deletions();
    QVERIFY(!first_root);
    QCOMPARE(TessUIWindow::shared_qml_engine(), shared);
    // Loaded objects must not pile up in an engine that outlives its hosts. This also needs
    // earlier users of the shared engine to have left nothing behind.
    QVERIFY(shared->rootObjects().isEmpty());
}

void TstTessUIWindow::theme_follows_choice_and_system()
{
    TessUIThemeManager *themes = TessUIWindow::theme_manager();
    // The palette belongs to the whole application, so it is kept here and put back at the end for
    // the tests that follow.
    const QPalette original = QGuiApplication::palette();
    QPalette light;
    // The system's darkness is taken from the palette's window colour: 0xf0 per channel has to
    // count as light, 0x20 as dark.
    light.setColor(QPalette::Window, QColor(0xf0, 0xf0, 0xf0));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    QGuiApplication::setPalette(light);
    QVERIFY(!themes->systemDark());

    // The spies are created after the light palette is in place, so that preparation is not
    // counted.
    QSignalSpy theme_spy(themes, &TessUIThemeManager::themeChanged);
    // Expected count: Light to Dark makes 1, Auto on a light system 2, the system turning dark 3,
    // the fixed Light 4. The last palette change must leave it at 4.
    QSignalSpy dark_spy(themes, &TessUIThemeManager::darkChanged);
    QSignalSpy system_spy(themes, &TessUIThemeManager::systemDarkChanged);
    TessUIWindow host(nullptr, false);
    host.setTheme(TessUI::Theme::Dark);
    QCOMPARE(themes->theme(), TessUI::Theme::Dark);
    QVERIFY(themes->dark());
    QCOMPARE(theme_spy.count(), 1);
    QCOMPARE(dark_spy.count(), 1);

    host.setTheme(TessUI::Theme::Auto);
    QVERIFY(!themes->dark());
    QCOMPARE(dark_spy.count(), 2);

    // Under Auto a change of the system's palette switches the windows.
    QGuiApplication::setPalette(dark);
    // Retries, because the palette change may reach the manager only through the event loop.
    QTRY_VERIFY(themes->systemDark());
    QVERIFY(themes->dark());
    QCOMPARE(system_spy.count(), 1);
    QCOMPARE(dark_spy.count(), 3);

    // A fixed choice ignores the system.
    host.setTheme(TessUI::Theme::Light);
    QVERIFY(!themes->dark());
    QGuiApplication::setPalette(light);
    // Waiting until the manager has noticed the change matters: otherwise the count below could be
    // read before a wrong extra signal had a chance to arrive.
    QTRY_VERIFY(!themes->systemDark());
    QCOMPARE(dark_spy.count(), 4);
    QGuiApplication::setPalette(original);
}

void TstTessUIWindow::qml_theme_singleton_and_icons()
{
    TessUIThemeManager *themes = TessUIWindow::theme_manager();
    TessUIWindow host(nullptr, false);
    QVERIFY(host.load(m_root->filePath(QStringLiteral("qml/themed.qml"))));
    QQuickWindow *root = host.root_window();
    QVERIFY(root);
    QCOMPARE(root->property("themeDark").toBool(), false);
    QVERIFY(root->property("iconValid").toBool());
    // An unknown icon name doesn't make the load fail; it only leaves the icon invalid.
    QVERIFY(!root->property("missingValid").toBool());

    // Theme in QML and the static manager have to share one state: the choice made in QML shows up
    // in C++, and the binding on Theme.dark follows without a reload.
    QVERIFY(QMetaObject::invokeMethod(root, "chooseDark"));
    QCOMPARE(themes->theme(), TessUI::Theme::Dark);
    QCOMPARE(root->property("themeDark").toBool(), true);
    QVERIFY(QMetaObject::invokeMethod(root, "chooseAuto"));
    // Only the choice is compared, since whether Auto ends up dark depends on the system running
    // the test.
    QCOMPARE(themes->theme(), TessUI::Theme::Auto);
    host.release();
}

void TstTessUIWindow::translator_loads_catalogue_when_present()
{
    // The catalogue goes into a root of its own: the test root's locale folder is the build's.
    QTemporaryDir catalogue_root;
    QVERIFY(QDir().mkpath(catalogue_root.filePath(QStringLiteral("assets/locales"))));
    QVERIFY(QFile::copy(buildPath(QStringLiteral("tests/unit/tessui/fixtures/tessui_de.qm")),
                        catalogue_root.filePath(QStringLiteral("assets/locales/tessui_de.qm"))));
    // Has to happen before the translators are constructed, as they look for their catalogue under
    // the current root.
    velisto::paths::set_root(catalogue_root.path());

    TessUITranslator german(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(german.is_loaded());
    QCOMPARE(german.translate("TessUI", "Close"), QStringLiteral("Schließen"));
    QCOMPARE(german.locale(), QLocale(QLocale::German, QLocale::Germany));

    QVERIFY(QCoreApplication::installTranslator(&german));
    QCOMPARE(QCoreApplication::translate("TessUI", "Close"), QStringLiteral("Schließen"));
    // Taken out again so that the French check below sees the plain source text; with German still
    // installed, "Close" would come back as "Schließen".
    QVERIFY(QCoreApplication::removeTranslator(&german));

    // Without a catalogue the texts stay in English.
    TessUITranslator french(QLocale(QLocale::French, QLocale::France));
    QVERIFY(!french.is_loaded());
    QVERIFY(french.isEmpty());
    // The translator itself answers with an empty string; it is QCoreApplication::translate() that
    // then falls back to the source text.
    QVERIFY(french.translate("TessUI", "Close").isEmpty());
    QCOMPARE(QCoreApplication::translate("TessUI", "Close"), QStringLiteral("Close"));
    // Back to the test's own root before catalogue_root is deleted at the end of this function.
    velisto::paths::set_root(m_root->path());
}

void TstTessUIWindow::shipped_catalogue_translates_the_host_texts()
{
    TessUITranslator chinese(QLocale(QLocale::Chinese, QLocale::China));
    QVERIFY(chinese.is_loaded());
    for (const char *text : {"Minimize", "Maximize", "Restore", "Close", "OK", "Cancel"}) {
        const QString translated = chinese.translate("TessUI", text);
        // Empty means the entry is missing, equal to the source means it was left untranslated.
        // The text is passed as the message so that a failure names it.
        QVERIFY2(!translated.isEmpty() && translated != QLatin1String(text), text);
    }
}

void TstTessUIWindow::event_manager_tracks_the_host_windows()
{
    TessUIWinEventManager manager;
    QSignalSpy changed(&manager, &TessUIWinEventManager::windowsChanged);
    QWindow first;
    // On the heap because the test deletes it midway; the other two windows live to the end of the
    // function.
    auto *second = new QWindow;
    QWindow stranger;
    // Both handles are read up front, since second can't be asked for its handle once it has been
    // deleted, yet the lookup by that handle is tested afterwards.
    const WId first_handle = first.winId();
    const WId second_handle = second->winId();
    // The null entry must be dropped: the list read back holds two windows, in the order given.
    manager.set_windows({&first, second, nullptr});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(manager.windows(), (QList<QWindow *>{&first, second}));
    QCOMPARE(manager.find(first_handle), &first);
    QCOMPARE(manager.find(second_handle), second);
    QCOMPARE(manager.find(stranger.winId()), nullptr);

    // A window that goes away is forgotten without a call.
    delete second;
    QCOMPARE(manager.windows(), QList<QWindow *>{&first});
    QCOMPARE(manager.find(second_handle), nullptr);

    manager.set_windows({});
    // Just one more signal for the deletion of second and the emptying call together.
    QCOMPARE(changed.count(), 2);
    QVERIFY(manager.windows().isEmpty());
    QCOMPARE(manager.find(first_handle), nullptr);
}

void TstTessUIWindow::non_windows_platforms_have_no_event_filter()
{
    TessUIWindow host(nullptr, false);
#ifdef Q_OS_WIN
    // The filter exists from construction on, before any window is loaded.
    QVERIFY(host.win_event_filter());
    QVERIFY(host.win_event_manager());
    host.release();
    QCOMPARE(host.win_event_filter(), nullptr);
    // Release removes the filter but keeps the manager, which merely no longer tracks windows.
    QVERIFY(host.win_event_manager()->windows().isEmpty());
#else
    // Elsewhere both accessors return null, so callers have to check them before use.
    QCOMPARE(host.win_event_filter(), nullptr);
    QCOMPARE(host.win_event_manager(), nullptr);
    QCOMPARE(host.effective_backdrop_effect(), TessUI::BackdropEffect::None);
    host.setBackdropEffect(TessUI::BackdropEffect::None);
    QCOMPARE(host.backdrop_effect(), TessUI::BackdropEffect::None);
#endif
}

// Last: the clean-up is once per run.
void TstTessUIWindow::clean_up_runs_on_quit_unless_disconnected()
{
    TessUIThemeManager *themes = TessUIWindow::theme_manager();
    TessUIWindow managed(nullptr, false);
    QVERIFY(managed.is_clean_up_connected_on_quit());
    // Returns whether there was a connection to cut, hence true the first time and false when
    // repeated.
    QVERIFY(managed.disconnect_clean_up_on_quit());
    QVERIFY(!managed.is_clean_up_connected_on_quit());
    QVERIFY(!managed.disconnect_clean_up_on_quit());

    managed.engine()->rootContext()->setContextProperty(QStringLiteral("hostGreeting"), QString());
    // This host no longer takes part in the clean-up on quit, yet its windows stand in the common
    // manager and are dropped by the clean-up below as well.
    QVERIFY(managed.load(m_root->filePath(QStringLiteral("qml/window.qml"))));
    QVERIFY(!themes->windows().isEmpty());

    QSignalSpy cleaned(themes, &TessUIThemeManager::cleanedUp);
    {
        // Stays connected and is therefore the host that triggers the clean-up. The aboutToQuit
        // signal is emitted by name below, which runs the quit handlers without ending the
        // application.
        TessUIWindow first(nullptr, false);
        TessUIWindow second(nullptr, false);
        QVERIFY(second.disconnect_clean_up_on_quit());
        // One host still connected: quitting runs the clean-up, once.
        QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
    }
    QCOMPARE(cleaned.count(), 1);
    QVERIFY(themes->is_cleaned_up());
    QVERIFY(themes->windows().isEmpty());
    // Calling it directly after it has run must do nothing, so cleaned stays at 1.
    themes->clean_up();
    QCOMPARE(cleaned.count(), 1);
    // A release after the clean-up has to cope with handles that the manager has already dropped.
    managed.release();
}

VELISTO_TEST_CLASS(TstTessUIWindow)
#include "tst_tessui_window.moc"
