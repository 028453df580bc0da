#pragma once

#include <QObject>
#include <QString>

namespace velisto {

// The process-wide registry from plugin id to the plugin's object, shared by every instance. The
// Settings window sets one instance as the context property `PluginBackendBridge`, so a plugin's
// settings page fetches its plugin object with the `pluginId` it was given.
class PluginBackendBridge : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The registered object, or null (also once the object is gone).
    Q_INVOKABLE QObject *get_backend(const QString &plugin_id) const;

    // Stores the object under the id, replacing an earlier one; it stays owned by the host, so no
    // QML engine that receives it may delete it.
    static void register_backend(const QString &plugin_id, QObject *backend);
};

} // namespace velisto
