#pragma once

#include <QList>
#include <QMap>
#include <QQmlEngine>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

class QQmlComponent;
class QQmlContext;

namespace velisto {

class PluginAPI;
class VL2Plugin;

// Finds the built-in plugins and the plugin folders under plugins/, reads their manifests, and
// turns enabled ones into running VL2Plugin objects. External entries are QML documents compiled
// in the loader's own engine (the plugin engine); "the code module vl_plugin_<id>" is an entry's
// compiled component with its context, and the code search path is that engine's import path list.
class PluginLoader
{
public:
    PluginLoader(PluginAPI &api, const QString &external_dir);
    ~PluginLoader();
    PluginLoader(const PluginLoader &) = delete;
    PluginLoader &operator=(const PluginLoader &) = delete;

    // Built-in metadata first (table order), then every valid plugin folder in listing order.
    [[nodiscard]] QList<QVariantMap> scan_plugins(const QString &external_dir) const;
    // The direct subfolders of `dir` that hold a manifest, in the order the file system lists them.
    [[nodiscard]] static QStringList discover_plugins_in_dir(const QString &dir);
    // The required-field check, with the warnings naming the first missing field and the folder.
    [[nodiscard]] static bool validate_meta(const QVariantMap &meta, const QString &plugin_dir);

    // Loads every enabled plugin that was scanned (the first metadata with its id). The caller owns
    // the plugins; only those that loaded are in the map.
    [[nodiscard]] QMap<QString, VL2Plugin *> load_plugins(const QList<QVariantMap> &metas, const QSet<QString> &enabled);
    // One plugin, built-in or external by `_type`; null when it failed (logged).
    [[nodiscard]] VL2Plugin *load_plugin(const QVariantMap &meta);

    // Runs `work` with `plugin_dir`'s libs/ and the folder itself leading the search path, and then
    // restores the path exactly, also when `work` throws.
    void plugin_import_context(const QString &plugin_dir, const std::function<void()> &work);

    [[nodiscard]] static QString module_name(const QString &plugin_id);
    [[nodiscard]] bool has_module(const QString &name) const { return m_modules.contains(name); }
    // Releases a module's component and context (nothing when there is none).
    void discard_module(const QString &name);

    // The plugin engine, built on first use (a start without external plugins needs none): with
    // the program's QML folder on its import path, then handed to the setup of set_engine_setup.
    [[nodiscard]] QQmlEngine &engine();
    [[nodiscard]] bool has_engine() const { return m_engine != nullptr; }
    // What every plugin engine gets once it exists (the windows' context objects); runs at once
    // when the engine exists already.
    void set_engine_setup(std::function<void(QQmlEngine &)> setup);
    [[nodiscard]] const QString &external_dir() const { return m_external_dir; }
    [[nodiscard]] const QString &builtin_dir() const { return m_builtin_dir; }

private:
    struct Module
    {
        QQmlComponent *component = nullptr;
        QQmlContext *context = nullptr;
    };

    VL2Plugin *load_builtin(const QVariantMap &meta);
    VL2Plugin *load_external(const QVariantMap &meta);
    // Creates the entry's plugin inside the search-path scope, discarding the module on failure.
    VL2Plugin *run_entry(const QString &plugin_id, const QString &entry_file, const QVariantMap &meta,
                         const QString &plugin_dir);
    void keep_paths(const QString &plugin_dir);

    PluginAPI &m_api;
    QString m_external_dir;
    QString m_builtin_dir;
    std::function<void(QQmlEngine &)> m_engine_setup;
    std::unique_ptr<QQmlEngine> m_engine;
    QMap<QString, Module> m_modules;
};

} // namespace velisto
