#pragma once

#include "core/schedule/schedule_data.h"
#include "core/utils/json_value.h"

namespace velisto {

// CSES exchange document (already read from YAML) -> a VL2 schedule: the subjects in file order,
// one timeline per CSES schedule with one class entry per class, odd weeks as start week 1 and even
// weeks as start week 2 of a two-week cycle.
class CsesImporter
{
public:
    [[nodiscard]] static ScheduleData convert(const json::Json &cses);
};

} // namespace velisto
