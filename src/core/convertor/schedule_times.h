#pragma once

#include "core/utils/json_value.h"

#include <QString>

namespace velisto {

// Time values between the three formats: VL2 "HH:MM", CSES "HH:MM:SS" (text, or an integer count
// of seconds since midnight) and VL1 minute counts. Conversions that cannot be made throw a
// ConversionError.
class ScheduleTimes
{
public:
    // "HH:MM" -> "HH:MM:SS".
    [[nodiscard]] static QString to_cses(const QString &vl2_time);
    // Text "H:M:S" (one or two digits each, hours up to 23) or a seconds count -> "HH:MM".
    [[nodiscard]] static QString from_cses(const json::Json &value);
    // Minutes since midnight -> "HH:MM"; hours are not wrapped at 24.
    [[nodiscard]] static QString from_minutes(qint64 minutes);

    // The name of a JSON value's kind in failure texts ("string", "integer", ...).
    [[nodiscard]] static QString type_name(const json::Json &value);
    // A compact, readable rendering of a JSON value in failure texts (text without quotes).
    [[nodiscard]] static QString describe(const json::Json &value);
};

} // namespace velisto
