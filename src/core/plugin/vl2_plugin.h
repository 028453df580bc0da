#pragma once

#include "core/plugin/plugin_error.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

class QQmlComponent;
class QQmlContext;

namespace velisto {

class PluginAPI;

// What create_from throws when the entry's root object is no VL2Plugin (the document itself is fine).
class NotAPluginError : public PluginError
{
public:
    using PluginError::PluginError;
};

// The base of every plugin, built-in (a C++ subclass) or external (a QML document whose root is a
// `VL2Plugin` from the module Velisto.SDK). The loader sets PATH and meta right after construction
// and then runs on_load(). Plugin objects are owned by the plugin manager, never by a QML engine,
// so widget QML and settings pages in any engine may hold them.
class VL2Plugin : public QObject
{
    Q_OBJECT
    /// The plugin folder; null for a built-in plugin, empty before the loader sets it.
    Q_PROPERTY(QVariant PATH READ pathValue NOTIFY pathChanged)
    /// The plugin's metadata (manifest fields and the host's `_` fields).
    Q_PROPERTY(QVariantMap meta READ meta NOTIFY metaChanged)
    /// The plugin id, null until on_load has run.
    Q_PROPERTY(QVariant pid READ pidValue NOTIFY pidChanged)
    /// The shared plugin API.
    Q_PROPERTY(QObject *api READ apiObject CONSTANT)
    /// Objects declared inside the plugin's document (timers, settings models, tasks...).
    Q_PROPERTY(QQmlListProperty<QObject> data READ data)
    Q_CLASSINFO("DefaultProperty", "data")

public:
    // The QML type is created without an API: the loader creates the document with
    // QQmlComponent::beginCreate, gives it the API with set_api, then completes it.
    explicit VL2Plugin(QObject *parent = nullptr);
    explicit VL2Plugin(PluginAPI *api, QObject *parent = nullptr);
    ~VL2Plugin() override;

    void set_api(PluginAPI *api);

    // Creates a plugin from a compiled entry document whose root is a VL2Plugin, with `api` set
    // before its bindings run. The caller owns the result. Throws PluginError with the component's
    // errors when it cannot be created, or NotAPluginError when the root is not a VL2Plugin (nothing is left then).
    [[nodiscard]] static VL2Plugin *create_from(QQmlComponent &component, PluginAPI *api,
                                                QQmlContext *context = nullptr);

    [[nodiscard]] const std::optional<QString> &path() const { return m_path; }
    void set_path(const std::optional<QString> &path);
    [[nodiscard]] const QVariantMap &meta() const { return m_meta; }
    void set_meta(const QVariantMap &meta);
    [[nodiscard]] const std::optional<QString> &pid() const { return m_pid; }
    [[nodiscard]] PluginAPI *api() const { return m_api; }

    // The load hook. The base takes the id from meta, registers the backend and becomes the
    // current plugin, then runs the QML document's own `function on_load()` when it declares one
    // (a JavaScript error there is thrown as PluginError), and emits initialized(). Subclasses that
    // override it call the base first.
    virtual void on_load();
    // The unload hook; the base runs the QML document's `function on_unload()` when declared.
    virtual void on_unload();

    [[nodiscard]] QObject *apiObject() const;
    [[nodiscard]] QQmlListProperty<QObject> data();
    [[nodiscard]] QVariant pathValue() const;
    [[nodiscard]] QVariant pidValue() const;

Q_SIGNALS:
    void initialized();
    void pathChanged();
    void metaChanged();
    void pidChanged();

private:
    std::optional<QString> m_path = QString(QLatin1String(""));
    QVariantMap m_meta;
    std::optional<QString> m_pid;
    PluginAPI *m_api;
    QList<QObject *> m_data;
};

} // namespace velisto
