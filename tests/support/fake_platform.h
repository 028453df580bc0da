#pragma once

#include "core/platform/desktop_services.h"
#include "core/platform/file_dialogs.h"
#include "core/platform/update_handover.h"
#include "core/platform/window_probe.h"

#include <QHash>
#include <QRect>
#include <QSize>

#include <functional>
#include <stdexcept>

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// Stand-ins for the desktop in tests: dialogs answer from a queue (the empty string, i.e. cancel,
// when it runs dry) and record what they were asked; the desktop records the URLs it was given.
class FakeFileDialogs final : public velisto::platform::FileDialogs
{
public:
    struct Call
    {
        QString kind; // "open" or "save"
        QString title;
        QString name_filter;
        QString location; // starting folder or proposed file
    };

    QStringList answers;
    QList<Call> calls;

    [[nodiscard]] QString open_file(const QString &title, const QString &name_filter,
                                    const QString &directory = {}) override
    {
        calls.append({QStringLiteral("open"), title, name_filter, directory});
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    [[nodiscard]] QString save_file(const QString &title, const QString &name_filter,
                                    const QString &suggested_path = {}) override
    {
        calls.append({QStringLiteral("save"), title, name_filter, suggested_path});
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

class FakeDesktopServices final : public velisto::platform::DesktopServices
{
public:
    bool result = true;
    QList<QUrl> opened;

    [[nodiscard]] bool open_url(const QUrl &url) override
    {
        opened.append(url);
        return result;
    }
};

// The updater's hand-over: installs are supported unless switched off; the script start is
// recorded (and fails when asked to), and so is the exit instead of ending the test process.
class FakeUpdateHandover final : public velisto::platform::UpdateHandover
{
public:
    bool supported = true;
    bool start_fails = false;
    QStringList started_scripts;
    int exits = 0;
    // Called when the script is started (what must have happened by then).
    std::function<void()> on_start;

    [[nodiscard]] bool supports_install() const override { return supported; }
    [[nodiscard]] bool start_script(const QString &script, QString *error) override
    {
        if (on_start)
            on_start();
        if (start_fails) {
            if (error)
                *error = QStringLiteral("cmd could not be started");
            return false;
        }
        started_scripts.append(script);
        return true;
    }
    void exit_now() override { ++exits; }
};

// Windows as auto-hide sees them: each handle with its visibility, class, maximised state and
// rectangle; a window whose class is "fail" makes every call about it throw.
class FakeWindowProbe final : public velisto::platform::WindowProbe
{
public:
    struct Window
    {
        bool visible = true;
        QString class_name = QStringLiteral("Notepad");
        bool maximized = false;
        QRect rect{100, 100, 800, 600};
    };

    QList<velisto::platform::WindowHandle> order;
    QHash<velisto::platform::WindowHandle, Window> windows;
    velisto::platform::WindowHandle foreground = 0;
    QSize screen{1920, 1080};
    mutable int enumerations = 0;

    void add(velisto::platform::WindowHandle handle, const Window &window)
    {
        order.removeAll(handle);
        order.append(handle);
        windows.insert(handle, window);
    }

    [[nodiscard]] bool available() const override { return true; }
    [[nodiscard]] QList<velisto::platform::WindowHandle> top_level_windows() const override
    {
        ++enumerations;
        return order;
    }
    [[nodiscard]] bool is_visible(velisto::platform::WindowHandle handle) const override
    {
        return windows.contains(handle) && windows.value(handle).visible;
    }
    [[nodiscard]] QString class_name(velisto::platform::WindowHandle handle) const override
    {
        return window(handle).class_name;
    }
    [[nodiscard]] bool is_maximized(velisto::platform::WindowHandle handle) const override
    {
        return window(handle).maximized;
    }
    [[nodiscard]] QRect rect(velisto::platform::WindowHandle handle) const override { return window(handle).rect; }
    [[nodiscard]] velisto::platform::WindowHandle foreground_window() const override { return foreground; }
    [[nodiscard]] QSize primary_screen_size() const override { return screen; }

private:
    [[nodiscard]] const Window &window(velisto::platform::WindowHandle handle) const
    {
        const auto found = windows.constFind(handle);
        if (found == windows.constEnd())
            throw std::runtime_error("invalid window handle");
        if (found->class_name == QLatin1String("fail"))
            throw std::runtime_error("access denied");
        return *found;
    }
};
