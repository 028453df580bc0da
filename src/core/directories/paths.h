#pragma once

#include <QString>
#include <QStringList>

// The fixed layout under the installation root: the one place that turns a relative path of the
// program's data into an absolute one.
namespace velisto::paths {

inline constexpr const char *SRC_PATH = "src";
inline constexpr const char *ASSETS_PATH = "assets";
inline constexpr const char *QML_PATH = "src/qml";
inline constexpr const char *VL_PATH = "src/qml/Velisto";
inline constexpr const char *CONFIGS_PATH = "configs";
inline constexpr const char *SCHEDULES_PATH = "configs/schedules";
inline constexpr const char *PLUGIN_CACHE_PATH = "configs/plugin-cache";
inline constexpr const char *THEMES_PATH = "themes";
inline constexpr const char *PLUGINS_PATH = "plugins";
inline constexpr const char *BUILTIN_PLUGINS_PATH = "src/plugins";
inline constexpr const char *LOGS_PATH = "logs";
inline constexpr const char *EXAMPLES_PATH = "examples";
inline constexpr const char *IMAGES_PATH = "assets/images";
inline constexpr const char *AUDIO_PATH = "assets/audio";
inline constexpr const char *LOCALES_PATH = "assets/locales";

// SRC, ASSETS, QML, THEMES, PLUGINS, BUILTIN_PLUGINS, EXAMPLES, in this order.
[[nodiscard]] QStringList all_paths();

// The installation root: VELISTO_ROOT when set, else the first folder above the executable that
// holds src/qml. Found once and then kept; set_root replaces it (tests use their own roots).
[[nodiscard]] QString root();
void set_root(const QString &root_path);

// Absolute, cleaned path of `relative` under the root (or under one of the constants above).
[[nodiscard]] QString under_root(const QString &relative);
[[nodiscard]] QString under(const char *base, const QString &relative = {});

// `path` made absolute with every symbolic link and "." or ".." resolved, component by component
// (a ".." after a link leaves the link's target). The part that does not exist is kept as written,
// cleaned.
[[nodiscard]] QString resolved(const QString &path);

} // namespace velisto::paths
