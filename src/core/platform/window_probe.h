#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

// What auto-hide asks of the window system: the top-level windows with their visibility, class,
// maximised state and rectangle, the foreground window and the primary screen's size. Only Windows
// answers; elsewhere the probe is not available and the window tests are skipped. Tests feed a
// fake with windows.
namespace velisto::platform {

using WindowHandle = quintptr;

class WindowProbe
{
public:
    virtual ~WindowProbe() = default;

    [[nodiscard]] virtual bool available() const = 0;
    [[nodiscard]] virtual QList<WindowHandle> top_level_windows() const = 0;
    [[nodiscard]] virtual bool is_visible(WindowHandle window) const = 0;
    // The calls below throw std::runtime_error when the system cannot answer for the window.
    [[nodiscard]] virtual QString class_name(WindowHandle window) const = 0;
    [[nodiscard]] virtual bool is_maximized(WindowHandle window) const = 0;
    // In screen pixels; x + width and y + height are the window's right and bottom edges.
    [[nodiscard]] virtual QRect rect(WindowHandle window) const = 0;
    // 0 when no window has the focus.
    [[nodiscard]] virtual WindowHandle foreground_window() const = 0;
    [[nodiscard]] virtual QSize primary_screen_size() const = 0;
};

// The running system's windows (Win32); not available elsewhere.
class SystemWindowProbe final : public WindowProbe
{
public:
    [[nodiscard]] bool available() const override;
    [[nodiscard]] QList<WindowHandle> top_level_windows() const override;
    [[nodiscard]] bool is_visible(WindowHandle window) const override;
    [[nodiscard]] QString class_name(WindowHandle window) const override;
    [[nodiscard]] bool is_maximized(WindowHandle window) const override;
    [[nodiscard]] QRect rect(WindowHandle window) const override;
    [[nodiscard]] WindowHandle foreground_window() const override;
    [[nodiscard]] QSize primary_screen_size() const override;
};

} // namespace velisto::platform
