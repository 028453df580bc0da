/*
 * Keeps one ActionSignal per trimmed action name and hands the same object to whoever registers or
 * looks up that name. Registration and lookup both pass the name through checked_name first, so "
 * open " and "open" meet in one m_actions entry. The camel-case methods are the QML side: they run
 * the same C++ methods inside call_from_javascript.
 */
#include "core/plugin/actions_api.h"

#include "core/plugin/action_signal.h"
#include "core/plugin/plugin_error.h"
#include "core/utils/logger.h"

#include <QJSEngine>

namespace velisto {

QString ActionsAPI::checked_name(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        throw PluginError(QStringLiteral("Action name cannot be empty."));
    return trimmed;
}

ActionSignal *ActionsAPI::register_action(const QString &name, const QStringList &parameter_types)
{
    const QString key = checked_name(name);
    // The registered signal was built from a canonical list too, so the comparison below sets like
    // against like; the order and number of the types count.
    const QStringList types = ActionSignal::canonical_types(parameter_types);
    if (ActionSignal *registered = m_actions.value(key)) {
        if (registered->parameter_types() != types) {
            throw PluginError(QStringLiteral("Action '%1' is already registered with parameter types %2, not %3.")
                                  .arg(key, ActionSignal::type_list_text(registered->parameter_types()),
                                       ActionSignal::type_list_text(types)));
        }
        return registered;
    }
    auto *action = new ActionSignal(key, types, this);
    // m_actions holds bare pointers, so the script engine must not delete the signal once QML has
    // seen it; the API, as its parent, frees it.
    QJSEngine::setObjectOwnership(action, QJSEngine::CppOwnership);
    m_actions.insert(key, action);
    log::debug(QStringLiteral("Registered global action signal: %1").arg(key));
    return action;
}

ActionSignal *ActionsAPI::get(const QString &name) const
{
    const QString key = checked_name(name);
    ActionSignal *action = m_actions.value(key);
    if (!action)
        throw PluginError(QStringLiteral("Action is not registered: %1").arg(key));
    return action;
}

QObject *ActionsAPI::registerAction(const QString &name, const QStringList &parameter_types)
{
    return call_from_javascript(
        this, [&]() -> QObject * { return register_action(name, parameter_types); }, static_cast<QObject *>(nullptr));
}

QObject *ActionsAPI::getAction(const QString &name) const
{
    return call_from_javascript(
        this, [&]() -> QObject * { return get(name); }, static_cast<QObject *>(nullptr));
}

} // namespace velisto
