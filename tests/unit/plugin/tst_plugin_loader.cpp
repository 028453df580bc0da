/*
 * Covers the way from a folder on disk to a running plugin: scan_plugins() turns manifests into
 * metadata maps, and load_plugins() creates the plugins for the ids it is asked for. The tests
 * write small plugin folders below the fixture's root, run both steps and judge the result by log
 * messages, has_module() and the engine's import paths. Loaded plugins belong to the caller, so
 * the tests put them into a unique_ptr. A load that fails must leave neither a module nor a
 * current plugin nor extra import paths behind.
 */
#include "core/plugin/plugin_api.h"
#include "core/plugin/plugin_loader.h"
#include "core/plugin/plugin_manager.h"
#include "core/plugin/plugin_manifest.h"
#include "core/plugin/ui_api.h"
#include "core/utils/json_value.h"
#include "core/utils/log_capture.h"
#include "core/widgets/widget_list_model.h"
#include "plugin_api_fixture.h"
#include "plugin_fixture.h"
#include "test_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

using velisto::PluginLoader;
using velisto::VL2Plugin;

namespace {

// The smallest document that loads, for tests that are concerned with the manifest or the folder
// alone.
const QByteArray LOADER_PLAIN_ENTRY = "import Velisto.SDK\nVL2Plugin {}\n";

// A plugin folder under the fixture's plugins/ with the manifest and an entry document.
void write_loader_plugin(const PluginFixture &fixture, const QString &folder, const QByteArray &manifest,
                         const QByteArray &entry = LOADER_PLAIN_ENTRY)
{
    // QVERIFY returns from this helper only. A failed write marks the test as failed, but the
    // calling test still goes on with its next line.
    QVERIFY(fixture.root.write(QStringLiteral("plugins/%1/vlplugin.json").arg(folder), manifest));
    // The document is written to main.qml whatever the manifest names as its entry; some failure
    // rows rely on that difference.
    QVERIFY(fixture.root.write(QStringLiteral("plugins/%1/main.qml").arg(folder), entry));
}

// Returns the first match, or an empty map when the id was not scanned, so that a following
// comparison of "_type" fails instead of reading a missing element.
QVariantMap loader_meta_of(const QList<QVariantMap> &metas, const QString &id)
{
    for (const QVariantMap &meta : metas) {
        if (meta.value(QStringLiteral("id")).toString() == id)
            return meta;
    }
    return {};
}

} // namespace

class TestPluginLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void api_version_requirements_data();
    void api_version_requirements();
    void unreadable_and_incomplete_manifests_are_skipped();
    void first_folder_of_an_id_wins();
    void incompatible_plugin_loads_after_a_warning();
    void failing_entries_leave_no_module_data();
    void failing_entries_leave_no_module();
    void failing_on_load_unloads_and_drops_shortcuts();
    void search_path_keeps_loaded_plugin_folders();
};

// The requirement column holds raw JSON, so the inner quotes belong to the value and the last row
// is a number, not a string. Together the rows place the API version at 0.6: ">=0.6,<0.7" fits
// while ">0.6" and "<0.6" both fail. They have to be revised when that version changes.
void TestPluginLoader::api_version_requirements_data()
{
    QTest::addColumn<QByteArray>("requirement");
    QTest::addColumn<bool>("compatible");
    // A star or a blank string sets no limit at all.
    QTest::newRow("star") << QByteArray("\"*\"") << true;
    QTest::newRow("empty") << QByteArray("\"\"") << true;
    QTest::newRow("blank") << QByteArray("\"   \"") << true;
    QTest::newRow(">=0.5") << QByteArray("\">=0.5\"") << true;
    QTest::newRow("~=0.6") << QByteArray("\"~=0.6\"") << true;
    QTest::newRow("==0.6.*") << QByteArray("\"==0.6.*\"") << true;
    QTest::newRow(">=0.6,<0.7") << QByteArray("\">=0.6,<0.7\"") << true;
    // An operator is required: a bare version is refused even though it names the current one, and
    // the caret is not a known operator.
    QTest::newRow("bare version") << QByteArray("\"0.6.0\"") << false;
    QTest::newRow("caret") << QByteArray("\"^0.6\"") << false;
    QTest::newRow(">0.6") << QByteArray("\">0.6\"") << false;
    QTest::newRow("<0.6") << QByteArray("\"<0.6\"") << false;
    // A number is refused whatever its value, since the requirement has to be a string.
    QTest::newRow("number") << QByteArray("0.6") << false;
}

void TestPluginLoader::api_version_requirements()
{
    QFETCH(QByteArray, requirement);
    QFETCH(bool, compatible);
    const std::optional<velisto::json::Json> value = velisto::json::parse(requirement);
    QVERIFY(value);
    // Asks the check directly first; the second half of the test then looks at the same verdict as
    // a scan reports it.
    QCOMPARE(velisto::plugin::check_api_version(*value), compatible);
    // Rows without a real requirement end here. The type is tested first, because reading the
    // number 0.6 as a string would throw. A string of nothing but spaces gives npos and stops as
    // well, while "*" goes on to the scan.
    if (!value->is_string() || value->get<std::string>().find_first_not_of(' ') == std::string::npos)
        return;

    // A scanned manifest carries the same verdict, and stays listed when incompatible.
    PluginFixture fixture;
    write_loader_plugin(fixture, QStringLiteral("p"),
                        plugin_fixture::manifest(QStringLiteral("p"), QStringLiteral("1.0.0"),
                                                 {{QStringLiteral("api_version"), requirement}}));
    const QList<QVariantMap> metas = fixture.central->plugin_manager()->loader().scan_plugins(
        fixture.root.filePath(QStringLiteral("plugins")));
    // The entry is looked up by id, so the test does not depend on what else the scan returns or
    // in which order.
    const QVariantMap meta = loader_meta_of(metas, QStringLiteral("p"));
    QCOMPARE(meta.value(QStringLiteral("_type")).toString(), QStringLiteral("external"));
    QCOMPARE(meta.value(QStringLiteral("_compatible")).toBool(), compatible);
}

// Three folders fail for different reasons: a byte order mark in front of valid JSON, a manifest
// without a usable author, and valid JSON that is a list instead of an object. None of them may
// keep the scan from reaching "fine".
void TestPluginLoader::unreadable_and_incomplete_manifests_are_skipped()
{
    PluginFixture fixture;
    const QByteArray good = plugin_fixture::manifest(QStringLiteral("bom"), QStringLiteral("1.0.0"));
    write_loader_plugin(fixture, QStringLiteral("bom"), QByteArray("\xEF\xBB\xBF") + good);
    write_loader_plugin(fixture, QStringLiteral("anonymous"),
                        plugin_fixture::manifest(QStringLiteral("anonymous"), QStringLiteral("1.0.0"),
                                                 {{QStringLiteral("author"), QByteArray("\"\"")}}));
    write_loader_plugin(fixture, QStringLiteral("list"), "[1, 2]");
    write_loader_plugin(fixture, QStringLiteral("fine"), plugin_fixture::manifest(QStringLiteral("fine"), QStringLiteral("1.0.0")));
    // Deeper manifests (the installer's staging folders) are never found.
    QVERIFY(fixture.root.write(QStringLiteral("plugins/.staging/x/vlplugin.json"), good));

    velisto::log::LogCapture capture;
    const QString plugins = fixture.root.filePath(QStringLiteral("plugins"));
    const QList<QVariantMap> metas = fixture.central->plugin_manager()->loader().scan_plugins(plugins);
    QStringList ids;
    for (const QVariantMap &meta : metas) {
        // Only external plugins are compared; entries of other types have no bearing on these
        // folders.
        if (meta.value(QStringLiteral("_type")) == QStringLiteral("external"))
            ids.append(meta.value(QStringLiteral("id")).toString());
    }
    QCOMPARE(ids, QStringList{QStringLiteral("fine")});
    const QString bom_dir = QDir(plugins).filePath(QStringLiteral("bom"));
    const QString anonymous_dir = QDir(plugins).filePath(QStringLiteral("anonymous"));
    const QStringList messages = capture.messages(velisto::log::Level::Warning);
    // The read failures end with a reason after the colon, so just the part up to the folder is
    // compared.
    const auto has_prefix = [&messages](const QString &prefix) {
        return std::any_of(messages.cbegin(), messages.cend(), [&prefix](const QString &m) { return m.startsWith(prefix); });
    };
    QVERIFY2(has_prefix(QStringLiteral("Failed to read plugin meta from %1: ").arg(bom_dir)), qPrintable(messages.join('\n')));
    QVERIFY(has_prefix(QStringLiteral("Failed to read plugin meta from %1: ").arg(QDir(plugins).filePath(QStringLiteral("list")))));
    // An incomplete manifest leaves two messages, one naming the missing field and one saying that
    // the folder was skipped.
    QVERIFY(capture.contains(QStringLiteral("Plugin meta missing required field 'author' in %1").arg(anonymous_dir)));
    QVERIFY(capture.contains(QStringLiteral("Plugin meta invalid, skipped: %1").arg(anonymous_dir)));
}

// Scanning does not remove duplicates: both folders appear in the list, and load_plugins() makes
// the choice by taking the first.
void TestPluginLoader::first_folder_of_an_id_wins()
{
    PluginFixture fixture;
    // The folder name plays no part in a plugin's identity; both manifests declare the id "twin".
    for (const QString &folder : {QStringLiteral("one"), QStringLiteral("two")})
        write_loader_plugin(fixture, folder, plugin_fixture::manifest(QStringLiteral("twin"), QStringLiteral("1.0.0")));
    PluginLoader &loader = fixture.central->plugin_manager()->loader();
    const QList<QVariantMap> metas = loader.scan_plugins(fixture.root.filePath(QStringLiteral("plugins")));
    QStringList paths;
    for (const QVariantMap &meta : metas) {
        if (meta.value(QStringLiteral("id")) == QStringLiteral("twin"))
            paths.append(meta.value(QStringLiteral("_path")).toString());
    }
    QCOMPARE(paths.size(), 2);
    // "ghost" exists in no manifest. It is passed over without an error and gets no key in the
    // result.
    const QMap<QString, VL2Plugin *> loaded = loader.load_plugins(metas, {QStringLiteral("twin"), QStringLiteral("ghost")});
    QCOMPARE(loaded.keys(), QStringList{QStringLiteral("twin")});
    std::unique_ptr<VL2Plugin> plugin(loaded.value(QStringLiteral("twin")));
    // Compared with the first path in the scan result and not with a fixed folder, so the test
    // does not depend on the order in which the folders are read.
    QCOMPARE(plugin->path().value_or(QString()), paths.constFirst());
}

// An unsuitable API version is no reason to refuse a plugin. It is reported once by the scan and
// once more on loading, and the plugin runs all the same.
void TestPluginLoader::incompatible_plugin_loads_after_a_warning()
{
    PluginFixture fixture;
    // "0.6.0" has no operator and therefore counts as incompatible, as the table of requirements
    // above shows.
    write_loader_plugin(fixture, QStringLiteral("old"),
                        plugin_fixture::manifest(QStringLiteral("old"), QStringLiteral("1.0.0"),
                                                 {{QStringLiteral("api_version"), QByteArray("\"0.6.0\"")}}));
    PluginLoader &loader = fixture.central->plugin_manager()->loader();
    // Created before the scan, because the first of the two warnings is logged there.
    velisto::log::LogCapture capture;
    const QList<QVariantMap> metas = loader.scan_plugins(fixture.root.filePath(QStringLiteral("plugins")));
    QVERIFY(capture.contains(QStringLiteral("Plugin Demo Plugin API version 0.6.0 is incompatible.")));
    const QMap<QString, VL2Plugin *> loaded = loader.load_plugins(metas, {QStringLiteral("old")});
    QVERIFY(capture.contains(QStringLiteral("Plugin old (api_version 0.6.0) is not compatible with app version")));
    QVERIFY(capture.contains(QStringLiteral("Loaded plugin Demo Plugin (old) v1.0.0")));
    QCOMPARE(loaded.size(), 1);
    std::unique_ptr<VL2Plugin> plugin(loaded.value(QStringLiteral("old")));
    QCOMPARE(plugin->pid().value_or(QString()), QStringLiteral("old"));
    // After a successful load the API must not keep the plugin as current either.
    QCOMPARE(fixture.api().current_plugin(), nullptr);
    // The counterpart of the failure tests below: a module stays registered under the name derived
    // from the id only when loading worked.
    QVERIFY(loader.has_module(PluginLoader::module_name(QStringLiteral("old"))));
}

// The rows fail at successive stages: a document that does not parse, a root of the wrong type, an
// entry file that is absent, and a file that exists but is not QML. The last two never get as far
// as the document, so the plain one is enough.
void TestPluginLoader::failing_entries_leave_no_module_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("failure");
    QTest::newRow("top-level error") << QStringLiteral("main.qml")
                                     << QByteArray("import Velisto.SDK\nVL2Plugin { property int x: }\n")
                                     << QStringLiteral("Plugin bad failed to exec module: ");
    QTest::newRow("not a plugin") << QStringLiteral("main.qml") << QByteArray("import QtQml\nQtObject {}\n")
                                  << QStringLiteral("Failed to load plugin bad: Plugin class must inherit from VL2Plugin (runtime class)");
    QTest::newRow("missing entry") << QStringLiteral("absent.qml") << LOADER_PLAIN_ENTRY
                                   << QStringLiteral("Failed to load plugin bad: Entry file not found: ");
    // Names the manifest itself, a file that is certain to exist, so the failure is about its kind
    // and not about its absence.
    QTest::newRow("no QML entry") << QStringLiteral("vlplugin.json") << LOADER_PLAIN_ENTRY
                                  << QStringLiteral("Failed to load plugin bad: Invalid plugin entry (spec loader not found)");
}

void TestPluginLoader::failing_entries_leave_no_module()
{
    QFETCH(QString, entry);
    QFETCH(QByteArray, document);
    QFETCH(QString, failure);
    PluginFixture fixture;
    // Extra manifest fields are passed as raw JSON, which is why the entry name gets its quotes
    // here.
    write_loader_plugin(fixture, QStringLiteral("bad"),
                        plugin_fixture::manifest(QStringLiteral("bad"), QStringLiteral("1.0.0"),
                                                 {{QStringLiteral("entry"), '"' + entry.toUtf8() + '"'}}),
                        document);
    PluginLoader &loader = fixture.central->plugin_manager()->loader();
    // Taken before loading, to be compared with the list after the failure.
    const QStringList before = loader.engine().importPathList();
    velisto::log::LogCapture capture;
    const QMap<QString, VL2Plugin *> loaded = loader.load_plugins(
        loader.scan_plugins(fixture.root.filePath(QStringLiteral("plugins"))), {QStringLiteral("bad")});
    QVERIFY(loaded.isEmpty());
    QVERIFY(!loader.has_module(PluginLoader::module_name(QStringLiteral("bad"))));
    const QStringList messages = capture.messages(velisto::log::Level::Error);
    QVERIFY2(std::any_of(messages.cbegin(), messages.cend(), [&failure](const QString &m) { return m.startsWith(failure); }),
             qPrintable(messages.join('\n')));
    // The folders of a failed plugin must leave the import path again, or later plugins could
    // import modules from it.
    QCOMPARE(loader.engine().importPathList(), before);
}

// Both hooks throw, so the clean-up has to get through an error inside the clean-up itself:
// on_unload() still runs, and the shortcuts are removed although it fails.
void TestPluginLoader::failing_on_load_unloads_and_drops_shortcuts()
{
    PluginFixture fixture;
    // on_load() registers its shortcut before it throws; the other way round there would be
    // nothing to remove. on_unload() registers a widget as a trace that it was called.
    write_loader_plugin(fixture, QStringLiteral("hook"), plugin_fixture::manifest(QStringLiteral("hook"), QStringLiteral("1.0.0")),
                        "import Velisto.SDK\n"
                        "VL2Plugin {\n"
                        "    function on_load() {\n"
                        "        api.ui.registerShortcut(\"go\", \"Go\", \"ic_fluent_play_20_regular\", function() {})\n"
                        "        throw new Error(\"hook refused\")\n"
                        "    }\n"
                        "    function on_unload() {\n"
                        "        api.widgets.registerWidget(\"hook.unloaded\", \"Unloaded\", \"main.qml\")\n"
                        "        throw new Error(\"unload refused too\")\n"
                        "    }\n"
                        "}\n");
    PluginLoader &loader = fixture.central->plugin_manager()->loader();
    velisto::log::LogCapture capture;
    QSignalSpy shortcut_changes(&fixture.api().ui(), &velisto::UiAPI::shortcutsChanged);
    const QMap<QString, VL2Plugin *> loaded = loader.load_plugins(
        loader.scan_plugins(fixture.root.filePath(QStringLiteral("plugins"))), {QStringLiteral("hook")});
    QVERIFY(loaded.isEmpty());
    QCOMPARE(shortcut_changes.count(), 2); // registered, then removed
    const QStringList messages = capture.messages(velisto::log::Level::Error);
    // The message must hold both the loader's prefix with the plugin id and the text thrown by the
    // script.
    QVERIFY2(std::any_of(messages.cbegin(), messages.cend(),
                         [](const QString &m) { return m.startsWith(QStringLiteral("Plugin hook on_load raised: ")) && m.contains(QStringLiteral("hook refused")); }),
             qPrintable(messages.join('\n')));
    // on_unload ran (what it registered stays), the shortcut went, nothing is current.
    QVERIFY(fixture.central->widgets_model()->definitions().contains(QStringLiteral("hook.unloaded")));
    // Shortcuts are tied to their plugin by the owner field, which is what removal has to go by.
    for (const QVariant &shortcut : fixture.api().ui().shortcuts())
        QVERIFY(shortcut.toMap().value(QStringLiteral("owner")).toString() != QStringLiteral("hook"));
    QCOMPARE(fixture.api().current_plugin(), nullptr);
    QVERIFY(!loader.has_module(PluginLoader::module_name(QStringLiteral("hook"))));
}

void TestPluginLoader::search_path_keeps_loaded_plugin_folders()
{
    PluginFixture fixture;
    // The module Helpers can be found only through the plugin's own libs/ folder, so this entry
    // compiles only if the loader has put that folder on the import path first.
    write_loader_plugin(fixture, QStringLiteral("with-libs"), plugin_fixture::manifest(QStringLiteral("with-libs"), QStringLiteral("1.0.0")),
                        "import Velisto.SDK\nimport Helpers\nVL2Plugin { property string seen: Helper.word }\n");
    QVERIFY(fixture.root.write(QStringLiteral("plugins/with-libs/libs/Helpers/qmldir"), "module Helpers\nsingleton Helper 1.0 Helper.qml\n"));
    QVERIFY(fixture.root.write(QStringLiteral("plugins/with-libs/libs/Helpers/Helper.qml"),
                               "pragma Singleton\nimport QtQml\nQtObject { property string word: \"from libs\" }\n"));
    write_loader_plugin(fixture, QStringLiteral("plain"), plugin_fixture::manifest(QStringLiteral("plain"), QStringLiteral("1.0.0")));

    PluginLoader &loader = fixture.central->plugin_manager()->loader();
    const QStringList before = loader.engine().importPathList();
    // Import paths are compared as text further down, so symbolic links are resolved first to give
    // each folder a single spelling.
    const QString plugins = QFileInfo(fixture.root.filePath(QStringLiteral("plugins"))).canonicalFilePath();
    const QList<QVariantMap> metas = loader.scan_plugins(plugins);
    QMap<QString, VL2Plugin *> loaded = loader.load_plugins(metas, {QStringLiteral("with-libs")});
    QCOMPARE(loaded.size(), 1);
    std::unique_ptr<VL2Plugin> first(loaded.value(QStringLiteral("with-libs")));
    // The word comes from the helper file, which proves that the import worked and not merely that
    // the plugin was created.
    QCOMPARE(first->property("seen").toString(), QStringLiteral("from libs"));
    // The map can be reused because first already owns the earlier plugin. That one stays alive
    // during the second load, whose folder must be added without pushing out the earlier ones.
    loaded = loader.load_plugins(metas, {QStringLiteral("plain")});
    std::unique_ptr<VL2Plugin> second(loaded.value(QStringLiteral("plain")));
    QVERIFY(second);
    // A plugin with a libs/ folder contributes two paths, libs/ before the folder itself; one
    // without it contributes just its folder. That makes three in all, in loading order after the
    // original list.
    const QStringList kept{plugins + QStringLiteral("/with-libs/libs"), plugins + QStringLiteral("/with-libs"),
                           plugins + QStringLiteral("/plain")};
    QCOMPARE(loader.engine().importPathList(), before + kept);

    // The scope puts libs/ and the folder in front and restores the list afterwards, also on failure.
    QStringList inside;
    // The exception has to pass through the scope to the caller unchanged, while the list seen by
    // the work is recorded from inside.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, loader.plugin_import_context(plugins + QStringLiteral("/with-libs"), [&] {
        inside = loader.engine().importPathList();
        throw std::runtime_error("work failed");
    }));
    QCOMPARE(inside.mid(0, 2), (QStringList{plugins + QStringLiteral("/with-libs/libs"), plugins + QStringLiteral("/with-libs")}));
    // Both folders were on the list already. Still three more than before and not five, so they
    // are moved to the front and not entered twice.
    QCOMPARE(inside.size(), before.size() + 3);
    // The earlier order is back as well, since the lists are compared element by element.
    QCOMPARE(loader.engine().importPathList(), before + kept);
}

VELISTO_TEST_CLASS(TestPluginLoader)
#include "tst_plugin_loader.moc"
