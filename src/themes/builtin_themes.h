#pragma once

#include <span>

// The themes that ship with the program, in catalogue order. Folders are relative to the
// installation root (the default theme's folder is the QML root itself, so it redirects nothing);
// previews are files under assets/images/themes/. Names and descriptions are source texts of the
// translation context "Theme".
namespace velisto::themes {

struct BuiltinTheme
{
    const char *id;
    const char *folder;
    const char *name;
    const char *description;
    const char *preview;
    const char *color;
};

inline constexpr const char *BUILTIN_AUTHOR = "Velisto Official";
inline constexpr const char *BUILTIN_VERSION = "1.0.0";
inline constexpr const char *BUILTIN_API_VERSION = "*";
inline constexpr const char *PREVIEWS_PATH = "assets/images/themes";

[[nodiscard]] std::span<const BuiltinTheme> builtin_themes();

} // namespace velisto::themes
