#pragma once

#include "core/schedule/schedule_data.h"

#include <QString>

#include <optional>

namespace velisto {

// Reads one schedule file with the full start-up checks: a pre-check of the meta record, the
// mapping onto the records and the schema version.
class ScheduleParser
{
public:
    enum class Failure { None, NotFound, Invalid };

    explicit ScheduleParser(QString path);

    // True when `data` is an object whose `meta` is an object with the keys `version` and `startDate`.
    [[nodiscard]] static bool validate(const json::Json &data);

    // The schedule, or nothing with failure() and error() telling why. On success the result is also
    // kept as schedule().
    std::optional<ScheduleData> load();

    [[nodiscard]] const QString &path() const { return m_path; }
    [[nodiscard]] const std::optional<ScheduleData> &schedule() const { return m_schedule; }
    [[nodiscard]] Failure failure() const { return m_failure; }
    [[nodiscard]] const QString &error() const { return m_error; }

private:
    std::optional<ScheduleData> fail(Failure failure, QString error);

    QString m_path;
    std::optional<ScheduleData> m_schedule;
    Failure m_failure = Failure::None;
    QString m_error;
};

} // namespace velisto
