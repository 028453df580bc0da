#pragma once

#include <nlohmann/json.hpp>

#include <QString>

#include <limits>
#include <optional>

// The one JSON layer of the program: ordered objects (stored key order is kept), lenient scalar
// readers shared by the configuration schema and the schedule records, and QString bridging.
// Every file the program reads goes through parse() below; nothing else calls the library's parser.
namespace velisto::json {

using Json = nlohmann::ordered_json;

// Deepest nesting of arrays and objects accepted from a file. The library parses without recursion,
// but copying, comparing and writing a value recurse once per level, so a much deeper document
// overflows the stack; no file of the program needs more than a few levels.
inline constexpr int MAX_DEPTH = 256;

// The reason given for a document nested deeper than MAX_DEPTH (JSON here, YAML in the exchange
// format's reader): "the document is nested deeper than 256 levels".
[[nodiscard]] QString too_deep_text();

// Lenient conversions used when reading stored files: a numeric string where a number is expected,
// 0/1 and "true"/"false" where a boolean is expected. They return nothing when the value cannot be
// converted, so callers decide whether that rejects the whole file or falls back to a default.
// to_int gives nothing for a number outside [lowest, highest] (by default what qint64 holds) and for
// a fraction; a float with no fraction (3.0) counts as that integer.
[[nodiscard]] std::optional<qint64> to_int(const Json &value,
                                           qint64 lowest = std::numeric_limits<qint64>::min(),
                                           qint64 highest = std::numeric_limits<qint64>::max());
// Whether the value is a JSON number without a fraction, whatever its size (to tell a number outside
// a range from something that is no integer at all).
[[nodiscard]] bool is_whole_number(const Json &value);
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

// Parses UTF-8 text; on failure (not JSON, or nested deeper than MAX_DEPTH) returns nothing and sets
// the reason in `error`.
[[nodiscard]] std::optional<Json> parse(const QByteArray &text, QString *error = nullptr);

} // namespace velisto::json
