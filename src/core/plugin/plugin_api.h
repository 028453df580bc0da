/*
 * Declares the object through which plugins reach the host, with two views of the same components.
 * C++ callers use the typed reference accessors, while QML reads the QObject pointers through the
 * properties. Both views read the same unique_ptr members, which are filled in the constructor and
 * never reseated, and that is what lets the properties be CONSTANT. Adding a component means
 * adding a member, a typed accessor, a QObject getter and a property, and creating it at the right
 * place in the constructor.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace velisto {

// Forward declarations are enough for the references and unique_ptr members below, so including
// this header does not pull in the component headers.
class AppCentral;
class ActionsAPI;
class ApplicationAPI;
class AutomationAPI;
class ConfigAPI;
class DiagnosticsAPI;
class GlobalConfigAPI;
class NotificationAPI;
class RuntimeAPI;
class ScheduleAPI;
class ScheduleManagementAPI;
class ThemeAPI;
class UiAPI;
class VL2Plugin;
class WidgetsAPI;

// The version that plugin manifests' api_version is compared with.
inline const QString PLUGIN_API_VERSION = QStringLiteral("0.6.0");

// The one facade every plugin receives: the component APIs, the application, and the current
// plugin (the one whose load hook ran last, cleared by the loader after each external plugin).
// It owns no plugin. QML plugins reach the members as properties of `api`.
class PluginAPI : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *widgets READ widgetsObject CONSTANT)
    Q_PROPERTY(QObject *notification READ notificationObject CONSTANT)
    Q_PROPERTY(QObject *schedule READ scheduleObject CONSTANT)
    Q_PROPERTY(QObject *schedulemanagement READ scheduleManagementObject CONSTANT)
    Q_PROPERTY(QObject *globalconfig READ globalConfigObject CONSTANT)
    Q_PROPERTY(QObject *application READ applicationObject CONSTANT)
    Q_PROPERTY(QObject *diagnostics READ diagnosticsObject CONSTANT)
    Q_PROPERTY(QObject *theme READ themeObject CONSTANT)
    Q_PROPERTY(QObject *runtime READ runtimeObject CONSTANT)
    Q_PROPERTY(QObject *config READ configObject CONSTANT)
    Q_PROPERTY(QObject *automation READ automationObject CONSTANT)
    Q_PROPERTY(QObject *actions READ actionsObject CONSTANT)
    Q_PROPERTY(QObject *ui READ uiObject CONSTANT)

public:
    // Builds the thirteen component APIs in the order of the members below; they connect to the
    // application's subsystems as they are built.
    explicit PluginAPI(AppCentral &app, QObject *parent = nullptr);
    // Declared here and defined in the source file, since destroying the unique_ptr members needs
    // the complete component types.
    ~PluginAPI() override;

    [[nodiscard]] AppCentral &app() const { return m_app; }

    // Takes no ownership; passing null clears the current plugin.
    void set_current_plugin(VL2Plugin *plugin);
    [[nodiscard]] VL2Plugin *current_plugin() const;

    // The typed accessors dereference without a test, so each is valid only once its component has
    // been built. This matters just during construction of the facade.
    [[nodiscard]] WidgetsAPI &widgets() const { return *m_widgets; }
    [[nodiscard]] NotificationAPI &notification() const { return *m_notification; }
    [[nodiscard]] ScheduleAPI &schedule() const { return *m_schedule; }
    [[nodiscard]] ScheduleManagementAPI &schedulemanagement() const { return *m_schedulemanagement; }
    [[nodiscard]] GlobalConfigAPI &globalconfig() const { return *m_globalconfig; }
    [[nodiscard]] ApplicationAPI &application() const { return *m_application; }
    [[nodiscard]] DiagnosticsAPI &diagnostics() const { return *m_diagnostics; }
    [[nodiscard]] ThemeAPI &theme() const { return *m_theme; }
    [[nodiscard]] RuntimeAPI &runtime() const { return *m_runtime; }
    [[nodiscard]] ConfigAPI &config() const { return *m_config; }
    [[nodiscard]] AutomationAPI &automation() const { return *m_automation; }
    [[nodiscard]] ActionsAPI &actions() const { return *m_actions; }
    [[nodiscard]] UiAPI &ui() const { return *m_ui; }

    // Typed as QObject* for the properties above; QML finds the real members through the object's
    // meta-object at run time.
    [[nodiscard]] QObject *widgetsObject() const;
    [[nodiscard]] QObject *notificationObject() const;
    [[nodiscard]] QObject *scheduleObject() const;
    [[nodiscard]] QObject *scheduleManagementObject() const;
    [[nodiscard]] QObject *globalConfigObject() const;
    [[nodiscard]] QObject *applicationObject() const;
    [[nodiscard]] QObject *diagnosticsObject() const;
    [[nodiscard]] QObject *themeObject() const;
    [[nodiscard]] QObject *runtimeObject() const;
    [[nodiscard]] QObject *configObject() const;
    [[nodiscard]] QObject *automationObject() const;
    [[nodiscard]] QObject *actionsObject() const;
    [[nodiscard]] QObject *uiObject() const;

private:
    // Held by reference, so the application must outlive the facade.
    AppCentral &m_app;
    // QPointer turns null by itself when the plugin is destroyed, so a plugin deleted while
    // current leaves no dangling pointer.
    QPointer<VL2Plugin> m_current_plugin;

    // Members are destroyed in reverse order of declaration, UiAPI first and WidgetsAPI last, so a
    // component goes away before those it could use while being built. Keep this order in step
    // with the constructor.
    std::unique_ptr<WidgetsAPI> m_widgets;
    std::unique_ptr<NotificationAPI> m_notification;
    std::unique_ptr<ScheduleAPI> m_schedule;
    std::unique_ptr<ScheduleManagementAPI> m_schedulemanagement;
    std::unique_ptr<GlobalConfigAPI> m_globalconfig;
    std::unique_ptr<ApplicationAPI> m_application;
    std::unique_ptr<DiagnosticsAPI> m_diagnostics;
    std::unique_ptr<ThemeAPI> m_theme;
    std::unique_ptr<RuntimeAPI> m_runtime;
    std::unique_ptr<ConfigAPI> m_config;
    std::unique_ptr<AutomationAPI> m_automation;
    std::unique_ptr<ActionsAPI> m_actions;
    std::unique_ptr<UiAPI> m_ui;
};

} // namespace velisto
