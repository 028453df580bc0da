#pragma once

#include "core/schedule/schedule_data.h"
#include "core/utils/json_value.h"

#include <QString>

namespace velisto {

// First-generation (VL1) schedule -> a VL2 schedule. VL1 keeps lessons as lists of subject
// names per weekday (0 = Monday) and the time structure separately; the import joins them, makes one
// subject per distinct name and one timeline per weekday that has lessons, with the even-week days
// (week 2 of a two-week cycle) after the weekly ones.
class Vl1Importer
{
public:
    [[nodiscard]] static ScheduleData convert(const json::Json &vl1);

    // Not empty after trimming and not the first generation's empty-slot mark.
    [[nodiscard]] static bool is_meaningful(const json::Json &name);
};

} // namespace velisto
