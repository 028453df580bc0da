/*
 * Answers two questions about a schedule file: whether it loads, and what it resolves to at a
 * given moment. The subcommand runner strips the first word and passes the rest on. Resolving
 * gathers optional configuration values first, then loads the schedule, builds services and an
 * index from both, and prints the computed snapshot as JSON. Results go to the output stream with
 * status 0, while malformed calls end with the usage status.
 */
#include "cli_registry.h"

#include "core/config/config_sections.h"
#include "core/schedule/schedule_parser.h"
#include "core/schedule/schedule_snapshot.h"
#include "core/utils/atomic_file.h"

#include <QDateTime>

namespace {

using velisto::ScheduleParser;
using velisto::json::Json;

// One form per line; the line break is what the usage text splits on to repeat the program name
// before each form.
const char *const USAGE = "schedule validate FILE\n"
                          "schedule resolve FILE --at YYYY-MM-DDTHH:MM:SS [--config CONFIGS_JSON]";

int usage(CliIo &io)
{
    io.err << "Usage: velisto-cli " << QString::fromLatin1(USAGE).replace(QLatin1Char('\n'), QStringLiteral("\n       velisto-cli ")) << '\n';
    return CLI_USAGE_ERROR;
}

// Checks FILE as the program does when it loads a schedule; prints "ok" or the failure text.
int validate(const QStringList &args, CliIo &io)
{
    if (args.size() != 1)
        return usage(io);
    // The failure text is this command's answer, so it goes to the output stream with status 1,
    // not to the error stream.
    ScheduleParser parser(args.first());
    if (parser.load()) {
        io.out << "ok\n";
        return 0;
    }
    io.out << parser.error() << '\n';
    return 1;
}

// These defaults stand when no configuration is given or when its schedule section lacks a value.
struct ConfigInputs
{
    Json reschedule_day = Json::object();
    Json class_swap = Json::object();
    qint64 preparation_time = 2;
};

// The schedule section of a configs.json: reschedule days, class swap and preparation time.
bool read_config(const QString &path, ConfigInputs &inputs, CliIo &io)
{
    QString error;
    const auto bytes = velisto::files::read_all(path, &error);
    // Parsing is skipped when reading failed, so the read error survives for the message. Valid
    // JSON such as [] leaves the error empty, and the fallback text is used instead.
    const auto parsed = bytes ? velisto::json::parse(*bytes, &error) : std::nullopt;
    if (!parsed || !parsed->is_object()) {
        io.err << "velisto-cli schedule resolve: cannot read the configuration " << path << ": "
               << (error.isEmpty() ? QStringLiteral("not a JSON object") : error) << '\n';
        return false;
    }
    const Json schedule = parsed->value("schedule", Json::object());
    // A section of another kind counts as absent: the defaults stay and the call still succeeds.
    if (!schedule.is_object())
        return true;
    inputs.reschedule_day = schedule.value("reschedule_day", Json::object());
    inputs.class_swap = schedule.value("class_swap", Json::object());
    // A value the configuration's own type refuses leaves the default, as the program would.
    if (const auto found = schedule.find("preparation_time"); found != schedule.end()) {
        const auto *field = velisto::config::schedule_schema().field(QStringLiteral("preparation_time"));
        if (const auto minutes = velisto::config::checked(field->type, *found))
            inputs.preparation_time = minutes->get<qint64>();
    }
    return true;
}

// Resolves one moment of FILE and prints the live view's properties as one JSON object.
int resolve(const QStringList &args, CliIo &io)
{
    QString file;
    QString at;
    QString config;
    for (qsizetype i = 0; i < args.size(); ++i) {
        // An option in last place has no value, so it falls through to the file branch, which
        // refuses the leading dashes: "week.json --at" prints the usage. A second file name is
        // refused too, while a repeated option overwrites the earlier value.
        if (args[i] == QLatin1String("--at") && i + 1 < args.size())
            at = args[++i];
        else if (args[i] == QLatin1String("--config") && i + 1 < args.size())
            config = args[++i];
        else if (file.isEmpty() && !args[i].startsWith(QLatin1String("--")))
            file = args[i];
        else
            return usage(io);
    }
    if (file.isEmpty() || at.isEmpty())
        return usage(io);

    // This format also accepts fractional seconds, and a text without an offset is taken as local
    // time.
    const QDateTime moment = QDateTime::fromString(at, Qt::ISODateWithMs);
    if (!moment.isValid()) {
        io.err << "velisto-cli schedule resolve: not a moment of the form YYYY-MM-DDTHH:MM:SS: " << at << '\n';
        return CLI_USAGE_ERROR;
    }
    ConfigInputs inputs;
    // An unreadable configuration returns the usage status, whereas a schedule that does not load
    // returns 1 below.
    if (!config.isEmpty() && !read_config(config, inputs, io))
        return CLI_USAGE_ERROR;

    ScheduleParser parser(file);
    const auto schedule = parser.load();
    if (!schedule) {
        io.err << parser.error() << '\n';
        return 1;
    }
    const velisto::ScheduleServices services(
        velisto::ResolutionContext::from_config(inputs.reschedule_day, inputs.class_swap));
    const velisto::ScheduleIndex index(*schedule);
    const auto snapshot = velisto::compute_snapshot(services, index, moment, inputs.preparation_time);
    io.out << QString::fromUtf8(velisto::json::dump(velisto::snapshot_to_json(snapshot))) << '\n';
    return 0;
}

int run(const QStringList &args, CliIo &io)
{
    if (args.isEmpty())
        return usage(io);
    if (args.first() == QLatin1String("validate"))
        return validate(args.mid(1), io);
    if (args.first() == QLatin1String("resolve"))
        return resolve(args.mid(1), io);
    return usage(io);
}

// Constructing this constant registers the command before main looks it up by name.
const CliRegistration registration(CliCommand{
    QStringLiteral("schedule"),
    QString::fromLatin1(USAGE),
    QStringLiteral("checks a schedule file, or resolves it at a moment to the live view's values"),
    run,
});

} // namespace
