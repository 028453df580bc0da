/*
 * Tests the plugin manager's whole life cycle against a throwaway plugin folder and configuration.
 * Imports and uninstalls don't touch the installed plugins at once: they leave records under the
 * config key plugins.pending_operations, and apply_pending_operations() later turns those records
 * into file changes. scan() then reads the manifests and load_plugins() creates the enabled
 * plugins. The tests call these steps by hand to stand in for a restart, except the last one,
 * which lets the application's own run() do it. Results are read back from the config, the disk,
 * signals and captured log messages, and every test builds its own PluginFixture, so no state
 * passes between them.
 */
#include "core/config/config_manager.h"
#include "core/notification/notification_manager.h"
#include "core/plugin/plugin_api.h"
#include "core/plugin/plugin_archive_installer.h"
#include "core/plugin/plugin_manager.h"
#include "core/utils/json_value.h"
#include "core/utils/log_capture.h"
#include "core/widgets/qml_lookup.h"
#include "core/widgets/widget_list_model.h"
#include "core/widgets/widgets_window.h"
#include "fake_platform.h"
#include "plugin_api_fixture.h"
#include "plugin_fixture.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

using velisto::PluginManager;
using velisto::json::Json;

namespace {

// An installable archive of plugin `id` written under the fixture's root.
QString manager_archive(const PluginFixture &fixture, const QString &name, const QString &id, const QString &version)
{
    const QString path = fixture.root.filePath(name);
    // A failed write gives an empty path instead of a test failure here. The caller notices it at
    // its next check, since importing an empty path returns false.
    if (!plugin_fixture::archive(id, version).write(path))
        return {};
    return path;
}

// Sets the pending records directly, without an import or uninstall, so a test can use records
// those calls would not write here, such as a padded id or an unknown type. A failing QVERIFY
// returns from this helper only: the test is marked as failed, but its body runs on.
void store_pending(const PluginFixture &fixture, const QByteArray &records)
{
    // The check on the next line has to come before the dereference, because parse() yields an
    // empty optional for malformed text.
    const std::optional<Json> value = velisto::json::parse(records);
    QVERIFY(value);
    QVERIFY(fixture.central->configs()->assign(QStringLiteral("plugins.pending_operations"), *value).ok());
}

} // namespace

// Qt Test runs the private slots as separate test functions, so a new case needs both a slot here
// and its definition below.
class TestPluginManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void locked_enabled_key_blocks_changes();
    void enabling_marks_a_restart();
    void newest_operation_replaces_a_cached_install();
    void pending_uninstall_of_a_missing_folder();
    void failed_pending_install_keeps_the_installed_version();
    void pending_install_replaces_the_installed_version();
    void import_reports_conflicts_through_the_picker();
    void scan_lists_icons_and_warns_of_incompatible_plugins();
    void uninstall_and_refused_imports();
    void retranslation_registers_widgets_again();
    void external_plugin_shows_its_widget();
};

// Uninstalling also has to change plugins.enabled, so a lock on that one key stops both operations
// before anything is queued or a restart is asked for.
void TestPluginManager::locked_enabled_key_blocks_changes()
{
    PluginFixture fixture;
    // The plugin must exist and be scanned: uninstallPlugin() also returns false for an unknown
    // id, and the test would then pass without the lock playing a part.
    QVERIFY(fixture.root.write(QStringLiteral("plugins/ext/vlplugin.json"), plugin_fixture::manifest(QStringLiteral("ext"), QStringLiteral("1.0.0"))));
    PluginManager &manager = *fixture.central->plugin_manager();
    manager.scan();
    fixture.central->configs()->lock(QStringLiteral("plugins.enabled"));
    velisto::log::LogCapture capture;
    manager.setPluginEnabled(QStringLiteral("ext"), true);
    QVERIFY(!manager.isPluginEnabled(QStringLiteral("ext")));
    QVERIFY(!manager.uninstallPlugin(QStringLiteral("ext")));
    // One warning for each refused call. QStringList(2, text) builds a list holding the same text
    // twice, so a third warning or a missing one fails the comparison.
    QCOMPARE(capture.messages(velisto::log::Level::Warning),
             QStringList(2, QStringLiteral("Attempt to modify locked config key: plugins.enabled. Blocked.")));
    QVERIFY(!fixture.central->restart_required());
    QVERIFY(manager.pendingPluginOperations().isEmpty());
}

// The id someone has no folder and no scan is made, which shows that enabling works on the id
// alone and is written to the config straight away.
void TestPluginManager::enabling_marks_a_restart()
{
    PluginFixture fixture;
    PluginManager &manager = *fixture.central->plugin_manager();
    QSignalSpy listed(&manager, &PluginManager::pluginListChanged);
    manager.setPluginEnabled(QStringLiteral("someone"), true);
    QVERIFY(manager.isPluginEnabled(QStringLiteral("someone")));
    QVERIFY(fixture.central->configs()->get<QStringList>(QStringLiteral("plugins.enabled")).contains(QStringLiteral("someone")));
    QVERIFY(fixture.central->restart_required());
    // Counted before the second call, so it shows that the single enabling call emitted the signal
    // exactly once.
    QCOMPARE(listed.count(), 1);
    manager.setPluginEnabled(QStringLiteral("someone"), false);
    QVERIFY(!fixture.central->configs()->get<QStringList>(QStringLiteral("plugins.enabled")).contains(QStringLiteral("someone")));
    // An id without a known manifest counts as not compatible, whatever its enabled state was.
    QVERIFY(!manager.isPluginCompatible(QStringLiteral("someone")));
}

// A plugin has at most one pending record. The import copies the archive into the cache and queues
// an install; the uninstall then takes that record's place and removes the copy.
void TestPluginManager::newest_operation_replaces_a_cached_install()
{
    PluginFixture fixture;
    PluginManager &manager = *fixture.central->plugin_manager();
    const QString archive = manager_archive(fixture, QStringLiteral("cached.vlplugin"), QStringLiteral("cached"), QStringLiteral("1.0.0"));
    QVERIFY(manager.importPluginWithPath(archive));
    QCOMPARE(manager.installStatus(), QStringLiteral("PendingRestart"));
    const QString copy = QDir(PluginManager::plugin_cache_dir()).filePath(QStringLiteral("cached-cached.vlplugin"));
    QVERIFY(QFileInfo(copy).isFile());
    // The record points at the cached copy, not at the file the user picked, so the install
    // doesn't depend on the original staying where it was.
    QCOMPARE(manager.pendingPluginOperations().constFirst().toMap().value(QStringLiteral("archive_path")).toString(), copy);

    // A second import of the same plugin waits for the restart; the reason stays in the log.
    QSignalSpy failed(&manager, &PluginManager::pluginImportFailed);
    QVERIFY(!manager.importPluginWithPath(archive));
    QCOMPARE(failed.count(), 1);
    // The first constFirst() picks the first emission, the second its first argument. The same
    // pattern is used with the other signal spies.
    QCOMPARE(failed.constFirst().constFirst().toString(), QStringLiteral("Plugin installation failed."));
    QCOMPARE(manager.installError(), QStringLiteral("Plugin installation failed."));

    // Nothing named cached is installed yet, only queued. queue_uninstall() accepts that, while
    // uninstallPlugin() refuses an id it doesn't know.
    manager.queue_uninstall(QStringLiteral("cached"));
    QVERIFY(!QFileInfo::exists(copy));
    const QVariantList pending = manager.pendingPluginOperations();
    QCOMPARE(pending.size(), 1);
    // Comparing the whole map also proves that no install field, such as archive_path, is left
    // over from the replaced record.
    QCOMPARE(pending.constFirst().toMap(), (QVariantMap{{QStringLiteral("type"), QStringLiteral("uninstall")},
                                                        {QStringLiteral("plugin_id"), QStringLiteral("cached")}}));
}

// A folder that is already gone counts as a finished uninstall, not as an error, so the record
// doesn't come back at every start.
void TestPluginManager::pending_uninstall_of_a_missing_folder()
{
    PluginFixture fixture;
    PluginManager &manager = *fixture.central->plugin_manager();
    // The spaces around the id are deliberate: the record has to be trimmed to match the enabled
    // entry and the log text, both of which use plain gone.
    store_pending(fixture, R"([{"type": "uninstall", "plugin_id": " gone "}])");
    manager.set_enabled_plugins({QStringLiteral("gone"), QStringLiteral("kept")});
    velisto::log::LogCapture capture;
    manager.apply_pending_operations();
    QVERIFY(capture.contains(QStringLiteral("Applied pending plugin uninstall: gone")));
    QVERIFY(!manager.isPluginEnabled(QStringLiteral("gone")));
    // Only the uninstalled id leaves the list; kept has to survive the rewrite.
    QCOMPARE(fixture.central->configs()->get<QStringList>(QStringLiteral("plugins.enabled")), QStringList{QStringLiteral("kept")});
    QVERIFY(manager.pendingPluginOperations().isEmpty());
    QCOMPARE(manager.installStatus(), QStringLiteral("Idle"));
}

// An install that fails when applied must change nothing: the old files, the record and the cached
// archive all stay, and the plugin isn't enabled.
void TestPluginManager::failed_pending_install_keeps_the_installed_version()
{
    PluginFixture fixture;
    PluginManager &manager = *fixture.central->plugin_manager();
    // Using the installer directly puts version 1.0.0 on disk at once, with no pending record that
    // would mix with the one stored below.
    velisto::plugin::PluginArchiveInstaller installer(manager.plugins_dir());
    installer.install(manager_archive(fixture, QStringLiteral("v1.vlplugin"), QStringLiteral("kept"), QStringLiteral("1.0.0")));
    const QString manifest = QDir(manager.plugins_dir()).filePath(QStringLiteral("kept/vlplugin.json"));
    // Kept as raw bytes so that the later comparison catches any change to the manifest, not just
    // a different version.
    const QByteArray installed = fixture.root.read(QStringLiteral("plugins/kept/vlplugin.json"));
    QVERIFY(installed.contains("1.0.0"));
    QVERIFY(fixture.root.write(QStringLiteral("configs/plugin-cache/kept-broken.vlplugin"), "not a zip at all"));
    const QString broken = fixture.root.filePath(QStringLiteral("configs/plugin-cache/kept-broken.vlplugin"));
    // enable_after_install is true so that the check for a disabled plugin means something: the
    // wish must be ignored when the install fails.
    store_pending(fixture, QStringLiteral(R"([{"type": "install", "plugin_id": "kept", "archive_path": "%1",
                                              "version": "2.0.0", "enable_after_install": true}])")
                               .arg(broken).toUtf8());

    QSignalSpy notices(fixture.central->notification(), &NotificationManager::dispatched);
    manager.apply_pending_operations();
    QCOMPARE(fixture.root.read(QStringLiteral("plugins/kept/vlplugin.json")), installed);
    QVERIFY(QFileInfo(manifest).isFile());
    QCOMPARE(manager.installStatus(), QStringLiteral("Error"));
    QCOMPARE(manager.installError(), QStringLiteral("The plugin package is invalid."));
    // The record stays for another attempt, and the archive has to stay with it, because the
    // record still refers to that path.
    QCOMPARE(manager.pendingPluginOperations().size(), 1);
    QVERIFY(QFileInfo(broken).isFile());
    QVERIFY(!manager.isPluginEnabled(QStringLiteral("kept")));
    // The user gets one notification, with the same text that installError() reports.
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.constFirst().constFirst().toMap().value(QStringLiteral("message")).toString(),
             QStringLiteral("The plugin package is invalid."));
}

// Covers two successful installs of the same id: 2.0.0 through a normal import, then 3.0.0 from a
// handwritten record over the existing folder.
void TestPluginManager::pending_install_replaces_the_installed_version()
{
    PluginFixture fixture;
    PluginManager &manager = *fixture.central->plugin_manager();
    QVERIFY(manager.importPluginWithPath(manager_archive(fixture, QStringLiteral("new.zip"), QStringLiteral("fresh"), QStringLiteral("2.0.0"))));
    manager.apply_pending_operations();
    QVERIFY(fixture.root.read(QStringLiteral("plugins/fresh/vlplugin.json")).contains("2.0.0"));
    QVERIFY(manager.pendingPluginOperations().isEmpty());
    // The emptied cache folder goes with its last archive.
    QVERIFY(!QFileInfo::exists(PluginManager::plugin_cache_dir()));
    // Applying only changes files. The scan reads the new manifest, after which the plugin is
    // known as compatible but still disabled, because a plain import doesn't ask for enabling.
    manager.scan();
    QVERIFY(manager.isPluginCompatible(QStringLiteral("fresh")));
    QVERIFY(!manager.isPluginEnabled(QStringLiteral("fresh")));

    // A record that asks for it enables the plugin; without an expected version any version goes.
    const QString newer = manager_archive(fixture, QStringLiteral("newer.zip"), QStringLiteral("fresh"), QStringLiteral("3.0.0"));
    store_pending(fixture, QStringLiteral(R"([{"type": "install", "plugin_id": "fresh", "archive_path": "%1",
                                              "version": "", "enable_after_install": true}])")
                               .arg(newer).toUtf8());
    manager.apply_pending_operations();
    QVERIFY(fixture.root.read(QStringLiteral("plugins/fresh/vlplugin.json")).contains("3.0.0"));
    QVERIFY(manager.isPluginEnabled(QStringLiteral("fresh")));
    // An applied archive is deleted even here, where it lies in the fixture root and not in the
    // cache folder.
    QVERIFY(!QFileInfo::exists(newer));
}

// When the picked archive has the id of an installed plugin, importPlugin() queues nothing and
// returns a description of the conflict, leaving the decision to the caller.
void TestPluginManager::import_reports_conflicts_through_the_picker()
{
    PluginFixture fixture;
    velisto::plugin::PluginArchiveInstaller installer(fixture.central->plugin_manager()->plugins_dir());
    installer.install(manager_archive(fixture, QStringLiteral("old.zip"), QStringLiteral("twin"), QStringLiteral("1.0.0")));
    const QString update = manager_archive(fixture, QStringLiteral("update.vlplugin"), QStringLiteral("twin"), QStringLiteral("1.1.0"));
    FakeFileDialogs dialogs;
    // Answers for two picker calls in order: the first picks the update, the second is an empty
    // path, which stands for a cancelled dialog.
    dialogs.answers = {update, QString()};
    FakeDesktopServices desktop;
    // A second manager is built on the same central so that the fakes can be passed in. It is
    // declared after them and therefore destroyed first, so its pointers to them stay valid
    // throughout its life.
    PluginManager manager(*fixture.central->plugin_api(), *fixture.central, &dialogs, &desktop);
    manager.scan();
    QVERIFY(manager.openPluginFolder(QStringLiteral("twin")));
    QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(QDir(manager.plugins_dir()).filePath(QStringLiteral("twin")))});

    const QVariantList conflicts = manager.importPlugin();
    QCOMPARE(dialogs.calls.constFirst().title, QStringLiteral("Import Plugin"));
    QCOMPARE(dialogs.calls.constFirst().name_filter, QStringLiteral("Velisto Plugin (*.vlplugin);;Plugin ZIP (*.zip)"));
    QCOMPARE(conflicts.size(), 1);
    const QVariantMap conflict = conflicts.constFirst().toMap();
    // id and version come from the picked archive (1.1.0), existing_version from the installed
    // folder (1.0.0), and zip_path is the picked file itself, not a cached copy.
    QCOMPARE(conflict.value(QStringLiteral("id")).toString(), QStringLiteral("twin"));
    QCOMPARE(conflict.value(QStringLiteral("version")).toString(), QStringLiteral("1.1.0"));
    QCOMPARE(conflict.value(QStringLiteral("existing_version")).toString(), QStringLiteral("1.0.0"));
    QCOMPARE(conflict.value(QStringLiteral("zip_path")).toString(), update);
    QCOMPARE(conflict.value(QStringLiteral("meta")).toMap().value(QStringLiteral("author")).toString(), QStringLiteral("Velisto Tests"));
    QVERIFY(manager.pendingPluginOperations().isEmpty());
    // A cancelled picker queues nothing either.
    QVERIFY(manager.importPlugin().isEmpty());
    QVERIFY(manager.pendingPluginOperations().isEmpty());
    // An archive that can't be read gives an empty list, so an empty result alone doesn't mean
    // that the file can be installed.
    QVERIFY(manager.checkPluginConflicts(fixture.root.filePath(QStringLiteral("missing.zip"))).isEmpty());
}

// Incompatible plugins are still listed, and the user is warned once per scan with a total instead
// of once per plugin.
void TestPluginManager::scan_lists_icons_and_warns_of_incompatible_plugins()
{
    PluginFixture fixture;
    // Extra manifest values are raw JSON, hence the quotes inside the byte arrays. The range <0.6
    // is what makes both plugins incompatible.
    for (const QString &id : {QStringLiteral("a"), QStringLiteral("b")})
        QVERIFY(fixture.root.write(QStringLiteral("plugins/%1/vlplugin.json").arg(id),
                                   plugin_fixture::manifest(id, QStringLiteral("1.0.0"),
                                                            {{QStringLiteral("api_version"), QByteArray("\"<0.6\"")},
                                                             {QStringLiteral("icon"), QByteArray("\"icon.png\"")}})));
    PluginManager &manager = *fixture.central->plugin_manager();
    // The spy has to exist before the scan, because the notice is sent while scanning.
    QSignalSpy notices(fixture.central->notification(), &NotificationManager::dispatched);
    manager.scan();
    QCOMPARE(notices.count(), 1);
    const QVariantMap notice = notices.constFirst().constFirst().toMap();
    QCOMPARE(notice.value(QStringLiteral("provider_id")).toString(), QStringLiteral("com.velisto.plugins"));
    QCOMPARE(notice.value(QStringLiteral("title")).toString(), QStringLiteral("Incompatible"));
    QCOMPARE(notice.value(QStringLiteral("message")).toString(),
             QStringLiteral("2 incompatible plugin(s) have been loaded, which may cause unknown issues."));
    QVariantMap listed;
    // Looks the entry up by id, so the test doesn't depend on the order of the list.
    for (const QVariant &meta : manager.plugins()) {
        if (meta.toMap().value(QStringLiteral("id")) == QStringLiteral("a"))
            listed = meta.toMap();
    }
    // The relative icon name becomes a file URL inside the plugin's own folder. No icon.png was
    // written, so the listing doesn't require the file to exist.
    QCOMPARE(listed.value(QStringLiteral("icon")).toString(),
             QUrl::fromLocalFile(fixture.root.filePath(QStringLiteral("plugins/a/icon.png"))).toString());
    QVERIFY(!manager.openPluginFolder(QStringLiteral("nobody")));
}

// An uninstall has two stages: the plugin is disabled and a record queued at once, while its
// folder and its list entry remain until the record is applied.
void TestPluginManager::uninstall_and_refused_imports()
{
    PluginFixture fixture;
    QVERIFY(fixture.root.write(QStringLiteral("plugins/ext/vlplugin.json"), plugin_fixture::manifest(QStringLiteral("ext"), QStringLiteral("1.0.0"))));
    PluginManager &manager = *fixture.central->plugin_manager();
    manager.scan();
    manager.setPluginEnabled(QStringLiteral("ext"), true);
    // Created after the plugin was enabled, so that signal isn't counted. The single emission
    // comes from the accepted uninstall; the refused one for nobody is silent.
    QSignalSpy listed(&manager, &PluginManager::pluginListChanged);
    QVERIFY(!manager.uninstallPlugin(QStringLiteral("nobody")));
    QVERIFY(manager.uninstallPlugin(QStringLiteral("ext")));
    QCOMPARE(listed.count(), 1);
    QVERIFY(!manager.isPluginEnabled(QStringLiteral("ext")));
    QCOMPARE(manager.pendingPluginOperations().size(), 1);
    // Still listed until the restart applies it.
    QVERIFY(manager.isPluginCompatible(QStringLiteral("ext")));

    QVERIFY(fixture.root.write(QStringLiteral("junk.zip"), "junk"));
    QSignalSpy failed(&manager, &PluginManager::pluginImportFailed);
    QVERIFY(!manager.importPluginWithPath(fixture.root.filePath(QStringLiteral("junk.zip"))));
    QVERIFY(!manager.importPluginWithPath(QString()));
    // Two refused imports, one signal: the junk file is reported as invalid, while the empty path
    // returns false without a report and leaves the earlier error standing.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.constFirst().constFirst().toString(), QStringLiteral("The plugin package is invalid."));
    QCOMPARE(manager.installStatus(), QStringLiteral("Error"));
    // The one record is still the uninstall of ext; neither refused import added anything.
    QCOMPARE(manager.pendingPluginOperations().size(), 1);

    // A record of an unknown kind stays for the next start and is reported.
    store_pending(fixture, R"([{"type": "upgrade", "plugin_id": "ext"}, {"type": "uninstall", "plugin_id": "ext"}])");
    velisto::log::LogCapture capture;
    manager.apply_pending_operations();
    QVERIFY(capture.contains(QStringLiteral("Failed to apply pending plugin operation for ext: Invalid pending plugin operation.")));
    // The uninstall came second in the list, after the record that failed, so one bad record must
    // not stop those behind it.
    QVERIFY(!QFileInfo::exists(fixture.root.filePath(QStringLiteral("plugins/ext"))));
    QCOMPARE(manager.pendingPluginOperations(),
             (QVariantList{QVariantMap{{QStringLiteral("type"), QStringLiteral("upgrade")}, {QStringLiteral("plugin_id"), QStringLiteral("ext")}}}));
    // The user sees a general text, while the exact reason appears only in the log message checked
    // above.
    QCOMPARE(manager.installError(), QStringLiteral("Plugin installation failed."));
}

// A language change makes loaded plugins run register_widgets() again so their texts can be
// renewed. One plugin counts its calls, the other throws, and the failure of one must not keep the
// other from being refreshed.
void TestPluginManager::retranslation_registers_widgets_again()
{
    PluginFixture fixture;
    const QByteArray manifest = plugin_fixture::manifest(QStringLiteral("again"), QStringLiteral("1.0.0"));
    QVERIFY(fixture.root.write(QStringLiteral("plugins/again/vlplugin.json"), manifest));
    QVERIFY(fixture.root.write(QStringLiteral("plugins/again/main.qml"),
                               "import Velisto.SDK\nVL2Plugin {\n    property int registrations: 0\n"
                               "    function register_widgets() { registrations += 1 }\n"
                               "    function on_load() { register_widgets() }\n}\n"));
    QVERIFY(fixture.root.write(QStringLiteral("plugins/broken/vlplugin.json"), plugin_fixture::manifest(QStringLiteral("broken"), QStringLiteral("1.0.0"))));
    QVERIFY(fixture.root.write(QStringLiteral("plugins/broken/main.qml"),
                               "import Velisto.SDK\nVL2Plugin { function register_widgets() { throw new Error(\"no widgets\") } }\n"));
    PluginManager &manager = *fixture.central->plugin_manager();
    // Before the first scan a language change has nothing to refresh.
    velisto::log::LogCapture capture;
    Q_EMIT fixture.central->retranslate();
    QVERIFY(!capture.contains(QStringLiteral("Retranslating plugins...")));

    // The order matters: the ids have to be enabled and the manifests scanned before
    // load_plugins() can create the plugins.
    manager.set_enabled_plugins({QStringLiteral("again"), QStringLiteral("broken")});
    manager.scan();
    manager.load_plugins();
    // broken loads as well, since its error sits in register_widgets() and shows up only when that
    // function is called.
    QCOMPARE(manager.loaded_plugins().size(), 2);
    QObject *again = manager.loaded_plugins().value(QStringLiteral("again"));
    // The one registration so far comes from the plugin's own on_load(); the language change below
    // raises it to 2.
    QCOMPARE(again->property("registrations").toInt(), 1);
    QSignalSpy listed(&manager, &PluginManager::pluginListChanged);
    Q_EMIT fixture.central->retranslate();
    QCOMPARE(again->property("registrations").toInt(), 2);
    QCOMPARE(listed.count(), 1);
    const QStringList warnings = capture.messages(velisto::log::Level::Warning);
    // Only the start of the message and the thrown text are compared, because what the QML engine
    // puts around the error isn't fixed by this test.
    QVERIFY2(std::any_of(warnings.cbegin(), warnings.cend(), [](const QString &m) {
                 return m.startsWith(QStringLiteral("Failed to re-register widgets for plugin broken: ")) && m.contains(QStringLiteral("no widgets"));
             }),
             qPrintable(warnings.join('\n')));
}

// The full path of an external plugin, from files on disk through run() to a visible widget item
// and unloading at cleanup. The test itself never calls scan() or load_plugins().
void TestPluginManager::external_plugin_shows_its_widget()
{
    const QString fixtures = sourcePath(QStringLiteral("tests/unit/plugin/fixtures/"));
    PluginFixture fixture(fixtures + QStringLiteral("main.qml"));
    // Copies the demo plugin from the source tree into the fixture. If a source file can't be
    // opened, the lambda returns empty bytes, so the problem would show up later, when the plugin
    // is loaded, and not at this check.
    for (const QString &file : {QStringLiteral("entry.qml"), QStringLiteral("CounterWidget.qml"), QStringLiteral("SettingsPage.qml")})
        QVERIFY(fixture.root.write(QStringLiteral("plugins/demo/") + file,
                                   [&] { QFile in(fixtures + QStringLiteral("demo/") + file); return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray(); }()));
    QVERIFY(fixture.root.write(QStringLiteral("plugins/demo/vlplugin.json"),
                               plugin_fixture::manifest(QStringLiteral("demo"), QStringLiteral("1.0.0"),
                                                        {{QStringLiteral("entry"), QByteArray("\"entry.qml\"")}})));
    // Has to be written before run(), because the plugin is enabled through this file and not by a
    // call to the manager.
    QVERIFY(fixture.root.write(QStringLiteral("configs/configs.json"),
                               R"({"app": {"tutorial_completed": true, "no_logs": true}, "plugins": {"enabled": ["demo"]}})"));
    velisto::AppCentral &central = *fixture.central;
    central.run();
    QCOMPARE(central.plugin_manager()->loaded_plugins().keys(), QStringList{QStringLiteral("demo")});
    central.widgets_model()->addInstance(QStringLiteral("demo.counter"));
    QQuickItem *widget = nullptr;
    // The widget item doesn't have to exist as soon as addInstance() returns, so QTRY_VERIFY keeps
    // processing events and searching until it appears or the time runs out. The assignment inside
    // the condition keeps the item that was found.
    QTRY_VERIFY((widget = qobject_cast<QQuickItem *>(
                     velisto::find_descendant(central.widgets_window()->root_window(), QStringLiteral("counterWidget")))));
    QCOMPARE(widget->property("text").toString(), QStringLiteral("count 1"));
    // cleanup() unloads the plugins, so the widget pointer must not be used after this call.
    central.cleanup();
    QVERIFY(central.plugin_manager()->loaded_plugins().isEmpty());
}

// The .moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file and not in a header.
VELISTO_TEST_CLASS(TestPluginManager)
#include "tst_plugin_manager.moc"
