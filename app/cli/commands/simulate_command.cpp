/*
 * Replays a schedule against a simulated clock and prints the notices it raises. Arguments and
 * files are checked first; then the clock source is pointed at a local variable, and the
 * configuration, notification manager and runtime are built on top of it. Each step moves that
 * variable and refreshes the runtime, whose notices reach the output through a signal connection.
 * The clock source is global state that refers to a local, so it must be cleared before returning.
 */
#include "cli_registry.h"

#include "core/config/config_manager.h"
#include "core/notification/notification_manager.h"
#include "core/schedule/schedule_parser.h"
#include "core/schedule/schedule_runtime.h"
#include "core/utils/clock.h"
#include "core/utils/json_value.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using velisto::json::Json;

// Has to stay above the registration, which reads it during initialisation; within one source file
// that runs from top to bottom.
const QString USAGE = QStringLiteral(
    "schedule simulate FILE --from YYYY-MM-DDTHH:MM:SS --to YYYY-MM-DDTHH:MM:SS [--config CONFIGS_JSON]");

// A day of seconds per refresh is cheap; a limit keeps a typing slip from running for hours.
constexpr qint64 MAX_SECONDS = 31LL * 24 * 60 * 60;

// Returns the status so that callers can print and leave in one statement. The default suits bad
// arguments; failures while working pass 1.
int fail(CliIo &io, const QString &message, int status = CLI_USAGE_ERROR)
{
    io.err << "velisto-cli schedule simulate: " << message << '\n';
    return status;
}

std::optional<QDateTime> parse_moment(const QString &text)
{
    const QDateTime moment = QDateTime::fromString(text, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (!moment.isValid())
        return std::nullopt;
    return moment;
}

// Carries the time of day without the date. A null message becomes JSON null, which keeps it
// distinct from an empty text.
QString notice_line(const QDateTime &when, const QVariantMap &payload)
{
    Json line = Json::object();
    line["time"] = velisto::json::std_str(when.toString(QStringLiteral("HH:mm:ss")));
    line["provider"] = velisto::json::std_str(payload.value(QStringLiteral("provider_id")).toString());
    line["level"] = payload.value(QStringLiteral("level")).toInt();
    line["title"] = velisto::json::std_str(payload.value(QStringLiteral("title")).toString());
    const QVariant message = payload.value(QStringLiteral("message"));
    line["message"] = message.isNull() ? Json(nullptr) : Json(velisto::json::std_str(message.toString()));
    return QString::fromUtf8(velisto::json::dump(line, -1));
}

// Runs the live runtime over a driven clock, one refresh per second from --from to --to, and prints
// every notice that passes the notification switches as one JSON object per line.
int simulate(const QStringList &args, CliIo &io)
{
    QString file;
    QString from_text;
    QString to_text;
    QString config_path;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        // Without a following value an option matches none of its branches and is reported as
        // unexpected.
        const bool has_value = i + 1 < args.size();
        if (arg == QLatin1String("--from") && has_value)
            from_text = args[++i];
        else if (arg == QLatin1String("--to") && has_value)
            to_text = args[++i];
        else if (arg == QLatin1String("--config") && has_value)
            config_path = args[++i];
        else if (!arg.startsWith(QLatin1String("--")) && file.isEmpty())
            file = arg;
        else
            return fail(io, QStringLiteral("unexpected argument '%1'\nusage: velisto-cli %2").arg(arg, USAGE));
    }
    if (file.isEmpty() || from_text.isEmpty() || to_text.isEmpty())
        return fail(io, QStringLiteral("usage: velisto-cli ") + USAGE);

    const std::optional<QDateTime> from = parse_moment(from_text);
    if (!from)
        return fail(io, QStringLiteral("--from is not a local time YYYY-MM-DDTHH:MM:SS: ") + from_text);
    const std::optional<QDateTime> to = parse_moment(to_text);
    if (!to)
        return fail(io, QStringLiteral("--to is not a local time YYYY-MM-DDTHH:MM:SS: ") + to_text);
    // Equal moments give 0, which is allowed and results in a single refresh.
    const qint64 seconds = from->secsTo(*to);
    if (seconds < 0)
        return fail(io, QStringLiteral("--to lies before --from"));
    // The limit is 31 * 86,400 = 2,678,400 seconds, and an interval of exactly that length still
    // runs.
    if (seconds > MAX_SECONDS)
        return fail(io, QStringLiteral("the interval is longer than 31 days"));

    velisto::ScheduleParser parser(file);
    const std::optional<velisto::ScheduleData> schedule = parser.load();
    if (!schedule)
        return fail(io, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), parser.error()), 1);

    // The configuration is read from a private copy: loading corrects and saves the file, and a
    // simulation must leave the user's own untouched.
    QTemporaryDir work;
    if (!work.isValid())
        return fail(io, QStringLiteral("cannot create a temporary folder"), 1);
    if (!config_path.isEmpty()) {
        // Tested apart from the copy so that a wrong path returns the usage status and a failed
        // copy returns 1.
        if (!QFileInfo(config_path).isFile())
            return fail(io, QStringLiteral("no such configuration file: ") + config_path);
        if (!QFile::copy(config_path, work.filePath(QStringLiteral("configs.json"))))
            return fail(io, QStringLiteral("cannot read the configuration file: ") + config_path, 1);
    }

    QDateTime now = *from;
    // The lambda holds a reference to the local variable, so assigning to it moves the clock for
    // everything that reads this source. Both returns below clear the source first; a new early
    // return must do the same.
    velisto::clock::set_source([&now] { return now; });

    velisto::config::ConfigManager configs(work.path());
    if (!config_path.isEmpty() && configs.load_config() == velisto::config::LoadResult::Rejected) {
        velisto::clock::set_source({});
        return fail(io, QStringLiteral("the configuration file is invalid: ") + config_path, 1);
    }

    NotificationManager notifications(&configs);
    // No QML is loaded in this command, so readiness is declared by hand before the first refresh.
    notifications.set_qml_ready(true);
    QObject receiver;
    // Sender and receiver share a thread, so the lambda runs while the signal is being emitted and
    // the time it prints is the simulated second.
    QObject::connect(&notifications, &NotificationManager::dispatched, &receiver,
                     [&io, &now](const QVariantMap &payload) { io.out << notice_line(now, payload) << '\n'; });

    ScheduleRuntime runtime(&configs, &notifications);
    // The first refresh hands over the schedule and covers the starting moment; later ones pass no
    // data. From 08:00:00 to 08:00:10 there are 11 refreshes, this one and ten in the loop, which
    // includes the end.
    runtime.refresh(*schedule);
    for (qint64 second = 1; second <= seconds; ++second) {
        now = from->addSecs(second);
        runtime.refresh();
    }
    io.out.flush();
    velisto::clock::set_source({});
    return 0;
}

// The name has two words, which main tries before the plain "schedule" command, so this one gets
// the arguments after both.
const CliRegistration registration(CliCommand{
    QStringLiteral("schedule simulate"),
    USAGE + QStringLiteral("   run the live timetable over the interval, one refresh per second, and print each "
                           "notice (time, provider, level, title, message) as a JSON line"),
    QStringLiteral("replays the notices of a schedule over a time interval"),
    simulate,
});

} // namespace
