/*
 * Turns both VL1 time-structure forms into unit lists and lays the units on the clock. Legacy
 * objects are split into items, sorted and rewritten as units, since the order of their keys need
 * not follow the course of the day. Lists pass through unchanged, and their units are checked only
 * in lay_out. There a running clock is kept per part, so units of different parts may alternate
 * without disturbing each other.
 */
#include "core/convertor/vl1_timeline.h"

#include "core/convertor/conversion_error.h"
#include "core/convertor/schedule_times.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <tuple>

namespace velisto {

using json::Json;

namespace {

struct LegacyItem
{
    QString name;
    QString part;
    QString number; // empty when the name has no class number
    bool is_break = false;
    Json minutes;
};

// Reads the name by position: kind, one character of part, then the number. "f012" is a break in
// part "0" with number "12", and "a101" is class "01" of part "1". Shorter names give empty fields
// rather than an error.
LegacyItem split_item(const QString &name, const Json &minutes)
{
    LegacyItem item;
    item.name = name;
    item.is_break = name.startsWith(QLatin1Char('f'));
    item.part = name.mid(1, 1);
    item.number = name.mid(2);
    item.minutes = minutes;
    return item;
}

// Items whose part and class number read as integers sort by (part, number, a before any other
// letter); the rest follow them in the order of their names.
bool item_before(const LegacyItem &a, const LegacyItem &b)
{
    auto numeric = [](const LegacyItem &item, int &part, int &number) {
        bool part_ok = false;
        bool number_ok = true;
        part = item.part.toInt(&part_ok);
        // A missing number counts as 0 and still as numeric, which puts the item ahead of class 1
        // of its part.
        number = item.number.isEmpty() ? 0 : item.number.toInt(&number_ok);
        return part_ok && number_ok;
    };
    int a_part = 0, a_number = 0, b_part = 0, b_number = 0;
    const bool a_numeric = numeric(a, a_part, a_number);
    const bool b_numeric = numeric(b, b_part, b_number);
    // Mixed pairs are settled here without looking at names, which keeps the order consistent, as
    // the sort requires.
    if (a_numeric != b_numeric)
        return a_numeric;
    if (!a_numeric)
        return a.name < b.name;
    const int a_letter = a.name.startsWith(QLatin1Char('a')) ? 0 : 1;
    const int b_letter = b.name.startsWith(QLatin1Char('a')) ? 0 : 1;
    // "a01", "f01" and "a02" compare as (0,1,0), (0,1,1) and (0,2,0), so the break lands between
    // the two classes.
    return std::tie(a_part, a_number, a_letter) < std::tie(b_part, b_number, b_letter);
}

// Hours, minutes and durations are held to 32 bits, so laying a day out cannot overflow.
std::optional<qint64> small_int(const Json &value)
{
    return json::to_int(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
}

// Lets a unit give its part as a number and still be matched with an object key of the same text.
QString key_text(const Json &key)
{
    if (key.is_string())
        return json::qstr(key);
    return ScheduleTimes::describe(key);
}

qint64 part_start(const Json &parts, const Json &part_key)
{
    const QString key = key_text(part_key);
    const std::string std_key = json::std_str(key);
    if (!parts.is_object() || !parts.contains(std_key))
        throw ConversionError(QStringLiteral("Unknown VL1 part key in timeline: %1").arg(key));
    const Json &definition = parts.at(std_key);
    // Needs at least hour and minute; further elements are ignored.
    if (!definition.is_array() || definition.size() < 2 || !definition[0].is_number() || !definition[1].is_number())
        throw ConversionError(QStringLiteral("Invalid VL1 part definition: %1").arg(ScheduleTimes::describe(definition)));
    const auto hour = small_int(definition[0]);
    const auto minute = small_int(definition[1]);
    if (!hour || !minute)
        throw ConversionError(QStringLiteral("Invalid VL1 part definition: %1").arg(ScheduleTimes::describe(definition)));
    // [8, 30] gives 8 * 60 + 30 = 510.
    return *hour * 60 + *minute;
}

} // namespace

Json Vl1Timeline::to_units(const QString &key, const Json &value)
{
    if (value.is_array())
        return value;
    if (value.is_object())
        return legacy_units(value);
    throw ConversionError(
        QStringLiteral("invalid VL1 timeline format: %1: %2").arg(key, ScheduleTimes::describe(value)));
}

Json Vl1Timeline::legacy_units(const Json &items)
{
    QList<LegacyItem> ordered;
    for (const auto &[name, minutes] : items.items())
        ordered.append(split_item(QString::fromStdString(name), minutes));
    // Stable, so items that tie, such as "a01" and "a001", keep the object's order.
    std::stable_sort(ordered.begin(), ordered.end(), item_before);

    Json units = Json::array();
    for (const LegacyItem &item : ordered) {
        bool ok = false;
        const int number = item.number.toInt(&ok);
        // Writes 0 for a class and 1 for a break, as lay_out reads them. The minutes go in
        // unchecked because lay_out validates them, and a number that does not parse becomes 0,
        // which does not affect the layout.
        units.push_back(Json::array({item.is_break ? 1 : 0, json::std_str(item.part), ok ? number : 0, item.minutes}));
    }
    return units;
}

QList<Vl1Timeline::Slot> Vl1Timeline::lay_out(const Json &units, const Json &parts)
{
    QList<Slot> slots_out;
    QHash<QString, qint64> cursors;
    for (const Json &unit : units) {
        if (!unit.is_array() || unit.size() != 4)
            throw ConversionError(QStringLiteral("Invalid VL1 timeline unit: %1").arg(ScheduleTimes::describe(unit)));
        const auto type = json::to_int(unit[0]);
        const auto minutes = small_int(unit[3]);
        // Zero minutes are accepted and give a slot that ends where it starts.
        if (!type || !minutes || *minutes < 0)
            throw ConversionError(QStringLiteral("Invalid VL1 timeline unit: %1").arg(ScheduleTimes::describe(unit)));
        const QString part = key_text(unit[1]);
        // The part's start is looked up at its first unit only; later units continue from the
        // cursor. A part starting at 480 with units of 45, 10 and 45 minutes gives 480-525,
        // 525-535 and 535-580.
        if (!cursors.contains(part))
            cursors.insert(part, part_start(parts, unit[1]));
        Slot slot;
        // Any type other than 0 is laid out as a break.
        slot.is_class = *type == 0;
        slot.start = cursors.value(part);
        slot.end = slot.start + *minutes;
        cursors.insert(part, slot.end);
        slots_out.append(slot);
    }
    return slots_out;
}

} // namespace velisto
