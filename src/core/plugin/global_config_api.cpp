/*
 * Opens the application's configuration manager to plugins and passes key locking on to it. Both
 * lock and unlock bring their argument into one form through key_set before the manager sees it.
 */
#include "core/plugin/global_config_api.h"

#include "core/central/app_central.h"
#include "core/config/config_manager.h"

#include <QJSValue>

#include <algorithm>

namespace velisto {

QObject *GlobalConfigAPI::configs() const
{
    return app().configs();
}

QStringList GlobalConfigAPI::locked_keys() const
{
    QStringList keys = app().configs()->locked_keys()->values();
    std::sort(keys.begin(), keys.end());
    return keys;
}

bool GlobalConfigAPI::is_locked(const QString &key) const
{
    return app().configs()->isKeyLocked(key);
}

QStringList GlobalConfigAPI::key_set(const QVariant &keys)
{
    // An argument from QML may arrive as a QJSValue inside the variant; it is unwrapped first so
    // that a JavaScript array becomes a list.
    const QVariant plain = keys.canConvert<QJSValue>() && keys.typeId() == qMetaTypeId<QJSValue>()
                               ? keys.value<QJSValue>().toVariant()
                               : keys;
    // "a.b" gives one key, and ["a", "b", "a"] gives a and b in that order.
    QStringList list = plain.typeId() == QMetaType::QString ? QStringList{plain.toString()} : plain.toStringList();
    list.removeDuplicates();
    return list;
}

void GlobalConfigAPI::lock(const QVariant &keys)
{
    // The manager logs "Locked config keys: ..." itself.
    app().configs()->lock(key_set(keys));
}

void GlobalConfigAPI::unlock(const QVariant &keys)
{
    app().configs()->unlock(key_set(keys));
}

} // namespace velisto
