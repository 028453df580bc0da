#pragma once

#include <nlohmann/json.hpp>

#include <QString>

#include <optional>

// The one JSON layer of the program: ordered objects (stored key order is kept), lenient scalar
// readers shared by the configuration schema and the schedule records, and QString bridging.
namespace velisto::json {

using Json = nlohmann::ordered_json;

// Lenient conversions used when reading stored files: a numeric string where a number is expected,
// 0/1 and "true"/"false" where a boolean is expected. They return nothing when the value cannot be
// converted, so callers decide whether that rejects the whole file or falls back to a default.
[[nodiscard]] std::optional<qint64> to_int(const Json &value);
[[nodiscard]] std::optional<double> to_float(const Json &value);
[[nodiscard]] std::optional<bool> to_bool(const Json &value);
[[nodiscard]] std::optional<QString> to_string(const Json &value);

[[nodiscard]] QString qstr(const Json &string_value);
[[nodiscard]] std::string std_str(const QString &text);

// Reads a key of an object; a missing key, a non-object or an unconvertible value gives the fallback.
[[nodiscard]] QString string_or(const Json &object, const char *key, const QString &fallback = {});
[[nodiscard]] qint64 int_or(const Json &object, const char *key, qint64 fallback);
[[nodiscard]] bool bool_or(const Json &object, const char *key, bool fallback);

// The exact text form of every file the program writes: 4-space indent, non-ASCII as is.
[[nodiscard]] QByteArray dump(const Json &value, int indent = 4);

// Parses UTF-8 text; on failure returns nothing and sets the parser's message in `error`.
[[nodiscard]] std::optional<Json> parse(const QByteArray &text, QString *error = nullptr);

} // namespace velisto::json
