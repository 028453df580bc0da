#pragma once

#include <QString>

namespace velisto::platform {

// Sets the process's explicit application user model id (Windows taskbar grouping and
// notifications); a failure is logged as "Failed to set AppUserModelID: " with the HRESULT.
// Does nothing on other systems.
void set_windows_app_id(const QString &id);

} // namespace velisto::platform
