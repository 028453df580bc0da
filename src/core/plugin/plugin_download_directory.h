#pragma once

#include <QString>

namespace velisto::plugin {

// A new private folder in the system's temporary location, named "velisto-plugin-<random>", for
// one market transfer; empty when it cannot be made.
[[nodiscard]] QString create_plugin_download_directory();

// Deletes such a folder with everything in it; errors are ignored, an empty path does nothing.
void remove_plugin_download_directory(const QString &directory);

} // namespace velisto::plugin
