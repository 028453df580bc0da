/*
 * Hands a URL to Qt's desktop services and returns their answer unchanged.
 */
#include "core/platform/desktop_services.h"

#include <QDesktopServices>

namespace velisto::platform {

bool QtDesktopServices::open_url(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace velisto::platform
