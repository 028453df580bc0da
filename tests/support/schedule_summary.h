#pragma once

#include "core/schedule/schedule_data.h"

#include <QStringList>

// What an exchange-format trip must keep, as comparable lines: subjects by name and fields, days by
// weekday and weeks, and their classes by subject name and times (other entry kinds are not
// exchanged, so they are left out).
[[nodiscard]] QStringList scheduleSummary(const velisto::ScheduleData &data);
