#pragma once

#include "core/plugin/base_api.h"

#include <QMap>
#include <QStringList>

namespace velisto {

class ActionSignal;

// Globally named, typed signals through which plugins and the application talk to one another.
// Actions are never removed.
class ActionsAPI : public BaseAPI
{
    Q_OBJECT

public:
    using BaseAPI::BaseAPI;

    // The action's signal; registering a known name again with the same parameter types is how a
    // second party obtains it. Other types, or an empty name, throw PluginError.
    ActionSignal *register_action(const QString &name, const QStringList &parameter_types = {});
    // Throws PluginError for a name that is not registered.
    [[nodiscard]] ActionSignal *get(const QString &name) const;

    // QML: register(name, [types...]) and get(name).
    Q_INVOKABLE QObject *registerAction(const QString &name, const QStringList &parameter_types = {});
    Q_INVOKABLE QObject *getAction(const QString &name) const;

    // The trimmed name; throws PluginError when it is empty or blank.
    [[nodiscard]] static QString checked_name(const QString &name);

private:
    QMap<QString, ActionSignal *> m_actions;
};

} // namespace velisto
