#include "core/central/app_central.h"

#include "core/automations/automation_manager.h"
#include "core/central/app_central_window_link.h"
#include "core/central/config_test_hook.h"
#include "core/central/widgets_edit_mode.h"
#include "core/config/config_manager.h"
#include "core/convertor/schedule_io.h"
#include "core/directories/path_manager.h"
#include "core/directories/paths.h"
#include "core/notification/notification_manager.h"
#include "core/notification/notification_service.h"
#include "core/platform/platform_integration.h"
#include "core/central/builtin_shortcuts.h"
#include "core/plugin/plugin_api.h"
#include "core/plugin/plugin_manager.h"
#include "core/schedule/class_swap_manager.h"
#include "core/schedule/class_swap_restore_prompt.h"
#include "core/schedule/schedule_editor.h"
#include "core/schedule/schedule_manager.h"
#include "core/schedule/schedule_runtime.h"
#include "core/theme_recovery/theme_recovery_controller.h"
#include "core/themes/theme_manager.h"
#include "core/timer/union_update_timer.h"
#include "core/updater/updater_bridge.h"
#include "core/utils/guarded_call.h"
#include "core/utils/logger.h"
#include "core/utils/services/app_translator.h"
#include "core/utils/services/tray_icon.h"
#include "core/utils/services/utils_backend.h"
#include "core/widgets/theme_manager_source.h"
#include "core/widgets/widget_list_model.h"
#include "core/widgets/widgets_window.h"
#include "core/windows/app_window_manager.h"
#include "tessui/tessui_theme_manager.h"
#include "tessui/tessui_window.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QQmlContext>
#include <QQmlEngine>

#include <cstdlib>
#include <stdexcept>

namespace velisto {

namespace {

const QString WAIT_FOR_PID = QStringLiteral("--wait-for-pid");
const QString UPDATE_DONE = QStringLiteral("--update-done");
// The latest moment after the init step "tray icon" that the tray icon appears.
constexpr int TRAY_ICON_DELAY_MS = 1000;

// A packaged macOS program runs from <name>.app/Contents/MacOS.
bool running_from_macos_bundle()
{
#ifdef Q_OS_MACOS
    return QCoreApplication::applicationDirPath().endsWith(QLatin1String(".app/Contents/MacOS"));
#else
    return false;
#endif
}

} // namespace

AppCentral *AppCentral::s_instance = nullptr;

AppCentral::AppCentral(QApplication *app, AppCentralOptions options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_app(app)
{
    // 1. One instance per process.
    if (s_instance)
        throw std::logic_error("AppCentral is a singleton. Use AppCentral.instance() instead.");
    s_instance = this;
    m_arguments = m_options.arguments.isEmpty() ? QCoreApplication::arguments() : m_options.arguments;
    try {
        construct();
    } catch (...) {
        s_instance = nullptr;
        throw;
    }
}

AppCentral::~AppCentral()
{
    // The windows' QML reaches the members declared after the window manager (the utilities
    // backend, the schedule objects, ...): every window is released and destroyed, with its
    // engine, while they all still exist.
    if (m_window_manager) {
        m_window_manager->release_all();
        m_window_manager.reset();
    }
    if (m_notification && NotificationManager::application_manager() == m_notification.get())
        NotificationManager::set_application_manager(nullptr);
    if (s_instance == this)
        s_instance = nullptr;
}

AppCentral &AppCentral::instance()
{
    if (!s_instance)
        throw std::logic_error("AppCentral instance not created. Create an instance first.");
    return *s_instance;
}

bool AppCentral::has_instance()
{
    return s_instance != nullptr;
}

void AppCentral::construct()
{
    // 2. Cores. Constructors see the configuration's defaults: the file is read in run().
    m_path_manager = std::make_unique<PathManager>();
    m_configs = std::make_unique<config::ConfigManager>(paths::under(paths::CONFIGS_PATH), m_options.config_file_name);
    // The Qt file dialogs and desktop; the catalogue stays empty until init loads it.
    m_theme_manager = std::make_unique<ThemeManager>(*m_configs, nullptr, nullptr);
    m_theme_source = std::make_unique<ThemeManagerSource>(*m_theme_manager);
    m_widgets_model = std::make_unique<WidgetListModel>(m_configs.get());
    m_window_link = std::make_unique<AppCentralWindowLink>(*this);
    m_window_manager = std::make_unique<AppWindowManager>(m_window_link.get());

    // 3. Platform: takes the single-instance lock, then the icon and the Windows application id.
    m_platform = std::make_unique<PlatformIntegration>(m_app, m_options.lock_name);
    m_instance_guard = m_platform->instance_guard();
    m_multi_instances = m_platform->multi_instances();
    m_platform->initialize();

    // 4. Notifications. Providers created without a manager find this one; the sounds are
    // connected with the utilities below.
    m_notification = std::make_unique<NotificationManager>(m_configs.get());
    NotificationManager::set_application_manager(m_notification.get());
    m_notification_service = std::make_unique<NotificationService>(m_notification.get(), m_configs.get());

    // 5. Schedule components (the file dialogs and the desktop are the Qt ones unless given).
    m_schedule_manager =
        std::make_unique<ScheduleManager>(*m_configs, m_options.schedule_dialogs, m_options.schedule_desktop);
    // Owned by the manager, its QML `scheduleIO`.
    new ScheduleIO(m_schedule_manager.get(), m_options.schedule_dialogs);
    m_union_update_timer = std::make_unique<UnionUpdateTimer>();
    m_runtime = std::make_unique<ScheduleRuntime>(m_configs.get(), m_notification.get());
    connect(this, &AppCentral::retranslate, m_runtime.get(), &ScheduleRuntime::retranslate);
    m_schedule_editor = std::make_unique<ScheduleEditor>(*m_schedule_manager);
    m_class_swap_manager = std::make_unique<ClassSwapManager>(*m_configs, *m_schedule_manager);
    // Swap changes show at once, not at the next tick.
    connect(m_class_swap_manager.get(), &ClassSwapManager::updated, this, &AppCentral::update);
    m_class_swap_prompt = std::make_unique<ClassSwapRestorePrompt>(
        *m_class_swap_manager,
        ClassSwapRestorePrompt::Hooks{
            [this] { return m_state == StartupState::RUNNING; },
            [this] { return m_widgets_window && m_widgets_window->is_qml_ready(); },
            [this] { m_window_manager->open_class_swap_restore(); },
        });

    // 6. Utilities.
    m_app_translator = std::make_unique<AppTranslator>(m_configs.get());

    // 6b. Automations, then the plugin facade: its component APIs connect to the configuration,
    // the widget model, the notification manager and the runtime as they are built. The built-in
    // tray shortcuts come first in its list; the utilities list them.
    m_automation_manager = std::make_unique<AutomationManager>(this);
    UpdaterEnvironment updates;
    updates.work_folder = m_options.update_work_folder;
    updates.handover = m_options.update_handover;
    updates.tray = [this] { return tray_for_notice(); };
    updates.before_exit = [this] { save_before_update_exit(); };
    m_updater_bridge = std::make_unique<UpdaterBridge>(*m_configs, std::move(updates));
    m_plugin_api = std::make_unique<PluginAPI>(*this);
    register_builtin_shortcuts(*this);
    // Every non-silent in-app notice plays its level's sound through the utilities, which hand it
    // to the settings service; the debug provider follows the language.
    m_utils_backend = std::make_unique<UtilsBackend>(&m_plugin_api->ui(), m_configs.get(), m_notification_service.get());
    m_notification->set_sound_player([utils = QPointer<UtilsBackend>(m_utils_backend.get())](
                                         const QString &provider_id, int level) {
        if (utils)
            utils->playNotificationSound(provider_id, level);
    });
    connect(this, &AppCentral::retranslate, m_utils_backend.get(), &UtilsBackend::retranslate);
    // Plugins are found, loaded and retranslated by the manager; their QML sees what windows see.
    m_plugin_manager = std::make_unique<PluginManager>(*m_plugin_api, *this);
    m_plugin_manager->loader().set_engine_setup([this](QQmlEngine &engine) { setup_qml_context(&engine); });

    // 7. Interface components. The restore prompt waits for the widgets' QML. A second process
    // prepares its single-instance dialog now.
    m_widgets_window = std::make_unique<WidgetsWindow>(m_window_link.get(), m_options.main_qml);
    connect(m_widgets_window.get(), &WidgetsWindow::qmlReady, this, &AppCentral::schedule_class_swap_restore);
    // A failed load of the widgets' QML goes back to the default theme and tells the user.
    m_theme_recovery = std::make_unique<ThemeRecoveryController>(*m_theme_manager, *m_window_manager);
    connect(m_widgets_window.get(), &WidgetsWindow::themeLoadFailed, m_theme_recovery.get(),
            &ThemeRecoveryController::handle_failure);
    if (m_multi_instances)
        m_window_manager->ensure(QStringLiteral("single_instance"));

    // 8. Shutdown hook.
    build_steps();
    if (m_app)
        connect(m_app, &QCoreApplication::aboutToQuit, this, &AppCentral::cleanup);
    log::info(QStringLiteral("AppCentral initialization completed"));
}

void AppCentral::build_steps()
{
    // Start-up after the tutorial gate, in order.
    m_init_steps = {
        {QStringLiteral("file logging"), [this] { start_file_logging(); }},
        {QStringLiteral("schedule"), [this] { load_current_schedule(); }},
        {QStringLiteral("class swaps"), [this] { load_class_swaps(); }},
        {QStringLiteral("runtime"), [this] { start_runtime(); }},
        {QStringLiteral("themes and plugins"), [this] { load_themes_and_plugins(); }},
        {QStringLiteral("tray icon"), [this] { schedule_tray_icon(); }},
        {QStringLiteral("automations"), [this] { m_automation_manager->init_builtin_tasks(); }},
        {QStringLiteral("widgets window"), [this] { m_widgets_window->run(); }},
        {QStringLiteral("update completion"), [this] { finish_update(); }},
    };

    // Shutdown, in order; every step runs even when an earlier one failed.
    m_cleanup_steps = {
        {QStringLiteral("configuration save"),
         [this] {
             if (!m_configs->save())
                 throw std::runtime_error("the configuration could not be written");
         }},
        {QStringLiteral("update timer stop"), [this] { m_union_update_timer->stop(); }},
        {QStringLiteral("main window release"), [this] { m_widgets_window->release(); }},
        {QStringLiteral("auxiliary window release"), [this] { m_window_manager->release_all(); }},
        {QStringLiteral("plugin cleanup"), [this] { m_plugin_manager->cleanup(); }},
        // Managed windows leave the theme manager's clean-up to this point, after their release.
        {QStringLiteral("TessUI theme cleanup"), [] { TessUIWindow::theme_manager()->clean_up(); }},
        {QStringLiteral("tray icon cleanup"), [this] { remove_tray_icon(); }},
        {QStringLiteral("single instance lock release"), [this] { m_instance_guard->release(); }},
    };
}

void AppCentral::run()
{
    m_configs->load_config();

    // Every change of language (the first one just below included) retranslates the subsystems.
    connect(m_app_translator.get(), &AppTranslator::languageChanged, this, [this] {
        retranslate_builtin_shortcuts(m_plugin_api->ui());
        Q_EMIT retranslate();
    });
    m_app_translator->setLanguage(m_configs->get<QString>(QStringLiteral("locale.language")));
    if (m_configs->saving_blocked())
        report_unsaved_configuration();

    if (!m_multi_instances) {
        start_up();
        return;
    }
    // Another process holds the lock: the single-instance dialog lets the user go on (init) or
    // quit; this process starts nothing before that.
    if (!running_from_macos_bundle())
        log::info(QStringLiteral("Not running in a frozen macOS app. Skipped single instance check."));
    m_window_manager->open_single_instance_dialog();
}

void AppCentral::init()
{
    try {
        start_up();
    } catch (...) {
        // Already logged; a failed start-up ends the program.
        QCoreApplication::exit(EXIT_FAILURE);
    }
}

void AppCentral::start_up()
{
    if (m_state != StartupState::CREATED) {
        log::warning(QStringLiteral("Ignoring duplicate initialization request in state %1")
                         .arg(startup_state_name(m_state)));
        return;
    }
    if (!m_configs->get<bool>(QStringLiteral("app.tutorial_completed"))) {
        // Start-up goes on in a new process, restarted once the tutorial is completed.
        log::info(QStringLiteral("Tutorial not completed, showing tutorial window first."));
        m_state = StartupState::WAITING_FOR_TUTORIAL;
        m_window_manager->open_tutorial();
        return;
    }

    m_state = StartupState::INITIALIZING;
    for (const NamedStep &step : m_init_steps) {
        try {
            step.action();
        } catch (const std::exception &error) {
            m_state = StartupState::FAILED;
            log::error(QStringLiteral("Application initialization failed: %1").arg(QString::fromUtf8(error.what())),
                       true);
            throw;
        } catch (...) {
            m_state = StartupState::FAILED;
            log::error(QStringLiteral("Application initialization failed"), true);
            throw;
        }
    }

    m_state = StartupState::RUNNING;
    Q_EMIT initialized();
    m_config_test_hook = ConfigTestHook::from_environment(m_widgets_window->engine());
    log::success(QStringLiteral("Initialization completed."));
    schedule_class_swap_restore();
}

void AppCentral::start_file_logging()
{
    if (m_configs->get<bool>(QStringLiteral("app.no_logs"))) {
        log::info(QStringLiteral("File logging disabled by configuration"));
        return;
    }
    const QString pattern = log::enable_file_output(paths::under(paths::LOGS_PATH));
    log::info(QStringLiteral("File logging enabled at ") + pattern);
}

void AppCentral::load_current_schedule()
{
    // A missing or unreadable file is replaced by an empty schedule, so start-up goes on either way.
    m_schedule_manager->load(m_configs->get<QString>(QStringLiteral("schedule.current_schedule")));
}

void AppCentral::load_class_swaps()
{
    // Drops another day's swaps, or restores today's picker context and swap overrides.
    m_class_swap_manager->loadSwapRecords();
    m_class_swap_prompt->set_pending(m_class_swap_manager->hasTodaySwaps());
}

bool AppCentral::has_today_class_swaps() const
{
    return m_class_swap_manager->hasTodaySwaps();
}

void AppCentral::start_tick()
{
    // The tick drives the runtime refresh first, then the automations.
    connect(m_union_update_timer.get(), &UnionUpdateTimer::tick, this, &AppCentral::update);
    connect(m_union_update_timer.get(), &UnionUpdateTimer::tick, m_automation_manager.get(),
            &AutomationManager::update);
    m_union_update_timer->start();
}

void AppCentral::start_runtime()
{
    m_runtime->refresh(m_schedule_manager->schedule());
    start_tick();
    connect(m_schedule_manager.get(), &ScheduleManager::scheduleModified, m_runtime.get(),
            &ScheduleRuntime::schedule_refresh);
}

void AppCentral::load_themes_and_plugins()
{
    // Before the widgets window, which loads its QML with the current theme.
    log::info(QStringLiteral("Loading themes and plugins..."));
    m_theme_manager->load();
    log::info(QStringLiteral("Themes loaded successfully"));
    // Queued installs and uninstalls change plugin files only here, before anything scans them.
    m_plugin_manager->set_enabled_plugins(m_configs->get<QStringList>(QStringLiteral("plugins.enabled")));
    m_plugin_manager->apply_pending_operations();
    m_plugin_manager->scan();
    m_plugin_manager->load_plugins();
}

void AppCentral::report_unsaved_configuration()
{
    // The tray carries system notifications; it comes early here, as the defaults lead to the
    // first-run window, whose start-up would not create it.
    create_tray_icon();
    route_system_notices_to_tray();
    notification::NotificationData notice;
    notice.provider_id = QStringLiteral("velisto.configs");
    notice.level = notification::SYSTEM;
    notice.title = QCoreApplication::translate("AppCentral", "Settings not loaded");
    notice.message = QCoreApplication::translate("AppCentral", "%1 could not be read and could not be set aside. "
                                                               "Velisto runs on the default settings and leaves "
                                                               "the file as it is: changes are not saved.")
                         .arg(QDir::toNativeSeparators(m_configs->file_path()));
    notice.duration = 10000;
    m_notification->dispatch(notice, notification::NotificationProviderConfig{true, true, true});
}

void AppCentral::finish_update()
{
    // Consumed here, so that a later restart does not announce the update again.
    if (m_arguments.removeAll(UPDATE_DONE) == 0)
        return;
    m_window_manager->open_whatsnew();
    m_updater_bridge->update_complete();
}

void AppCentral::save_before_update_exit()
{
    // The shutdown sequence does not run after the hand-over; its only file is the configuration.
    if (!m_configs->save())
        log::warning(QStringLiteral("The configuration could not be saved before the update"));
}

void AppCentral::create_tray_icon()
{
    if (m_tray_icon || m_cleanup_started)
        return;
    m_tray_icon = std::make_unique<TrayIcon>();
    connect(m_tray_icon.get(), &TrayIcon::togglePanel, this, &AppCentral::togglePanel);
}

TrayIcon *AppCentral::tray_for_notice()
{
    create_tray_icon();
    return m_tray_icon.get();
}

void AppCentral::schedule_tray_icon()
{
    // Registering with the system tray (over D-Bus on Linux) takes longer than drawing the
    // widgets: the icon comes once the widgets window has drawn its first frame, or after
    // TRAY_ICON_DELAY_MS when it draws none (a failed load), and at once for a system notice.
    route_system_notices_to_tray();
    connect(m_widgets_window.get(), &WidgetsWindow::firstFrameShown, this, &AppCentral::create_tray_icon);
    QTimer::singleShot(TRAY_ICON_DELAY_MS, this, &AppCentral::create_tray_icon);
}

void AppCentral::route_system_notices_to_tray()
{
    m_notification->set_system_notifier([this](const QString &title, const QString &message) {
        create_tray_icon();
        if (m_tray_icon)
            m_tray_icon->push_notification(title, message);
    });
}

void AppCentral::remove_tray_icon()
{
    if (!m_tray_icon)
        return;
    m_notification->set_system_notifier({});
    m_tray_icon->cleanup();
    m_tray_icon.reset();
}

void AppCentral::update()
try {
    m_runtime->refresh();
    Q_EMIT updated();
} catch (...) {
    velisto::report_unhandled_exception("AppCentral.update");
}

QObject *AppCentral::scheduleRuntime() const
{
    return m_runtime.get();
}

QObject *AppCentral::notificationObject() const
{
    return m_notification.get();
}

QObject *AppCentral::translatorObject() const
{
    return m_app_translator.get();
}

void AppCentral::cleanup()
{
    if (m_cleanup_started)
        return;
    m_cleanup_started = true;
    run_all_steps(m_cleanup_steps);
    log::info(QStringLiteral("Clean up."));
}

void AppCentral::quit()
{
    QCoreApplication::quit();
}

QStringList AppCentral::restart_arguments(const QStringList &arguments, const QString &extra, qint64 own_pid)
{
    QStringList result = arguments;
    if (!extra.isEmpty() && !result.contains(extra))
        result << extra;
    result << WAIT_FOR_PID << QString::number(own_pid);
    return result;
}

void AppCentral::restart(const QString &extra_argument)
try {
    if (m_restart_requested)
        return;
    m_restart_requested = true;

    const QString program = m_options.program.isEmpty() ? QCoreApplication::applicationFilePath() : m_options.program;
    const QStringList arguments =
        restart_arguments(m_arguments.mid(1), extra_argument, QCoreApplication::applicationPid());
    // The replacement takes the lock as soon as it can.
    m_instance_guard->release();
    if (!QProcess::startDetached(program, arguments)) {
        m_instance_guard->try_acquire(100);
        m_restart_requested = false;
        log::error(QStringLiteral("Failed to start replacement process for restart"));
        return;
    }
    quit();
} catch (...) {
    velisto::report_unhandled_exception("AppCentral.restart");
}

void AppCentral::markRestartRequired()
{
    if (m_restart_required)
        return;
    m_restart_required = true;
    Q_EMIT restartRequiredChanged(true);
}

void AppCentral::openDebugger()
try {
    if (!m_configs->get<bool>(QStringLiteral("app.debug_mode"))) {
        log::error(QStringLiteral("Looks like you tried to open the debugger without debug mode enabled, zako~"));
        return;
    }
    m_window_manager->open_debugger();
} catch (...) {
    velisto::report_unhandled_exception("AppCentral.openDebugger");
}

void AppCentral::toggleWidgetsEditMode()
{
    if (m_widgets_window)
        toggle_widgets_edit_mode(m_widgets_window->root_window());
}

void AppCentral::reportThemeLoadFailure(const QString &source)
{
    m_theme_recovery->report_component_failure(source);
}

QFont AppCentral::getQFont(const QString &target, const QString &fallback) const
{
    QStringList families;
    for (const QString &family : {target.trimmed(), fallback.trimmed()}) {
        if (!family.isEmpty())
            families << family;
    }
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void AppCentral::setup_qml_context(QQmlEngine *engine)
{
    if (!engine)
        return;
    engine->addImportPath(paths::under(paths::QML_PATH));
    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("WidgetsModel"), m_widgets_model.get());
    context->setContextProperty(QStringLiteral("Configs"), m_configs.get());
    context->setContextProperty(QStringLiteral("AppCentral"), this);
    context->setContextProperty(QStringLiteral("PathManager"), m_path_manager.get());
    context->setContextProperty(QStringLiteral("WindowManager"), m_window_manager.get());
    context->setContextProperty(QStringLiteral("UtilsBackend"), m_utils_backend.get());
    context->setContextProperty(QStringLiteral("ClassSwapManager"), m_class_swap_manager.get());
    context->setContextProperty(QStringLiteral("VLThemeManager"), m_theme_manager.get());
    context->setContextProperty(QStringLiteral("PluginManager"), m_plugin_manager.get());
}

void AppCentral::setup_qml_context(TessUIWindow *window)
{
    if (window)
        setup_qml_context(window->engine());
}

QObject *AppCentral::scheduleManager() const
{
    return m_schedule_manager.get();
}

QObject *AppCentral::scheduleEditor() const
{
    return m_schedule_editor.get();
}

QObject *AppCentral::classSwapManager() const
{
    return m_class_swap_manager.get();
}

QObject *AppCentral::themeManagerObject() const
{
    return m_theme_manager.get();
}

ThemeSource *AppCentral::theme_source() const
{
    return m_theme_source.get();
}

void AppCentral::schedule_class_swap_restore()
{
    m_class_swap_prompt->schedule();
}

void AppCentral::resolve_class_swap_restore(bool discard)
{
    m_class_swap_prompt->resolve(discard);
}

bool AppCentral::class_swap_restore_pending() const
{
    return m_class_swap_prompt->pending();
}

QVariantMap AppCentral::globalConfig() const
{
    return m_configs->data();
}

} // namespace velisto
