#pragma once

#include <QString>

namespace velisto {
namespace config {
class ConfigManager;
}

// The market's base URL as the market window and the first-run window use it: the setting
// network.quarro_url without surrounding blanks or trailing slashes, or the built-in default
// market when the setting is empty (or there is no configuration).
[[nodiscard]] QString market_window_base_url(const config::ConfigManager *configs);

} // namespace velisto
