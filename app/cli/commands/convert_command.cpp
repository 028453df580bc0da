/*
 * Converts one schedule file between formats. The options are parsed first, then a source or
 * target format that was not named is worked out, and the converter reads the input and writes the
 * output. The source comes from the input's name or content, the target from the output's suffix
 * or, failing that, from the source. Bad usage and an input of unknown format return
 * CLI_USAGE_ERROR, a conversion error returns 1, and success prints the text the converter
 * returned.
 */
#include "cli_registry.h"

#include "core/convertor/conversion_error.h"
#include "core/convertor/schedule_converter.h"
#include "core/convertor/yaml_json.h"
#include "core/utils/atomic_file.h"
#include "core/utils/json_value.h"

#include <QFileInfo>

#include <optional>

namespace {

using velisto::ScheduleConverter;
using velisto::ScheduleFormat;

// An empty path or an unset format means that the option was not given; run_convert() fills in the
// formats, while parse_arguments() refuses missing paths.
struct Options
{
    QString input;
    QString output;
    std::optional<ScheduleFormat> from;
    std::optional<ScheduleFormat> to;
};

// Looks at the last suffix only, in any case: "week.YML" is a YAML name, "week.yaml.json" is not.
bool is_yaml_name(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("yaml") || suffix == QLatin1String("yml");
}

// The source format: a YAML name is CSES (the converter then reports what is wrong with the file);
// otherwise from the file itself: JSON with `meta` is VL2, JSON with `part` and `timeline` is VL1,
// anything else that reads as a YAML mapping is CSES.
std::optional<ScheduleFormat> detect_source(const QString &path, QString &error)
{
    if (is_yaml_name(path))
        return ScheduleFormat::Cses;
    const auto text = velisto::files::read_all(path, &error);
    if (!text)
        return std::nullopt;
    // JSON has to be tried before YAML: nearly any JSON object also reads as a YAML mapping and
    // would be taken for CSES.
    if (const auto parsed = velisto::json::parse(*text); parsed && parsed->is_object()) {
        // `meta` is tested first, so an object that has `meta`, `part` and `timeline` counts as
        // VL2.
        if (parsed->contains("meta"))
            return ScheduleFormat::Vl2;
        if (parsed->contains("part") && parsed->contains("timeline"))
            return ScheduleFormat::Vl1;
        error = QStringLiteral("%1 is JSON but neither a VL2 schedule (no 'meta') nor a VL1 schedule (no 'part' "
                               "and 'timeline'); name the format with --from")
                    .arg(path);
        return std::nullopt;
    }
    if (const auto parsed = velisto::YamlJson::parse(*text); parsed && parsed->is_object())
        return ScheduleFormat::Cses;
    error = QStringLiteral("cannot tell the format of %1; name it with --from").arg(path);
    return std::nullopt;
}

// VL1 is never an answer, as it is a source format only. Any suffix other than YAML or JSON leaves
// the choice to the caller.
std::optional<ScheduleFormat> target_from_name(const QString &path)
{
    if (is_yaml_name(path))
        return ScheduleFormat::Cses;
    if (QFileInfo(path).suffix().compare(QLatin1String("json"), Qt::CaseInsensitive) == 0)
        return ScheduleFormat::Vl2;
    return std::nullopt;
}

// Fills `options`; returns an error text for bad usage.
QString parse_arguments(const QStringList &args, Options &options)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        // Takes the next word and moves `i` past it, so the loop does not see it again as an
        // argument. `arg` stays bound to the option itself, which the error texts rely on.
        auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        if (arg == QLatin1String("-o") || arg == QLatin1String("--output")) {
            const auto path = value();
            if (!path)
                return QStringLiteral("%1 needs a path").arg(arg);
            options.output = *path;
        } else if (arg == QLatin1String("--from") || arg == QLatin1String("--to")) {
            const auto name = value();
            const auto format = name ? ScheduleConverter::format_from_name(*name) : std::nullopt;
            const bool is_from = arg == QLatin1String("--from");
            // A missing name, an unknown name and VL1 as a target all end in the same message,
            // which lists what the option accepts.
            if (!format || (!is_from && *format == ScheduleFormat::Vl1))
                return QStringLiteral("%1 takes %2").arg(arg, is_from ? QStringLiteral("vl1, cses or vl2")
                                                                      : QStringLiteral("vl2 or cses"));
            (is_from ? options.from : options.to) = format;
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            return QStringLiteral("unknown option %1").arg(arg);
        } else if (options.input.isEmpty()) {
            // A lone "-" gets here too, since a word needs more than the dash to count as an
            // option.
            options.input = arg;
        } else {
            return QStringLiteral("unexpected argument %1").arg(arg);
        }
    }
    if (options.input.isEmpty())
        return QStringLiteral("missing INPUT");
    if (options.output.isEmpty())
        return QStringLiteral("missing -o OUTPUT");
    return {};
}

int run_convert(const QStringList &args, CliIo &io)
{
    Options options;
    if (const QString usage_error = parse_arguments(args, options); !usage_error.isEmpty()) {
        io.err << "velisto-cli convert: " << usage_error << '\n';
        return CLI_USAGE_ERROR;
    }
    // The content is looked at only when --from was left out and the file exists.
    if (!options.from && QFileInfo(options.input).isFile()) {
        QString error;
        options.from = detect_source(options.input, error);
        if (!options.from) {
            io.err << "velisto-cli convert: " << error << '\n';
            return CLI_USAGE_ERROR;
        }
    }
    // The order of precedence is --to, then the output's suffix, then the counterpart of the
    // source. With the output "out.txt", a VL2 source becomes CSES, while VL1, CSES or a source
    // still unknown becomes VL2.
    if (!options.to)
        options.to = target_from_name(options.output);
    if (!options.to)
        options.to = options.from == ScheduleFormat::Vl2 ? ScheduleFormat::Cses : ScheduleFormat::Vl2;

    try {
        // A missing input without --from is taken by its name, so that the converter's own "not found"
        // text is the one reported.
        const ScheduleFormat from =
            options.from.value_or(is_yaml_name(options.input) ? ScheduleFormat::Cses : ScheduleFormat::Vl2);
        // The input is loaded before either output call, so an input that cannot be converted ends
        // in the handler below with nothing written.
        const ScheduleConverter converter = ScheduleConverter::from_file(options.input, from);
        const QString written =
            *options.to == ScheduleFormat::Cses ? converter.to_cses(options.output) : converter.to_vl2(options.output);
        io.out << written << '\n';
        return 0;
    } catch (const velisto::ConversionError &e) {
        io.err << e.message() << '\n';
        return 1;
    }
}

const CliRegistration registration(CliCommand{
    QStringLiteral("convert"),
    QStringLiteral("convert INPUT -o OUTPUT [--from vl1|cses|vl2] [--to vl2|cses]"),
    QStringLiteral("convert a schedule: VL1 or CSES to VL2, VL2 to CSES"),
    run_convert,
});

} // namespace
