#pragma once

#include <QString>

namespace velisto::plugin {

// The message a user sees for a failed plugin installation, from the raw failure text of the
// archive checks, a download or the market (which goes to the log only). Translated ("PluginQuarro").
[[nodiscard]] QString plugin_install_error_message(const QString &text);

} // namespace velisto::plugin
