/*
 * Passes plugin task objects to the automation manager's add_task; the QML entry runs the same
 * call inside call_from_javascript.
 */
#include "core/plugin/automation_api.h"

#include "core/automations/automation_manager.h"
#include "core/central/app_central.h"
#include "core/plugin/plugin_error.h"

namespace velisto {

void AutomationAPI::register_task(QObject *task)
{
    app().automation_manager()->add_task(task);
}

void AutomationAPI::registerTask(QObject *task)
{
    call_from_javascript(this, [&] { register_task(task); });
}

} // namespace velisto
