#pragma once

#include "core/utils/json_value.h"

#include <QList>
#include <QString>

namespace velisto {

// The time structure of a first-generation (VL1) day. A timeline is either a list of units
// [type, part key, class index, minutes] or, in the oldest files, an object from item names such as
// "a01" (class 1 of part 0) or "f01" (the break after it) to minutes. Both become the list form;
// the units are then laid out on the clock, each part running from its own start time.
class Vl1Timeline
{
public:
    struct Slot
    {
        bool is_class = false;
        qint64 start = 0; // minutes since midnight
        qint64 end = 0;

        bool operator==(const Slot &) const = default;
    };

    // The list form of one timeline value (`key` names it in the failure text).
    [[nodiscard]] static json::Json to_units(const QString &key, const json::Json &value);
    // The legacy object form ordered by part, class number and letter, as units.
    [[nodiscard]] static json::Json legacy_units(const json::Json &items);
    // The units of one day on the clock, in order; `parts` is the file's `part` object.
    [[nodiscard]] static QList<Slot> lay_out(const json::Json &units, const json::Json &parts);
};

} // namespace velisto
