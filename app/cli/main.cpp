#include "cli_registry.h"

#include "version.h"

#include <QCoreApplication>

namespace {

void print_help(QTextStream &out)
{
    out << "Usage: velisto-cli COMMAND [ARGUMENTS...]\n"
           "       velisto-cli --help | --version\n\n"
           "The command-line companion of Velisto: checks and converts timetables and configuration.\n\n"
           "Commands:\n";
    for (const CliCommand &command : CliRegistry::commands()) {
        out << "  " << command.name.leftJustified(qMax(10, int(command.name.size()) + 1)) << command.summary << '\n';
        for (const QString &line : command.usage.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            out << "      " << line << '\n';
    }
}

} // namespace

int main(int argc, char *argv[])
{
#ifdef Q_OS_LINUX
    // libzip turns every archive entry's DOS time into a time_t with mktime(), and glibc's mktime
    // looks at /etc/localtime again on each call while TZ is unset (10,000 file status calls for an
    // archive of 10,000 entries). ":/etc/localtime" names that same zone file, which glibc then
    // reads once; set before any thread exists.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
#endif
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velisto-cli"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(velisto::version::APP_VERSION));

    QTextStream out(stdout);
    QTextStream err(stderr);
    CliIo io{out, err};

    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        print_help(err);
        return CLI_USAGE_ERROR;
    }
    const QString first = args.takeFirst();
    if (first == QLatin1String("--help") || first == QLatin1String("-h") || first == QLatin1String("help")) {
        print_help(out);
        return 0;
    }
    if (first == QLatin1String("--version")) {
        out << "velisto-cli " << velisto::version::APP_VERSION << " (" << velisto::version::VERSION_TYPE << ")\n";
        return 0;
    }
    // Two-word commands ("schedule simulate") are looked up before one-word ones.
    const CliCommand *command = nullptr;
    if (!args.isEmpty() && (command = CliRegistry::find(first + QLatin1Char(' ') + args.first())))
        args.removeFirst();
    else
        command = CliRegistry::find(first);
    if (!command) {
        err << "velisto-cli: unknown command '" << first << "' (see velisto-cli --help)\n";
        return CLI_USAGE_ERROR;
    }
    return command->run(args, io);
}
