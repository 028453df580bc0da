// The schedule file as the program opens it at start-up, and the file written back from it.
#include "fuzz_support.h"

#include "core/schedule/schedule_data.h"
#include "core/schedule/schedule_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::write_input(QStringLiteral("configs/schedules/fuzz.json"), data, size);
    velisto::ScheduleParser parser(path);
    if (const auto schedule = parser.load()) {
        // A schedule that loaded reads back unchanged from the text the program would save.
        const auto text = velisto::schedule_file_text(*schedule);
        const auto reparsed = velisto::json::parse(text);
        fuzz::require(reparsed.has_value());
        const auto again = velisto::schedule_from_json(*reparsed);
        fuzz::require(again.has_value() && *again == *schedule);
    } else {
        fuzz::require(parser.failure() != velisto::ScheduleParser::Failure::None && !parser.error().isEmpty());
    }
    return 0;
}
