/*
 * Exposes version comparison and requirement tests to scripts. The runner picks the subcommand,
 * which parses its version texts and prints a single result line. The answer is in the output and
 * not in the exit status: a negative result still returns 0, and errors return the usage status.
 */
#include "cli_registry.h"

#include "core/utils/release_version.h"
#include "core/utils/version_requirement.h"

using velisto::ReleaseVersion;
using velisto::VersionRequirement;

namespace {

const QString USAGE = QStringLiteral("version compare VERSION_A VERSION_B\n"
                                     "version satisfies VERSION EXPRESSION");

int fail(CliIo &io, const QString &message)
{
    io.err << "velisto-cli version: " << message << '\n';
    return CLI_USAGE_ERROR;
}

// Puts the specific problem first, then both usage forms, each with the program name in front.
int usage_error(CliIo &io, const QString &problem)
{
    return fail(io, problem + QStringLiteral("\nusage: velisto-cli ")
                        + USAGE.split(u'\n').join(QStringLiteral("\n       velisto-cli ")));
}

// Prints the parse error itself, so callers only test for an empty result and return.
std::optional<ReleaseVersion> parse_version(CliIo &io, const QString &text)
{
    QString error;
    std::optional<ReleaseVersion> version = ReleaseVersion::parse(text, &error);
    if (!version)
        fail(io, error);
    return version;
}

int compare(const QStringList &args, CliIo &io)
{
    if (args.size() != 2)
        return usage_error(io, QStringLiteral("compare takes two versions"));
    // The first version is checked before the second is parsed, so two bad texts produce one
    // message.
    const std::optional<ReleaseVersion> a = parse_version(io, args[0]);
    if (!a)
        return CLI_USAGE_ERROR;
    const std::optional<ReleaseVersion> b = parse_version(io, args[1]);
    if (!b)
        return CLI_USAGE_ERROR;
    io.out << a->compare(*b) << '\n';
    return 0;
}

int satisfies(const QStringList &args, CliIo &io)
{
    if (args.size() != 2)
        return usage_error(io, QStringLiteral("satisfies takes a version and a requirement expression"));
    const std::optional<ReleaseVersion> version = parse_version(io, args[0]);
    if (!version)
        return CLI_USAGE_ERROR;
    QString error;
    // Three outcomes: an empty optional means the expression could not be evaluated and the error
    // text says why, while true and false are both regular answers.
    const std::optional<bool> result = VersionRequirement::satisfies(*version, args[1], &error);
    if (!result)
        return fail(io, error);
    io.out << (*result ? "true" : "false") << '\n';
    return 0;
}

int run(const QStringList &args, CliIo &io)
{
    if (args.isEmpty())
        return usage_error(io, QStringLiteral("missing subcommand"));
    const QString &action = args.first();
    if (action == QLatin1String("compare"))
        return compare(args.mid(1), io);
    if (action == QLatin1String("satisfies"))
        return satisfies(args.mid(1), io);
    return usage_error(io, QStringLiteral("unknown subcommand '%1'").arg(action));
}

// The usage text is defined above because this initialiser reads it.
const CliRegistration registration(CliCommand{
    QStringLiteral("version"),
    USAGE,
    QStringLiteral("compare release versions (-1, 0, 1) and test version requirements (true, false)"),
    run,
});

} // namespace
