/*
 * Turns one file into schedule records by steps that each end the load on failure: existence,
 * reading, JSON parsing, the check of the meta record, the mapping and the schema version. Each
 * load() resets the failure and error text first, so the two describe the latest attempt.
 */
#include "core/schedule/schedule_parser.h"

#include "core/utils/atomic_file.h"

#include <QFileInfo>

namespace velisto {

using json::Json;

ScheduleParser::ScheduleParser(QString path)
    : m_path(std::move(path))
{
}

bool ScheduleParser::validate(const Json &data)
{
    if (!data.is_object())
        return false;
    const auto meta = data.find("meta");
    // Only the presence of the keys is tested; whether their values fit is left to
    // schedule_from_json().
    return meta != data.end() && meta->is_object() && meta->contains("version") && meta->contains("startDate");
}

std::optional<ScheduleData> ScheduleParser::load()
{
    m_failure = Failure::None;
    m_error.clear();

    const QFileInfo info(m_path);
    if (!info.exists())
        return fail(Failure::NotFound, QStringLiteral("Schedule File not found"));

    QString read_error;
    const auto bytes = files::read_all(m_path, &read_error);
    if (!bytes)
        return fail(Failure::Invalid,
                    QStringLiteral("Unexpected error: Load config file failed: ") + read_error);

    const QByteArray text = bytes->trimmed();
    // An empty or blank file stays an empty object and is refused by validate() for its missing
    // meta, not as broken JSON.
    Json data = Json::object();
    if (!text.isEmpty()) {
        QString parse_error;
        auto parsed = json::parse(text, &parse_error);
        if (!parsed)
            return fail(Failure::Invalid, QStringLiteral("Unexpected error: Config file is not a valid JSON format: ")
                                              + m_path + QStringLiteral("\n详情: ") + parse_error);
        data = std::move(*parsed);
    }

    if (!validate(data))
        return fail(Failure::Invalid, QStringLiteral("Invalid Schedule File"));

    QString format_error;
    auto schedule = schedule_from_json(data, &format_error);
    if (!schedule)
        return fail(Failure::Invalid, format_error);

    // Only version 1 is accepted: 0 or 2 fails as Invalid even when the mapping worked.
    if (schedule->meta.version != 1)
        return fail(Failure::Invalid, QStringLiteral("Unsupported schema version: %1").arg(schedule->meta.version));

    m_schedule = schedule;
    return schedule;
}

// Returns the empty result itself, so load() can record the reason and leave in one statement.
std::optional<ScheduleData> ScheduleParser::fail(Failure failure, QString error)
{
    m_failure = failure;
    m_error = std::move(error);
    return std::nullopt;
}

} // namespace velisto
