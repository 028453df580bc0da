/*
 * Checks how AppCentral loads themes, hands the active one to the widgets window and recovers when
 * a theme cannot be shown. Each test puts a theme and a configuration naming it into a temporary
 * root, builds AppCentral and calls run(). The failure tests first swap the window manager's
 * factory for error dialogs, so that the dialogs can be counted in m_dialogs. A failure arrives
 * either from the QML engine or from QML calling reportThemeLoadFailure, and both ways must end
 * with the default theme active and one dialog.
 */
#include "core/central/app_central.h"
#include "core/config/config_manager.h"
#include "core/directories/paths.h"
#include "core/theme_recovery/theme_recovery_controller.h"
#include "core/themes/theme_manager.h"
#include "core/themes/theme_meta.h"
#include "core/utils/id.h"
#include "core/utils/log_capture.h"
#include "core/widgets/theme_source.h"
#include "core/widgets/widgets_window.h"
#include "core/windows/app_window_manager.h"
#include "core/windows/theme_load_error_dialog.h"
#include "temp_root.h"
#include "test_registry.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QQmlContext>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QtTest>

using velisto::AppCentral;
using velisto::AppCentralOptions;
using velisto::DEFAULT_THEME_ID;
using velisto::StartupState;
using velisto::log::LogCapture;

namespace {

// These ids are what the configuration and the manifests refer to. The theme folders are named
// "broken" and "neon", so a lookup by folder name would not find them.
const QString BROKEN = QStringLiteral("test.broken");
const QString NEON = QStringLiteral("test.neon");

QApplication *application()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance());
}

AppCentralOptions test_options()
{
    AppCentralOptions options;
    options.lock_name = velisto::generate_id(QStringLiteral("tst_central_themes")) + QStringLiteral(".lock");
    return options;
}

// Both "%1" places are filled by the single arg() call: "test.neon" gives the id "test.neon" and
// the name "Theme test.neon". The "*" as API version is meant to fit whatever version the program
// has.
QByteArray manifest(const QString &id)
{
    return QStringLiteral(R"({"id": "%1", "name": "Theme %1", "version": "1.0", "api_version": "*", "author": "Tester"})")
        .arg(id)
        .toUtf8();
}

// Has to be called before run(), which takes the theme to start with from this file. The completed
// tutorial keeps start-up from stopping at the first-run window.
void write_config(const TempRoot &root, const QString &theme)
{
    QVERIFY(root.write(QStringLiteral("configs/configs.json"),
                       QStringLiteral(R"({"app": {"tutorial_completed": true, "no_logs": true},
                                          "preferences": {"current_theme": "%1"}})")
                           .arg(theme)
                           .toUtf8()));
}

// The default tree of the root replaced by a miniature one: a main QML whose face comes from the
// themable module Velisto.theme, as the program's main interface does.
void write_default_tree(const TempRoot &root)
{
    // QFile::remove does not delete directories, so this passes only while src/qml in the root is
    // a link. Once the link is gone, the writes below create real files inside the root instead of
    // reaching the tree it pointed to.
    QVERIFY(QFile::remove(root.filePath(QStringLiteral("src/qml"))));
    QVERIFY(root.write(QStringLiteral("src/qml/Velisto/theme/qmldir"), "module Velisto.theme\nFace 1.0 Face.qml\n"));
    QVERIFY(root.write(QStringLiteral("src/qml/Velisto/theme/Face.qml"), "import QtQuick\nItem {}\n"));
    // The item named "widgetsLoader" carries the properties and signals that the widgets window
    // works with. Face is imported by module name, not by path, which lets a theme supply its own
    // Face.qml in place of the default one.
    QVERIFY(root.write(QStringLiteral("src/qml/MainInterface.qml"), R"(import QtQuick
import QtQuick.Window
import Velisto.theme

Window {
    property bool mouseHovered: true
    width: 200
    height: 100
    Item {
        property bool menuVisible: false
        property bool editMode: false
        signal geometryChanged()
        signal contentGeometryChanged()
        objectName: "widgetsLoader"
        Face {}
    }
}
)"));
}

// Returns the first message that begins with the given text, or -1. Positions are compared to
// prove an order of events, so a message that was never logged must not look like an early one.
int index_of(const QStringList &messages, const QString &start)
{
    for (qsizetype i = 0; i < messages.size(); ++i) {
        if (messages.at(i).startsWith(start))
            return int(i);
    }
    return -1;
}

} // namespace

class TestAppCentralThemes : public QObject
{
    Q_OBJECT

private:
    // Error dialogs built by the program's window manager; each shows the fixture window.
    QList<QPointer<ThemeLoadErrorDialog>> m_dialogs;

    // Call this after AppCentral is built and before anything can fail, or the program's own
    // dialog would be created instead. One test object serves all test functions, so the list is
    // emptied first. QPointer turns null when a dialog is deleted, while its entry still counts as
    // one that was built.
    void count_error_dialogs(AppCentral &central)
    {
        m_dialogs.clear();
        AppWindowManager *windows = central.window_manager();
        windows->set_factory(QStringLiteral("theme_load_error"), [this, windows]() -> TessUIWindow * {
            auto *dialog = new ThemeLoadErrorDialog(nullptr, windows,
                                                    sourcePath(QStringLiteral("tests/unit/windows/fixtures/window.qml")));
            m_dialogs.append(dialog);
            return dialog;
        });
    }

private Q_SLOTS:
    void themes_load_before_the_widgets_window()
    {
        TempRoot root;
        write_config(root, NEON);
        QVERIFY(root.write(QStringLiteral("themes/neon/vltheme.json"), manifest(NEON)));
        AppCentralOptions options = test_options();
        options.main_qml = sourcePath(QStringLiteral("tests/gui/fixtures/widgets/main.qml"));
        AppCentral central(application(), options);

        velisto::ThemeManager *themes = central.theme_manager();
        QVERIFY(themes);
        // Construction creates the manager but reads no themes; the catalogue is filled during
        // run().
        QVERIFY(themes->catalogue().isEmpty());
        QCOMPARE(central.property("themeManager").value<QObject *>(), themes);
        const QMetaObject *meta = central.metaObject();
        // QML bindings on themeManager are evaluated again when this signal fires. Another notify
        // signal would leave them with the value from before start-up.
        QCOMPARE(meta->property(meta->indexOfProperty("themeManager")).notifySignal().name(), QByteArray("initialized"));
        // The widgets window follows this manager.
        QVERIFY(central.theme_source());
        QSignalSpy followed(central.theme_source(), &velisto::ThemeSource::themeChanged);
        QCOMPARE(central.widgets_window()->engine()->rootContext()->contextProperty(QStringLiteral("VLThemeManager")).value<QObject *>(),
                 themes);

        // Capturing starts after construction, so the positions compared below come from run()
        // alone.
        LogCapture capture;
        QSignalSpy ready(central.widgets_window(), &velisto::WidgetsWindow::qmlReady);
        central.run();
        QCOMPARE(central.state(), StartupState::RUNNING);
        QCOMPARE(themes->currentTheme(), NEON);
        // Exactly one change: the configured theme is applied directly, without passing through
        // the default theme first.
        QCOMPARE(followed.count(), 1);
        QCOMPARE(central.theme_source()->current_theme(), NEON);

        const QStringList messages = capture.messages();
        const int loading = index_of(messages, QStringLiteral("Loading themes and plugins..."));
        const int loaded = index_of(messages, QStringLiteral("Themes loaded successfully"));
        const int window = index_of(messages, QStringLiteral("Setting theme interceptor path: ") + themes->getThemePath(NEON));
        // A missing message has index -1. The first check rules that out for "loading", and the
        // strict comparisons then rule it out for the other two. The window may take its path only
        // after the themes are loaded, since the path comes from the loaded theme.
        QVERIFY(loading >= 0);
        QVERIFY(loaded > loading);
        QVERIFY(window > loaded);
        // The main QML becomes ready in the event loop, after run() has returned.
        QTRY_COMPARE(ready.count(), 1);

        // A theme switch reaches the window.
        QVERIFY(themes->themeChange(DEFAULT_THEME_ID));
        QVERIFY(capture.contains(QStringLiteral("Updating theme interceptor path: ") + themes->getThemePath(DEFAULT_THEME_ID)));
        central.cleanup();
    }

    void a_theme_that_breaks_the_main_qml_falls_back_to_the_default()
    {
        TempRoot root;
        write_default_tree(root);
        write_config(root, BROKEN);
        QVERIFY(root.write(QStringLiteral("themes/broken/vltheme.json"), manifest(BROKEN)));
        // A binding without a value is a QML syntax error, so Face.qml cannot compile and takes
        // the main QML down with it. The manifest is valid, so the theme is still found and chosen
        // at start-up. The failure therefore shows only when the window loads its files.
        QVERIFY(root.write(QStringLiteral("themes/broken/Velisto/theme/Face.qml"), "import QtQuick\nItem { broken: }\n"));
        AppCentral central(application(), test_options());
        count_error_dialogs(central);
        QSignalSpy failed(central.widgets_window(), &velisto::WidgetsWindow::themeLoadFailed);
        QSignalSpy ready(central.widgets_window(), &velisto::WidgetsWindow::qmlReady);

        LogCapture capture;
        central.run();
        // A theme that cannot be shown does not stop start-up: the program is running before the
        // recovery is waited for.
        QCOMPARE(central.state(), StartupState::RUNNING);
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(), BROKEN);
        QTRY_COMPARE(m_dialogs.size(), 1);
        QVERIFY(m_dialogs.first());
        QCOMPARE(m_dialogs.first()->failedThemeId(), BROKEN);
        QVERIFY(m_dialogs.first()->recovered());
        // The macro evaluates this again until it holds, and the root window may not exist on the
        // first rounds, so the pointer is tested before it is used.
        QTRY_VERIFY(m_dialogs.first()->root_window() && m_dialogs.first()->root_window()->isVisible());

        QCOMPARE(central.theme_manager()->currentTheme(), DEFAULT_THEME_ID);
        // The default is written to the configuration too; otherwise the next start would choose
        // the broken theme again.
        QCOMPARE(central.configs()->get<QString>(QStringLiteral("preferences.current_theme")), DEFAULT_THEME_ID);
        QVERIFY(capture.contains(QStringLiteral("Theme '%1' failed to load; restoring default theme").arg(BROKEN)));
        QVERIFY(capture.contains(QStringLiteral("Updating theme interceptor path: ") +
                                 central.theme_manager()->getThemePath(DEFAULT_THEME_ID)));
        // The widgets come back with the default theme's files.
        QTRY_COMPARE(ready.count(), 1);
        QVERIFY(central.widgets_window()->is_qml_ready());
        QVERIFY(central.widgets_window()->root_window());
        QVERIFY(!central.theme_recovery()->is_handling());

        // Nothing more comes of it.
        QTest::qWait(100);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(m_dialogs.size(), 1);
        central.cleanup();
    }

    void qml_reports_a_component_failure()
    {
        TempRoot root;
        write_config(root, NEON);
        QVERIFY(root.write(QStringLiteral("themes/neon/vltheme.json"), manifest(NEON)));
        AppCentralOptions options = test_options();
        options.main_qml = sourcePath(QStringLiteral("tests/gui/fixtures/widgets/main.qml"));
        AppCentral central(application(), options);
        count_error_dialogs(central);
        central.run();
        QCOMPARE(central.theme_manager()->currentTheme(), NEON);

        LogCapture capture;
        QQmlContext *context = central.widgets_window()->engine()->rootContext();
        // The expression runs in the widgets window's own root context and so depends on
        // AppCentral being exposed there by name. The component name is optional, as the second
        // call without one shows.
        QQmlExpression first(context, nullptr, QStringLiteral("AppCentral.reportThemeLoadFailure('Clock.qml')"));
        first.evaluate();
        QVERIFY(!first.hasError());
        // A second report in the same turn: by the time it is handled, its theme is no longer current.
        QQmlExpression second(context, nullptr, QStringLiteral("AppCentral.reportThemeLoadFailure()"));
        second.evaluate();
        QVERIFY(!second.hasError());
        QVERIFY(capture.contains(QStringLiteral("Theme component failed to load for theme '%1': Clock.qml").arg(NEON)));
        QVERIFY(capture.contains(QStringLiteral("Theme component failed to load for theme '%1'").arg(NEON)));

        // Recovery does not happen inside the reporting call. Both reports are made first, then
        // the event loop handles them: the first switches from the neon theme to the default, and
        // the second finds nothing left to recover.
        QTRY_COMPARE(m_dialogs.size(), 1);
        QCOMPARE(m_dialogs.first()->failedThemeId(), NEON);
        QVERIFY(m_dialogs.first()->recovered());
        QCOMPARE(central.theme_manager()->currentTheme(), DEFAULT_THEME_ID);
        // Gives a second dialog time to appear before the count is checked again.
        QTest::qWait(100);
        QCOMPARE(m_dialogs.size(), 1);
        central.cleanup();
    }
};

VELISTO_TEST_CLASS(TestAppCentralThemes)

#include "tst_app_central_themes.moc"
