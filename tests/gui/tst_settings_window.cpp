/*
 * Starts the whole program on a throwaway root and drives its settings and debugger windows
 * through their QML controls, then checks the configuration, the file on disk and the services
 * behind them. init() and cleanup() run around each test function and each data row, so a changed
 * key does not leak into the next row. A test opens the window, loads a page, finds controls by
 * objectName and invokes their signals instead of sending mouse events. QML warnings are collected
 * throughout and fail the test in cleanup(). The last test reruns two others in a child process at
 * double scale.
 */
#include "core/central/app_central.h"
#include "core/config/config_manager.h"
#include "core/notification/notification_manager.h"
#include "core/notification/notification_service.h"
#include "core/plugin/plugin_manager.h"
#include "core/utils/clock.h"
#include "core/utils/id.h"
#include "core/utils/services/utils_backend.h"
#include "core/windows/app_window_manager.h"
#include "fake_platform.h"
#include "plugin_fixture.h"
#include "quick_test_helpers.h"
#include "temp_root.h"
#include "tessui/tessui_theme_manager.h"
#include "tessui/tessui_window.h"
#include "test_registry.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// The same id stands in the configs.json that init() writes, so the plugin starts enabled. It also
// forms the objectName of the plugin's row, "plugin_" plus this id.
const QString STUDY_NOTE = QStringLiteral("example.velisto.study-note");

// The stored value at a path of keys (provider ids hold dots, so no dotted path will do).
QJsonValue stored_at(const QByteArray &file, const QStringList &keys)
{
    // Text that does not parse becomes an empty object, and an absent key or a step into something
    // that is not an object gives an undefined value. A wrong path therefore ends as a failed
    // comparison, not a crash. For {"locale", "language"} the loop goes from the root to the
    // locale object and then to its string.
    QJsonValue node = QJsonDocument::fromJson(file).object();
    for (const QString &key : keys)
        node = node.toObject().value(key);
    return node;
}

} // namespace

// The settings window of the running program: every page opens, a value changed on it reaches
// configs.json, a locked key is read-only with its reason, and each page is screenshotted light
// and dark (and at 200 % in a child process).
class TestSettingsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds these four slots by name: the two *TestCase slots run once for the class, the
    // other two around each function and each data row.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // The _data suffix ties these rows to the function below by name, so the two must be renamed
    // together.
    void page_changes_are_saved_data();
    void page_changes_are_saved();
    void locked_key_is_read_only();
    void refused_value_shows_its_message();
    void plugin_page_opens_in_the_frame();
    void debugger_copies_clears_and_tests_notices();
    void plugin_import_asks_before_replacing();
    void pages_are_keyboard_reachable();
    void level_sound_is_picked_and_reset();
    void theme_import_asks_and_reports_its_failure();
    void rescheduled_day_is_added_and_removed();
    void pages_render_at_200_percent();

private:
    // Returns null when the window does not exist or is not exposed in time. Callers check this
    // before using the pointer.
    QQuickWindow *open_settings();
    QQuickItem *item(QQuickWindow *window, const QString &name);
    void show_page(QQuickWindow *window, const QString &key);
    QImage grab(QQuickWindow *window, const QString &name);

    // Declared before m_central and so destroyed after it: the program works on files inside this
    // root. cleanup() keeps the same order.
    std::unique_ptr<TempRoot> m_root;
    std::unique_ptr<velisto::AppCentral> m_central;
    // Takes the screenshots when VELISTO_SCREENSHOT_DIR is unset, and is removed together with the
    // test object.
    QTemporaryDir m_fallback;
    QString m_folder;
};

void TestSettingsWindow::initTestCase()
{
    install_qml_warning_collector();
    const QString wanted = qEnvironmentVariable("VELISTO_SCREENSHOT_DIR");
    // The 200 % child is handed the folder of its parent run.
    const bool child = window_scale_factor() > 1.0;
    // With the variable set to "shots", the parent run writes to shots/settings and passes that
    // path on. The child uses it as it is, because appending again would give
    // shots/settings/settings.
    m_folder = wanted.isEmpty() ? m_fallback.path() : child ? wanted : QDir(wanted).filePath(QStringLiteral("settings"));
    QDir().mkpath(m_folder);
}

void TestSettingsWindow::init()
{
    // The list is shared by all tests, so warnings of the previous one must go before this one
    // starts.
    qml_warnings().clear();
    // The clock is fixed before the program is built, so that startup already sees Monday, 7
    // September 2026, 10:05 and nothing on the pages depends on the real date.
    velisto::clock::set_source([] { return QDateTime(QDate(2026, 9, 7), QTime(10, 5)); });
    m_root = std::make_unique<TempRoot>();
    const QMap<QString, QByteArray> files = plugin_fixture::tree(sourcePath(QStringLiteral("examples/plugins/study-note")));
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        // Keys that end in a slash stand for folders and have no content to write.
        if (!file.key().endsWith(QLatin1Char('/')))
            QVERIFY(m_root->write(QStringLiteral("plugins/study-note/") + file.key(), file.value()));
    }
    // The about page row checks that the page shows the start of this text.
    QVERIFY(m_root->write(QStringLiteral("LICENSE"), "Velisto test licence\n\nPermission is granted to test.\n"));
    // Must be on disk before run(). Keys left out here start from their defaults, and the rows of
    // page_changes_are_saved() count on those: one toggle of hover_fade is expected to give true,
    // so it has to start off.
    QVERIFY(m_root->write(QStringLiteral("configs/configs.json"), R"({
        "app": {"tutorial_completed": true, "no_logs": true},
        "plugins": {"enabled": ["builtin.velisto.widgets", "example.velisto.study-note"]}
    })"));
    velisto::AppCentralOptions options;
    // The generated name keeps program instances apart: the 200 % child starts its own AppCentral
    // while the parent's is still running.
    options.lock_name = velisto::generate_id(QStringLiteral("tst_settings_window")) + QStringLiteral(".lock");
    // The cast gives null unless the application object is a QApplication, which is why the runner
    // at the end of the file asks for that class and not QGuiApplication.
    m_central = std::make_unique<velisto::AppCentral>(qobject_cast<QApplication *>(QCoreApplication::instance()), options);
    m_central->run();
    // A failure in init() keeps the test function from running against a program that did not
    // start.
    QCOMPARE(m_central->state(), velisto::StartupState::RUNNING);
}

void TestSettingsWindow::cleanup()
{
    // The theme manager is reached through a static call and outlives m_central, so a dark row
    // would otherwise colour the next test.
    TessUIWindow::theme_manager()->setTheme(TessUI::Theme::Light);
    if (m_central)
        m_central->cleanup();
    m_central.reset();
    // Objects handed to deleteLater() normally wait for the event loop. Sending their events here
    // destroys them while the root still exists and before the warnings are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_root.reset();
    velisto::clock::set_source({});
    // Checked last so that warnings raised during teardown count as well. The joined list is the
    // failure text.
    QVERIFY2(qml_warnings().isEmpty(), qPrintable(qml_warnings().join(QLatin1Char('\n'))));
}

void TestSettingsWindow::cleanupTestCase()
{
    remove_qml_warning_collector();
}

QQuickWindow *TestSettingsWindow::open_settings()
{
    m_central->window_manager()->open_settings();
    TessUIWindow *host = m_central->window_manager()->window(QStringLiteral("settings"));
    QQuickWindow *window = host ? host->root_window() : nullptr;
    // The window may exist before it is on screen. Waiting for exposure matters because grabs and
    // focus need a window that is really shown.
    if (!window || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

// Null means that nothing matched. Tests use this both ways: as a failure when a control is
// needed, and as the expected result for rows that must not be offered.
QQuickItem *TestSettingsWindow::item(QQuickWindow *window, const QString &name)
{
    return find_item(window->contentItem(), name, true);
}

// A failed check in here returns only from this helper. The failure is recorded, but the calling
// test goes on to its next line.
void TestSettingsWindow::show_page(QQuickWindow *window, const QString &key)
{
    bool shown = false;
    QVERIFY(QMetaObject::invokeMethod(window, "showPage", Q_RETURN_ARG(bool, shown), Q_ARG(QString, key)));
    QVERIFY2(shown, qPrintable(key));
    // Status 1 is Loader.Ready. A page with a QML error ends in Loader.Error, which is 3, so the
    // wait runs out and the test fails.
    QTRY_VERIFY(find_item(window->contentItem(), QStringLiteral("pageLoader"))->property("status").toInt() == 1);
}

QImage TestSettingsWindow::grab(QQuickWindow *window, const QString &name)
{
    // Gives animations and bindings time to settle, so that the picture does not catch a half
    // finished transition.
    QTest::qWait(300);
    QImage image = window->grabWindow();
    // Parent and child write to the same folder. The suffix keeps settings-general-dark.png and
    // settings-general-dark-200.png apart.
    const QString suffix = window_scale_factor() > 1.0 ? QStringLiteral("-200") : QString();
    // A picture that cannot be saved only loses its log line. The image is returned either way,
    // and the caller decides whether it is good enough.
    if (!image.isNull() && image.save(QDir(m_folder).filePath(name + suffix + QStringLiteral(".png"))))
        qInfo("screenshot: %s", qPrintable(QDir(m_folder).filePath(name + suffix + QStringLiteral(".png"))));
    return image;
}

void TestSettingsWindow::page_changes_are_saved_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("dark");
    // Two themes times eleven pages make 22 rows, with tags such as "themes-dark". The tag is also
    // used for the screenshot's name, so it has to stay usable as a file name.
    for (const bool dark : {false, true}) {
        for (const char *page : {"general", "widgets", "schedule", "notifications", "autohide", "themes", "plugins",
                                 "shortcuts", "updates", "logs", "about"})
            QTest::addRow("%s-%s", page, dark ? "dark" : "light") << QString::fromLatin1(page) << dark;
    }
}

// Each page: one change through its controls, as a user makes it, then the file.
void TestSettingsWindow::page_changes_are_saved()
{
    QFETCH(QString, page);
    QFETCH(bool, dark);
    // Set before the window opens, so the page is built in the wanted theme and not switched
    // afterwards.
    TessUIWindow::theme_manager()->setTheme(dark ? TessUI::Theme::Dark : TessUI::Theme::Light);
    QQuickWindow *window = open_settings();
    QVERIFY(window);
    show_page(window, page);

    // In Qt Quick Controls toggle() changes the checked state, but the toggled signal is kept for
    // user input. The page's handler listens to the signal, so it is emitted by hand after the
    // state has changed. The reverse order would hand the old state to the handler.
    const auto toggle = [&](const QString &name) {
        QQuickItem *control = item(window, name);
        QVERIFY2(control, qPrintable(name));
        QVERIFY(QMetaObject::invokeMethod(control, "toggle"));
        QVERIFY(QMetaObject::invokeMethod(control, "toggled"));
    };
    // Accepts the result of find_item() directly: a null control fails here and is not invoked. As
    // in toggle, a failure leaves only the lambda, not the test.
    const auto click = [&](QQuickItem *control) {
        QVERIFY(control);
        QVERIFY(QMetaObject::invokeMethod(control, "clicked"));
    };
    // The logs and about pages store nothing and leave the key empty, which skips the file check
    // at the end.
    QStringList key;
    QJsonValue expected;
    if (page == QLatin1String("general")) {
        QQuickItem *box = item(window, QStringLiteral("languageBox"));
        QVERIFY(box);
        // Emitting activated with index 1 stands for picking the second language. The title is
        // then polled, because it proves that the open window was retranslated without a restart.
        QVERIFY(QMetaObject::invokeMethod(box, "activated", Q_ARG(int, 1)));
        QTRY_COMPARE(window->title(), QStringLiteral("Velisto 设置"));
        key = QStringList{"locale", "language"};
        expected = QStringLiteral("zh_CN");
        // Nothing Windows-only is offered here.
        QVERIFY(!item(window, QStringLiteral("autostartRow")));
        QVERIFY(!item(window, QStringLiteral("desktopShortcutRow")));
    } else if (page == QLatin1String("widgets")) {
        toggle(QStringLiteral("hoverFadeSwitch"));
        key = QStringList{"interactions", "hover_fade"};
        expected = true;
    } else if (page == QLatin1String("schedule")) {
        QQuickItem *box = item(window, QStringLiteral("preparationBox"));
        QVERIFY(box);
        // Setting value from code does not raise valueModified, which a spin box keeps for user
        // edits, so the signal has to follow the assignment.
        box->setProperty("value", 5);
        QVERIFY(QMetaObject::invokeMethod(box, "valueModified"));
        key = QStringList{"schedule", "preparation_time"};
        expected = 5;
    } else if (page == QLatin1String("notifications")) {
        QQuickItem *row = item(window, QStringLiteral("provider_") + velisto::UtilsBackend::DEBUG_PROVIDER_ID);
        QVERIFY(row);
        // The lookup starts at the provider's own row, since the name providerSwitch does not say
        // which provider it belongs to.
        QQuickItem *control = find_item(row, QStringLiteral("providerSwitch"));
        QVERIFY(control);
        QVERIFY(QMetaObject::invokeMethod(control, "toggle"));
        QVERIFY(QMetaObject::invokeMethod(control, "toggled"));
        key = QStringList{"notifications", "providers", velisto::UtilsBackend::DEBUG_PROVIDER_ID, "enabled"};
        expected = false;
        // Maximised and full-screen watching exist on Windows only.
        QVERIFY(item(window, QStringLiteral("soundRow2")));
    } else if (page == QLatin1String("autohide")) {
        toggle(QStringLiteral("inClassSwitch"));
        key = QStringList{"interactions", "hide", "in_class"};
        expected = true;
        QVERIFY(!item(window, QStringLiteral("maximizedRow")));
        QVERIFY(!item(window, QStringLiteral("fullscreenRow")));
    } else if (page == QLatin1String("themes")) {
        QQuickItem *card = item(window, QStringLiteral("theme_com.velisto.material"));
        QVERIFY(card);
        // The button is searched inside the card, so the theme that gets chosen is the one the
        // card stands for.
        click(find_item(card, QStringLiteral("useTheme")));
        key = QStringList{"preferences", "current_theme"};
        expected = QStringLiteral("com.velisto.material");
    } else if (page == QLatin1String("plugins")) {
        QQuickItem *row = item(window, QStringLiteral("plugin_") + STUDY_NOTE);
        QVERIFY(row);
        QQuickItem *control = find_item(row, QStringLiteral("pluginSwitch"));
        QVERIFY(QMetaObject::invokeMethod(control, "toggle"));
        QVERIFY(QMetaObject::invokeMethod(control, "toggled"));
        // Switching a plugin off is stored at once but needs a restart to take effect, and the
        // page has to say so.
        QTRY_VERIFY(item(window, QStringLiteral("pluginRestartBar")));
        key = QStringList{"plugins", "enabled"};
        // init() enabled two plugins. With the example switched off, only the built-in one may
        // remain in the list.
        expected = QJsonArray{QStringLiteral("builtin.velisto.widgets")};
    } else if (page == QLatin1String("shortcuts")) {
        QQuickItem *first = item(window, QStringLiteral("shown_com.velisto.settings"));
        QVERIFY(first);
        click(find_item(first, QStringLiteral("moveDown")));
        key = QStringList{"preferences", "shortcuts"};
        // init() stores no shortcuts, so the page starts from the default list. Moving its first
        // entry down swaps the first two and leaves the other three in place. A change of the
        // defaults has to be repeated here.
        expected = QJsonArray{"com.velisto.schedules", "com.velisto.settings", "com.velisto.plugin-quarro",
                              "com.velisto.reschedule-day", "com.velisto.class-swap"};
    } else if (page == QLatin1String("updates")) {
        toggle(QStringLiteral("autoCheckSwitch"));
        key = QStringList{"network", "auto_check_updates"};
        expected = false;
        // The program's updater, before its first check.
        QCOMPARE(item(window, QStringLiteral("updateStatus"))->property("text").toString(), QStringLiteral("Not checked yet."));
        QVERIFY(item(window, QStringLiteral("checkUpdate"))->isEnabled());
    } else if (page == QLatin1String("logs")) {
        // Logged with the page already open, so the list has at least this line to show.
        velisto::log::warning(QStringLiteral("settings window probe line"));
        QQuickItem *list = item(window, QStringLiteral("logList"));
        QVERIFY(list);
        QTRY_VERIFY(list->property("count").toInt() >= 1);
        // The different case is intended: "PROBE line" has to find "probe line". The count must
        // drop to exactly 1, so the filter also has to hide everything else.
        item(window, QStringLiteral("logFilter"))->setProperty("text", QStringLiteral("PROBE line"));
        QTRY_COMPARE(list->property("count").toInt(), 1);
    } else if (page == QLatin1String("about")) {
        // The version is written out here and must be raised together with the program's.
        QVERIFY(item(window, QStringLiteral("aboutVersion"))->property("text").toString().contains(QLatin1String("2.0.0")));
        QVERIFY(item(window, QStringLiteral("licenceText"))->property("text").toString().startsWith(QLatin1String("Velisto test licence")));
    }

    const QImage image = grab(window, QStringLiteral("settings-%1").arg(QLatin1String(QTest::currentDataTag())));
    // An empty text means that the picture passed. Otherwise it holds the reason, which becomes
    // the failure message.
    const QString problem = window_look_problem(image, dark);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    if (!key.isEmpty()) {
        // Writes the file now, so the comparison below does not depend on when the program would
        // save by itself. The comparison covers the type too: true and "true" differ.
        QVERIFY(m_central->configs()->save());
        QCOMPARE(stored_at(m_root->read(QStringLiteral("configs/configs.json")), key), expected);
    }
}

void TestSettingsWindow::locked_key_is_read_only()
{
    // Locked before the window opens, so the page is built with the lock already in place.
    m_central->configs()->lock(QStringLiteral("preferences.widgets_anchor"));
    QQuickWindow *window = open_settings();
    QVERIFY(window);
    show_page(window, QStringLiteral("widgets"));
    QQuickItem *box = item(window, QStringLiteral("anchorBox"));
    QVERIFY(box);
    QVERIFY(!box->isEnabled());
    QQuickItem *row = box->parentItem();
    // Climbs from the control to the row that carries the configKey. Items without that property
    // give an empty string and are passed over, and reaching the top leaves null, which the next
    // check reports.
    while (row && row->property("configKey").toString() != QLatin1String("preferences.widgets_anchor"))
        row = row->parentItem();
    QVERIFY(row);
    QVERIFY(row->property("locked").toBool());
    QVERIFY(find_item(row, QStringLiteral("lockNotice"), true));
    // Other rows stay editable.
    QVERIFY(item(window, QStringLiteral("hoverFadeSwitch"))->isEnabled());
    const QImage image = grab(window, QStringLiteral("settings-widgets-locked-anchor"));
    QVERIFY(!image.isNull());
}

void TestSettingsWindow::refused_value_shows_its_message()
{
    QQuickWindow *window = open_settings();
    QVERIFY(window);
    show_page(window, QStringLiteral("widgets"));
    QQuickItem *box = item(window, QStringLiteral("offsetXBox"));
    QVERIFY(box);
    QQuickItem *row = box->parentItem();
    while (row && row->property("configKey").toString() != QLatin1String("preferences.widgets_offset_x"))
        row = row->parentItem();
    QVERIFY(row);
    // A text where a whole number is stored: the configuration refuses it and says why.
    bool ok = true;
    // The row's write function is called directly, because the spin box itself could not produce a
    // text. The result variable starts as true, so the check after it proves that write really
    // returned false.
    QVERIFY(QMetaObject::invokeMethod(row, "write", Q_RETURN_ARG(bool, ok), Q_ARG(QVariant, QStringLiteral("wide"))));
    QVERIFY(!ok);
    QVERIFY(!row->property("error").toString().isEmpty());
    QVERIFY(find_item(row, QStringLiteral("errorNotice"), true));
    // A refusal must leave the old value in both places, the configuration and the control.
    QCOMPARE(m_central->configs()->get<int>(QStringLiteral("preferences.widgets_offset_x")), 0);
    QCOMPARE(box->property("value").toInt(), 0);
    const QImage image = grab(window, QStringLiteral("settings-widgets-refused-value"));
    QVERIFY(!image.isNull());
}

void TestSettingsWindow::plugin_page_opens_in_the_frame()
{
    QQuickWindow *window = open_settings();
    QVERIFY(window);
    const QVariantList pages = m_central->utils_backend()->extraSettings();
    // Exactly one entry is expected, because the example is the only enabled plugin that registers
    // a page.
    QCOMPARE(pages.size(), 1);
    // The example registers an icon the bundled set lacks: its entry gets the default page icon.
    QCOMPARE(pages.first().toMap().value(QStringLiteral("icon")).toString(), QStringLiteral("ic_fluent_cube_20_regular"));
    // A plugin's page is opened by its id through the same showPage call as the built-in pages.
    show_page(window, pages.first().toMap().value(QStringLiteral("id")).toString());
    QQuickItem *content = nullptr;
    // The assignment sits inside the polled expression, so each try looks the item up again and
    // content ends up holding the one that was found. The extra parentheses mark the assignment as
    // intended.
    QTRY_VERIFY((content = item(window, QStringLiteral("pluginPageContent"))));
    QTRY_VERIFY(content->property("status").toInt() == 1);
    QVERIFY(item(window, QStringLiteral("noteField")));
    const QImage image = grab(window, QStringLiteral("settings-plugin-page"));
    QVERIFY(!image.isNull());
}

void TestSettingsWindow::debugger_copies_clears_and_tests_notices()
{
    // Exactly 1024 bytes, so that the notice after clearing can be checked for "1 KiB".
    QVERIFY(m_root->write(QStringLiteral("logs/Velisto-old.log"), QByteArray(1024, 'x')));
    // Logged before the debugger opens: the window must also show lines that are older than
    // itself.
    velisto::log::warning(QStringLiteral("debugger probe line"));
    m_central->window_manager()->open_debugger();
    TessUIWindow *host = m_central->window_manager()->window(QStringLiteral("debugger"));
    QVERIFY(host && host->root_window());
    QQuickWindow *window = host->root_window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(item(window, QStringLiteral("logList"))->property("count").toInt() >= 1);

    QVERIFY(QMetaObject::invokeMethod(item(window, QStringLiteral("copyLogs")), "clicked"));
    QVERIFY(QGuiApplication::clipboard()->text().contains(QLatin1String("WARNING debugger probe line")));
    QVERIFY(QMetaObject::invokeMethod(item(window, QStringLiteral("clearLogs")), "clicked"));
    QVERIFY(!QFile::exists(m_root->filePath(QStringLiteral("logs/Velisto-old.log"))));
    QVERIFY(item(window, QStringLiteral("debuggerNotice"))->property("message").toString().contains(QLatin1String("1 KiB")));

    // The spy must exist before the click, or a notification sent during the click itself would be
    // lost.
    QSignalSpy notified(m_central->notification(), &NotificationManager::notified);
    QVERIFY(QMetaObject::invokeMethod(item(window, QStringLiteral("testNotification")), "clicked"));
    QTRY_VERIFY(!notified.isEmpty());
    // The first first() is the earliest emission, the second its first argument, a map describing
    // the notification.
    QCOMPARE(notified.first().first().toMap().value(QStringLiteral("provider_id")).toString(),
             velisto::UtilsBackend::DEBUG_PROVIDER_ID);
    const QImage image = grab(window, QStringLiteral("debugger-tools"));
    QVERIFY(!image.isNull());
}

// An archive of an installed plugin's id: the page asks first, and only the confirmation queues it.
void TestSettingsWindow::plugin_import_asks_before_replacing()
{
    const QString archive = m_root->filePath(QStringLiteral("study-note-2.zip"));
    QVERIFY(plugin_fixture::archive(STUDY_NOTE, QStringLiteral("2.0.0")).write(archive));
    QQuickWindow *window = open_settings();
    QVERIFY(window);
    show_page(window, QStringLiteral("plugins"));
    // The page is taken from the loader as a QObject, because the dialog is not a visual child and
    // has to be found through findChild().
    QObject *page = find_item(window->contentItem(), QStringLiteral("pageLoader"))->property("item").value<QObject *>();
    QVERIFY(page);
    // Asking the manager directly replaces the native file dialog, which a test cannot operate.
    // The archive's path is added to the entry because the confirmed import needs to know which
    // file to install.
    QVariantList conflicts = m_central->plugin_manager()->checkPluginConflicts(archive);
    QCOMPARE(conflicts.size(), 1);
    QVariantMap conflict = conflicts.first().toMap();
    conflict.insert(QStringLiteral("zip_path"), archive);
    // What importPlugin hands back after the file dialog.
    page->setProperty("conflicts", QVariantList{conflict});
    QObject *dialog = page->findChild<QObject *>(QStringLiteral("pluginConflictDialog"));
    QVERIFY(dialog);
    QVERIFY(QMetaObject::invokeMethod(dialog, "open"));
    QTRY_VERIFY(dialog->property("opened").toBool());
    const QImage image = grab(window, QStringLiteral("settings-plugins-conflict"));
    QVERIFY(!image.isNull());
    // Nothing may be queued while the question is still open. Without this check an import that
    // ignores the answer would pass.
    QVERIFY(m_central->plugin_manager()->pendingPluginOperations().isEmpty());

    QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
    QTRY_COMPARE(m_central->plugin_manager()->pendingPluginOperations().size(), 1);
    const QVariantMap pending = m_central->plugin_manager()->pendingPluginOperations().first().toMap();
    QCOMPARE(pending.value(QStringLiteral("type")).toString(), QStringLiteral("install"));
    // The version ties the queued operation to the archive written above.
    QCOMPARE(pending.value(QStringLiteral("version")).toString(), QStringLiteral("2.0.0"));
    QTRY_VERIFY(item(window, QStringLiteral("pluginMessage")));
}

// Tab walks from the navigation pane into the page's controls.
void TestSettingsWindow::pages_are_keyboard_reachable()
{
    QQuickWindow *window = open_settings();
    QVERIFY(window);
    show_page(window, QStringLiteral("autohide"));
    // Keyboard focus exists only in the active window, so the Tab presses have to wait for the
    // activation.
    window->requestActivate();
    QTRY_VERIFY(window->isActive());
    QSet<QString> reached;
    // Twenty presses are an upper bound for getting through the navigation pane and into the page.
    // The order does not matter, only that both controls had the focus at some point. On failure
    // the names that were reached are printed.
    for (int press = 0; press < 20; ++press) {
        QTest::keyClick(window, Qt::Key_Tab);
        if (QQuickItem *focused = window->activeFocusItem())
            reached.insert(focused->objectName());
    }
    QVERIFY2(reached.contains(QStringLiteral("hideActionBox")) && reached.contains(QStringLiteral("inClassSwitch")),
             qPrintable(QStringList(reached.values()).join(u',')));
    // Ctrl+Tab moves to the next page.
    const int index = window->property("currentIndex").toInt();
    // The check expects a plain step with no wrap to the start, so the test has to begin on a page
    // that has a successor.
    QTest::keyClick(window, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(window->property("currentIndex").toInt(), index + 1);
}

void TestSettingsWindow::level_sound_is_picked_and_reset()
{
    const QString picked = m_root->filePath(QStringLiteral("downloads/bell.wav"));
    // The content is copied from a sound the program uses, so the picked file is a real one under
    // a new name.
    QVERIFY(m_root->write(QStringLiteral("downloads/bell.wav"), m_root->read(QStringLiteral("assets/audio/warning.wav"))));
    FakeFileDialogs dialogs;
    // The fake dialog answers with this path, so no native window opens and blocks the test.
    dialogs.answers = QStringList{picked};
    m_central->notification_service()->set_file_dialogs(&dialogs);
    QQuickWindow *window = open_settings();
    QVERIFY(window);
    show_page(window, QStringLiteral("notifications"));
    QQuickItem *row = item(window, QStringLiteral("soundRow2"));
    QVERIFY(row);
    QVERIFY(QMetaObject::invokeMethod(find_item(row, QStringLiteral("chooseSound")), "clicked"));
    QCOMPARE(dialogs.calls.size(), 1);
    QTRY_COMPARE(row->property("description").toString(), QStringLiteral("bell.wav"));
    QVERIFY(m_central->configs()->save());
    // Only the bare file name is stored, under the level as a text key. This works because the
    // sound is copied into assets/audio, which the next check confirms.
    QCOMPARE(stored_at(m_root->read(QStringLiteral("configs/configs.json")), {"notifications", "level_sounds", "2"}),
             QJsonValue(QStringLiteral("bell.wav")));
    QVERIFY(QFile::exists(m_root->filePath(QStringLiteral("assets/audio/bell.wav"))));
    const QImage image = grab(window, QStringLiteral("settings-notifications-picked-sound"));
    QVERIFY(!image.isNull());

    QVERIFY(QMetaObject::invokeMethod(find_item(row, QStringLiteral("resetSound")), "clicked"));
    QTRY_COMPARE(row->property("description").toString(), QStringLiteral("Default sound"));
    // An empty name means that the level has no sound of its own and falls back to the default.
    QCOMPARE(m_central->notification_service()->getLevelSound(2), QString());
    // The service was given the address of a local object while it lives on until cleanup(), so
    // the pointer is taken back before the function ends.
    m_central->notification_service()->set_file_dialogs(nullptr);
}

// The confirmation starts the import; a broken archive's failure is shown on the page.
void TestSettingsWindow::theme_import_asks_and_reports_its_failure()
{
    const QString archive = m_root->filePath(QStringLiteral("neon.zip"));
    // Plain text under a .zip name: the file exists, but reading it as an archive has to fail.
    QVERIFY(m_root->write(QStringLiteral("neon.zip"), "not an archive"));
    QQuickWindow *window = open_settings();
    QVERIFY(window);
    show_page(window, QStringLiteral("themes"));
    QObject *page = find_item(window->contentItem(), QStringLiteral("pageLoader"))->property("item").value<QObject *>();
    QVERIFY(page);
    // The entry is put together by hand with the keys the dialog works on, which skips both the
    // file dialog and the search for conflicts.
    page->setProperty("conflicts", QVariantList{QVariantMap{{QStringLiteral("id"), QStringLiteral("com.example.neon")},
                                                            {QStringLiteral("name"), QStringLiteral("Neon")},
                                                            {QStringLiteral("zip_path"), archive}}});
    QObject *dialog = page->findChild<QObject *>(QStringLiteral("themeConflictDialog"));
    QVERIFY(dialog);
    QVERIFY(QMetaObject::invokeMethod(dialog, "open"));
    QTRY_VERIFY(dialog->property("opened").toBool());
    QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
    QQuickItem *message = nullptr;
    // Polled, because the message appears only after the confirmed import has run and failed.
    QTRY_VERIFY((message = item(window, QStringLiteral("themeMessage"))));
    QVERIFY(!message->property("message").toString().isEmpty());
    QCOMPARE(message->property("severity").toInt(), 3);
    const QImage image = grab(window, QStringLiteral("settings-themes-import-failed"));
    QVERIFY(!image.isNull());
}

void TestSettingsWindow::rescheduled_day_is_added_and_removed()
{
    QQuickWindow *window = open_settings();
    QVERIFY(window);
    show_page(window, QStringLiteral("schedule"));
    // A date five days after the fixed clock. The text is set first, because the click handler
    // reads the field.
    item(window, QStringLiteral("rescheduleDate"))->setProperty("text", QStringLiteral("2026-09-12"));
    QVERIFY(QMetaObject::invokeMethod(item(window, QStringLiteral("rescheduleAdd")), "clicked"));
    // Compared without waiting, as the click handler runs inside the invoke call. No other choice
    // is made on the page, so the stored 1 is what it adds by default.
    QCOMPARE(m_central->configs()->value(QStringLiteral("schedule.reschedule_day")),
             velisto::json::Json({{"2026-09-12", 1}}));
    QQuickItem *remove = nullptr;
    QTRY_VERIFY((remove = item(window, QStringLiteral("rescheduleRemove"))));
    const QImage image = grab(window, QStringLiteral("settings-schedule-rescheduled"));
    QVERIFY(!image.isNull());
    QVERIFY(QMetaObject::invokeMethod(remove, "clicked"));
    // Removing the last day must leave an empty object, not a key that is gone or null.
    QCOMPARE(m_central->configs()->value(QStringLiteral("schedule.reschedule_day")), velisto::json::Json::object());
}

void TestSettingsWindow::pages_render_at_200_percent()
{
    // Keeps a run that is already enlarged from starting another child.
    if (window_scale_factor() > 1.0)
        QSKIP("this is the 200 % run");
    QByteArray output;
    // The functions are passed by name, so renaming one of these slots means changing the text
    // here. The child's output is kept as the failure message, since its own report would
    // otherwise be lost.
    QVERIFY2(run_at_200_percent({QStringLiteral("page_changes_are_saved"), QStringLiteral("locked_key_is_read_only")},
                                m_folder, &output),
             output.constData());
}

namespace {

// QApplication is required here: init() casts the running application to it.
int run_settings_window_test(int argc, char **argv)
{
    return run_window_test<TestSettingsWindow, QApplication>(argc, argv);
}

} // namespace

VELISTO_TEST_MAIN(TestSettingsWindow, run_settings_window_test)

#include "tst_settings_window.moc"
