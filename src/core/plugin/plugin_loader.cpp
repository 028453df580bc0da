/*
 * Lists plugins as metadata maps and turns the enabled ones into running objects. scan_plugins()
 * adds underscore keys to the maps, and load_plugin() relies on them to pick a loader and find the
 * table entry or folder, so the maps must come from a scan. External entries share one lazily
 * built QML engine, and m_modules holds the component and context behind them. While an entry
 * loads, its folders lead the import path; after a success they stay at its end. A plugin that
 * fails is logged and gives null, so the others still load.
 */
#include "core/plugin/plugin_loader.h"

#include "core/directories/paths.h"
#include "core/plugin/plugin_api.h"
#include "core/plugin/plugin_error.h"
#include "core/plugin/plugin_manifest.h"
#include "core/plugin/sdk_qml_types.h"
#include "core/plugin/ui_api.h"
#include "core/plugin/vl2_plugin.h"
#include "core/utils/exception_text.h"
#include "core/utils/json_variant.h"
#include "core/utils/logger.h"
#include "plugins/builtin_plugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlContext>

namespace velisto {

namespace {

QString meta_text(const QVariantMap &meta, const char *key)
{
    return meta.value(QLatin1String(key)).toString();
}

bool meta_compatible(const QVariantMap &meta)
{
    return plugin::check_api_version(json::from_variant(meta.value(QStringLiteral("api_version"))));
}

// A folder as the engine keeps it in its import path list (canonical, forward slashes).
QString import_path_of(const QString &dir)
{
    // Symbolic links are resolved, so one folder reached by two routes compares equal. The result
    // is empty for a folder that does not exist.
    return QFileInfo(dir).canonicalFilePath();
}

} // namespace

PluginLoader::PluginLoader(PluginAPI &api, const QString &external_dir)
    : m_api(api)
    , m_external_dir(external_dir)
    , m_builtin_dir(paths::under(paths::BUILTIN_PLUGINS_PATH))
{
    // The types must be registered before an entry that imports them is compiled; the engine
    // itself is not built yet.
    register_sdk_qml_types();
}

QQmlEngine &PluginLoader::engine()
{
    if (!m_engine) {
        m_engine = std::make_unique<QQmlEngine>();
        // As in the program's window engines: plugin QML may use the program's own modules.
        m_engine->addImportPath(paths::under(paths::QML_PATH));
        if (m_engine_setup)
            m_engine_setup(*m_engine);
    }
    return *m_engine;
}

void PluginLoader::set_engine_setup(std::function<void(QQmlEngine &)> setup)
{
    m_engine_setup = std::move(setup);
    // Covers a setup that arrives after the engine was built; otherwise engine() runs it on
    // creation. A setup that replaces another does not undo what the first did to the engine.
    if (m_engine && m_engine_setup)
        m_engine_setup(*m_engine);
}

PluginLoader::~PluginLoader()
{
    // Runs before the members are destroyed, so contexts and components go while their engine
    // still exists. The names are copied because discard_module() erases from the map.
    const QStringList names = m_modules.keys();
    for (const QString &name : names)
        discard_module(name);
}

QString PluginLoader::module_name(const QString &plugin_id)
{
    return QStringLiteral("vl_plugin_") + plugin_id;
}

QStringList PluginLoader::discover_plugins_in_dir(const QString &dir)
{
    QStringList found;
    const QFileInfo info(dir);
    if (!info.isDir())
        return found;
    const QFileInfoList entries = QDir(dir).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                                          QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        if (QFileInfo(QDir(entry.filePath()).filePath(QString::fromLatin1(plugin::MANIFEST_NAME))).isFile())
            found.append(entry.filePath());
    }
    return found;
}

bool PluginLoader::validate_meta(const QVariantMap &meta, const QString &plugin_dir)
{
    const QString field = plugin::missing_required_field(json::from_variant(meta));
    if (field.isEmpty())
        return true;
    log::warning(QStringLiteral("Plugin meta missing required field '%1' in %2").arg(field, plugin_dir));
    return false;
}

QList<QVariantMap> PluginLoader::scan_plugins(const QString &external_dir) const
{
    QList<QVariantMap> metas;
    const QList<BuiltinPlugin> builtins = builtin_plugins();
    for (qsizetype index = 0; index < builtins.size(); ++index) {
        QVariantMap meta = builtins.at(index).meta;
        // The translated name is stored in the map, so a change of language shows up only after
        // another scan.
        meta.insert(QStringLiteral("name"),
                    QCoreApplication::translate("Plugins", meta_text(meta, "name").toUtf8().constData()));
        meta.insert(QStringLiteral("_type"), QStringLiteral("builtin"));
        // The class is the table entry; the loader builds it from there.
        meta.insert(QStringLiteral("_class"), index);
        meta.insert(QStringLiteral("_path"), QVariant::fromValue(nullptr));
        metas.append(meta);
    }

    for (const QString &plugin_dir : discover_plugins_in_dir(external_dir)) {
        QFile file(QDir(plugin_dir).filePath(QString::fromLatin1(plugin::MANIFEST_NAME)));
        QString error;
        std::optional<json::Json> manifest;
        // Leaves `error` set by whichever step failed. The empty branch is a parse failure, for
        // which parse_manifest() was given `error` to fill in.
        if (!file.open(QIODevice::ReadOnly))
            error = file.errorString();
        else if (!(manifest = plugin::parse_manifest(file.readAll(), &error)))
            ;
        else if (!manifest->is_object())
            error = QStringLiteral("the manifest is not a JSON object");
        if (!error.isEmpty() || !manifest || !manifest->is_object()) {
            log::warning(QStringLiteral("Failed to read plugin meta from %1: %2").arg(plugin_dir, error));
            continue;
        }
        QVariantMap meta = json::to_variant_map(*manifest);
        // Inserted after the manifest's own keys, so a manifest that declares `_path` or `_type`
        // itself has its values replaced.
        meta.insert(QStringLiteral("_path"), plugin_dir);
        meta.insert(QStringLiteral("_type"), QStringLiteral("external"));
        if (!validate_meta(meta, plugin_dir)) {
            log::warning(QStringLiteral("Plugin meta invalid, skipped: %1").arg(plugin_dir));
            continue;
        }
        const bool compatible = plugin::check_api_version((*manifest)["api_version"]);
        if (!compatible)
            log::warning(QStringLiteral("Plugin %1 API version %2 is incompatible.")
                             .arg(meta_text(meta, "name"), meta_text(meta, "api_version")));
        // An incompatible plugin stays in the list with this flag false, unlike one with a missing
        // field, which is skipped.
        meta.insert(QStringLiteral("_compatible"), compatible);
        metas.append(meta);
    }
    return metas;
}

QMap<QString, VL2Plugin *> PluginLoader::load_plugins(const QList<QVariantMap> &metas, const QSet<QString> &enabled)
{
    QMap<QString, VL2Plugin *> loaded;
    // A QSet has no defined order, so plugins must not count on being loaded after one another.
    for (const QString &pid : enabled) {
        const auto found = std::find_if(metas.cbegin(), metas.cend(), [&pid](const QVariantMap &meta) {
            return meta_text(meta, "id") == pid;
        });
        if (found == metas.cend()) {
            log::warning(QStringLiteral("Enabled plugin %1 not found in metas").arg(pid));
            continue;
        }
        log::info(QStringLiteral("Loading plugin %1 (%2) v%3")
                      .arg(meta_text(*found, "name"), pid, meta_text(*found, "version")));
        // The loaders catch their own failures and return null; this catches what escapes them, so
        // one plugin cannot stop the loop.
        try {
            if (VL2Plugin *plugin = load_plugin(*found))
                loaded.insert(pid, plugin);
        } catch (...) {
            log::error(QStringLiteral("Failed to initialize plugin %1: %2")
                           .arg(pid, exception_text(std::current_exception())));
        }
    }
    return loaded;
}

VL2Plugin *PluginLoader::load_plugin(const QVariantMap &meta)
{
    if (meta_text(meta, "_type") == QLatin1String("builtin"))
        return load_builtin(meta);
    return load_external(meta);
}

VL2Plugin *PluginLoader::load_builtin(const QVariantMap &meta)
{
    const QString pid = meta_text(meta, "id");
    // An incompatible version is reported here, and loading goes on.
    if (!meta_compatible(meta))
        log::error(QStringLiteral("Builtin-Plugin %1 (api_version %2) is not compatible with app version")
                       .arg(pid, meta_text(meta, "api_version")));
    std::unique_ptr<VL2Plugin> plugin;
    try {
        const QList<BuiltinPlugin> builtins = builtin_plugins();
        // The position that scan_plugins() stored, so the third table entry carries 2. The table
        // is fetched anew, and its order must be the same as at the scan.
        const qsizetype index = meta.value(QStringLiteral("_class")).toLongLong();
        if (index < 0 || index >= builtins.size() || !builtins.at(index).create)
            throw PluginError(QStringLiteral("Builtin plugin must inherit from VL2Plugin"));
        plugin.reset(builtins.at(index).create(m_api));
        if (!plugin)
            throw PluginError(QStringLiteral("Builtin plugin must inherit from VL2Plugin"));
        // Path and metadata are set first so that on_load() can read them. Until release() the
        // unique_ptr owns the plugin and deletes it if the hook throws.
        plugin->set_path(std::nullopt);
        plugin->set_meta(meta);
        plugin->on_load();
        log::success(QStringLiteral("Loaded builtin plugin %1 (%2) v%3")
                         .arg(meta_text(meta, "name"), pid, meta_text(meta, "version")));
        return plugin.release();
    } catch (...) {
        log::error(QStringLiteral("Failed to load builtin plugin %1: %2")
                       .arg(pid, exception_text(std::current_exception())));
        return nullptr;
    }
}

VL2Plugin *PluginLoader::load_external(const QVariantMap &meta)
{
    const QString pid = meta_text(meta, "id");
    const QString plugin_dir = meta_text(meta, "_path");
    if (!meta_compatible(meta))
        log::warning(QStringLiteral("Plugin %1 (api_version %2) is not compatible with app version")
                         .arg(pid, meta_text(meta, "api_version")));
    try {
        QString entry = meta_text(meta, "entry");
#ifdef Q_OS_WIN
        entry.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
        // Joins and tidies the path: an entry "./ui/../Main.qml" becomes "Main.qml" directly in
        // the plugin folder.
        const QString entry_file = QDir::cleanPath(QDir(plugin_dir).filePath(entry));
        if (!QFileInfo::exists(entry_file))
            throw PluginError(QStringLiteral("Entry file not found: %1").arg(entry_file));
        // A reload must drop the earlier module first, because run_entry() would overwrite its
        // pointers in the same map slot and leak both objects.
        discard_module(module_name(pid));
        VL2Plugin *plugin = nullptr;
        plugin_import_context(plugin_dir, [&] { plugin = run_entry(pid, entry_file, meta, plugin_dir); });
        // The scope above has already restored the import path, so the folders are added again for
        // imports the plugin makes later. A failed load throws past this line and adds nothing.
        keep_paths(plugin_dir);
        log::success(QStringLiteral("Loaded plugin %1 (%2) v%3")
                         .arg(meta_text(meta, "name"), pid, meta_text(meta, "version")));
        return plugin;
    } catch (...) {
        log::error(QStringLiteral("Failed to load plugin %1: %2").arg(pid, exception_text(std::current_exception())));
        return nullptr;
    }
}

VL2Plugin *PluginLoader::run_entry(const QString &pid, const QString &entry_file, const QVariantMap &meta,
                                   const QString &plugin_dir)
{
    const QString name = module_name(pid);
    // Only QML documents can be compiled as entries.
    if (QFileInfo(entry_file).suffix().compare(QLatin1String("qml"), Qt::CaseInsensitive) != 0)
        throw PluginError(QStringLiteral("Invalid plugin entry (spec loader not found)"));

    // Registered before it runs, so a failure anywhere below has one thing to discard.
    Module &module = m_modules[name];
    module.component = new QQmlComponent(&engine());
    module.context = new QQmlContext(engine().rootContext());
    // A local file is normally compiled by the time this returns; a component that is still
    // loading counts as failed below.
    module.component->loadUrl(QUrl::fromLocalFile(entry_file), QQmlComponent::PreferSynchronous);
    if (!module.component->isReady()) {
        // The text is copied first, because discard_module() deletes the component and erases the
        // entry that `module` refers to.
        const QString error = module.component->errorString().trimmed();
        log::error(QStringLiteral("Plugin %1 failed to exec module: %2").arg(pid, error));
        discard_module(name);
        throw PluginError(error);
    }

    VL2Plugin *plugin = nullptr;
    try {
        plugin = VL2Plugin::create_from(*module.component, &m_api, module.context);
    } catch (const NotAPluginError &) {
        // A document of the wrong type gets a fixed text here, while other creation failures are
        // rethrown unchanged after the module is discarded.
        discard_module(name);
        throw PluginError(QStringLiteral("Plugin class must inherit from VL2Plugin (runtime class)"));
    } catch (...) {
        const QString error = exception_text(std::current_exception());
        log::error(QStringLiteral("Failed to instantiate plugin %1: %2").arg(pid, error));
        discard_module(name);
        throw;
    }
    plugin->set_path(plugin_dir);
    plugin->set_meta(meta);

    try {
        plugin->on_load();
    } catch (...) {
        const QString error = exception_text(std::current_exception());
        log::error(QStringLiteral("Plugin %1 on_load raised: %2").arg(pid, error));
        // The hook may have registered things before it threw, so the plugin gets a chance to undo
        // them, and its shortcuts are then removed in any case. The object is deleted before the
        // context and component it was created from.
        try {
            plugin->on_unload();
        } catch (...) {
            // The load already failed; the unload hook's own failure changes nothing.
        }
        m_api.ui().unregister_plugin_shortcuts(pid);
        m_api.set_current_plugin(nullptr);
        delete plugin;
        discard_module(name);
        throw PluginError(error);
    }
    m_api.set_current_plugin(nullptr);
    return plugin;
}

void PluginLoader::discard_module(const QString &name)
{
    const auto found = m_modules.find(name);
    if (found == m_modules.end())
        return;
    // The plugin object created from these is not deleted here; it belongs to whoever received it
    // from the loader.
    delete found->context;
    delete found->component;
    m_modules.erase(found);
}

void PluginLoader::plugin_import_context(const QString &plugin_dir, const std::function<void()> &work)
{
    // Calling engine() here also builds the engine if needed, which lets the lines below use
    // m_engine directly.
    const QStringList remembered = engine().importPathList();
    QStringList scoped = remembered;
    QStringList leading{import_path_of(plugin_dir)};
    const QString libs = QDir(plugin_dir).filePath(QStringLiteral("libs"));
    if (QFileInfo(libs).isDir())
        leading.prepend(import_path_of(libs));
    // Removing the folders before putting them in front avoids duplicates. With a path of [A, P],
    // a plugin folder P and its libs folder L, the work sees [L, P, A], and afterwards the path is
    // [A, P] again. Changes the work itself makes to the path are lost.
    for (const QString &path : std::as_const(leading))
        scoped.removeAll(path);
    m_engine->setImportPathList(leading + scoped);
    try {
        work();
    } catch (...) {
        m_engine->setImportPathList(remembered);
        throw;
    }
    m_engine->setImportPathList(remembered);
}

void PluginLoader::keep_paths(const QString &plugin_dir)
{
    QStringList paths = engine().importPathList();
    // New folders go to the end, libs first, so [A] becomes [A, L, P] and modules found in earlier
    // folders keep precedence. Folders already listed are left where they are, so loading a plugin
    // again does not lengthen the path.
    const QStringList candidates{QDir(plugin_dir).filePath(QStringLiteral("libs")), plugin_dir};
    bool changed = false;
    for (const QString &candidate : candidates) {
        if (!QFileInfo(candidate).isDir())
            continue;
        const QString path = import_path_of(candidate);
        if (paths.contains(path))
            continue;
        paths.append(path);
        changed = true;
        log::debug(QStringLiteral("Persisted plugin path: %1").arg(path));
    }
    if (changed)
        m_engine->setImportPathList(paths);
}

} // namespace velisto
