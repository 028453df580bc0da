/*
 * Turns window state and the running schedule entry into one hide flag in the configuration. Two
 * paths end in set_hidden: a signal from the schedule runtime applies the class rule, and update()
 * probes the windows. While the class rule is on and a class or activity runs, update() stands
 * back so the two don't overwrite each other. The window path writes only when its result differs
 * from the previous one, kept in m_previous_state.
 */
#include "core/automations/auto_hide_task.h"

#include "core/config/config_manager.h"
#include "core/schedule/schedule_data.h"
#include "core/schedule/schedule_runtime.h"
#include "core/utils/exception_text.h"
#include "core/utils/logger.h"

namespace velisto {

namespace {

bool hides_in_class(EntryType status)
{
    return status == EntryType::Class || status == EntryType::Activity;
}

} // namespace

AutoHideTask::AutoHideTask(config::ConfigManager &configs, ScheduleRuntime &runtime, const platform::WindowProbe &probe,
                           AppCentral *central, QObject *parent)
    : AutomationTask(central, parent)
    , m_configs(configs)
    , m_runtime(runtime)
    , m_probe(probe)
{
    connect(&m_runtime, &ScheduleRuntime::currentsChanged, this, &AutoHideTask::apply_schedule_rule);
    // The signal reports only later changes, so a class already running at construction is applied
    // here.
    if (flag("in_class"))
        apply_schedule_rule(m_runtime.current_status());
    update();
}

bool AutoHideTask::flag(const char *key) const
{
    return m_configs.get<bool>(QStringLiteral("interactions.hide.") + QLatin1String(key));
}

void AutoHideTask::apply_schedule_rule(EntryType status)
{
    if (!flag("in_class"))
        return;
    set_hidden(hides_in_class(status));
}

// The action is read at each write, so a changed setting decides the key from the next write on;
// the key used before keeps its last value.
void AutoHideTask::set_hidden(bool hidden)
{
    const QString action = m_configs.get<QString>(QStringLiteral("interactions.hide.action"));
    const QString key = action == QLatin1String("mini_mode") ? QStringLiteral("preferences.mini_mode")
                                                             : QStringLiteral("interactions.hide.state");
    m_configs.assign(key, hidden);
}

void AutoHideTask::update()
{
    const bool maximized = flag("maximized");
    const bool fullscreen = flag("fullscreen");
    if (!maximized && !fullscreen)
        return;
    // During a class the schedule rule owns the state.
    if (flag("in_class") && hides_in_class(m_runtime.current_status()))
        return;
    if (!m_probe.available())
        return;

    // With the maximised rule off, any_window_maximized() is not called and m_windows keeps its
    // earlier content.
    const bool state = (maximized && any_window_maximized()) || (fullscreen && foreground_fullscreen());
    // A window that stays maximised causes one write, not one per tick, so a value changed
    // elsewhere in between is left alone.
    if (state != m_previous_state)
        set_hidden(state);
    m_previous_state = state;
}

bool AutoHideTask::is_fullscreen(platform::WindowHandle window) const
{
    if (!m_probe.is_visible(window))
        return false;
    const QRect area = m_probe.rect(window);
    // On a 1920x1080 screen the right edge must reach 1918 and the bottom 1078. A window 1040 high
    // fails, while one starting at -8 still passes on the left.
    const QSize screen = m_probe.primary_screen_size();
    return area.left() <= FULLSCREEN_MARGIN && area.top() <= FULLSCREEN_MARGIN
           && area.x() + area.width() >= screen.width() - FULLSCREEN_MARGIN
           && area.y() + area.height() >= screen.height() - FULLSCREEN_MARGIN;
}

bool AutoHideTask::any_window_maximized()
{
    m_windows.clear();
    bool any = false;
    for (const platform::WindowHandle window : m_probe.top_level_windows()) {
        try {
            if (!m_probe.is_visible(window))
                continue;
            const QString class_name = m_probe.class_name(window);
            if (SYSTEM_WINDOW_CLASSES.contains(class_name))
                continue;
            const WindowState state{m_probe.is_maximized(window), is_fullscreen(window), class_name};
            m_windows.insert(window, state);
            // No early exit on the first hit: the loop goes on so that m_windows records the
            // remaining windows too.
            any = any || state.maximized;
        } catch (...) {
            // A window whose probe throws is left out, and the others still count.
            log::debug(QStringLiteral("Check window %1 failed: %2")
                           .arg(QString::number(window), exception_text(std::current_exception())));
        }
    }
    return any;
}

bool AutoHideTask::foreground_fullscreen() const
{
    const platform::WindowHandle window = m_probe.foreground_window();
    try {
        if (SYSTEM_WINDOW_CLASSES.contains(m_probe.class_name(window)))
            return false;
        return is_fullscreen(window);
    } catch (...) {
        log::debug(QStringLiteral("Check foreground window %1 failed: %2")
                       .arg(QString::number(window), exception_text(std::current_exception())));
        return false;
    }
}

} // namespace velisto
