/*
 * Holds one source document and converts it to the other format. Construction checks the
 * document's outline and, for VL2, reads it into records; the file factories parse a file and then
 * go through the same constructor. The exports first build the whole result in memory with the
 * importer or exporter that fits m_format, and only then write it. Exceptions raised while loading
 * a parsed document or exporting it are caught, logged and thrown again as ConversionError, so
 * callers have one type to handle.
 */
#include "core/convertor/schedule_converter.h"

#include "core/convertor/conversion_error.h"
#include "core/convertor/cses_exporter.h"
#include "core/convertor/cses_importer.h"
#include "core/convertor/schedule_times.h"
#include "core/convertor/vl1_importer.h"
#include "core/convertor/yaml_json.h"
#include "core/utils/atomic_file.h"
#include "core/utils/logger.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

namespace velisto {

using json::Json;

namespace {

// Serves both the messages and, in lower case, the names of format_name, so changing a text here
// also changes which names format_from_name accepts.
QString label(ScheduleFormat format)
{
    switch (format) {
    case ScheduleFormat::Vl1:
        return QStringLiteral("VL1");
    case ScheduleFormat::Vl2:
        return QStringLiteral("VL2");
    case ScheduleFormat::Cses:
        return QStringLiteral("CSES");
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new format is not handled.
    return {};
}

// The keys of `required` that `data` lacks, as a set: {'version', 'schedules'}.
QString missing_keys(const Json &data, const QStringList &required)
{
    QStringList missing;
    for (const QString &key : required) {
        // Data that is not an object lacks every key, so a list or scalar at the top is reported
        // as missing all of them.
        if (!data.is_object() || !data.contains(json::std_str(key)))
            missing.append(QLatin1Char('\'') + key + QLatin1Char('\''));
    }
    return missing.isEmpty() ? QString() : QLatin1Char('{') + missing.join(QStringLiteral(", ")) + QLatin1Char('}');
}

bool is_version_one(const Json &value)
{
    const auto version = json::to_int(value);
    return version && *version == 1;
}

// For failures found outside a try block that logs by itself; used inside one, the same message
// would be logged twice.
[[noreturn]] void fail_logged(const QString &message)
{
    log::error(message);
    throw ConversionError(message);
}

} // namespace

// The body works on m_data because the parameter has been moved from. validate runs before the VL2
// records are read, so an unsupported version is reported as such and not as a reading error. For
// the other formats m_schedule stays empty.
ScheduleConverter::ScheduleConverter(Json data, ScheduleFormat format)
    : m_data(std::move(data))
    , m_format(format)
{
    validate();
    if (m_format == ScheduleFormat::Vl2) {
        QString error;
        m_schedule = schedule_from_json(m_data, &error);
        if (!m_schedule)
            throw ConversionError(error);
    }
}

// Checks only the top-level keys and, for CSES and VL2, the version; what lies inside the lists is
// left to the import. VL1 documents are recognised by their keys alone, with no version check.
void ScheduleConverter::validate() const
{
    switch (m_format) {
    case ScheduleFormat::Cses: {
        const QString missing = missing_keys(m_data, {QStringLiteral("version"), QStringLiteral("subjects"),
                                                      QStringLiteral("schedules")});
        // Must come before the version check, since at() throws an exception of the JSON library
        // when the key is absent.
        if (!missing.isEmpty())
            throw ConversionError(QStringLiteral("CSES data is missing required keys: ") + missing);
        if (!is_version_one(m_data.at("version")))
            throw ConversionError(QStringLiteral("CSES schema version not supported: ")
                                  + ScheduleTimes::describe(m_data.at("version")));
        break;
    }
    case ScheduleFormat::Vl2: {
        // The order of the tests matters: each one makes the next lookup valid, down to the
        // version inside "meta".
        if (!m_data.is_object() || !m_data.contains("meta") || !m_data.at("meta").is_object()
            || !m_data.at("meta").contains("version"))
            throw ConversionError(QStringLiteral("VL2 data missing 'meta' or 'version'"));
        const Json &version = m_data.at("meta").at("version");
        if (!is_version_one(version))
            throw ConversionError(QStringLiteral("VL2 schema version not supported: ") + ScheduleTimes::describe(version));
        break;
    }
    case ScheduleFormat::Vl1: {
        const QString missing = missing_keys(m_data, {QStringLiteral("part"), QStringLiteral("schedule"),
                                                      QStringLiteral("timeline"), QStringLiteral("part_name")});
        if (!missing.isEmpty())
            throw ConversionError(QStringLiteral("VL1 data is missing required keys: ") + missing);
        break;
    }
    }
}

ScheduleConverter ScheduleConverter::from_cses(const QString &path)
{
    return from_file(path, ScheduleFormat::Cses);
}

ScheduleConverter ScheduleConverter::from_vl2(const QString &path)
{
    return from_file(path, ScheduleFormat::Vl2);
}

ScheduleConverter ScheduleConverter::from_vl1(const QString &path)
{
    return from_file(path, ScheduleFormat::Vl1);
}

// The steps run from the file's existence through reading and parsing to the constructor's checks,
// and each has its own log message. CSES alone goes through the YAML parser; from there on the
// formats share the same JSON value type.
ScheduleConverter ScheduleConverter::from_file(const QString &path, ScheduleFormat format)
{
    const QString name = label(format);
    const QString syntax = format == ScheduleFormat::Cses ? QStringLiteral("YAML") : QStringLiteral("JSON");
    // isFile is false for a directory too, which is therefore also reported as not found.
    if (!QFileInfo(path).isFile())
        fail_logged(QStringLiteral("%1 file not found: %2").arg(name, path));
    QString error;
    const auto text = files::read_all(path, &error);
    if (!text) {
        log::error(QStringLiteral("Unexpected error loading %1: %2").arg(name, error));
        throw ConversionError(error);
    }
    const auto parsed = format == ScheduleFormat::Cses ? YamlJson::parse(*text, &error) : json::parse(*text, &error);
    if (!parsed)
        fail_logged(QStringLiteral("Failed to parse %1 %2 file: %3\n%4").arg(name, syntax, path, error));
    // The constructor throws without logging, so the failure is logged here and thrown on with the
    // same text.
    try {
        return ScheduleConverter(*parsed, format);
    } catch (const std::exception &e) {
        const QString message = QString::fromUtf8(e.what());
        log::error(QStringLiteral("Unexpected error loading %1: %2").arg(name, message));
        throw ConversionError(message);
    }
}

// Converts anew from m_data on each call, without caching the result. A VL2 source is refused, as
// there is nothing to import; its records serve cses_document.
ScheduleData ScheduleConverter::vl2_schedule() const
{
    switch (m_format) {
    case ScheduleFormat::Vl1:
        return Vl1Importer::convert(m_data);
    case ScheduleFormat::Cses:
        return CsesImporter::convert(m_data);
    case ScheduleFormat::Vl2:
        break;
    }
    throw ConversionError(QStringLiteral("Current data is not in a supported import format, cannot export to VL2."));
}

Json ScheduleConverter::cses_document() const
{
    if (m_format != ScheduleFormat::Vl2 || !m_schedule)
        throw ConversionError(QStringLiteral("Current data is not in VL2 format, cannot export to CSES."));
    return CsesExporter::convert(*m_schedule);
}

// A conversion that throws does not reach the write, so the output path is left alone in that
// case. A failed write is thrown inside the try on purpose: the catch below logs it like the
// conversion errors.
QString ScheduleConverter::to_vl2(const QString &output_path) const
{
    try {
        const ScheduleData schedule = vl2_schedule();
        QString error;
        if (!files::write_atomic(output_path, json::dump(schedule_to_json(schedule), 2), &error))
            throw ConversionError(QStringLiteral("Cannot write %1: %2").arg(output_path, error));
        log::info(QStringLiteral("Converted to VL2 JSON: %1").arg(output_path));
        return output_path;
    } catch (const std::exception &e) {
        const QString message = QString::fromUtf8(e.what());
        log::error(QStringLiteral("Failed to export to VL2: %1").arg(message));
        throw ConversionError(message);
    }
}

QString ScheduleConverter::to_cses(const QString &output_path) const
{
    // Same order as in to_vl2: the complete document exists before the output file is touched.
    try {
        const Json document = cses_document();
        QString error;
        if (!files::write_atomic(output_path, YamlJson::write(document), &error))
            throw ConversionError(QStringLiteral("Cannot write %1: %2").arg(output_path, error));
        log::info(QStringLiteral("Converted to CSES YAML: %1").arg(output_path));
        return output_path;
    } catch (const std::exception &e) {
        const QString message = QString::fromUtf8(e.what());
        log::error(QStringLiteral("Failed to export to CSES: %1").arg(message));
        throw ConversionError(message);
    }
}

// Qt numbers the days from Monday as 1 to Sunday as 7, as CSES does, so the number needs no shift.
QString ScheduleConverter::get_localized_day_name(int day)
{
    if (day < 1 || day > 7)
        return {};
    return QLocale().dayName(day, QLocale::LongFormat);
}

// The translated texts are written as literals in each call because Qt's lupdate tool collects
// them from the source; a text put together at run time would not be found.
QString ScheduleConverter::get_localized_week_label(const QString &text)
{
    if (text == QLatin1String("all"))
        return QCoreApplication::translate("Schedule", "All Weeks");
    if (text == QLatin1String("odd"))
        return QCoreApplication::translate("Schedule", "Odd Weeks");
    if (text == QLatin1String("even"))
        return QCoreApplication::translate("Schedule", "Even Weeks");
    return text;
}

QString ScheduleConverter::format_name(ScheduleFormat format)
{
    return label(format).toLower();
}

// Compares with the result of format_name, so "cses" and "CSES" both give Cses. Spaces are not
// trimmed, and an unknown name gives nullopt.
std::optional<ScheduleFormat> ScheduleConverter::format_from_name(const QString &name)
{
    for (ScheduleFormat format : {ScheduleFormat::Vl1, ScheduleFormat::Vl2, ScheduleFormat::Cses}) {
        if (name.compare(format_name(format), Qt::CaseInsensitive) == 0)
            return format;
    }
    return std::nullopt;
}

} // namespace velisto
