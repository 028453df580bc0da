/*
 * Translates times between the CSES forms, minutes and the "HH:MM" text of VL2, and words values
 * for error messages. VL2 times have no seconds, so they are added as zero on the way out and
 * dropped on the way in. Input that cannot be read as a CSES time is refused with a
 * ConversionError.
 */
#include "core/convertor/schedule_times.h"

#include "core/convertor/conversion_error.h"

#include <QRegularExpression>

namespace velisto {

using json::Json;

namespace {

// Pads with zeros to two digits, so 7 gives "07"; longer numbers are not cut.
QString two_digits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

[[noreturn]] void fail_type(const Json &value)
{
    throw ConversionError(QStringLiteral("Get error type of time: %1; value: %2")
                              .arg(ScheduleTimes::type_name(value), ScheduleTimes::describe(value)));
}

} // namespace

// Only an empty text is refused; the form of others is not checked. "08:30" gives "08:30:00".
QString ScheduleTimes::to_cses(const QString &vl2_time)
{
    if (vl2_time.isEmpty())
        fail_type(Json(json::std_str(vl2_time)));
    return vl2_time + QStringLiteral(":00");
}

// An integer counts as seconds since midnight: 30600 / 3600 is 8, the remaining 1800 / 60 is 30,
// so the result is "08:30". A text must have three parts, and null or other types are refused.
QString ScheduleTimes::from_cses(const Json &value)
{
    if (value.is_number_integer()) {
        const auto seconds = json::to_int(value, 0, 24 * 3600 - 1);
        if (!seconds)
            throw ConversionError(
                QStringLiteral("Invalid CSES time: %1 seconds is not a time of day").arg(describe(value)));
        return two_digits(*seconds / 3600) + QLatin1Char(':') + two_digits(*seconds % 3600 / 60);
    }
    if (!value.is_string())
        fail_type(value);
    // One digit per part is enough, so "8:5:0" gives "08:05". With at most two digits, toInt
    // cannot overflow.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2}):(\\d{1,2}):(\\d{1,2})$"));
    const QString text = json::qstr(value);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        throw ConversionError(QStringLiteral("Invalid CSES time: '%1' (expected HH:MM:SS)").arg(text));
    const int hours = match.captured(1).toInt();
    const int minutes = match.captured(2).toInt();
    const int seconds = match.captured(3).toInt();
    // The pattern alone would let "24:00:00" or "08:75:00" through.
    if (hours > 23 || minutes > 59 || seconds > 59)
        throw ConversionError(QStringLiteral("Invalid CSES time: '%1' is not a time of day").arg(text));
    return two_digits(hours) + QLatin1Char(':') + two_digits(minutes);
}

// Does no range check: 510 gives "08:30", but 1500 gives "25:00".
QString ScheduleTimes::from_minutes(qint64 minutes)
{
    return two_digits(minutes / 60) + QLatin1Char(':') + two_digits(minutes % 60);
}

QString ScheduleTimes::type_name(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::null:
        return QStringLiteral("null");
    case Json::value_t::boolean:
        return QStringLiteral("boolean");
    case Json::value_t::string:
        return QStringLiteral("string");
    // The JSON library keeps signed and unsigned integers as separate types; messages make no
    // difference between them.
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return QStringLiteral("integer");
    case Json::value_t::number_float:
        return QStringLiteral("float");
    case Json::value_t::array:
        return QStringLiteral("list");
    case Json::value_t::object:
        return QStringLiteral("map");
    default:
        return QStringLiteral("unknown");
    }
}

// A string is returned without quotes, other values as their JSON text. The CSES import also uses
// this to turn a number such as 101 into a field's text, so a change here affects data as well as
// messages.
QString ScheduleTimes::describe(const Json &value)
{
    if (value.is_string())
        return json::qstr(value);
    return QString::fromUtf8(json::dump(value, -1));
}

} // namespace velisto
