/*
 * Makes the SDK's C++ types creatable from QML; this has to run before QML that imports the module
 * is loaded.
 */
#include "core/plugin/sdk_qml_types.h"

#include "core/automations/automation_task.h"
#include "core/plugin/settings_field.h"
#include "core/plugin/settings_model.h"
#include "core/plugin/vl2_plugin.h"

#include <QQmlEngine>

#include <mutex>

namespace velisto {

void register_sdk_qml_types()
{
    static std::once_flag once;
    // Concurrent callers wait here until the first has finished registering, so all return with
    // the types available.
    std::call_once(once, [] {
        constexpr const char *uri = "Velisto.SDK";
        qmlRegisterType<VL2Plugin>(uri, 1, 0, "VL2Plugin");
        qmlRegisterType<SettingsModel>(uri, 1, 0, "SettingsModel");
        qmlRegisterType<SettingsField>(uri, 1, 0, "SettingsField");
        qmlRegisterType<AutomationTask>(uri, 1, 0, "AutomationTask");
    });
}

} // namespace velisto
