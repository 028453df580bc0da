/*
 * Asks a release manifest whether another version is offered and reports the answer both as JSON
 * and as an exit status. Command-line values take precedence, and the installation's configuration
 * fills in a missing manifest address or channel. The root folder therefore has to be settled
 * before the configuration is opened, and the configuration read before the check is made.
 */
#include "cli_registry.h"

#include "core/config/config_manager.h"
#include "core/directories/paths.h"
#include "core/updater/release_check.h"
#include "core/utils/exception_text.h"
#include "core/utils/json_value.h"
#include "version.h"

#include <QFileInfo>

namespace {

using velisto::json::Json;
using velisto::json::std_str;

const QString USAGE = QStringLiteral("update check [--manifest URL] [--channel NAME] [--root DIR]");

// Exit status when the manifest offers another version than this installation's.
constexpr int UPDATE_OFFERED = 10;

// The default status is 1 for a failed check; argument errors pass the usage status explicitly.
int fail(CliIo &io, const QString &message, int status = 1)
{
    io.err << "velisto-cli update check: " << message << '\n';
    return status;
}

// Reads what was not given on the command line from the installation's configuration (read
// only: nothing is written, a rejected file leaves the built-in defaults).
int check(const QStringList &args, CliIo &io)
{
    // Empty means "not given", so an explicitly empty manifest or channel also falls back to the
    // configuration.
    QString manifest;
    QString channel;
    QString root;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        // Picks the variable that the next argument fills, or null for an unknown word. One test
        // below then covers both an unknown word and an option without a value: a trailing
        // "--root" has a target but nothing after it, and is reported as unexpected.
        QString *target = arg == QLatin1String("--manifest") ? &manifest
                          : arg == QLatin1String("--channel") ? &channel
                          : arg == QLatin1String("--root")    ? &root
                                                              : nullptr;
        if (!target || i + 1 >= args.size())
            return fail(io, QStringLiteral("unexpected argument '%1'\nusage: velisto-cli %2").arg(arg, USAGE),
                        CLI_USAGE_ERROR);
        *target = args[++i];
    }
    if (!root.isEmpty()) {
        if (!QFileInfo(root).isDir())
            return fail(io, QStringLiteral("no such folder: ") + root, CLI_USAGE_ERROR);
        // Must come before the configuration path is built in the next step, or the settings would
        // be looked up under the previous root.
        velisto::paths::set_root(root);
    }
    velisto::config::ConfigManager configs(velisto::paths::under(velisto::paths::CONFIGS_PATH));
    (void)configs.read_config();
    if (manifest.isEmpty())
        manifest = configs.get<QString>(QStringLiteral("network.releases_url"));
    if (channel.isEmpty())
        channel = configs.get<QString>(QStringLiteral("app.channel"));

    const QString current = QString::fromLatin1(velisto::version::APP_VERSION);
    const QString platform = velisto::updater::platform_key();
    const QUrl url = velisto::updater::manifest_url(manifest);
    // Declared outside the try block because the report below still needs it.
    velisto::updater::ReleaseCheck result;
    try {
        result = velisto::updater::check_release(url, channel, current, platform);
    } catch (...) {
        // Whatever was thrown becomes a message with the manifest address in front, and status 1.
        return fail(io, QStringLiteral("%1: %2").arg(url.toString(), velisto::exception_text(std::current_exception())));
    }
    // The offer is printed even when it is no update, so readers should go by update_available and
    // not by the presence of a version.
    const Json report{{"current", std_str(current)},
                      {"offered", std_str(result.offer.version)},
                      {"channel", std_str(channel)},
                      {"platform", std_str(platform)},
                      {"url", std_str(result.offer.url)},
                      {"sha256", std_str(result.offer.sha256)},
                      {"update_available", result.update_available}};
    io.out << QString::fromUtf8(velisto::json::dump(report)) << '\n';
    // Scripts can tell the three outcomes apart without parsing the JSON: 0, 10, or 1 from a
    // failure.
    return result.update_available ? UPDATE_OFFERED : 0;
}

int run(const QStringList &args, CliIo &io)
{
    if (args.isEmpty() || args.first() != QLatin1String("check"))
        return fail(io, QStringLiteral("usage: velisto-cli ") + USAGE, CLI_USAGE_ERROR);
    return check(args.mid(1), io);
}

// Registered under one word, so "check" remains in the arguments for the runner to test.
const CliRegistration registration(CliCommand{
    QStringLiteral("update"),
    USAGE,
    QStringLiteral("check the release manifest: the current and offered version, this platform's archive URL and "
                   "SHA-256 as JSON; exit 0 when up to date, 10 when an update is offered, 1 on failure"),
    run,
});

} // namespace
