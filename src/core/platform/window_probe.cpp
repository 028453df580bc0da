/*
 * Answers questions about windows and the screen by calling Win32 directly, keeping no state
 * between calls. Handles travel as plain integers and are cast back to HWND at each call, so a
 * window may have closed since it was listed; the calls that can report this throw through fail().
 * On other systems the second set of definitions gives empty answers, and available() tells
 * callers which set they have.
 */
#include "core/platform/window_probe.h"

#include <iterator>
#include <stdexcept>
#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace velisto::platform {

#ifdef Q_OS_WIN

namespace {

HWND to_hwnd(WindowHandle window)
{
    return reinterpret_cast<HWND>(window);
}

// Call it straight after the failed function, since any other system call may overwrite the
// thread's last error.
[[noreturn]] void fail(const char *call)
{
    throw std::runtime_error(std::string(call) + " failed with error " + std::to_string(GetLastError()));
}

BOOL CALLBACK collect_window(HWND window, LPARAM list)
{
    // The list travels through the LPARAM as a pointer. Returning TRUE keeps the enumeration
    // going; FALSE would end it at this window.
    reinterpret_cast<QList<WindowHandle> *>(list)->append(reinterpret_cast<WindowHandle>(window));
    return TRUE;
}

} // namespace

bool SystemWindowProbe::available() const
{
    return true;
}

QList<WindowHandle> SystemWindowProbe::top_level_windows() const
{
    QList<WindowHandle> windows;
    EnumWindows(collect_window, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

bool SystemWindowProbe::is_visible(WindowHandle window) const
{
    return IsWindowVisible(to_hwnd(window)) != FALSE;
}

QString SystemWindowProbe::class_name(WindowHandle window) const
{
    wchar_t name[256];
    const int length = GetClassNameW(to_hwnd(window), name, static_cast<int>(std::size(name)));
    if (length == 0)
        fail("GetClassNameW");
    return QString::fromWCharArray(name, length);
}

bool SystemWindowProbe::is_maximized(WindowHandle window) const
{
    WINDOWPLACEMENT placement{};
    // The size must be filled in before the call, which checks it.
    placement.length = sizeof(placement);
    if (!GetWindowPlacement(to_hwnd(window), &placement))
        fail("GetWindowPlacement");
    // A minimised window reports SW_SHOWMINIMIZED here, so it does not count as maximised even if
    // restoring it would maximise it.
    return placement.showCmd == SW_SHOWMAXIMIZED;
}

QRect SystemWindowProbe::rect(WindowHandle window) const
{
    RECT area{};
    if (!GetWindowRect(to_hwnd(window), &area))
        fail("GetWindowRect");
    // Built from width and height because QRect::right() is one less than the real edge: left 100
    // and right 900 give width 800, where right() answers 899 but x + width is 900.
    return QRect(area.left, area.top, area.right - area.left, area.bottom - area.top);
}

WindowHandle SystemWindowProbe::foreground_window() const
{
    return reinterpret_cast<WindowHandle>(GetForegroundWindow());
}

QSize SystemWindowProbe::primary_screen_size() const
{
    return QSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

#else

bool SystemWindowProbe::available() const
{
    return false;
}

QList<WindowHandle> SystemWindowProbe::top_level_windows() const
{
    return {};
}

bool SystemWindowProbe::is_visible(WindowHandle) const
{
    return false;
}

QString SystemWindowProbe::class_name(WindowHandle) const
{
    // The other answers here have an empty or false value to fall back on; this one throws, so
    // check available() first.
    throw std::runtime_error("window classes are read on Windows only");
}

bool SystemWindowProbe::is_maximized(WindowHandle) const
{
    return false;
}

QRect SystemWindowProbe::rect(WindowHandle) const
{
    return {};
}

WindowHandle SystemWindowProbe::foreground_window() const
{
    return 0;
}

QSize SystemWindowProbe::primary_screen_size() const
{
    return {};
}

#endif

} // namespace velisto::platform
