/*
 * Turns text into Json and back, and reads loosely typed scalars out of it. Parsing measures the
 * nesting first and hands the text to the library only when that passes, with its exceptions
 * turned into an error text. Integers of every form go through any_int, which yields one qint64 or
 * nothing, and to_int then applies the caller's range. The readers that take a key give the
 * fallback both for a missing key and for a failed conversion.
 */
#include "core/utils/json_value.h"

#include <QStringList>

#include <cmath>

namespace velisto::json {

namespace {

// -2^63 and 2^63 are exact doubles; every double in [LOWEST, BEYOND) converts to qint64 exactly.
constexpr double LOWEST_INT64 = -9223372036854775808.0;
// The upper bound is exclusive: the largest qint64 has no exact double and rounds up to 2^63, so
// comparing against it with <= would let 2^63 through.
constexpr double BEYOND_INT64 = 9223372036854775808.0;

std::optional<qint64> any_int(const Json &value)
{
    // Tested before is_number_integer, which is also true for unsigned values; in the other order
    // 9223372036854775808 would wrap to a negative number.
    if (value.is_number_unsigned()) {
        const quint64 number = value.get<quint64>();
        if (number > static_cast<quint64>(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return static_cast<qint64>(number);
    }
    if (value.is_number_integer())
        return value.get<qint64>();
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // The range is checked before the cast because converting an out-of-range double to an
        // integer is undefined. 3.0 gives 3; 3.5, NaN and 1e19 give nothing.
        if (is_whole_number(value) && number >= LOWEST_INT64 && number < BEYOND_INT64)
            return static_cast<qint64>(number);
        return std::nullopt;
    }
    if (value.is_string()) {
        bool ok = false;
        // Only integer text converts: " 42 " gives 42, but "3.0" gives nothing although the number
        // 3.0 is accepted.
        const qint64 number = qstr(value).trimmed().toLongLong(&ok);
        if (ok)
            return number;
    }
    return std::nullopt;
}

// Scans the structure the way the parser tokenises it (brackets outside strings), so a valid
// document is measured exactly and an invalid one is refused by one check or the other.
bool nested_deeper_than(const QByteArray &text, int limit)
{
    int depth = 0;
    bool in_string = false;
    bool escaped = false;
    for (const char c : text) {
        // The escaped flag covers exactly one character, so in "a\\" the second backslash uses it
        // up and the quote after it still ends the string.
        if (in_string) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 2, [[1]] passes and [[[1]]] is refused at its third bracket.
            if (++depth > limit)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

QString too_deep_text()
{
    return QStringLiteral("the document is nested deeper than %1 levels").arg(MAX_DEPTH);
}

std::optional<qint64> to_int(const Json &value, qint64 lowest, qint64 highest)
{
    // Both ends of the range are inclusive.
    const auto number = any_int(value);
    if (!number || *number < lowest || *number > highest)
        return std::nullopt;
    return number;
}

bool is_whole_number(const Json &value)
{
    if (value.is_number_integer())
        return true;
    if (!value.is_number_float())
        return false;
    const double number = value.get<double>();
    // Infinity equals its own floor, hence the finite test. 1e300 counts as whole here even though
    // any_int cannot hold it.
    return std::isfinite(number) && std::floor(number) == number;
}

std::optional<double> to_float(const Json &value)
{
    if (value.is_boolean())
        return std::nullopt;
    if (value.is_number())
        return value.get<double>();
    if (value.is_string()) {
        bool ok = false;
        const double number = qstr(value).trimmed().toDouble(&ok);
        if (ok && std::isfinite(number))
            return number;
    }
    return std::nullopt;
}

std::optional<bool> to_bool(const Json &value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number_integer() || value.is_number_float()) {
        // Going through double lets 1 and 1.0 both mean true; 2 is neither value and gives
        // nothing.
        const double number = value.get<double>();
        if (number == 0)
            return false;
        if (number == 1)
            return true;
        return std::nullopt;
    }
    if (value.is_string()) {
        const QString text = qstr(value).trimmed().toLower();
        static const QStringList truthy{"true", "1", "yes", "on", "t", "y"};
        static const QStringList falsy{"false", "0", "no", "off", "f", "n"};
        if (truthy.contains(text))
            return true;
        if (falsy.contains(text))
            return false;
    }
    return std::nullopt;
}

std::optional<QString> to_string(const Json &value)
{
    if (value.is_string())
        return qstr(value);
    return std::nullopt;
}

QString qstr(const Json &string_value)
{
    // The value must hold a string, otherwise get_ref throws. Passing the size keeps text after an
    // embedded NUL.
    const auto &text = string_value.get_ref<const std::string &>();
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string std_str(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

QString string_or(const Json &object, const char *key, const QString &fallback)
{
    if (!object.is_object())
        return fallback;
    const auto found = object.find(key);
    if (found == object.end())
        return fallback;
    return to_string(*found).value_or(fallback);
}

qint64 int_or(const Json &object, const char *key, qint64 fallback)
{
    if (!object.is_object())
        return fallback;
    const auto found = object.find(key);
    if (found == object.end())
        return fallback;
    return to_int(*found).value_or(fallback);
}

bool bool_or(const Json &object, const char *key, bool fallback)
{
    if (!object.is_object())
        return fallback;
    const auto found = object.find(key);
    if (found == object.end())
        return fallback;
    return to_bool(*found).value_or(fallback);
}

QByteArray dump(const Json &value, int indent)
{
    // Invalid UTF-8 in a string becomes the replacement character; the library's default handler
    // would throw instead.
    const std::string text = value.dump(indent, ' ', false, Json::error_handler_t::replace);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<Json> parse(const QByteArray &text, QString *error)
{
    if (nested_deeper_than(text, MAX_DEPTH)) {
        if (error)
            *error = too_deep_text();
        return std::nullopt;
    }
    try {
        return Json::parse(text.constBegin(), text.constEnd());
    } catch (const Json::exception &e) {
        // The base exception type also covers numbers too large for a double, such as 1e999.
        // `error` is written only on failure, so after a success it keeps its earlier text.
        if (error)
            *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

} // namespace velisto::json
