#pragma once

#include "core/config/config_base_model.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QVariantMap>

#include <functional>

namespace velisto::config {

enum class LoadResult {
    Loaded,   // the file was read and validated; the tree now holds its values
    Missing,  // no file: the defaults stay
    Rejected, // unreadable or invalid: the defaults stay; the file was kept aside, or when that
              // failed it is left as it is and never written (saving_blocked())
};

// Owns the configuration tree and its file (configs/configs.json), the set of locked keys, and is
// the QML face of the configuration (context property `Configs`).
//
// Backend code reads through the section nodes or by dotted path and writes by assignment:
//     configs.schedule().get<int>("time_offset");
//     configs.get<int>("schedule.time_offset");
//     configs.assign("schedule.time_offset", 30);            // locks, validation, configChanged
//     configs.edit("schedule.class_swap", [](Json &swap) { swap["date"] = "2026-09-01"; });
// Listen for changes with configChanged() (argument-less, once per accepted change). A load
// replaces every value but keeps the node objects, so section references stay valid.
//
// After load_config, every accepted change is saved silently at most autosave_delay() after it
// (the changes of that moment share one save), so a power cut loses at most that last moment; a
// tree equal to the one last written is not written again.
class ConfigManager : public QObject
{
    Q_OBJECT
    /// A fresh, complete copy of the tree as nested maps and lists, keyed as in the file.
    Q_PROPERTY(QVariantMap data READ data NOTIFY configChanged)

public:
    explicit ConfigManager(const QString &directory, const QString &filename = QStringLiteral("configs.json"),
                           QObject *parent = nullptr);

    [[nodiscard]] QString path() const { return m_directory; }
    [[nodiscard]] QString filename() const { return m_filename; }
    [[nodiscard]] QString file_path() const;

    static constexpr int DEFAULT_AUTOSAVE_DELAY_MS = 1000;

    // The system's general font family, which a load writes into an empty `preferences.font`; the
    // empty string when there is none to ask (no GUI application). The font database belongs to
    // Qt GUI, which this Qt Core part of the program does not link: the GUI side installs the
    // source once per process (core/central/qt_gui_hooks.cpp).
    using FontSource = QString (*)();
    static void set_system_font_source(FontSource source);

    // Reads, validates and corrects the file, then saves it (see the .cpp for the steps).
    LoadResult load_config();
    // Steps 1 and 2 of load_config alone, for tools that only read or write single keys: nothing is
    // written, a rejected file stays where it is (the reason in `error`) and no autosave is armed.
    LoadResult read_config(QString *error = nullptr);
    // Writes the whole tree; false (and logged) on failure or when saving is blocked. Cancels a
    // pending autosave.
    bool save(bool silent = false);
    // A rejected file that could not be kept aside is never written over: the program runs on the
    // defaults in memory only.
    [[nodiscard]] bool saving_blocked() const { return m_saving_blocked; }

    [[nodiscard]] int autosave_delay() const { return m_autosave.interval(); }
    void set_autosave_delay(int milliseconds) { m_autosave.setInterval(milliseconds); }

    // Sections of the live tree.
    [[nodiscard]] ConfigBaseModel &root() { return *m_root; }
    [[nodiscard]] const ConfigBaseModel &root() const { return *m_root; }
    [[nodiscard]] ConfigBaseModel &section(const QString &name) const;
    [[nodiscard]] ConfigBaseModel &app() const { return section(QStringLiteral("app")); }
    [[nodiscard]] ConfigBaseModel &locale() const { return section(QStringLiteral("locale")); }
    [[nodiscard]] ConfigBaseModel &schedule() const { return section(QStringLiteral("schedule")); }
    [[nodiscard]] ConfigBaseModel &preferences() const { return section(QStringLiteral("preferences")); }
    [[nodiscard]] ConfigBaseModel &interactions() const { return section(QStringLiteral("interactions")); }
    [[nodiscard]] ConfigBaseModel &plugins() const { return section(QStringLiteral("plugins")); }
    [[nodiscard]] ConfigBaseModel &network() const { return section(QStringLiteral("network")); }
    [[nodiscard]] ConfigBaseModel &notifications() const { return section(QStringLiteral("notifications")); }

    // The value at a dotted path: record fields first, then keys inside map values
    // ("schedule.reschedule_day.2026-09-01"); null when nothing is there.
    [[nodiscard]] Json value(const QString &dotted) const;
    // A typed read; a value of another type reads as the declared default (or T{}).
    template<typename T>
    [[nodiscard]] T get(const QString &dotted) const;
    // Assignment to a record field by dotted path (the five steps of ConfigBaseModel::assign).
    AssignResult assign(const QString &dotted, const Json &value);
    // Edits a map or list field in place and announces it once (no lock test: not an assignment).
    void edit(const QString &dotted, const std::function<void(Json &)> &change);

    // Locks are exact dotted keys, in memory only.
    void lock(const QStringList &keys);
    void lock(const QString &key) { lock(QStringList{key}); }
    void unlock(const QStringList &keys);
    void unlock(const QString &key) { unlock(QStringList{key}); }
    [[nodiscard]] const LockSet &locked_keys() const { return m_locked_keys; }

    // The settings model registered for a plugin (the plugin API installs the lookup); setPlugin
    // mirrors its writes into it.
    using PluginModelLookup = std::function<ConfigBaseModel *(const QString &plugin_id)>;
    void set_plugin_model_lookup(PluginModelLookup lookup) { m_plugin_models = std::move(lookup); }

    [[nodiscard]] QVariantMap data() const;

    // Writes one key by dotted path. True when the value is stored or already equal; false when
    // the key is locked, names no field, or the value fails validation (then errorOccurred).
    Q_INVOKABLE bool set(const QString &key, const QVariant &value);
    // Writes one key of a plugin's settings map (plugins.configs[plugin_id]), creating maps on the
    // way; false for an empty key or a value the plugin's registered model refuses (nothing changes).
    Q_INVOKABLE bool setPlugin(const QString &plugin_id, const QString &key, const QVariant &value);
    Q_INVOKABLE bool isKeyLocked(const QString &key) const;

    // The same write as set() for backend callers that hold JSON; fills `error` on failure.
    bool set_json(const QString &key, const Json &value, QString *error = nullptr);
    bool set_plugin_json(const QString &plugin_id, const QString &key, const Json &value, QString *error = nullptr);

Q_SIGNALS:
    void configChanged();
    // A set() or setPlugin() from QML failed; the text says why.
    void errorOccurred(const QString &message);

private:
    void bind();
    [[nodiscard]] bool apply_file(const QByteArray &text, QString *error);
    void correct_loaded_tree();
    [[nodiscard]] bool keep_aside_invalid_file();
    void schedule_autosave();

    QString m_directory;
    QString m_filename;
    LockSet m_locked_keys;
    ConfigBaseModel *m_root;
    PluginModelLookup m_plugin_models;
    QTimer m_autosave;
    QByteArray m_last_saved;
    bool m_loaded = false;
    bool m_saving_blocked = false;
};

template<typename T>
T ConfigManager::get(const QString &dotted) const
{
    const int dot = dotted.lastIndexOf(QLatin1Char('.'));
    if (ConfigBaseModel *node = m_root->node_at(dot < 0 ? QString() : dotted.left(dot)))
        return node->get<T>(dotted.mid(dot + 1));
    return convert<T>(value(dotted)).value_or(T{});
}

} // namespace velisto::config
