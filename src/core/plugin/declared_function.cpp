/*
 * Finds a method without parameters in the object's meta-object, then calls it through the
 * object's JavaScript engine with the object as `this`.
 */
#include "core/plugin/declared_function.h"

#include "core/plugin/plugin_error.h"

#include <QJSEngine>
#include <QJSValue>
#include <QMetaObject>
#include <QObject>

namespace velisto {

bool call_declared_function(QObject *object, const char *name)
{
    const QByteArray signature = QByteArray(name) + "()";
    if (object->metaObject()->indexOfMethod(signature.constData()) < 0)
        return false;
    QJSEngine *engine = qjsEngine(object);
    if (!engine)
        return false;
    QJSValue self = engine->toScriptValue(object);
    QJSValue function = self.property(QString::fromLatin1(name));
    if (!function.isCallable())
        return false;
    const QJSValue result = function.callWithInstance(self);
    // An error may be pending in the engine or come back as the result, so both are checked; a
    // function that returns an Error object counts as failed too.
    if (engine->hasError())
        throw PluginError(engine->catchError().toString());
    if (result.isError())
        throw PluginError(result.toString());
    return true;
}

} // namespace velisto
