/*
 * Drives an AppWindowManager through the life of its windows: built on demand, shown, hidden,
 * queued for release and finally destroyed from the event loop. Each test starts with a new
 * temporary root, fake central and manager, and many replace a window's factory so that it builds
 * a CountingWindow on a small QML fixture. Releases can then be counted and destruction observed
 * through QPointer, which turns null when its object dies. Tests that follow a close look twice:
 * right after the call, and again once the event loop has run. Log messages are checked as
 * behaviour too, so a LogCapture is created before the action it observes.
 */
#include "core/utils/log_capture.h"
#include "core/windows/app_window_manager.h"
#include "core/windows/releasable_window.h"
#include "core/windows/settings.h"
#include "core/windows/theme_load_error_dialog.h"
#include "fake_window_central.h"
#include "temp_root.h"
#include "tessui/tessui_theme_manager.h"
#include "test_registry.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using velisto::log::Level;
using velisto::log::LogCapture;

namespace {

QString fixture(const QString &name)
{
    return sourcePath(QStringLiteral("tests/unit/windows/fixtures/") + name);
}

// A managed window on a fixture file that counts its releases.
class CountingWindow : public ReleasableWindow
{
public:
    // Loading during construction means the root window already exists when the factory returns.
    // The result of load is dropped, so a file that cannot be loaded still yields an object, which
    // missing_qml_logs_the_window_message needs.
    CountingWindow(WindowCentral *central, QObject *parent, const QString &file)
        : ReleasableWindow(central, parent)
    {
        load(file);
    }
    void release() override
    {
        // Counted before the base class runs, so a repeated call is seen here even when the base
        // has nothing left to release.
        ++releases;
        ReleasableWindow::release();
    }
    int releases = 0;
};

} // namespace

// Qt Test runs the private slots: init and cleanup surround each test function and each data row,
// and a slot ending in _data supplies the rows for the slot of the same name without that ending.
class TstAppWindowManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void message_table_data();
    void message_table();
    void unknown_id_is_not_registered();
    void ensure_creates_without_showing_data();
    void ensure_creates_without_showing();
    void opening_twice_gives_one_window();
    void closing_a_window_that_is_not_open();
    void close_hides_at_once_and_destroys_on_the_next_turn();
    void close_then_open_before_the_next_turn();
    void release_all_with_a_window_awaiting_release();
    void missing_qml_logs_the_window_message();
    void editor_blocked_by_class_swaps_today();
    void editor_opens_without_class_swaps();
    void class_swap_restore_choices_data();
    void class_swap_restore_choices();
    void releasable_window_construction_and_release();
    void settings_backdrop_rule_data();
    void settings_backdrop_rule();
    void error_details_always_announced();
    void theme_dialog_root_arriving_late_is_shown();
    void theme_dialog_without_root_logs_after_500_ms();

private:
    // Makes `id` build a CountingWindow on `file` and remembers every window it built.
    void use_fixture(const QString &id, const QString &file = fixture(QStringLiteral("window.qml")));

    std::unique_ptr<TempRoot> m_root;
    std::unique_ptr<FakeWindowCentral> m_central;
    std::unique_ptr<AppWindowManager> m_manager;
    // Entries turn null when a window dies but stay in the list, so size() counts the windows
    // built during the test, not the ones still alive.
    QList<QPointer<CountingWindow>> m_built;
};

void TstAppWindowManager::init()
{
    m_root = std::make_unique<TempRoot>();
    m_central = std::make_unique<FakeWindowCentral>();
    m_manager = std::make_unique<AppWindowManager>(m_central.get());
    // The manager takes the central in its constructor and the central points back at the manager,
    // so this link can only be made once both exist.
    m_central->window_manager = m_manager.get();
    // One test object runs all the tests, so entries left by the previous one would upset the size
    // checks.
    m_built.clear();
}

void TstAppWindowManager::cleanup()
{
    // Releases go first, while the manager and the central that the windows were built with still
    // exist.
    m_manager->release_all();
    // Deferred deletions normally wait for the event loop. Sending them by hand destroys the
    // pending objects now, before the manager and central go away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Torn down in the reverse of the order used in init, because the manager was given a raw
    // pointer to the central.
    m_manager.reset();
    m_central.reset();
    m_root.reset();
}

void TstAppWindowManager::use_fixture(const QString &id, const QString &file)
{
    // The factory runs later, when the manager needs the window, so file is captured by value; a
    // reference would dangle by then.
    m_manager->set_factory(id, [this, file]() -> TessUIWindow * {
        auto *window = new CountingWindow(m_central.get(), m_manager.get(), file);
        m_built.append(window);
        return window;
    });
}

// The texts are spelled out because they do not follow from the ids by one pattern:
// "plugin_quarro" gives "Plugin quarro window", "whatsnew" gives "WhatsNew window", and the
// single_instance text has no "window" at all. An id outside the table falls back to a text that
// quotes the id.
void TstAppWindowManager::message_table_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("message");
    QTest::addRow("settings") << "settings" << "Settings window not initialized correctly.";
    QTest::addRow("editor") << "editor" << "Editor window not initialized correctly.";
    QTest::addRow("plugin_quarro") << "plugin_quarro" << "Plugin quarro window not initialized correctly.";
    QTest::addRow("whatsnew") << "whatsnew" << "WhatsNew window not initialized correctly.";
    QTest::addRow("class_swap") << "class_swap" << "ClassSwap window not initialized correctly.";
    QTest::addRow("class_swap_restore") << "class_swap_restore" << "ClassSwap restore dialog window not initialized correctly.";
    QTest::addRow("single_instance") << "single_instance" << "Single Instance Dialog not initialized correctly.";
    QTest::addRow("theme_load_error") << "theme_load_error" << "Theme load error dialog window not initialized correctly.";
    QTest::addRow("tutorial") << "tutorial" << "Tutorial window not initialized correctly.";
    QTest::addRow("debugger") << "debugger" << "Debugger window not initialized correctly.";
    QTest::addRow("not in the table") << "clock" << "Window 'clock' not initialized correctly.";
}

void TstAppWindowManager::message_table()
{
    QFETCH(QString, id);
    QFETCH(QString, message);
    QCOMPARE(AppWindowManager::not_initialized_message(id), message);
    // Both sides are booleans: the "clock" row must be absent from window_ids(), and the other
    // rows must be present.
    QCOMPARE(AppWindowManager::window_ids().contains(id), id != QLatin1String("clock"));
}

void TstAppWindowManager::unknown_id_is_not_registered()
{
    LogCapture log;
    m_manager->open(QStringLiteral("clock"));
    QVERIFY(log.contains(QStringLiteral("Window 'clock' is not registered."), Level::Error));
    // A failed open must not leave an entry behind for the unknown id.
    QVERIFY(m_manager->live_ids().isEmpty());
}

void TstAppWindowManager::ensure_creates_without_showing_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("file"); // under the installation root
    const QString velisto = QStringLiteral("src/qml/Velisto/");
    QTest::addRow("settings") << "settings" << velisto + "Windows/Settings.qml";
    QTest::addRow("editor") << "editor" << velisto + "Windows/Editor.qml";
    QTest::addRow("plugin_quarro") << "plugin_quarro" << velisto + "Windows/PluginQuarro.qml";
    QTest::addRow("whatsnew") << "whatsnew" << velisto + "Windows/WhatsNew.qml";
    QTest::addRow("class_swap") << "class_swap" << velisto + "Components/dialogs/ClassSwapDialog.qml";
    QTest::addRow("class_swap_restore") << "class_swap_restore" << velisto + "Components/dialogs/ClassSwapRestoreDialog.qml";
    QTest::addRow("single_instance") << "single_instance" << velisto + "Components/dialogs/CheckSingleInstanceDialog.qml";
    QTest::addRow("theme_load_error") << "theme_load_error" << velisto + "Components/dialogs/ThemeLoadErrorDialog.qml";
    QTest::addRow("tutorial") << "tutorial" << velisto + "Windows/Tutorial.qml";
    QTest::addRow("debugger") << "debugger" << "src/qml/Debugger/MainWindow.qml";
}

void TstAppWindowManager::ensure_creates_without_showing()
{
    QFETCH(QString, id);
    QFETCH(QString, file);
    // Testing for exactly 1 catches an id listed twice as well as one left out.
    QCOMPARE(AppWindowManager::window_ids().count(id), 1);
    LogCapture log;
    TessUIWindow *window = m_manager->ensure(id);
    QVERIFY(window);
    // cleanPath removes redundant separators and dots, so the comparison does not depend on how
    // the path was put together.
    QCOMPARE(window->source(), QUrl::fromLocalFile(QDir::cleanPath(m_root->filePath(file))));
    // A second ensure must hand back the same object, not build another.
    QCOMPARE(m_manager->ensure(id), window);
    // A window whose file is still to be written has nothing more to show.
    if (!QFileInfo::exists(m_root->filePath(file)))
        return;
    QQuickWindow *root = window->root_window();
    // The captured warnings become the failure text, so a QML loading error can be read directly
    // in the test output.
    QVERIFY2(root, qPrintable(log.messages(Level::Warning).join(u'\n')));
    QVERIFY(!root->isVisible());
    m_manager->open(id);
    QVERIFY(root->isVisible());
    // The capture began before ensure, so this covers both creating and showing the window.
    QVERIFY(!log.contains(AppWindowManager::not_initialized_message(id)));
}

void TstAppWindowManager::opening_twice_gives_one_window()
{
    use_fixture(QStringLiteral("settings"));
    m_manager->openSettings();
    QCOMPARE(m_built.size(), 1);
    QQuickWindow *root = m_built.first()->root_window();
    QVERIFY(root);
    QVERIFY(root->isVisible());

    // Hiding the root directly bypasses the manager, which still counts the window as live. The
    // next open must therefore show the existing window again and not build a second one.
    root->hide();
    m_manager->openSettings();
    QCOMPARE(m_built.size(), 1);
    QCOMPARE(m_manager->window(QStringLiteral("settings")), m_built.first().data());
    QVERIFY(root->isVisible());
    QCOMPARE(m_manager->live_ids(), QStringList{QStringLiteral("settings")});
}

// Closing or releasing something that is not open does nothing: no entry is queued and no warning
// is logged. That holds even for the unregistered "clock", for which open logs an error.
void TstAppWindowManager::closing_a_window_that_is_not_open()
{
    LogCapture log;
    m_manager->closeSettings();
    m_manager->release(QStringLiteral("clock"));
    QCOMPARE(m_manager->awaiting_release_count(), 0);
    QVERIFY(log.messages(Level::Warning).isEmpty());
}

void TstAppWindowManager::close_hides_at_once_and_destroys_on_the_next_turn()
{
    use_fixture(QStringLiteral("whatsnew"));
    m_manager->openWhatsNew();
    // The pointers are collected before the close because the window, and with it its accessors,
    // will be gone when the last checks run.
    QPointer<CountingWindow> window = m_built.first();
    QPointer<QQuickWindow> root = window->root_window();
    QPointer<QQmlApplicationEngine> engine = window->engine();

    m_manager->closeWhatsNew();
    // The close itself only hides the root and moves the window from the live ids to the release
    // queue. The release count stays 0 until the event loop gets a turn.
    QVERIFY(!root->isVisible());
    QCOMPARE(window->releases, 0);
    QCOMPARE(m_manager->awaiting_release_count(), 1);
    QVERIFY(m_manager->live_ids().isEmpty());

    // QTRY_VERIFY keeps processing events until the condition holds or its timeout ends. The
    // engine gets a plain check afterwards, since it must already be gone when the window and root
    // are.
    QTRY_VERIFY(!window);
    QTRY_VERIFY(!root);
    QVERIFY(!engine);
    QCOMPARE(m_manager->awaiting_release_count(), 0);
}

void TstAppWindowManager::close_then_open_before_the_next_turn()
{
    use_fixture(QStringLiteral("settings"));
    m_manager->openSettings();
    QPointer<CountingWindow> old_window = m_built.first();
    // No events are processed between these two calls, so the first window is still queued when
    // the second open arrives. It is not taken back from the queue; a new object is built instead.
    m_manager->closeSettings();
    m_manager->openSettings();

    QCOMPARE(m_built.size(), 2);
    QPointer<CountingWindow> new_window = m_built.last();
    QVERIFY(old_window != new_window);
    QCOMPARE(m_manager->awaiting_release_count(), 1);
    QCOMPARE(old_window->releases, 0);

    QTRY_VERIFY(!old_window);
    // Both windows share the id "settings", so the pending release has to act on the closed object
    // and not on whatever the id now refers to.
    QVERIFY(new_window);
    QCOMPARE(new_window->releases, 0);
    QVERIFY(new_window->root_window()->isVisible());
    QCOMPARE(m_manager->window(QStringLiteral("settings")), new_window.data());
}

void TstAppWindowManager::release_all_with_a_window_awaiting_release()
{
    use_fixture(QStringLiteral("settings"));
    use_fixture(QStringLiteral("whatsnew"));
    m_manager->openSettings();
    m_manager->openWhatsNew();
    m_manager->closeSettings();
    QPointer<CountingWindow> closed = m_built.at(0);
    QPointer<CountingWindow> open = m_built.at(1);

    // release_all covers the queued window as well as the live one and releases both before it
    // returns, so the counts are 1 without any event processing.
    m_manager->release_all();
    QCOMPARE(closed->releases, 1);
    QCOMPARE(open->releases, 1);
    QVERIFY(closed->is_released());
    QVERIFY(m_manager->live_ids().isEmpty());
    QCOMPARE(m_manager->awaiting_release_count(), 0);

    // The finishing step scheduled by the close finds nothing left to do.
    int releases_seen = closed->releases;
    // The closed window may be destroyed during this call. The QPointer test below then skips the
    // member access and the count read earlier stands.
    QCoreApplication::processEvents();
    if (closed)
        releases_seen = closed->releases;
    QCOMPARE(releases_seen, 1);
    QTRY_VERIFY(!closed);
    QTRY_VERIFY(!open);
}

void TstAppWindowManager::missing_qml_logs_the_window_message()
{
    use_fixture(QStringLiteral("editor"), fixture(QStringLiteral("no_such_window.qml")));
    LogCapture log;
    m_manager->openEditor();
    QVERIFY(log.contains(QStringLiteral("Editor window not initialized correctly."), Level::Error));
    // The object stays live until it is closed.
    QCOMPARE(m_manager->live_ids(), QStringList{QStringLiteral("editor")});
    m_manager->closeEditor();
    // A window that failed to load goes through the same release queue as a working one.
    QCOMPARE(m_manager->awaiting_release_count(), 1);
}

void TstAppWindowManager::editor_blocked_by_class_swaps_today()
{
    use_fixture(QStringLiteral("editor"));
    use_fixture(QStringLiteral("class_swap_restore"));
    m_central->swaps_today = true;
    LogCapture log;
    m_manager->openEditor();
    QVERIFY(log.contains(QStringLiteral("Blocked opening editor because temporary class swaps exist today"), Level::Warning));
    QCOMPARE(m_manager->live_ids(), QStringList{QStringLiteral("class_swap_restore")});
    // The editor's factory never ran: the single built window is the restore dialog, opened in the
    // editor's place.
    QCOMPARE(m_built.size(), 1);
    QVERIFY(m_built.first()->root_window()->isVisible());
}

void TstAppWindowManager::editor_opens_without_class_swaps()
{
    use_fixture(QStringLiteral("editor"));
    m_manager->openEditor();
    QCOMPARE(m_manager->live_ids(), QStringList{QStringLiteral("editor")});
}

void TstAppWindowManager::class_swap_restore_choices_data()
{
    QTest::addColumn<bool>("discard");
    QTest::addRow("continue") << false;
    QTest::addRow("discard") << true;
}

void TstAppWindowManager::class_swap_restore_choices()
{
    QFETCH(bool, discard);
    use_fixture(QStringLiteral("class_swap_restore"));
    m_manager->openClassSwapRestoreDialog();
    QPointer<CountingWindow> dialog = m_built.first();
    if (discard)
        m_manager->classSwapRestoreDiscard();
    else
        m_manager->classSwapRestoreContinue();
    // Comparing the whole list proves that one choice was recorded, not just the last value:
    // continue gives [false] and discard gives [true].
    QCOMPARE(m_central->resolutions, QList<bool>{discard});
    // Either choice also closes the dialog, with the usual immediate hide and later destruction.
    QVERIFY(!dialog->root_window()->isVisible());
    QTRY_VERIFY(!dialog);
}

void TstAppWindowManager::releasable_window_construction_and_release()
{
    LogCapture log;
    auto *window = new ReleasableWindow(m_central.get());
    QVERIFY(log.contains(QStringLiteral("ReleasableWindow created")));
    QCOMPARE(m_central->contexts, 1);
    QVERIFY(window->is_retranslate_connected());
    QVERIFY(!window->is_clean_up_connected_on_quit());
    QVERIFY(window->handles().isEmpty());

    QVERIFY(window->load(fixture(QStringLiteral("window.qml"))));
    QCOMPARE(window->handles().size(), 1);
    // The handle is copied because handles() is empty after the release, when it is needed to show
    // that the theme manager has dropped the window.
    const WId handle = window->handles().first();
    QVERIFY(TessUIWindow::theme_manager()->windows().contains(handle));

    // Language changes reach the engine.
    QSignalSpy language(window->engine(), &QQmlEngine::uiLanguageChanged);
    // engine and root are held separately because root_window() returns null once the window is
    // released, while the objects themselves live until the event loop runs.
    QPointer<QQmlApplicationEngine> engine = window->engine();
    QPointer<QQuickWindow> root = window->root_window();

    window->release();
    QVERIFY(window->is_released());
    QVERIFY(!window->is_retranslate_connected());
    QVERIFY(window->handles().isEmpty());
    QVERIFY(!window->root_window());
    QVERIFY(window->windows().isEmpty());
    QVERIFY(!TessUIWindow::theme_manager()->windows().contains(handle));
    // The root is hidden during release but still exists here; its destruction comes later.
    QVERIFY(root && !root->isVisible());
    QVERIFY(log.contains(QStringLiteral("ReleasableWindow released")));

    // A second release must do nothing, so the message count below stays at 1.
    window->release();
    QCOMPARE(log.messages().count(QStringLiteral("ReleasableWindow released")), 1);
    QTRY_VERIFY(!engine);
    QTRY_VERIFY(!root);
    // release takes down the engine and root window but leaves the C++ object, so the test that
    // created it deletes it.
    delete window;
}

// Windows 11 still reports major version 10, so only the build number separates it from Windows
// 10: 21999 needs the plain backdrop and 22000 does not. Windows 8.1 shows that a low build is not
// enough, since 9600 is below 22000 but its major version is 6. The last two rows show that the
// system type must be Windows.
void TstAppWindowManager::settings_backdrop_rule_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("build");
    QTest::addColumn<bool>("plain");
    QTest::addRow("Windows 10 22H2") << int(QOperatingSystemVersion::Windows) << 10 << 19045 << true;
    QTest::addRow("Windows 10 last build") << int(QOperatingSystemVersion::Windows) << 10 << 21999 << true;
    QTest::addRow("Windows 11 first build") << int(QOperatingSystemVersion::Windows) << 10 << 22000 << false;
    QTest::addRow("Windows 11 23H2") << int(QOperatingSystemVersion::Windows) << 10 << 22631 << false;
    QTest::addRow("Windows 8.1") << int(QOperatingSystemVersion::Windows) << 6 << 9600 << false;
    QTest::addRow("macOS") << int(QOperatingSystemVersion::MacOS) << 14 << 0 << false;
    QTest::addRow("Linux") << int(QOperatingSystemVersion::Unknown) << 6 << 1 << false;
}

void TstAppWindowManager::settings_backdrop_rule()
{
    QFETCH(int, type);
    QFETCH(int, major);
    QFETCH(int, build);
    QFETCH(bool, plain);
    const QOperatingSystemVersion system(static_cast<QOperatingSystemVersion::OSType>(type), major, 0, build);
    QCOMPARE(Settings::needs_plain_backdrop(system), plain);

    Settings settings(m_central.get());
    // The effect is read first so that the rows with plain false can check that it is unchanged,
    // without fixing which effect the window starts with.
    const TessUI::BackdropEffect before = settings.backdrop_effect();
    settings.apply_backdrop_workaround(system);
    QCOMPARE(settings.backdrop_effect(), plain ? TessUI::BackdropEffect::None : before);
}

void TstAppWindowManager::error_details_always_announced()
{
    ThemeLoadErrorDialog dialog(m_central.get(), nullptr, fixture(QStringLiteral("window.qml")));
    QCOMPARE(dialog.failedThemeId(), QString());
    QVERIFY(dialog.recovered());
    QSignalSpy failed(&dialog, &ThemeLoadErrorDialog::failedThemeIdChanged);
    QSignalSpy recovered(&dialog, &ThemeLoadErrorDialog::recoveredChanged);
    // These are the values the dialog already has, yet both signals must still fire. Together with
    // the next call that makes two emissions each.
    dialog.set_error_details(QString(), true);
    dialog.set_error_details(QStringLiteral("com.example.neon"), false);
    QCOMPARE(failed.size(), 2);
    QCOMPARE(recovered.size(), 2);
    QCOMPARE(failed.last().first().toString(), QStringLiteral("com.example.neon"));
    QCOMPARE(recovered.last().first().toBool(), false);
    QCOMPARE(dialog.failedThemeId(), QStringLiteral("com.example.neon"));
    QVERIFY(!dialog.recovered());
    // Not asked to show yet: the root window stays hidden.
    QVERIFY(!dialog.root_window()->isVisible());
}

void TstAppWindowManager::theme_dialog_root_arriving_late_is_shown()
{
    QPointer<ThemeLoadErrorDialog> dialog;
    // The factory keeps a reference to the local dialog pointer, so it must not run after this
    // function returns.
    m_manager->set_factory(QStringLiteral("theme_load_error"), [this, &dialog]() -> TessUIWindow * {
        dialog = new ThemeLoadErrorDialog(m_central.get(), m_manager.get(), fixture(QStringLiteral("not_a_window.qml")));
        return dialog;
    });
    LogCapture log;
    // The timer stands in for a root that turns up late. 200 ms falls well inside the 500 ms that
    // pass before the dialog reports a missing root.
    QTimer::singleShot(200, this, [&dialog] {
        if (dialog)
            dialog->load(fixture(QStringLiteral("window.qml")));
    });
    m_manager->open_theme_load_error(QStringLiteral("com.example.neon"), false);
    QVERIFY(dialog);
    // The fixture gives no root window, so the details and the show request have to be remembered
    // until one arrives.
    QVERIFY(!dialog->root_window());
    QCOMPARE(dialog->failedThemeId(), QStringLiteral("com.example.neon"));
    QVERIFY(dialog->is_show_requested());

    QTRY_VERIFY_WITH_TIMEOUT(dialog->root_window() && dialog->root_window()->isVisible(), 2000);
    QTRY_VERIFY(log.contains(QStringLiteral("Theme load error dialog opened")));
    QVERIFY(log.contains(QStringLiteral("Theme load error dialog root object created")));
    QVERIFY(log.contains(QStringLiteral("Showing theme load error dialog window")));
    // The root appears no earlier than 200 ms, so after another 400 ms at least 600 ms have gone
    // by. An error due at 500 ms would be in the log by now.
    QTest::qWait(400);
    QVERIFY(!log.contains(QStringLiteral("Theme load error dialog root window was not created")));
}

void TstAppWindowManager::theme_dialog_without_root_logs_after_500_ms()
{
    m_manager->set_factory(QStringLiteral("theme_load_error"), [this]() -> TessUIWindow * {
        return new ThemeLoadErrorDialog(m_central.get(), m_manager.get(), fixture(QStringLiteral("not_a_window.qml")));
    });
    const QString failure = QStringLiteral("Theme load error dialog root window was not created");
    LogCapture log;
    QElapsedTimer clock;
    // Started just before the open, so the measured time includes the dialog's whole delay.
    clock.start();
    m_manager->open_theme_load_error();
    // 350 ms leaves a margin before the 500 ms limit, so a slightly slow wait does not make the
    // next check fail.
    QTest::qWait(350);
    QVERIFY(!log.contains(failure));
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(failure, Level::Error), 2000);
    QVERIFY2(clock.elapsed() >= 500, qPrintable(QString::number(clock.elapsed())));
    // The extra wait gives a repeated report time to show up; the count must still be 1.
    QTest::qWait(200);
    QCOMPARE(log.messages().count(failure), 1);
    QVERIFY(!log.contains(QStringLiteral("Theme load error dialog opened")));
}

// The .moc include that follows supplies the meta-object code for a Q_OBJECT class defined in a
// .cpp file, and it has to come after the class definition.
VELISTO_TEST_CLASS(TstAppWindowManager)
#include "tst_app_window_manager.moc"
