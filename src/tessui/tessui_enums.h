#pragma once

#include <QObject>

// Enumerations shared by the window host's C++ classes and its QML module.
namespace TessUI {
Q_NAMESPACE

// The colour mode of every TessUI window. Auto follows the system's light or dark setting.
enum class Theme { Auto, Light, Dark };
Q_ENUM_NS(Theme)

// The material drawn behind a window's client area by the compositor. Only Windows 11 draws the
// materials other than None; elsewhere every window has an opaque background.
enum class BackdropEffect { None, Mica, Acrylic, Tabbed };
Q_ENUM_NS(BackdropEffect)

} // namespace TessUI
