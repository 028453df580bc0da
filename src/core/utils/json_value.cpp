#include "core/utils/json_value.h"

#include <QStringList>

#include <cmath>

namespace velisto::json {

std::optional<qint64> to_int(const Json &value)
{
    if (value.is_boolean())
        return std::nullopt;
    if (value.is_number_integer())
        return value.get<qint64>();
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::isfinite(number) && std::floor(number) == number)
            return static_cast<qint64>(number);
        return std::nullopt;
    }
    if (value.is_string()) {
        bool ok = false;
        const qint64 number = qstr(value).trimmed().toLongLong(&ok);
        if (ok)
            return number;
    }
    return std::nullopt;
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
    const std::string text = value.dump(indent, ' ', false, Json::error_handler_t::replace);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<Json> parse(const QByteArray &text, QString *error)
{
    try {
        return Json::parse(text.constBegin(), text.constEnd());
    } catch (const Json::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

} // namespace velisto::json
