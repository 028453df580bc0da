#pragma once

// Registers the window host's C++ types for QML under the module "TessUI.Native": the icon
// painter `IconImage`, the theme manager singleton `ThemeManager` and the enumerations `TessUI`
// (Theme, BackdropEffect). The QML module "TessUI" is built on them. Registration is process-wide
// and happens once; every host calls this before it creates an engine.
namespace tessui {

void register_qml_types();

} // namespace tessui
