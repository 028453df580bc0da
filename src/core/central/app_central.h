#pragma once

#include "core/central/named_step.h"
#include "core/central/startup_state.h"
#include "core/platform/single_instance_guard.h"

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class AppCentralWindowLink;
class AppTranslator;
class AppWindowManager;
class NotificationManager;
class NotificationService;
class QApplication;
class QQmlEngine;
class ScheduleRuntime;
class TessUIWindow;
class TrayIcon;

namespace velisto::config {
class ConfigManager;
}
namespace velisto::platform {
class DesktopServices;
class FileDialogs;
class UpdateHandover;
} // namespace velisto::platform

namespace velisto {

class AutomationManager;
class PathManager;
class PluginAPI;
class PluginManager;
class PlatformIntegration;
class ClassSwapManager;
class ConfigTestHook;
class ClassSwapRestorePrompt;
class ScheduleEditor;
class ScheduleManager;
class ThemeManager;
class ThemeManagerSource;
class ThemeRecoveryController;
class ThemeSource;
class UnionUpdateTimer;
class UpdaterBridge;
class UtilsBackend;
class WidgetListModel;
class WidgetsWindow;

struct AppCentralOptions
{
    // The single-instance lock file in the temporary folder (tests use their own).
    QString lock_name = SingleInstanceGuard::configured_lock_name();
    // The program a restart starts; empty for this process's own executable.
    QString program;
    // The configuration file's name in the configs folder (tests use their own).
    QString config_file_name = QStringLiteral("configs.json");
    // The widgets window's main QML file; empty for src/qml/MainInterface.qml.
    QString main_qml;
    // The file dialogs and the desktop of the schedule files (tests answer them); null: Qt's own.
    platform::FileDialogs *schedule_dialogs = nullptr;
    platform::DesktopServices *schedule_desktop = nullptr;
    // The updater's work folder; empty for `vl2_update` in the system's temporary folder.
    QString update_work_folder;
    // The process's arguments, program name first; empty for the application's own.
    QStringList arguments;
    // The updater's hand-over to the install script; null for the running system's.
    platform::UpdateHandover *update_handover = nullptr;
};

// The one object that owns every subsystem for the life of the process. It builds them in a fixed
// order, runs the start-up sequence (run, init), exposes the core objects to QML, restarts the
// program and shuts it down in a fixed order (cleanup, on aboutToQuit). Subsystems reach each
// other through its accessors, and AppCentral::instance() finds it.
//
// Misuse of the singleton throws std::logic_error: constructing a second instance, or asking for
// instance() before the first is constructed.
class AppCentral : public QObject
{
    Q_OBJECT
    /// The whole configuration as nested maps (read again on each start-up notice).
    Q_PROPERTY(QVariantMap globalConfig READ globalConfig NOTIFY initialized)
    /// A change that needs a restart has been made in this process (never cleared).
    Q_PROPERTY(bool restartRequired READ restart_required NOTIFY restartRequiredChanged)
    /// The schedule in use and the schedule files.
    Q_PROPERTY(QObject *scheduleManager READ scheduleManager NOTIFY updated)
    /// The live state of the day (ScheduleRuntime).
    Q_PROPERTY(QObject *scheduleRuntime READ scheduleRuntime NOTIFY initialized)
    /// The notification manager: its `notified` carries every in-app notice.
    Q_PROPERTY(QObject *notification READ notificationObject CONSTANT)
    /// The interface language (AppTranslator).
    Q_PROPERTY(QObject *translator READ translatorObject NOTIFY initialized)
    /// The backend of the schedule editor window.
    Q_PROPERTY(QObject *scheduleEditor READ scheduleEditor NOTIFY initialized)
    /// Today's temporary class swaps.
    Q_PROPERTY(QObject *classSwapManager READ classSwapManager NOTIFY initialized)
    /// The theme catalogue and the current theme (ThemeManager).
    Q_PROPERTY(QObject *themeManager READ themeManagerObject NOTIFY initialized)

public:
    explicit AppCentral(QApplication *app, AppCentralOptions options = {}, QObject *parent = nullptr);
    ~AppCentral() override;
    AppCentral(const AppCentral &) = delete;
    AppCentral &operator=(const AppCentral &) = delete;

    [[nodiscard]] static AppCentral &instance();
    [[nodiscard]] static bool has_instance();

    // Called once by the entry point: loads the configuration and starts up, unless another
    // process holds the lock. A failing start-up step throws (the program ends).
    void run();
    // Refreshes the runtime and announces it (each tick, each change of the class swaps).
    void update();
    // The shutdown sequence, once; connected to the application's aboutToQuit.
    void cleanup();
    // Import path and the root-context objects of a window's QML engine.
    void setup_qml_context(QQmlEngine *engine);
    void setup_qml_context(TessUIWindow *window);

    // The arguments of the replacement process: `arguments` (without the program name), then
    // `extra` unless empty or already present, then "--wait-for-pid <own_pid>" so the replacement
    // starts only after this process has saved its files and released everything.
    [[nodiscard]] static QStringList restart_arguments(const QStringList &arguments, const QString &extra,
                                                       qint64 own_pid);

    // The steps of init (after the tutorial gate) and of cleanup, in order. Subsystems that join
    // later insert theirs; tests replace actions.
    [[nodiscard]] StepList &init_steps() { return m_init_steps; }
    [[nodiscard]] StepList &cleanup_steps() { return m_cleanup_steps; }

    [[nodiscard]] StartupState state() const { return m_state; }
    [[nodiscard]] bool multi_instances() const { return m_multi_instances; }
    [[nodiscard]] bool restart_required() const { return m_restart_required; }
    [[nodiscard]] bool restart_requested() const { return m_restart_requested; }
    [[nodiscard]] bool cleanup_started() const { return m_cleanup_started; }
    // The process's arguments, program name first, as start-up has left them.
    [[nodiscard]] const QStringList &arguments() const { return m_arguments; }

    // Owned objects, in order of construction.
    [[nodiscard]] QApplication *app_instance() const { return m_app; }
    [[nodiscard]] PathManager *path_manager() const { return m_path_manager.get(); }
    [[nodiscard]] config::ConfigManager *configs() const { return m_configs.get(); }
    [[nodiscard]] ThemeManager *theme_manager() const { return m_theme_manager.get(); }
    [[nodiscard]] PlatformIntegration *platform() const { return m_platform.get(); }
    [[nodiscard]] SingleInstanceGuard *instance_guard() const { return m_instance_guard; }
    [[nodiscard]] NotificationManager *notification() const { return m_notification.get(); }
    [[nodiscard]] NotificationService *notification_service() const { return m_notification_service.get(); }
    [[nodiscard]] ScheduleManager *schedule_manager() const { return m_schedule_manager.get(); }
    [[nodiscard]] ScheduleRuntime *runtime() const { return m_runtime.get(); }
    [[nodiscard]] AppTranslator *app_translator() const { return m_app_translator.get(); }
    // Null before init has created it and after the shutdown has removed it.
    [[nodiscard]] TrayIcon *tray_icon() const { return m_tray_icon.get(); }
    // The tray icon for a notice: created now when start-up has not shown it yet; null once the
    // shutdown has begun.
    [[nodiscard]] TrayIcon *tray_for_notice();
    [[nodiscard]] ScheduleEditor *schedule_editor() const { return m_schedule_editor.get(); }
    [[nodiscard]] ClassSwapManager *class_swap_manager() const { return m_class_swap_manager.get(); }
    [[nodiscard]] UnionUpdateTimer *union_update_timer() const { return m_union_update_timer.get(); }
    [[nodiscard]] AppWindowManager *window_manager() const { return m_window_manager.get(); }
    [[nodiscard]] UtilsBackend *utils_backend() const { return m_utils_backend.get(); }
    [[nodiscard]] AutomationManager *automation_manager() const { return m_automation_manager.get(); }
    [[nodiscard]] UpdaterBridge *updater_bridge() const { return m_updater_bridge.get(); }
    // The one facade handed to every plugin.
    [[nodiscard]] PluginAPI *plugin_api() const { return m_plugin_api.get(); }
    [[nodiscard]] PluginManager *plugin_manager() const { return m_plugin_manager.get(); }
    [[nodiscard]] WidgetListModel *widgets_model() const { return m_widgets_model.get(); }
    [[nodiscard]] WidgetsWindow *widgets_window() const { return m_widgets_window.get(); }
    // The theme manager as the widgets window follows it.
    [[nodiscard]] ThemeSource *theme_source() const;
    [[nodiscard]] ThemeRecoveryController *theme_recovery() const { return m_theme_recovery.get(); }

    // Whether today has temporary class swaps; they block the schedule editor.
    [[nodiscard]] bool has_today_class_swaps() const;
    // Ends the start-up class-swap prompt (the restore dialog's continue or discard); the question
    // does not come back in this process.
    void resolve_class_swap_restore(bool discard);
    // Today has class swaps the user has not yet kept or discarded.
    [[nodiscard]] bool class_swap_restore_pending() const;

    [[nodiscard]] QVariantMap globalConfig() const;
    [[nodiscard]] QObject *scheduleManager() const;
    [[nodiscard]] QObject *scheduleRuntime() const;
    [[nodiscard]] QObject *notificationObject() const;
    [[nodiscard]] QObject *translatorObject() const;
    [[nodiscard]] QObject *scheduleEditor() const;
    [[nodiscard]] QObject *classSwapManager() const;
    [[nodiscard]] QObject *themeManagerObject() const;

public Q_SLOTS:
    // Offers the class-swap restore dialog (once the program runs, the widgets' QML is ready and
    // swaps are pending), queued behind the current event; called at the end of init.
    void schedule_class_swap_restore();
    // The start-up sequence. From QML (the single-instance dialog) a failure ends the program
    // with a failure status, as it would from run().
    void init();
    void quit();
    void restart(const QString &extra_argument = {});
    void markRestartRequired();
    void openDebugger();
    // Flips the edit mode of the widgets (widgetsLoader.editMode), raising their window.
    void toggleWidgetsEditMode();
    // A themed component failed to load (`source`: what failed, if known): back to the default
    // theme and the error dialog.
    void reportThemeLoadFailure(const QString &source = {});
    [[nodiscard]] QFont getQFont(const QString &target, const QString &fallback = QStringLiteral("Microsoft YaHei")) const;

Q_SIGNALS:
    void updated();
    void initialized();
    void togglePanel(QPoint position);
    void widgetRegistered(const QString &name);
    void retranslate();
    void trayShortcutRequested(const QString &shortcut_id);
    void restartRequiredChanged(bool required);

private:
    void construct();
    void build_steps();
    // init without the catch: throws what a failing step threw.
    void start_up();
    void start_file_logging();
    void load_current_schedule();
    void load_class_swaps();
    void start_tick();
    void start_runtime();
    void load_themes_and_plugins();
    void create_tray_icon();
    void schedule_tray_icon();
    void route_system_notices_to_tray();
    void remove_tray_icon();
    void report_unsaved_configuration();
    void finish_update();
    // Before the updater ends the process for an install: what the shutdown sequence would write.
    void save_before_update_exit();

    static AppCentral *s_instance;

    AppCentralOptions m_options;
    QStringList m_arguments;

    StartupState m_state = StartupState::CREATED;
    bool m_cleanup_started = false;
    bool m_restart_requested = false;
    bool m_restart_required = false;
    bool m_multi_instances = false;

    // Members in order of construction; destroyed in reverse.
    QApplication *m_app;
    std::unique_ptr<PathManager> m_path_manager;
    std::unique_ptr<config::ConfigManager> m_configs;
    std::unique_ptr<ThemeManager> m_theme_manager;
    std::unique_ptr<ThemeManagerSource> m_theme_source;
    std::unique_ptr<WidgetListModel> m_widgets_model;
    std::unique_ptr<AppCentralWindowLink> m_window_link;
    std::unique_ptr<AppWindowManager> m_window_manager;
    std::unique_ptr<PlatformIntegration> m_platform;
    SingleInstanceGuard *m_instance_guard = nullptr;
    std::unique_ptr<NotificationManager> m_notification;
    std::unique_ptr<NotificationService> m_notification_service;
    std::unique_ptr<ScheduleManager> m_schedule_manager;
    std::unique_ptr<ScheduleEditor> m_schedule_editor;
    std::unique_ptr<ClassSwapManager> m_class_swap_manager;
    std::unique_ptr<ClassSwapRestorePrompt> m_class_swap_prompt;
    std::unique_ptr<UnionUpdateTimer> m_union_update_timer;
    std::unique_ptr<ScheduleRuntime> m_runtime;
    std::unique_ptr<AppTranslator> m_app_translator;
    std::unique_ptr<UtilsBackend> m_utils_backend;
    std::unique_ptr<AutomationManager> m_automation_manager;
    std::unique_ptr<UpdaterBridge> m_updater_bridge;
    std::unique_ptr<PluginAPI> m_plugin_api;
    std::unique_ptr<PluginManager> m_plugin_manager;
    std::unique_ptr<TrayIcon> m_tray_icon;
    // After the objects its QML uses, so it goes before them.
    std::unique_ptr<WidgetsWindow> m_widgets_window;
    std::unique_ptr<ThemeRecoveryController> m_theme_recovery;
    // Only when the crash tests ask for it (ConfigTestHook::ENVIRONMENT_VARIABLE).
    std::unique_ptr<ConfigTestHook> m_config_test_hook;

    StepList m_init_steps;
    StepList m_cleanup_steps;
};

} // namespace velisto
