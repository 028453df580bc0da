#pragma once

#include <QUrl>

// What the program asks of the desktop (opening a folder in the file manager, a link in the
// browser), behind one small interface so tests can answer without a desktop.
namespace velisto::platform {

class DesktopServices
{
public:
    virtual ~DesktopServices() = default;

    // Opens a file: URL in the file manager or any other URL in its handler; false when the
    // desktop refused or could not do it.
    [[nodiscard]] virtual bool open_url(const QUrl &url) = 0;
};

// QDesktopServices.
class QtDesktopServices final : public DesktopServices
{
public:
    [[nodiscard]] bool open_url(const QUrl &url) override;
};

} // namespace velisto::platform
