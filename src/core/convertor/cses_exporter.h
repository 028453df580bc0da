#pragma once

#include "core/schedule/schedule_data.h"
#include "core/utils/json_value.h"

namespace velisto {

// VL2 schedule -> CSES exchange document (keys in the order the format lists them, ready for
// YamlJson::write). Every timeline becomes one CSES schedule per day of the week and per week
// (odd/even/all) it covers; only class entries are written, with the subjects that the user's
// overrides put in place for that day and week. CSES days are days of the week only: timelines that
// serve a date alone are left out with a warning, and so are classes whose times do not read as a
// time of day; times are written with two-digit hours.
class CsesExporter
{
public:
    [[nodiscard]] static json::Json convert(const ScheduleData &schedule);
};

} // namespace velisto
