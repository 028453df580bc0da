/*
 * Gives the component APIs their shared helpers: the application and current plugin, reached
 * through the PluginAPI reference, path resolution, and checks that throw PluginError. The
 * reference is not owned, so the PluginAPI must outlive its use here.
 */
#include "core/plugin/base_api.h"

#include "core/plugin/plugin_api.h"
#include "core/plugin/plugin_error.h"
#include "core/plugin/vl2_plugin.h"
#include "core/utils/logger.h"

#include <QDir>

namespace velisto {

BaseAPI::BaseAPI(PluginAPI &api, QObject *parent)
    : QObject(parent)
    , m_api(api)
{
}

AppCentral &BaseAPI::app() const
{
    return m_api.app();
}

VL2Plugin *BaseAPI::current_plugin() const
{
    return m_api.current_plugin();
}

QString BaseAPI::resolve_path(const QString &path) const
{
    if (QDir::isAbsolutePath(path))
        return path;
    const VL2Plugin *plugin = current_plugin();
    // With a plugin folder of /plugins/demo, "img/./a.png" becomes /plugins/demo/img/a.png.
    if (plugin && plugin->path() && !plugin->path()->isEmpty())
        return QDir::cleanPath(QDir(*plugin->path()).filePath(path));
    log::debug(QStringLiteral("Built-in plugin path resolution: using relative path %1").arg(path));
    return path;
}

VL2Plugin &BaseAPI::require_plugin_context() const
{
    VL2Plugin *plugin = current_plugin();
    if (!plugin)
        throw PluginError(NO_CONTEXT_MESSAGE);
    return *plugin;
}

QString BaseAPI::require_plugin_id(const VL2Plugin &plugin)
{
    const QVariant id = plugin.meta().value(QStringLiteral("id"));
    // The type is checked as well, since toString would otherwise turn a numeric id 7 into "7".
    if (id.typeId() != QMetaType::QString || id.toString().isEmpty())
        throw PluginError(MISSING_ID_MESSAGE);
    return id.toString();
}

std::optional<QString> BaseAPI::optional_text(const QVariant &value)
{
    // An empty string is still a value and is returned as one.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}

} // namespace velisto
