/*
 * Turns swap records into JSON and back to a uniform shape, and tells swap overrides from the
 * user's own by their id. A new record gets the current clock time. A stored record is read field
 * by field with fallbacks and rebuilt through the same function, so both kinds share one set of
 * keys.
 */
#include "core/schedule/class_swap_records.h"

#include "core/utils/clock.h"

namespace velisto::class_swap {

using json::Json;

namespace {

// A missing key, a null and a value that json::to_string cannot convert all give the fallback.
QString text_field(const Json &stored, const char *key, const QString &fallback)
{
    const auto found = stored.find(key);
    if (found == stored.end() || found->is_null())
        return fallback;
    return json::to_string(*found).value_or(fallback);
}

} // namespace

bool is_swap_override(const Timetable &override_record)
{
    // The underscore belongs to the test: "swap_1" matches, "swapped" does not.
    return override_record.id.startsWith(SWAP_PREFIX + QLatin1Char('_'));
}

ScheduleData without_swap_overrides(const ScheduleData &schedule)
{
    // Works on a copy, so the schedule in use keeps its swaps.
    ScheduleData result = schedule;
    result.overrides.removeIf(is_swap_override);
    return result;
}

QString timestamp(const QDateTime &moment)
{
    QString text = moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    const int milliseconds = moment.time().msec();
    // Milliseconds are scaled to microseconds and zero-padded to six digits: 7 ms becomes
    // ".007000".
    if (milliseconds != 0)
        text += QStringLiteral(".%1").arg(milliseconds * 1000, 6, 10, QLatin1Char('0'));
    return text;
}

Json make_record(const QString &type, const QString &entry_a, const QString &entry_b, const QString &old_subject,
                 const QString &new_subject)
{
    Json record = Json::object();
    record["type"] = json::std_str(type);
    record["entry_a"] = json::std_str(entry_a);
    record["entry_b"] = json::std_str(entry_b);
    record["old_subject"] = json::std_str(old_subject);
    record["new_subject"] = json::std_str(new_subject);
    record["timestamp"] = json::std_str(timestamp(clock::now()));
    return record;
}

Json normalise_record(const Json &stored)
{
    const QString stamp = text_field(stored, "timestamp", QString());
    Json record = make_record(text_field(stored, "type", QStringLiteral("replace")), text_field(stored, "entry_a", {}),
                              text_field(stored, "entry_b", {}), text_field(stored, "old_subject", {}),
                              text_field(stored, "new_subject", {}));
    // make_record has already stamped the current time, so a stored stamp must replace it.
    if (!stamp.isEmpty())
        record["timestamp"] = json::std_str(stamp);
    return record;
}

} // namespace velisto::class_swap
