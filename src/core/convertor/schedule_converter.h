#pragma once

#include "core/schedule/schedule_data.h"
#include "core/utils/json_value.h"

#include <QString>

#include <optional>

namespace velisto {

enum class ScheduleFormat { Vl1, Vl2, Cses };

// Converts one schedule between the program's own format (VL2), the first generation's JSON (VL1,
// import only) and the CSES exchange YAML (import and export). A converter holds one source,
// checked when it is made, and writes one target. Every failure is logged and thrown as a
// ConversionError whose message is the fixed English text.
class ScheduleConverter
{
public:
    // Checks `data` as a document of `format`; a VL2 document is also read into its records.
    ScheduleConverter(json::Json data, ScheduleFormat format);

    // Read a file (UTF-8; YAML for CSES, JSON for the others) and check it.
    [[nodiscard]] static ScheduleConverter from_cses(const QString &path);
    [[nodiscard]] static ScheduleConverter from_vl2(const QString &path);
    [[nodiscard]] static ScheduleConverter from_vl1(const QString &path);
    [[nodiscard]] static ScheduleConverter from_file(const QString &path, ScheduleFormat format);

    // VL1 or CSES source -> VL2 file (2-space indent); returns the output path.
    QString to_vl2(const QString &output_path) const;
    // VL2 source -> CSES YAML file; returns the output path.
    QString to_cses(const QString &output_path) const;

    // The same conversions without a file.
    [[nodiscard]] ScheduleData vl2_schedule() const;
    [[nodiscard]] json::Json cses_document() const;

    [[nodiscard]] ScheduleFormat format() const { return m_format; }
    [[nodiscard]] const json::Json &data() const { return m_data; }

    // Long name of day 1 (Monday) to 7 (Sunday) in the application's locale; empty otherwise.
    [[nodiscard]] static QString get_localized_day_name(int day);
    // "all", "odd", "even" -> the translated "All Weeks", "Odd Weeks", "Even Weeks"; other texts as given.
    [[nodiscard]] static QString get_localized_week_label(const QString &text);

    [[nodiscard]] static QString format_name(ScheduleFormat format);
    [[nodiscard]] static std::optional<ScheduleFormat> format_from_name(const QString &name);

private:
    void validate() const;

    json::Json m_data;
    ScheduleFormat m_format;
    std::optional<ScheduleData> m_schedule; // VL2 sources only
};

} // namespace velisto
