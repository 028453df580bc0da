#pragma once

#include "tessui/tessui_enums.h"

#include <QWindow>

// The Desktop Window Manager calls that style a native window on Windows: the dark title bar and
// the system backdrop. On other systems there is no such service and every call reports false.
namespace tessui::dwm {

// Whether this system draws backdrop materials (Windows 11 22H2, build 22621, and later).
[[nodiscard]] bool backdrop_supported();

// Asks the window manager for a dark or light frame. Returns whether the call was accepted.
bool set_dark_frame(WId handle, bool dark);

// Sets the backdrop material of a window; None restores the plain frame. Returns whether the
// material is now drawn (false for None, on older systems and outside Windows).
bool set_backdrop(WId handle, TessUI::BackdropEffect effect);

} // namespace tessui::dwm
