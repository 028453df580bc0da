#pragma once

#include <exception>

namespace velisto::plugin {

// The two ways a download stops on request rather than failing: cancelled by the user, or paused
// (the partial file stays for a resume). Workers report them through their own signals.
class PluginDownloadCancelled : public std::exception
{
public:
    [[nodiscard]] const char *what() const noexcept override { return "Plugin download cancelled."; }
};

class PluginDownloadPaused : public std::exception
{
public:
    [[nodiscard]] const char *what() const noexcept override { return "Plugin download paused."; }
};

} // namespace velisto::plugin
