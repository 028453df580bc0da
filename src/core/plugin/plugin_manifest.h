#pragma once

#include "core/utils/json_value.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// The plugin manifest `vlplugin.json`: one JSON object in UTF-8 directly inside a plugin's folder.
// These are the rules every reader of manifests shares (archive installer, plugin list, loader).
namespace velisto::plugin {

inline constexpr const char *MANIFEST_NAME = "vlplugin.json";
// The plugin interface version the host offers; manifests state a requirement on it.
inline constexpr const char *HOST_API_VERSION = "0.6.0";
inline constexpr std::array<const char *, 6> REQUIRED_FIELDS{"id", "name", "version", "api_version", "entry", "author"};

// The manifest's bytes as JSON: strict UTF-8 (a byte-order mark is refused) and valid JSON; any
// value, the caller checks that it is an object. Nothing, with the reason in `error`, otherwise.
[[nodiscard]] std::optional<json::Json> parse_manifest(const QByteArray &bytes, QString *error = nullptr);

// The first required field that is missing or empty, or the empty string when all are there.
[[nodiscard]] QString missing_required_field(const json::Json &manifest);

// Whether the host's plugin interface version meets `requirement` ("*", blank or an expression
// whose every clause holds). A value that is not a string or does not parse is incompatible.
[[nodiscard]] bool check_api_version(const json::Json &requirement);

} // namespace velisto::plugin
