#pragma once

#include "core/automations/automation_task.h"
#include "core/platform/window_probe.h"

#include <QHash>
#include <QStringList>

namespace velisto {

enum class EntryType;
namespace config {
class ConfigManager;
}

} // namespace velisto

class ScheduleRuntime;

namespace velisto {

// Hides the widgets while a window is maximised or the foreground window is full-screen
// (`interactions.hide.maximized`, `.fullscreen`), or while a class or activity runs
// (`interactions.hide.in_class`), by the configured action: `preferences.mini_mode` for
// "mini_mode", `interactions.hide.state` otherwise. The main QML follows those keys.
class AutoHideTask : public AutomationTask
{
    Q_OBJECT

public:
    // Windows of the shell (the desktop, the taskbar, the start surface) never count.
    static inline const QStringList SYSTEM_WINDOW_CLASSES{QStringLiteral("Windows.UI.Core.CoreWindow"),
                                                          QStringLiteral("Progman"), QStringLiteral("Shell_TrayWnd")};
    // A window within this many pixels of every edge of the primary screen is full-screen.
    static constexpr int FULLSCREEN_MARGIN = 2;

    struct WindowState
    {
        bool maximized = false;
        bool fullscreen = false;
        QString class_name;
    };

    AutoHideTask(config::ConfigManager &configs, ScheduleRuntime &runtime, const platform::WindowProbe &probe,
                 AppCentral *central = nullptr, QObject *parent = nullptr);

    // The window tests, once per tick.
    void update() override;

    // The result of the last window test.
    [[nodiscard]] bool previous_state() const { return m_previous_state; }
    // The windows the last maximised test recorded.
    [[nodiscard]] const QHash<platform::WindowHandle, WindowState> &windows() const { return m_windows; }

private:
    void apply_schedule_rule(velisto::EntryType status);
    void set_hidden(bool hidden);
    [[nodiscard]] bool flag(const char *key) const;
    [[nodiscard]] bool is_fullscreen(platform::WindowHandle window) const;
    [[nodiscard]] bool any_window_maximized();
    [[nodiscard]] bool foreground_fullscreen() const;

    config::ConfigManager &m_configs;
    ScheduleRuntime &m_runtime;
    const platform::WindowProbe &m_probe;
    bool m_previous_state = false;
    QHash<platform::WindowHandle, WindowState> m_windows;
};

} // namespace velisto
