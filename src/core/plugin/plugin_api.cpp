/*
 * Builds the component APIs behind the plugin facade and hands them out. The constructor first
 * settles ownership and registers the QML types, then creates the components one by one, passing
 * each a reference to the facade so that it can reach the application and the components built
 * before it. After that the set of components does not change; the current plugin is the only
 * state that does.
 */
#include "core/plugin/plugin_api.h"

#include "core/plugin/actions_api.h"
#include "core/plugin/application_api.h"
#include "core/plugin/automation_api.h"
#include "core/plugin/config_api.h"
#include "core/plugin/diagnostics_api.h"
#include "core/plugin/global_config_api.h"
#include "core/plugin/notification_api.h"
#include "core/plugin/runtime_api.h"
#include "core/plugin/schedule_api.h"
#include "core/plugin/schedule_management_api.h"
#include "core/plugin/sdk_qml_types.h"
#include "core/plugin/theme_api.h"
#include "core/plugin/ui_api.h"
#include "core/plugin/vl2_plugin.h"
#include "core/plugin/widgets_api.h"

#include <QJSEngine>

namespace velisto {

namespace {

// Shared with every plugin engine; QML must never delete a component API.
template<typename Api>
std::unique_ptr<Api> make_api(PluginAPI &facade)
{
    auto api = std::make_unique<Api>(facade);
    QJSEngine::setObjectOwnership(api.get(), QJSEngine::CppOwnership);
    return api;
}

} // namespace

// Order matters here: each component receives `*this` while the later members are still null. A
// component constructor may use app() and the accessors of components built above it;
// NotificationAPI could call widgets(), but schedule() would dereference a null pointer.
PluginAPI::PluginAPI(AppCentral &app, QObject *parent)
    : QObject(parent)
    , m_app(app)
{
    // Explicit C++ ownership keeps a JavaScript engine from collecting the facade, which may have
    // no QObject parent.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    register_sdk_qml_types();
    m_widgets = make_api<WidgetsAPI>(*this);
    m_notification = make_api<NotificationAPI>(*this);
    m_schedule = make_api<ScheduleAPI>(*this);
    m_schedulemanagement = make_api<ScheduleManagementAPI>(*this);
    m_globalconfig = make_api<GlobalConfigAPI>(*this);
    m_application = make_api<ApplicationAPI>(*this);
    m_diagnostics = make_api<DiagnosticsAPI>(*this);
    m_theme = make_api<ThemeAPI>(*this);
    m_runtime = make_api<RuntimeAPI>(*this);
    m_config = make_api<ConfigAPI>(*this);
    m_automation = make_api<AutomationAPI>(*this);
    m_actions = make_api<ActionsAPI>(*this);
    m_ui = make_api<UiAPI>(*this);
}

// Defaulted here, where the component types are complete, because unique_ptr must see a whole type
// to delete it.
PluginAPI::~PluginAPI() = default;

void PluginAPI::set_current_plugin(VL2Plugin *plugin)
{
    m_current_plugin = plugin;
}

VL2Plugin *PluginAPI::current_plugin() const
{
    // Null before the first set, after a clear, and once the plugin object has been destroyed, so
    // callers must test it.
    return m_current_plugin.data();
}

// These getters need the component headers: the conversion to QObject* does not compile on a type
// that is only forward-declared.
QObject *PluginAPI::widgetsObject() const { return m_widgets.get(); }
QObject *PluginAPI::notificationObject() const { return m_notification.get(); }
QObject *PluginAPI::scheduleObject() const { return m_schedule.get(); }
QObject *PluginAPI::scheduleManagementObject() const { return m_schedulemanagement.get(); }
QObject *PluginAPI::globalConfigObject() const { return m_globalconfig.get(); }
QObject *PluginAPI::applicationObject() const { return m_application.get(); }
QObject *PluginAPI::diagnosticsObject() const { return m_diagnostics.get(); }
QObject *PluginAPI::themeObject() const { return m_theme.get(); }
QObject *PluginAPI::runtimeObject() const { return m_runtime.get(); }
QObject *PluginAPI::configObject() const { return m_config.get(); }
QObject *PluginAPI::automationObject() const { return m_automation.get(); }
QObject *PluginAPI::actionsObject() const { return m_actions.get(); }
QObject *PluginAPI::uiObject() const { return m_ui.get(); }

} // namespace velisto
