/*
 * Inspects plugin archives, installs them into a root and lists what is installed there, without
 * using a market. run() picks the subcommand, which parses its own words against the options it
 * accepts, then calls the archive installer or reads the manifests itself, and prints one JSON
 * value. Installing runs under the program lock; inspecting and listing take none. Bad usage
 * returns CLI_USAGE_ERROR, while an archive error or a lock that was not obtained returns 1.
 */
#include "cli_registry.h"
#include "program_lock.h"

#include "core/directories/paths.h"
#include "core/plugin/plugin_archive_error.h"
#include "core/plugin/plugin_archive_installer.h"
#include "core/plugin/plugin_manifest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

using velisto::json::Json;
using velisto::plugin::PluginArchiveError;
using velisto::plugin::PluginArchiveInstaller;

// One form per line, as usage_error() splits at the line breaks to put the program name before
// each.
const QString USAGE = QStringLiteral("plugin inspect ARCHIVE\n"
                                     "plugin install ARCHIVE --root DIR [--replace]\n"
                                     "plugin list --root DIR");

int usage_error(CliIo &io, const QString &problem)
{
    io.err << "velisto-cli plugin: " << problem << "\nusage: velisto-cli "
           << USAGE.split(u'\n').join(QStringLiteral("\n       velisto-cli ")) << '\n';
    return CLI_USAGE_ERROR;
}

void print(CliIo &io, const Json &value)
{
    io.out << QString::fromUtf8(velisto::json::dump(value)) << '\n';
    io.out.flush();
}

// After a successful parse() `root` names an existing folder if the subcommand accepts --root, and
// is empty otherwise.
struct Options
{
    QStringList positional;
    QString root;
    bool replace = false;
};

// Parses the words after the subcommand; `flags` are the options this subcommand takes.
std::optional<Options> parse(const QStringList &args, const QStringList &flags, CliIo &io)
{
    Options options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &word = args[i];
        // An option outside `flags`, or --root without a value, falls through to the error below:
        // "inspect a --replace" reports '--replace' as unexpected.
        if (word == QLatin1String("--root") && flags.contains(word) && i + 1 < args.size()) {
            options.root = args[++i];
        } else if (word == QLatin1String("--replace") && flags.contains(word)) {
            options.replace = true;
        } else if (word.startsWith(QLatin1String("--"))) {
            usage_error(io, QStringLiteral("unexpected option '%1'").arg(word));
            return std::nullopt;
        } else {
            options.positional.append(word);
        }
    }
    // A subcommand that accepts --root also requires it; there is no fallback to a default root.
    if (flags.contains(QLatin1String("--root"))) {
        if (options.root.isEmpty()) {
            usage_error(io, QStringLiteral("--root DIR is required"));
            return std::nullopt;
        }
        if (!QFileInfo(options.root).isDir()) {
            usage_error(io, QStringLiteral("no such folder: %1").arg(options.root));
            return std::nullopt;
        }
    }
    return options;
}

// Also switches the root for the whole process, so later calls to velisto::paths resolve against
// it too.
QString plugins_dir(const QString &root)
{
    velisto::paths::set_root(root);
    return velisto::paths::under(velisto::paths::PLUGINS_PATH);
}

int inspect(const QStringList &args, CliIo &io)
{
    const std::optional<Options> options = parse(args, {}, io);
    if (!options)
        return CLI_USAGE_ERROR;
    if (options->positional.size() != 1)
        return usage_error(io, QStringLiteral("inspect takes one archive"));
    try {
        // The installer wants a plugins folder, but "inspect" has no --root, so the current
        // directory takes that place.
        const auto info = PluginArchiveInstaller(QDir::currentPath()).inspect(options->positional.first());
        Json result = Json::object();
        result["plugin_id"] = velisto::json::std_str(info.plugin_id);
        result["name"] = velisto::json::std_str(info.name);
        result["version"] = velisto::json::std_str(info.version);
        result["api_version"] = velisto::json::std_str(info.api_version);
        result["manifest"] = info.manifest;
        print(io, result);
        return 0;
    } catch (const PluginArchiveError &error) {
        io.err << error.message() << '\n';
        return 1;
    }
}

int install(const QStringList &args, CliIo &io)
{
    const std::optional<Options> options = parse(args, {QStringLiteral("--root"), QStringLiteral("--replace")}, io);
    if (!options)
        return CLI_USAGE_ERROR;
    if (options->positional.size() != 1)
        return usage_error(io, QStringLiteral("install takes one archive"));
    const auto lock = hold_program_lock(io, QStringLiteral("plugin install"),
                                        QStringLiteral("or its plugin files would change under its running plugins"));
    if (!lock)
        return 1;
    const PluginArchiveInstaller installer(plugins_dir(options->root));
    try {
        const auto installed = installer.install(options->positional.first(), std::nullopt, std::nullopt, options->replace);
        Json result = Json::object();
        result["plugin_id"] = velisto::json::std_str(installed.plugin_id);
        result["version"] = velisto::json::std_str(installed.version);
        result["folder"] = velisto::json::std_str(QDir::toNativeSeparators(QDir(installer.plugins_dir()).filePath(installed.plugin_id)));
        // Becomes JSON null when the installer reports no earlier version, so that the key is
        // present either way.
        result["previous_version"] = installed.previous_version ? Json(velisto::json::std_str(*installed.previous_version)) : Json();
        result["replaced"] = installed.replaced;
        print(io, result);
        return 0;
    } catch (const PluginArchiveError &error) {
        io.err << error.message() << '\n';
        return 1;
    }
}

// The IDs in the root's stored `plugins.enabled`; none when the file or key cannot be read.
QSet<QString> enabled_ids(const QString &root)
{
    // Reads the file directly instead of through ConfigManager, so listing neither corrects nor
    // saves the configuration.
    QFile file(QDir(root).filePath(QStringLiteral("configs/configs.json")));
    QSet<QString> ids;
    if (!file.open(QIODevice::ReadOnly))
        return ids;
    const std::optional<Json> configs = velisto::json::parse(file.readAll());
    // The order matters: contains() comes before [], because [] on a constant object must not be
    // given an absent key, and value() below throws on anything but an object.
    if (!configs || !configs->is_object() || !configs->contains("plugins") || !(*configs)["plugins"].is_object())
        return ids;
    // value() returns a copy, which the constant reference keeps alive to the end of the function.
    // A missing key gives an empty array and so no IDs.
    const Json &enabled = (*configs)["plugins"].value("enabled", Json::array());
    if (enabled.is_array()) {
        for (const Json &id : enabled) {
            // Entries of another type are skipped rather than making the whole list unreadable.
            if (id.is_string())
                ids.insert(velisto::json::qstr(id));
        }
    }
    return ids;
}

int list(const QStringList &args, CliIo &io)
{
    const std::optional<Options> options = parse(args, {QStringLiteral("--root")}, io);
    if (!options)
        return CLI_USAGE_ERROR;
    if (!options->positional.isEmpty())
        return usage_error(io, QStringLiteral("list takes no arguments"));
    const QString root = options->root;
    // This call sets the root as well as naming the folder.
    const QDir plugins(plugins_dir(root));
    const QSet<QString> enabled = enabled_ids(root);
    Json result = Json::array();
    // Folders whose names start with a dot (the installer's working folders) are not plugins.
    for (const QString &name : plugins.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString manifest_path = QDir(plugins.filePath(name)).filePath(QString::fromLatin1(velisto::plugin::MANIFEST_NAME));
        // A folder without a manifest is left out silently; a manifest that exists but cannot be
        // used gets a warning.
        if (!QFileInfo(manifest_path).isFile())
            continue;
        QFile file(manifest_path);
        // Preset for the case that open() fails; parse_manifest() is handed the same string for
        // its own reason.
        QString error = QStringLiteral("cannot be read");
        std::optional<Json> manifest;
        if (file.open(QIODevice::ReadOnly))
            manifest = velisto::plugin::parse_manifest(file.readAll(), &error);
        if (manifest && !manifest->is_object())
            error = QStringLiteral("no JSON object");
        // Fields are looked up only in an object, so for the other failures `missing` stays empty
        // and `error` is the text to show.
        const QString missing = manifest && manifest->is_object() ? velisto::plugin::missing_required_field(*manifest) : QString();
        if (!manifest || !manifest->is_object() || !missing.isEmpty()) {
            // With a field missing, parsing itself succeeded and `error` may still hold its preset
            // text, so the field's name takes precedence. The plugin is left out and the exit
            // status remains 0.
            io.err << "warning: " << QDir::toNativeSeparators(manifest_path) << ": "
                   << (missing.isEmpty() ? error : QStringLiteral("missing required field '%1'").arg(missing)) << '\n';
            continue;
        }
        Json item = Json::object();
        item["id"] = (*manifest)["id"];
        item["name"] = (*manifest)["name"];
        item["version"] = (*manifest)["version"];
        item["compatible"] = velisto::plugin::check_api_version((*manifest)["api_version"]);
        // Matched by the manifest's ID and not by the folder name. The type is checked first
        // because the ID is copied from the manifest as it stands and need not be a string.
        item["enabled"] = (*manifest)["id"].is_string() && enabled.contains(velisto::json::qstr((*manifest)["id"]));
        // The folder as found on disk, which can differ from the ID.
        item["folder"] = velisto::json::std_str(QDir::toNativeSeparators(plugins.filePath(name)));
        result.push_back(item);
    }
    // With no usable plugin this prints an empty array, which still counts as success.
    print(io, result);
    return 0;
}

// Only the first word selects the subcommand; the rest is passed on unparsed, because the accepted
// options differ between them.
int run(const QStringList &args, CliIo &io)
{
    if (args.isEmpty())
        return usage_error(io, QStringLiteral("missing subcommand"));
    const QString &subcommand = args.first();
    if (subcommand == QLatin1String("inspect"))
        return inspect(args.mid(1), io);
    if (subcommand == QLatin1String("install"))
        return install(args.mid(1), io);
    if (subcommand == QLatin1String("list"))
        return list(args.mid(1), io);
    return usage_error(io, QStringLiteral("unknown subcommand '%1'").arg(subcommand));
}

// Static initialisation of this object registers the command; `run` is reached only through the
// registry.
const CliRegistration registration(CliCommand{
    QStringLiteral("plugin"),
    USAGE,
    QStringLiteral("checks a plugin archive, installs it into a root's plugins folder, lists installed plugins"),
    run,
});

} // namespace
