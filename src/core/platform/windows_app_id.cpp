/*
 * Gives the running process its taskbar identity on Windows; failure is logged and not reported to
 * the caller.
 */
#include "core/platform/windows_app_id.h"

#include "core/utils/logger.h"

#ifdef Q_OS_WIN
#include <windows.h>
#include <shobjidl.h>
#endif

namespace velisto::platform {

void set_windows_app_id(const QString &id)
{
#ifdef Q_OS_WIN
    const HRESULT result = SetCurrentProcessExplicitAppUserModelID(reinterpret_cast<PCWSTR>(id.utf16()));
    // As an unsigned number padded to eight digits, E_INVALIDARG is logged as 0x80070057.
    if (FAILED(result))
        log::error(QStringLiteral("Failed to set AppUserModelID: HRESULT 0x%1")
                       .arg(static_cast<quint32>(result), 8, 16, QLatin1Char('0')));
#else
    Q_UNUSED(id);
#endif
}

} // namespace velisto::platform
