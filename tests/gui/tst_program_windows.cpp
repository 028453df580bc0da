/*
 * Drives the program's separate windows against a fake central object that counts restarts, quits
 * and inits, so the effect of a button can be checked without the test process ending. A fresh
 * root, central and window manager are built for each test or data row and taken down in reverse
 * order. The rendering tests go through open_window, grab and check_look, while the interaction
 * tests raise QML signals on named items and read back window properties, configuration values or
 * written files. One further test starts the rendering tests again in a child process at double
 * scale.
 */
#include "core/config/config_manager.h"
#include "core/utils/log_capture.h"
#include "core/utils/logger.h"
#include "core/windows/app_window_manager.h"
#include "fake_window_central.h"
#include "quick_test_helpers.h"
#include "temp_root.h"
#include "tessui/tessui_theme_manager.h"
#include "tessui/tessui_window.h"
#include "test_registry.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using velisto::log::Level;
using velisto::log::LogCapture;

namespace {

// A screenshot with fewer distinct colours than this is blank or unstyled.
constexpr int kMinimumColours = 60;

} // namespace

// Opens each window the program builds through the window manager, in the light and the dark
// theme, checks that it renders without QML warnings, and saves a screenshot of it. The whole set
// runs once more at 200 % in a child process.
class TstProgramWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void window_renders_data();
    void window_renders();
    void tutorial_steps_render_data();
    void tutorial_steps_render();
    void tutorial_is_keyboard_reachable();
    void tutorial_completes();
    void tutorial_language_applies_at_once();
    void single_instance_buttons_reach_init_and_quit();
    void windows_render_at_200_percent();

private:
    QQuickWindow *open_window(const QString &id, const QString &detail = {});
    QImage grab(QQuickWindow *window, const QString &name);
    void check_look(const QImage &image, bool dark);
    template<typename T = QQuickItem>
    T *item(QQuickWindow *window, const char *name)
    {
        // Searches the QObject tree first, then the visual tree, because items created by QML
        // delegates can have a visual parent without being QObject descendants of the window. The
        // result is null if neither search finds the name or the item found has another type.
        if (T *found = window->findChild<T *>(QLatin1String(name)))
            return found;
        return qobject_cast<T *>(find_item(window->contentItem(), QLatin1String(name)));
    }

    // The order matters on destruction: members go in reverse, so the manager, which was given a
    // raw pointer to the central object, is destroyed before it, and the root directory last.
    std::unique_ptr<TempRoot> m_root;
    std::unique_ptr<FakeWindowCentral> m_central;
    std::unique_ptr<AppWindowManager> m_manager;
    QTemporaryDir m_fallback;
    QString m_folder;
};

void TstProgramWindows::initTestCase()
{
    install_qml_warning_collector();
    const QString wanted = qEnvironmentVariable("VELISTO_SCREENSHOT_DIR");
    m_folder = wanted.isEmpty() ? m_fallback.path() : wanted;
    QDir().mkpath(m_folder);
}

// Qt Test calls this before each data row as well as each plain test, so no row sees the files,
// counters or windows of the one before.
void TstProgramWindows::init()
{
    qml_warnings().clear();
    m_root = std::make_unique<TempRoot>();
    m_central = std::make_unique<FakeWindowCentral>();
    m_manager = std::make_unique<AppWindowManager>(m_central.get());
    // The two objects refer to each other. The manager needs the central object when it is
    // constructed, so the way back can only be filled in afterwards.
    m_central->window_manager = m_manager.get();
}

void TstProgramWindows::cleanup()
{
    // The windows are released and their deferred deletions carried out while the manager and the
    // central object still exist, so QML that refers to them is gone before they are. The warning
    // check stays last, to include teardown and because a failure returns at once.
    m_manager->release_all();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_manager.reset();
    m_central.reset();
    m_root.reset();
    QVERIFY2(qml_warnings().isEmpty(), qPrintable(qml_warnings().join(QLatin1Char('\n'))));
}

void TstProgramWindows::cleanupTestCase()
{
    remove_qml_warning_collector();
}

// Returns null if the manager has no window under the id, the host has no root window, or the
// window is not exposed in time. Callers check the result before using it.
QQuickWindow *TstProgramWindows::open_window(const QString &id, const QString &detail)
{
    // This window needs a theme id and a flag, so it has its own opening call. Only the detail
    // "not-recovered" gives false; other text, including the empty default, gives true.
    if (id == QLatin1String("theme_load_error"))
        m_manager->open_theme_load_error(QStringLiteral("com.example.neon"), detail != QLatin1String("not-recovered"));
    else
        m_manager->open(id);
    TessUIWindow *host = m_manager->window(id);
    if (!host)
        return nullptr;
    QQuickWindow *window = host->root_window();
    if (window && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

QImage TstProgramWindows::grab(QQuickWindow *window, const QString &name)
{
    return save_window_screenshot(window, m_folder, name);
}

// A failing check returns from this helper only. The test is recorded as failed, but the calling
// function carries on with its next statement.
void TstProgramWindows::check_look(const QImage &image, bool dark)
{
    QVERIFY(!image.isNull());
    const int colours = distinct_colours(image);
    QVERIFY2(colours >= kMinimumColours, qPrintable(QString::number(colours)));
    // Samples the background near the bottom left corner: in an image 480 pixels high, the pixel
    // at x 2, y 477. Lightness runs from 0 to 255, and a value from 80 to 200 fails in both modes,
    // so a half-applied theme does not pass.
    const int lightness = QColor(image.pixel(2, image.height() - 3)).lightness();
    QVERIFY2(dark ? lightness < 80 : lightness > 200, qPrintable(QString::number(lightness)));
    QCOMPARE(image.width(), qRound(image.devicePixelRatio() * image.deviceIndependentSize().width()));
}

void TstProgramWindows::window_renders_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<bool>("dark");
    // Six rows for each theme make twelve. The row tag becomes part of the screenshot's file name,
    // as in window-theme_load_error-not-recovered-dark, so tags must stay unique or one picture
    // replaces another.
    for (const bool dark : {false, true}) {
        const char *theme = dark ? "dark" : "light";
        QTest::addRow("single_instance-%s", theme) << "single_instance" << "" << dark;
        QTest::addRow("class_swap_restore-%s", theme) << "class_swap_restore" << "" << dark;
        QTest::addRow("theme_load_error-%s", theme) << "theme_load_error" << "recovered" << dark;
        QTest::addRow("theme_load_error-not-recovered-%s", theme) << "theme_load_error" << "not-recovered" << dark;
        QTest::addRow("whatsnew-%s", theme) << "whatsnew" << "" << dark;
        QTest::addRow("debugger-%s", theme) << "debugger" << "" << dark;
    }
}

void TstProgramWindows::window_renders()
{
    QFETCH(QString, id);
    QFETCH(QString, detail);
    QFETCH(bool, dark);
    // Set before the window opens, so that it is built in the wanted mode. The theme manager is
    // reached statically and not rebuilt by init, so each row sets its own mode.
    TessUIWindow::theme_manager()->setTheme(dark ? TessUI::Theme::Dark : TessUI::Theme::Light);
    const bool debugger = id == QLatin1String("debugger");
    // One message at each of four levels is logged before the window exists, so the list must also
    // show earlier entries. The later check asks for at least 4 because other code may log as
    // well.
    if (debugger) {
        velisto::log::info(QStringLiteral("Schedule \"New Schedule 1\" loaded"));
        velisto::log::success(QStringLiteral("Themes loaded successfully"));
        velisto::log::warning(QStringLiteral("Detected temporary class swaps for today on startup"));
        velisto::log::error(QStringLiteral("Failed to copy to clipboard: no clipboard"));
    }
    QQuickWindow *window = open_window(id, detail);
    QVERIFY(window);
    QTRY_VERIFY(window->isVisible());
    if (debugger)
        QTRY_VERIFY(item(window, "logList")->property("count").toInt() >= 4);
    const QImage image = grab(window, QStringLiteral("window-") + QString::fromLatin1(QTest::currentDataTag()));
    check_look(image, dark);

    if (id == QLatin1String("theme_load_error")) {
        auto *text = item(window, "failureText");
        QVERIFY(text);
        // The id that open_window passed in has to reach the visible text, and the recovered flag
        // has to change the bar's severity.
        QVERIFY(text->property("text").toString().contains(QLatin1String("com.example.neon")));
        QCOMPARE(item(window, "recoveryBar")->property("severity").toInt(), detail == QLatin1String("recovered") ? 1 : 3);
    }
    if (id == QLatin1String("whatsnew"))
        QVERIFY(item(window, "versionLabel")->property("text").toString().contains(QLatin1String("2.0.0")));
}

void TstProgramWindows::tutorial_steps_render_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addRow("light") << false;
    QTest::addRow("dark") << true;
}

void TstProgramWindows::tutorial_steps_render()
{
    QFETCH(bool, dark);
    QQuickWindow *window = open_window(QStringLiteral("tutorial"));
    QVERIFY(window);
    // The first-run window follows the system; the screenshots pin each mode.
    QCOMPARE(TessUIWindow::theme_manager()->theme(), TessUI::Theme::Auto);
    // Has to follow both the opening and the Auto check above, because it replaces the mode which
    // that check reads.
    TessUIWindow::theme_manager()->setTheme(dark ? TessUI::Theme::Dark : TessUI::Theme::Light);
    const QStringList names{QStringLiteral("welcome"), QStringLiteral("schedule"), QStringLiteral("widgets"),
                            QStringLiteral("plugins"), QStringLiteral("finish")};
    for (int step = 0; step < names.size(); ++step) {
        // Sets the page directly instead of pressing through to it. Only the index links a page to
        // its name, so names must follow the order of the steps: step 2 in the dark row is saved
        // as tutorial-widgets-dark.
        window->setProperty("step", step);
        const QImage image = grab(window, QStringLiteral("tutorial-%1-%2").arg(names.at(step), QLatin1String(QTest::currentDataTag())));
        check_look(image, dark);
    }
}

void TstProgramWindows::tutorial_is_keyboard_reachable()
{
    QQuickWindow *window = open_window(QStringLiteral("tutorial"));
    QVERIFY(window);
    // Activation is granted by the window system some time after the request. Until then there may
    // be no focus item, so both conditions are awaited before the first key is sent.
    window->requestActivate();
    QTRY_VERIFY(window->isActive());
    QTRY_VERIFY(window->activeFocusItem());
    QCOMPARE(window->activeFocusItem()->objectName(), QStringLiteral("nextButton"));

    // Tab walks through the controls of the page and comes back.
    QSet<QString> reached;
    for (int press = 0; press < 6; ++press) {
        QTest::keyClick(window, Qt::Key_Tab);
        // Controls without an object name are recorded by class name, so a failure message still
        // shows where the focus went.
        if (QQuickItem *focused = window->activeFocusItem())
            reached.insert(focused->objectName().isEmpty() ? QString::fromLatin1(focused->metaObject()->className())
                                                           : focused->objectName());
    }
    QVERIFY2(reached.contains(QStringLiteral("languageBox")), qPrintable(QStringList(reached.values()).join(u',')));

    // Enter moves on; Alt+Left goes back.
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(window->property("step").toInt(), 1);
    QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(window->property("step").toInt(), 0);
}

void TstProgramWindows::tutorial_completes()
{
    QQuickWindow *window = open_window(QStringLiteral("tutorial"));
    QVERIFY(window);
    auto *next = item(window, "nextButton");
    QVERIFY(next);

    QVERIFY(QMetaObject::invokeMethod(next, "clicked"));
    QCOMPARE(window->property("step").toInt(), 1);
    // These values are set before the second click because leaving step 1 is what writes them to
    // the schedule file. The checks compare raw text, so they also depend on the writer putting
    // one space after each colon.
    window->setProperty("startDate", QStringLiteral("2026-09-07"));
    window->setProperty("weekCycle", 2);
    QVERIFY(QMetaObject::invokeMethod(next, "clicked"));
    QCOMPARE(window->property("step").toInt(), 2);
    const QByteArray schedule = m_root->read(QStringLiteral("configs/schedules/New Schedule 1.json"));
    QVERIFY(schedule.contains("\"startDate\": \"2026-09-07\""));
    QVERIFY(schedule.contains("\"maxWeekCycle\": 2"));

    QVERIFY(QMetaObject::invokeMethod(item(window, "anchor_bottom_right"), "clicked"));
    // On a Qt Quick Controls button, toggle changes the state without emitting toggled, which is
    // kept for user input. The signal is therefore raised by hand, after the change, so that its
    // handler sees the new state.
    QVERIFY(QMetaObject::invokeMethod(item(window, "notificationsSwitch"), "toggle"));
    QMetaObject::invokeMethod(item(window, "notificationsSwitch"), "toggled");
    QCOMPARE(m_central->configs()->get<QString>(QStringLiteral("preferences.widgets_anchor")), QStringLiteral("bottom_right"));
    QCOMPARE(m_central->configs()->get<bool>(QStringLiteral("notifications.enabled")), false);

    QVERIFY(QMetaObject::invokeMethod(next, "clicked"));
    QVERIFY(QMetaObject::invokeMethod(next, "clicked"));
    QCOMPARE(window->property("step").toInt(), 4);
    // Reaching the last step must not restart anything; only the click made on it does. By then
    // the choices must already be on disk, which is why the file itself is read and not the
    // configuration object.
    QCOMPARE(m_central->restarts, 0);
    QVERIFY(QMetaObject::invokeMethod(next, "clicked"));
    QCOMPARE(m_central->restarts, 1);
    const QByteArray configs = m_root->read(QStringLiteral("configs/configs.json"));
    QVERIFY(configs.contains("\"tutorial_completed\": true"));
    QVERIFY(configs.contains("\"widgets_anchor\": \"bottom_right\""));
}

void TstProgramWindows::tutorial_language_applies_at_once()
{
    QQuickWindow *window = open_window(QStringLiteral("tutorial"));
    QVERIFY(window);
    auto *box = item(window, "languageBox");
    QVERIFY(box);
    const QString english = window->title();
    const int chinese = 1;
    // Changing currentIndex from code does not emit activated, so the signal is raised separately
    // with the same index. The window title serves as the sign that the open window was translated
    // again without a restart.
    box->setProperty("currentIndex", chinese);
    QMetaObject::invokeMethod(box, "activated", Q_ARG(int, chinese));
    QCOMPARE(m_central->configs()->get<QString>(QStringLiteral("locale.language")), QStringLiteral("zh_CN"));
    QTRY_VERIFY(window->title() != english);
    const QImage image = grab(window, QStringLiteral("tutorial-welcome-zh_CN"));
    QVERIFY(!image.isNull());
    // Switching back checks the opposite direction and returns the process to the language in
    // which the test began.
    QMetaObject::invokeMethod(box, "activated", Q_ARG(int, 0));
    QTRY_COMPARE(window->title(), english);
}

void TstProgramWindows::single_instance_buttons_reach_init_and_quit()
{
    QQuickWindow *window = open_window(QStringLiteral("single_instance"));
    QVERIFY(window);
    // Both buttons can be tried on one window because the fake only counts the quit request. The
    // final check that the count is still 1 shows that starting anyway closes the window without
    // asking to quit.
    QVERIFY(QMetaObject::invokeMethod(item(window, "quitButton"), "clicked"));
    QCOMPARE(m_central->quit_calls, 1);
    QVERIFY(QMetaObject::invokeMethod(item(window, "startAnywayButton"), "clicked"));
    QCOMPARE(m_central->init_calls, 1);
    QVERIFY(!window->isVisible());
    QCOMPARE(m_central->quit_calls, 1);
}

void TstProgramWindows::windows_render_at_200_percent()
{
    // Keeps a run that is already scaled from starting another child. A desktop scale such as 1.5
    // skips the test as well.
    if (window_scale_factor() > 1.0)
        QSKIP("this is the 200 % run");
    QByteArray output;
    // Qt reads its scale factor when the application starts, so another scale needs a new process.
    // Only the two rendering tests are repeated, and the child's output becomes the failure
    // message.
    QVERIFY2(run_at_200_percent({QStringLiteral("window_renders"), QStringLiteral("tutorial_steps_render")}, m_folder, &output),
             output.constData());
}

namespace {

int run(int argc, char **argv)
{
    return run_window_test<TstProgramWindows, QApplication>(argc, argv);
}

} // namespace

VELISTO_TEST_MAIN(TstProgramWindows, run)

#include "tst_program_windows.moc"
