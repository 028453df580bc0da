#pragma once

#include "core/utils/json_value.h"

#include <QString>

#include <optional>

namespace velisto::plugin {

// What an inspection found: the manifest's identifying strings and the whole manifest.
struct PluginArchiveInfo
{
    QString plugin_id;
    QString name;
    QString version;
    QString api_version;
    json::Json manifest;
};

// What an installation did. `previous_version` is the replaced installation's version, absent when
// nothing was installed or its manifest could not be read; `replaced` says it is present.
struct PluginInstallResult
{
    QString plugin_id;
    QString version;
    std::optional<QString> previous_version;
    bool replaced = false;
};

} // namespace velisto::plugin
