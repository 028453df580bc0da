// A first-generation schedule file through the import: parse, the required keys, the conversion.
#include "fuzz_support.h"

#include "core/convertor/schedule_converter.h"
#include "core/schedule/schedule_data.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::write_input(QStringLiteral("import.json"), data, size);
    try {
        const auto converter = velisto::ScheduleConverter::from_vl1(path);
        const velisto::ScheduleData schedule = converter.vl2_schedule();
        // The imported schedule is a valid schedule of the program's own format.
        const auto again = velisto::schedule_from_json(velisto::schedule_to_json(schedule));
        fuzz::require(again.has_value());
    } catch (const std::exception &) {
        // Refused imports are reported to the user (the import action catches the same).
    }
    return 0;
}
