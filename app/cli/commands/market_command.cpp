/*
 * Lists, shows, installs and updates plugins of a market. Listing and showing print what the
 * client fetched. Installing and updating take the program lock, gather the plugins to fetch,
 * download their archives one after another and queue them as pending operations; the queue is
 * then applied in one go, the configuration saved and a JSON report printed. Failures travel
 * between the functions as raw text, where empty means success and "paused" means stopped by
 * Ctrl+C, and become user messages only when they are printed.
 */
#include "cli_registry.h"
#include "program_lock.h"

#include "core/config/config_manager.h"
#include "core/directories/paths.h"
#include "core/plugin/pending_plugin_operations.h"
#include "core/plugin/plugin_install_error_message.h"
#include "core/plugin/plugin_id.h"
#include "core/plugin/plugin_manifest.h"
#include "core/quarro/quarro_client.h"
#include "core/quarro/quarro_download_worker.h"
#include "core/quarro/quarro_update_worker.h"
#include "core/utils/exception_text.h"
#include "core/utils/json_variant.h"
#include "core/utils/log_capture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <cstdio>
#include <optional>

#ifdef Q_OS_WIN
#include <io.h>
// The Windows runtime has these two functions under names with a leading underscore; the macros
// let download() use one spelling.
#define VELISTO_ISATTY _isatty
#define VELISTO_FILENO _fileno
#else
#include <unistd.h>
#define VELISTO_ISATTY isatty
#define VELISTO_FILENO fileno
#endif

namespace {

using velisto::config::ConfigManager;
using velisto::json::Json;
using velisto::plugin::PendingPluginOperations;

// One form per line: usage_error() splits at the line breaks to put the program name before each
// form.
const QString USAGE = QStringLiteral("market list [--root DIR] [--market URL]\n"
                                     "market show ID [--root DIR] [--market URL]\n"
                                     "market install ID [--root DIR] [--market URL]\n"
                                     "market update [--root DIR] [--market URL]");

// Set by Ctrl+C: a running download pauses and keeps its partial file for the next run.
volatile std::sig_atomic_t interrupted = 0;

// Does nothing but set the flag, because very little is allowed inside a signal handler. The
// waiting loop in download() acts on it.
void on_interrupt(int)
{
    interrupted = 1;
}

// Returns the exit status so that a caller can print and leave in one statement; parse() returns
// an empty optional instead and run() supplies the status.
int usage_error(CliIo &io, const QString &problem)
{
    io.err << "velisto-cli market: " << problem << "\nusage: velisto-cli "
           << USAGE.split(u'\n').join(QStringLiteral("\n       velisto-cli ")) << '\n';
    return CLI_USAGE_ERROR;
}

// Flushed at once, so that the result does not stay behind in the stream's buffer.
void print(CliIo &io, const Json &value)
{
    io.out << QString::fromUtf8(velisto::json::dump(value)) << '\n';
    io.out.flush();
}

// The user's message for a failure, as the market window shows it, and the raw reason.
int failure(CliIo &io, const QString &command, const QString &raw)
{
    io.err << "velisto-cli market " << command << ": " << velisto::plugin::plugin_install_error_message(raw)
           << "\n  reason: " << raw << '\n';
    return 1;
}

// An empty `market` means that the configured address is used. --root is not kept here, because
// parse() applies it itself.
struct Options
{
    QStringList positional;
    QString market;
};

// An empty result means that the problem has already been printed, so the caller only has to
// return the status.
std::optional<Options> parse(const QStringList &args, CliIo &io)
{
    Options options;
    QString root;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &word = args[i];
        // As the last word, --root or --market has no value; this test then fails and the word is
        // reported as an unexpected option.
        if (word == QLatin1String("--root") && i + 1 < args.size())
            root = args[++i];
        else if (word == QLatin1String("--market") && i + 1 < args.size())
            options.market = args[++i];
        else if (word.startsWith(QLatin1String("--"))) {
            usage_error(io, QStringLiteral("unexpected option '%1'").arg(word));
            return std::nullopt;
        } else
            options.positional.append(word);
    }
    if (!root.isEmpty()) {
        if (!QFileInfo(root).isDir()) {
            usage_error(io, QStringLiteral("no such folder: %1").arg(root));
            return std::nullopt;
        }
        // Has to come before the configuration and plugin folders are looked up, as those paths
        // are resolved against the root. Without --root the root stays as it was.
        velisto::paths::set_root(root);
    }
    return options;
}

// The configuration as the program would run on it; a rejected file is left alone.
bool read_configuration(ConfigManager &configs, const QString &command, CliIo &io)
{
    QString error;
    // Only a rejected file stops the command; a missing one does not.
    if (configs.read_config(&error) != velisto::config::LoadResult::Rejected)
        return true;
    io.err << "velisto-cli market " << command << ": Load config failed: " << error << "; "
           << QDir::toNativeSeparators(configs.file_path()) << " is left as it is\n";
    return false;
}

// --market, else the root's network.quarro_url (blank: no market).
QString market_url(const Options &options, ConfigManager &configs)
{
    return options.market.isEmpty() ? configs.get<QString>(QStringLiteral("network.quarro_url")) : options.market;
}

// Divides by 1024 and keeps one decimal: 1023 gives "1023 B", 1536 gives "1.5 KiB" and 3145728
// gives "3.0 MiB". MiB is the largest unit, so 2 GiB reads "2048.0 MiB".
QString human_size(qint64 bytes)
{
    if (bytes >= 1024 * 1024)
        return QStringLiteral("%1 MiB").arg(double(bytes) / (1024.0 * 1024.0), 0, 'f', 1);
    if (bytes >= 1024)
        return QStringLiteral("%1 KiB").arg(double(bytes) / 1024.0, 0, 'f', 1);
    return QStringLiteral("%1 B").arg(bytes);
}

// Where a plugin's download goes, under the root so that an interrupted one is resumed next time.
QString download_folder(const QString &plugin_id)
{
    // The folder depends on nothing but the root and the ID, and download() adds a fixed file
    // name, so a later run arrives at the same partial file.
    return QDir(PendingPluginOperations::cache_dir()).filePath(QStringLiteral("downloads/") + plugin_id);
}

// Filled by the worker's signals: `archive` and `version` on completion, `error` on failure or
// pause. The caller must look at `error` before it uses the other two.
struct Download
{
    QString archive;
    QString version;
    QString error; // raw failure text; "paused" when interrupted
};

// Resolves and downloads a plugin's release with the market window's worker, a progress line on
// a terminal.
Download download(const QString &plugin_id, const QString &base_url, CliIo &io)
{
    Download result;
    // Asks about stderr because the progress line goes there; stdout carries the JSON and may well
    // be redirected separately.
    const bool terminal = VELISTO_ISATTY(VELISTO_FILENO(stderr)) != 0;
    const QString destination = QDir(download_folder(plugin_id)).filePath(QStringLiteral("plugin.vlplugin"));
    velisto::quarro::QuarroDownloadWorker worker(plugin_id, base_url, destination);
    // The worker's signals are handled on its own thread while this one waits for it.
    QObject::connect(&worker, &velisto::quarro::QuarroDownloadWorker::completed, &worker,
                     [&result](const QString &archive, const QVariant &plugin) {
                         // These handlers write to `result` on the worker's thread. This thread
                         // reads it only after wait() has reported the end of the worker, so no
                         // lock is needed.
                         result.archive = archive;
                         result.version = plugin.toMap().value(QStringLiteral("version")).toString();
                     }, Qt::DirectConnection);
    QObject::connect(&worker, &velisto::quarro::QuarroDownloadWorker::failed, &worker,
                     [&result](const QString &message) { result.error = message; }, Qt::DirectConnection);
    QObject::connect(&worker, &velisto::quarro::QuarroDownloadWorker::paused, &worker,
                     [&result] { result.error = QStringLiteral("paused"); }, Qt::DirectConnection);
    if (terminal)
        QObject::connect(&worker, &velisto::quarro::QuarroDownloadWorker::progress, &worker,
                         [&io, plugin_id](float percent, float speed, qint64 downloaded, qint64 total) {
                             // The carriage return rewrites the same line, and the trailing blanks
                             // cover what a longer text left behind. Half of 3 MiB at 524288 bytes
                             // a second reads "ID: 50% 1.5 MiB of 3.0 MiB, 512.0 KiB/s"; the "of"
                             // part is dropped while the total is unknown.
                             io.err << '\r' << plugin_id << ": " << QString::number(percent, 'f', 0) << "% "
                                    << human_size(downloaded) << (total > 0 ? QStringLiteral(" of ") + human_size(total) : QString())
                                    << ", " << human_size(qint64(speed)) << "/s   ";
                             io.err.flush();
                         }, Qt::DirectConnection);
    // Cleared before the handler is installed, or a late Ctrl+C during the previous plugin's
    // download would pause this one straight away.
    interrupted = 0;
    const auto previous = std::signal(SIGINT, on_interrupt);
    worker.start();
    // wait() returns false after 100 ms if the worker is still running, which gives a chance to
    // look at the flag. Pausing does not leave the loop: it goes on until the worker has really
    // finished, since the worker and `result` are locals that its thread uses.
    while (!worker.wait(100)) {
        if (interrupted)
            worker.pause();
    }
    // Outside a download Ctrl+C gets its previous effect back, so it is not swallowed while
    // plugins are being applied.
    std::signal(SIGINT, previous);
    // The progress text has no line break of its own, and the next message would otherwise
    // continue on the same line.
    if (terminal)
        io.err << '\n';
    return result;
}

// Applies every pending operation of the root as the program's start would; the raw text of the
// last failure, empty when all went in.
QString apply_pending(ConfigManager &configs, PendingPluginOperations &pending)
{
    // apply() works on a set, which has no order, so the list is rebuilt from the stored one:
    // surviving IDs keep their places and new ones follow at the end. Stored [b, a, c] with the
    // set {a, b, d} afterwards gives [b, a, d].
    const QStringList stored = configs.get<QStringList>(QStringLiteral("plugins.enabled"));
    QSet<QString> enabled(stored.cbegin(), stored.cend());
    const PendingPluginOperations::Applied applied = pending.apply(enabled);
    Json ids = Json::array();
    for (const QString &id : std::as_const(stored))
        if (enabled.contains(id))
            ids.push_back(velisto::json::std_str(id));
    for (const QString &id : std::as_const(enabled))
        if (!stored.contains(id))
            ids.push_back(velisto::json::std_str(id));
    (void)configs.assign(QStringLiteral("plugins.enabled"), ids);
    // Operations that apply() kept go back into the store. The caller must save the configuration
    // after this call, even when an error text is returned.
    pending.store(applied.kept);
    return applied.last_error;
}

// Downloads one plugin and queues its install; the raw failure text, empty on success.
QString fetch_and_queue(const QString &plugin_id, const QString &base_url, PendingPluginOperations &pending,
                        CliIo &io, QString *version)
{
    const Download result = download(plugin_id, base_url, io);
    // Returning here leaves the download folder in place, which is what makes a paused download
    // resumable. Once the archive is complete, the folder is removed whether queueing succeeds or
    // not.
    if (result.error == QLatin1String("paused"))
        return result.error;
    if (!result.error.isEmpty())
        return result.error;
    try {
        pending.queue_install(result.archive, plugin_id, result.version);
    } catch (...) {
        // Without this the finished archive would stay on disk after a failed queueing; the next
        // attempt starts with an empty folder.
        QDir(download_folder(plugin_id)).removeRecursively();
        return velisto::exception_text(std::current_exception());
    }
    // Relies on queue_install() no longer needing the archive once it has returned.
    QDir(download_folder(plugin_id)).removeRecursively();
    // rmdir() removes only an empty folder, so partial downloads of other plugins keep the parent
    // alive.
    QDir().rmdir(QDir(PendingPluginOperations::cache_dir()).filePath(QStringLiteral("downloads")));
    *version = result.version;
    return {};
}

int paused_message(CliIo &io, const QString &command)
{
    io.err << "velisto-cli market " << command << ": download paused; run the command again to resume it\n";
    return 1;
}

// Takes no program lock, since it only reads. For "show", run() has already made sure that there
// is exactly one positional argument.
int list_or_show(const QString &command, const Options &options, CliIo &io)
{
    ConfigManager configs(velisto::paths::under(velisto::paths::CONFIGS_PATH));
    if (!read_configuration(configs, command, io))
        return 1;
    try {
        // Created inside the try block so that an address the client refuses is reported like a
        // failed request.
        const velisto::quarro::QuarroClient client(market_url(options, configs));
        print(io, command == QLatin1String("list") ? client.list_plugins() : client.get_plugin(options.positional.first()));
        return 0;
    } catch (...) {
        return failure(io, command, velisto::exception_text(std::current_exception()));
    }
}

// The installed external plugins of the root: {id, installed_version} for those with both.
QVariantList installed_plugins()
{
    QVariantList plugins;
    const QDir folder(velisto::paths::under(velisto::paths::PLUGINS_PATH));
    for (const QString &name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        QFile file(QDir(folder.filePath(name)).filePath(QString::fromLatin1(velisto::plugin::MANIFEST_NAME)));
        // A folder without a readable manifest is passed over silently; it has no version to
        // compare with the market.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const std::optional<Json> manifest = velisto::plugin::parse_manifest(file.readAll());
        // A manifest that does not parse yields empty strings, which the test below drops together
        // with a missing ID or version.
        const QString id = manifest ? velisto::json::string_or(*manifest, "id") : QString();
        const QString version = manifest ? velisto::json::string_or(*manifest, "version") : QString();
        if (!id.isEmpty() && !version.isEmpty())
            plugins.append(QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("installed_version"), version}});
    }
    return plugins;
}

// Both commands share one loop over `checked`, whose entries hold `id`, `update_available` and,
// after a failed check, `update_error`. "install" supplies a single entry marked as available;
// "update" takes the entries from the update worker.
int install_or_update(const QString &command, const Options &options, CliIo &io)
{
    const auto lock = hold_program_lock(io, QStringLiteral("market ") + command,
                                        QStringLiteral("or its plugin files would change under its running plugins"));
    if (!lock)
        return 1;
    velisto::log::LogCapture quiet; // the installer's log lines; the command prints its own result
    ConfigManager configs(velisto::paths::under(velisto::paths::CONFIGS_PATH));
    if (!read_configuration(configs, command, io))
        return 1;
    // Trimmed first, so that an address made of blanks counts as not configured.
    QString base_url = market_url(options, configs).trimmed();
    if (base_url.isEmpty())
        return failure(io, command, QStringLiteral("Plugin quarro URL is not configured."));
    const velisto::plugin::PluginArchiveInstaller installer(velisto::paths::under(velisto::paths::PLUGINS_PATH));
    PendingPluginOperations pending(configs, installer);

    QVariantList checked;
    if (command == QLatin1String("install")) {
        checked.append(QVariantMap{{QStringLiteral("id"), options.positional.first()},
                                   {QStringLiteral("update_available"), true}});
    } else {
        // The handler fills `checked` on the worker's thread, so the list must not be read before
        // wait() returns. If no result arrives it stays empty and the report is an empty array.
        velisto::quarro::QuarroUpdateWorker worker(installed_plugins(), base_url);
        QObject::connect(&worker, &velisto::quarro::QuarroUpdateWorker::completed, &worker,
                         [&checked](const QVariant &results) { checked = results.toList(); }, Qt::DirectConnection);
        worker.start();
        worker.wait();
    }

    Json report = Json::array();
    bool failed = false;
    for (const QVariant &entry : std::as_const(checked)) {
        const QVariantMap state = entry.toMap();
        const QString id = state.value(QStringLiteral("id")).toString();
        const bool install = command == QLatin1String("install");
        // For "install" the item starts with the ID alone; for "update" it starts as a copy of the
        // worker's entry, to which the outcome is added.
        Json item = install ? Json{{"plugin_id", velisto::json::std_str(id)}} : velisto::json::from_variant(state);
        QString error = state.value(QStringLiteral("update_error")).toString();
        QString version;
        const bool wanted = state.value(QStringLiteral("update_available")).toBool();
        if (wanted) {
            // An operation already queued for this ID is not replaced. It is still carried out by
            // apply_pending() below, so a later run finds the way free.
            if (pending.has(id))
                error = QStringLiteral("A pending operation already exists for this plugin. Restart to apply it first.");
            else
                error = fetch_and_queue(id, base_url, pending, io, &version);
            // A pause ends the whole command, and the plugins that follow are not tried. Any other
            // error is noted and the loop goes on.
            if (error == QLatin1String("paused"))
                return paused_message(io, command);
        }
        // Also reached by an error from the update check itself, when nothing was downloaded.
        if (!error.isEmpty()) {
            failed = true;
            const QString message = velisto::plugin::plugin_install_error_message(error);
            item["error"] = velisto::json::std_str(message);
            io.err << "velisto-cli market " << command << ": " << id << ": " << message << "\n  reason: " << error << '\n';
        } else if (wanted) {
            // The folder named here is the plugin's place once the queue has been applied; the
            // report is printed only after that has succeeded.
            item["version"] = velisto::json::std_str(version);
            item["folder"] = velisto::json::std_str(QDir::toNativeSeparators(QDir(installer.plugins_dir()).filePath(id)));
        }
        if (!install)
            item["updated"] = wanted && error.isEmpty();
        report.push_back(item);
    }

    // Runs even when some downloads failed, so that the others still go in. It also carries out
    // operations queued before this command.
    const QString apply_error = apply_pending(configs, pending);
    // Saved before the apply error is looked at, because the enabled list and the operations kept
    // for later must be stored in that case too.
    if (!configs.save(true))
        return failure(io, command, QStringLiteral("Save config failed"));
    if (!apply_error.isEmpty())
        return failure(io, command, apply_error);
    // A failed install has already been described on `err` and prints no JSON, while a partly
    // failed update still prints its report, with the errors inside.
    if (command == QLatin1String("install") && failed)
        return 1;
    // "install" made exactly one entry, so at(0) exists; its object is printed without the array.
    print(io, command == QLatin1String("install") ? report.at(0) : report);
    return failed ? 1 : 0;
}

int run(const QStringList &args, CliIo &io)
{
    if (args.isEmpty())
        return usage_error(io, QStringLiteral("missing subcommand"));
    const QString subcommand = args.first();
    // Parsed before the subcommand is checked, so a bad option is reported ahead of an unknown
    // subcommand.
    const std::optional<Options> options = parse(args.mid(1), io);
    if (!options)
        return CLI_USAGE_ERROR;
    // An unknown subcommand also gets 0 here, and is refused by the next test before the count
    // matters.
    const qsizetype wanted = subcommand == QLatin1String("show") || subcommand == QLatin1String("install") ? 1 : 0;
    if (subcommand != QLatin1String("list") && subcommand != QLatin1String("show") && subcommand != QLatin1String("install")
        && subcommand != QLatin1String("update"))
        return usage_error(io, QStringLiteral("unknown subcommand '%1'").arg(subcommand));
    if (options->positional.size() != wanted)
        return usage_error(io, wanted ? QStringLiteral("%1 takes one plugin ID").arg(subcommand)
                                      : QStringLiteral("%1 takes no arguments").arg(subcommand));
    // The ID names the download's folder under the root.
    if (subcommand == QLatin1String("install") && !velisto::plugin::is_valid_plugin_id(options->positional.first()))
        return usage_error(io, QStringLiteral("not a plugin ID: '%1'").arg(options->positional.first()));
    if (subcommand == QLatin1String("list") || subcommand == QLatin1String("show"))
        return list_or_show(subcommand, *options, io);
    return install_or_update(subcommand, *options, io);
}

// Constructing this object during static initialisation is what adds the command to the registry.
const CliRegistration registration(CliCommand{
    QStringLiteral("market"),
    USAGE,
    QStringLiteral("lists, shows, installs and updates plugins from the Quarro market"),
    run,
});

} // namespace
