/*
 * Drives ThemeManager through loading, switching, rollback, uninstalling and opening folders, and
 * compares its current theme with the stored setting, its signals and the log. init() gives each
 * test a new root with three external themes and a manager that has already loaded them. The first
 * switch is applied at once and starts a cool-down; switches requested during it wait in a single
 * pending slot that is applied when it ends. Tests that need a second immediate switch therefore
 * wait until is_cooling_down() is false.
 */
#include "core/config/config_manager.h"
#include "core/themes/theme_manager.h"
#include "core/utils/log_capture.h"

#include "config_root.h"
#include "fake_platform.h"
#include "theme_fixture.h"
#include "test_registry.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

using namespace velisto;
using velisto::log::Level;
using velisto::log::LogCapture;

namespace {

// These ids belong to the folders themes/a, themes/b and themes/c that init() writes.
const QString A = QStringLiteral("com.example.a");
const QString B = QStringLiteral("com.example.b");
const QString C = QStringLiteral("com.example.c");

} // namespace

class TestThemeManager : public QObject
{
    Q_OBJECT

private:
    // The manager is built with the config of this root and with pointers to the two fakes, so
    // cleanup() destroys the manager before the root.
    std::unique_ptr<ConfigRoot> m_root;
    FakeFileDialogs m_dialogs;
    FakeDesktopServices m_desktop;
    std::unique_ptr<ThemeManager> m_manager;

    // Reads the stored setting, so that a test can tell a switch that was saved from one that
    // changed only the manager's own state.
    QString configured() const { return m_root->configs()->get<QString>(ThemeManager::THEME_KEY); }

private Q_SLOTS:
    void init()
    {
        m_root = std::make_unique<ConfigRoot>();
        for (const auto &[folder, id] : {std::pair{"a", A}, std::pair{"b", B}, std::pair{"c", C}})
            m_root->write(QStringLiteral("themes/%1/vltheme.json").arg(QLatin1String(folder)), theme_manifest(id));
        // Qt Test runs the test functions on one object, so the opened URLs and the result set by
        // an earlier test are cleared here. Assigning keeps the object at the address that the
        // manager receives.
        m_desktop = FakeDesktopServices{};
        m_manager = std::make_unique<ThemeManager>(*m_root->configs(), &m_dialogs, &m_desktop);
        // The theme files must be on disk by now, because later lookups and switches use the list
        // that this call builds.
        m_manager->load();
    }
    void cleanup()
    {
        m_manager.reset();
        m_root.reset();
    }

    void load_falls_back_for_an_unknown_configured_theme()
    {
        // The setting is changed behind the manager's back; load() has to notice that no scanned
        // theme has this id.
        m_root->configs()->set_json(ThemeManager::THEME_KEY, "com.example.gone");
        QSignalSpy list(m_manager.get(), &ThemeManager::themeListChanged);
        QSignalSpy changed(m_manager.get(), &ThemeManager::themeChanged);
        LogCapture log;
        // Four built-ins and the three themes from init() make 7; the unknown id adds no entry.
        QCOMPARE(m_manager->load().size(), 7);
        QCOMPARE(m_manager->currentTheme(), DEFAULT_THEME_ID);
        QCOMPARE(configured(), DEFAULT_THEME_ID);
        QCOMPARE(list.size(), 1);
        // One themeChanged is expected although the default theme was already current after
        // init().
        QCOMPARE(changed.size(), 1);
        QVERIFY(log.contains(QStringLiteral("Current theme 'com.example.gone' is invalid, falling back to default theme"),
                             Level::Warning));

        // The counterpart: a configured id that was scanned is kept by load() and not replaced by
        // the default.
        m_root->configs()->set_json(ThemeManager::THEME_KEY, json::std_str(B));
        m_manager->load();
        QCOMPARE(m_manager->currentTheme(), B);
    }

    // Unknown ids must give an empty map or false, so callers can ask about a theme that is no
    // longer there.
    void lookups()
    {
        QCOMPARE(m_manager->getThemePath(A), m_root->filePath(QStringLiteral("themes/a")));
        QCOMPARE(m_manager->getThemeType(A), QStringLiteral("external"));
        QVERIFY(m_manager->isExternalTheme(A));
        QVERIFY(m_manager->isBuiltinTheme(DEFAULT_THEME_ID));
        QVERIFY(!m_manager->isBuiltinTheme(QStringLiteral("nope")));
        QCOMPARE(m_manager->getThemeById(A).value(QStringLiteral("id")).toString(), A);
        QVERIFY(m_manager->getThemeById(QStringLiteral("nope")).isEmpty());
        QCOMPARE(m_manager->getAPIVersion(), QStringLiteral("2.0.0"));
        QVERIFY(m_manager->isThemePathValid(A));
        QVERIFY(!m_manager->isThemePathValid(QStringLiteral("nope")));
    }

    void three_quick_changes()
    {
        QSignalSpy changed(m_manager.get(), &ThemeManager::themeChanged);
        QVERIFY(m_manager->themeChange(A));
        QCOMPARE(m_manager->currentTheme(), A);
        QCOMPARE(configured(), A);
        // During the cool-down a request returns true once it is accepted, not once it is applied.
        // C overwrites B in the pending slot, so A stays current with one signal so far.
        QVERIFY(m_manager->themeChange(B));
        QVERIFY(m_manager->themeChange(C));
        QCOMPARE(m_manager->currentTheme(), A);
        QCOMPARE(m_manager->pending_theme(), C);
        QCOMPARE(changed.size(), 1);
        // The pending theme is applied from the event loop, which this macro keeps running. The
        // second signal is for C; B was never applied.
        QTRY_COMPARE_WITH_TIMEOUT(m_manager->currentTheme(), C, 2000);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(configured(), C);
        // Applying the pending theme does not start another cool-down.
        QVERIFY(!m_manager->is_cooling_down());
        // With no cool-down running, this switch takes effect inside the call.
        QVERIFY(m_manager->themeChange(B));
        QCOMPARE(m_manager->currentTheme(), B);
    }

    void returning_to_the_current_theme_drops_the_pending_one()
    {
        QVERIFY(m_manager->themeChange(A));
        QVERIFY(m_manager->themeChange(B));
        // Asking for the theme that is already current succeeds and also cancels the waiting
        // switch to B.
        QVERIFY(m_manager->themeChange(A));
        QVERIFY(m_manager->pending_theme().isEmpty());
        // Waiting for the end of the cool-down matters: only then would a leftover pending theme
        // have been applied.
        QTRY_VERIFY_WITH_TIMEOUT(!m_manager->is_cooling_down(), 2000);
        QCOMPARE(m_manager->currentTheme(), A);
    }

    // Both calls leave the state alone but answer differently: the current theme gives true, an
    // unknown id gives false. Neither starts a cool-down that would delay the next real switch.
    void change_to_current_or_unknown()
    {
        QSignalSpy changed(m_manager.get(), &ThemeManager::themeChanged);
        QVERIFY(m_manager->themeChange(DEFAULT_THEME_ID));
        QVERIFY(!m_manager->themeChange(QStringLiteral("com.example.nope")));
        QCOMPARE(changed.size(), 0);
        QVERIFY(!m_manager->is_cooling_down());
    }

    void deleted_theme_folder_falls_back_to_default()
    {
        // The folder disappears after load(), so the manager still lists B and finds the loss only
        // when it switches.
        QVERIFY(QDir(m_root->filePath(QStringLiteral("themes/b"))).removeRecursively());
        QSignalSpy changed(m_manager.get(), &ThemeManager::themeChanged);
        LogCapture log;
        // Moving to A first makes the later fallback a visible change; from the default theme it
        // could not be told from doing nothing.
        QVERIFY(m_manager->themeChange(A));
        QTRY_VERIFY_WITH_TIMEOUT(!m_manager->is_cooling_down(), 2000);
        QVERIFY(m_manager->themeChange(B));
        QCOMPARE(m_manager->currentTheme(), DEFAULT_THEME_ID);
        QCOMPARE(configured(), DEFAULT_THEME_ID);
        // One signal for A and one for the fallback. themeChange(B) returned true although the
        // default theme was applied in its place.
        QCOMPARE(changed.size(), 2);
        QVERIFY(log.contains(QStringLiteral("Theme 'com.example.b' path is invalid, falling back to default theme"), Level::Error));
    }

    void locked_theme_key_blocks_switches_and_rollback()
    {
        QVERIFY(m_manager->themeChange(A));
        QTRY_VERIFY_WITH_TIMEOUT(!m_manager->is_cooling_down(), 2000);
        // The lock comes after the switch to A, which still has to be written to the config.
        m_root->configs()->lock(ThemeManager::THEME_KEY);
        QSignalSpy changed(m_manager.get(), &ThemeManager::themeChanged);
        LogCapture log;
        // The return value does not reveal the blocked write; the unchanged theme and the warning
        // do. rollback_to_default() further down does report the failure with false.
        QVERIFY(m_manager->themeChange(B));
        QCOMPARE(m_manager->currentTheme(), A);
        QCOMPARE(configured(), A);
        QVERIFY(log.contains(QStringLiteral("Attempt to modify locked config key: preferences.current_theme. Blocked."),
                             Level::Warning));
        QTRY_VERIFY_WITH_TIMEOUT(!m_manager->is_cooling_down(), 2000);
        QVERIFY(!m_manager->rollback_to_default(A));
        QCOMPARE(m_manager->currentTheme(), A);
        QCOMPARE(changed.size(), 0);
    }

    void rollback()
    {
        QVERIFY(m_manager->themeChange(A));
        QVERIFY(m_manager->themeChange(B));
        QSignalSpy changed(m_manager.get(), &ThemeManager::themeChanged);
        // A failure of a theme that is no longer current changes nothing.
        QVERIFY(!m_manager->rollback_to_default(C));
        // The ignored failure must not cancel the user's waiting switch to B either.
        QCOMPARE(m_manager->pending_theme(), B);
        QCOMPARE(changed.size(), 0);

        // Rollback for the current theme does not wait for the cool-down, and it drops the pending
        // B, which would otherwise replace the default theme shortly after.
        QVERIFY(m_manager->rollback_to_default(A));
        QCOMPARE(m_manager->currentTheme(), DEFAULT_THEME_ID);
        QVERIFY(m_manager->pending_theme().isEmpty());
        QCOMPARE(changed.size(), 1);
        // The default theme again: a reload.
        QVERIFY(m_manager->rollback_to_default());
        QCOMPARE(changed.size(), 2);
        // Here the named theme is no longer current but the default already is, so the call
        // succeeds without another reload signal.
        QVERIFY(m_manager->rollback_to_default(A));
        QCOMPARE(changed.size(), 2);
    }

    void uninstall_the_current_theme()
    {
        QVERIFY(m_manager->themeChange(A));
        QTRY_VERIFY_WITH_TIMEOUT(!m_manager->is_cooling_down(), 2000);
        QSignalSpy list(m_manager.get(), &ThemeManager::themeListChanged);
        // Uninstalling the theme in use has to move the setting to the default as well, or the
        // config would name a theme that is gone.
        QVERIFY(m_manager->uninstallTheme(A));
        QCOMPARE(m_manager->currentTheme(), DEFAULT_THEME_ID);
        QCOMPARE(configured(), DEFAULT_THEME_ID);
        QVERIFY(!QFileInfo::exists(m_root->filePath(QStringLiteral("themes/a"))));
        QVERIFY(!m_manager->find(A));
        QCOMPARE(list.size(), 1);
        // Built-in themes are refused, and so is A the second time because it is no longer listed.
        QVERIFY(!m_manager->uninstallTheme(DEFAULT_THEME_ID));
        QVERIFY(!m_manager->uninstallTheme(A));
        // The refused call for the default theme must leave the program's own QML folder in place.
        QVERIFY(QFileInfo(m_root->filePath(QStringLiteral("src/qml"))).isDir());
    }

    void uninstall_a_linked_theme_removes_only_the_link()
    {
        QTemporaryDir elsewhere;
        QFile manifest(elsewhere.filePath(QStringLiteral("vltheme.json")));
        QVERIFY(manifest.open(QIODevice::WriteOnly));
        manifest.write(theme_manifest(QStringLiteral("com.example.linked")));
        // Closing flushes the manifest to disk before load() reads it through the link.
        manifest.close();
        QVERIFY(QFile::link(elsewhere.path(), m_root->filePath(QStringLiteral("themes/linked"))));
        // The link was made after init() had scanned, so a second load is needed to list the
        // theme.
        m_manager->load();
        QVERIFY(m_manager->uninstallTheme(QStringLiteral("com.example.linked")));
        // isSymLink() looks at the link itself; exists() follows it and would also be false for a
        // link left dangling by a deleted target.
        QVERIFY(!QFileInfo(m_root->filePath(QStringLiteral("themes/linked"))).isSymLink());
        QVERIFY(QFileInfo::exists(manifest.fileName()));
    }

    void open_theme_folder()
    {
        QVERIFY(m_manager->openThemeFolder(A));
        QCOMPARE(m_desktop.opened, QList<QUrl>{QUrl::fromLocalFile(m_root->filePath(QStringLiteral("themes/a")))});
        m_desktop.result = false;
        LogCapture log;
        QVERIFY(!m_manager->openThemeFolder(A));
        QVERIFY(log.contains(QStringLiteral("Failed to open theme folder: ") + m_root->filePath(QStringLiteral("themes/a"))));
        QVERIFY(!m_manager->openThemeFolder(QStringLiteral("nope")));
        QVERIFY(QDir(m_root->filePath(QStringLiteral("themes/b"))).removeRecursively());
        QVERIFY(!m_manager->openThemeFolder(B));
        // The fake records a URL even when it reports failure, so the two entries are the two
        // calls for A. The unknown id and the deleted folder were turned down before the desktop
        // was asked.
        QCOMPARE(m_desktop.opened.size(), 2);
    }
};

VELISTO_GUILESS_TEST_CLASS(TestThemeManager)
#include "tst_theme_manager.moc"
