#pragma once

#include "core/plugin/base_api.h"

namespace velisto {

// Plugins' automation tasks, run by the automation manager once per tick.
class AutomationAPI : public BaseAPI
{
    Q_OBJECT

public:
    using BaseAPI::BaseAPI;

    // register(task): throws for anything that is not an automation task.
    void register_task(QObject *task);
    // QML: register(task), a refusal thrown as a JavaScript error.
    Q_INVOKABLE void registerTask(QObject *task);
};

} // namespace velisto
