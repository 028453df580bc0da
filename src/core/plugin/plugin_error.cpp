/*
 * Carries a failure text as UTF-8 inside a standard exception and back, and raises such texts in
 * the JavaScript engine of an API object.
 */
#include "core/plugin/plugin_error.h"

#include "core/utils/logger.h"

#include <QJSEngine>

namespace velisto {

PluginError::PluginError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

QString PluginError::message() const
{
    return QString::fromUtf8(what());
}

void throw_to_javascript(const QObject *api_object, const QString &message)
{
    if (QJSEngine *engine = qjsEngine(api_object)) {
        engine->throwError(message);
        return;
    }
    log::error(message);
}

} // namespace velisto
