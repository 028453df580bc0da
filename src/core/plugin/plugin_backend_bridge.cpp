/*
 * Maps plugin ids to objects in one shared table, which the static registration writes and the
 * lookup reads.
 */
#include "core/plugin/plugin_backend_bridge.h"

#include "core/utils/logger.h"

#include <QHash>
#include <QJSEngine>
#include <QPointer>

namespace velisto {

namespace {

// GUI thread only, like every plugin operation.
QHash<QString, QPointer<QObject>> &registry()
{
    // Holds weak pointers: an object's destruction leaves its id in the table with a null value.
    static QHash<QString, QPointer<QObject>> backends;
    return backends;
}

} // namespace

QObject *PluginBackendBridge::get_backend(const QString &plugin_id) const
{
    return registry().value(plugin_id).data();
}

void PluginBackendBridge::register_backend(const QString &plugin_id, QObject *backend)
{
    // get_backend() is invokable from QML, and a parentless object returned by such a call would
    // otherwise pass to the JavaScript engine.
    QJSEngine::setObjectOwnership(backend, QJSEngine::CppOwnership);
    registry().insert(plugin_id, backend);
    log::debug(QStringLiteral("Registered backend for plugin %1").arg(plugin_id));
}

} // namespace velisto
