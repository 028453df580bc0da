#include "cli_registry.h"
#include "program_lock.h"

#include "core/config/config_manager.h"
#include "core/directories/paths.h"
#include "core/utils/json_value.h"
#include "core/utils/log_capture.h"

#include <QDir>
#include <QFileInfo>

namespace {

using velisto::config::ConfigManager;
using velisto::config::LoadResult;
using velisto::json::Json;
using velisto::log::Level;

const QString USAGE = QStringLiteral("Usage: velisto-cli config check [--root DIR]\n"
                                     "       velisto-cli config get KEY [--root DIR]\n"
                                     "       velisto-cli config set KEY JSON [--root DIR]\n");

// The positional arguments of a subcommand and its --root, which becomes the installation root.
struct Arguments
{
    QStringList positional;
    bool ok = false;
};

Arguments parse_arguments(const QString &command, const QStringList &args, qsizetype count, CliIo &io)
{
    Arguments parsed;
    QString root;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--root") && i + 1 < args.size()) {
            root = args[++i];
        } else if (args[i].startsWith(QLatin1String("--")) || parsed.positional.size() == count) {
            io.err << "velisto-cli config " << command << ": unexpected argument '" << args[i] << "'\n";
            return parsed;
        } else {
            parsed.positional << args[i];
        }
    }
    if (parsed.positional.size() != count) {
        io.err << USAGE;
        return parsed;
    }
    if (!root.isEmpty()) {
        if (!QFileInfo(root).isDir()) {
            io.err << "velisto-cli config " << command << ": no such folder: " << root << '\n';
            return parsed;
        }
        velisto::paths::set_root(root);
    }
    parsed.ok = true;
    return parsed;
}

QString config_directory()
{
    return velisto::paths::under(velisto::paths::CONFIGS_PATH);
}

// Loads the root's configs/configs.json exactly as the program's start does (validation, version
// stamp, clean-up of past days) and writes it back, then lists the warnings that produced.
int check(const QStringList &args, CliIo &io)
{
    if (!parse_arguments(QStringLiteral("check"), args, 0, io).ok)
        return CLI_USAGE_ERROR;
    // The running program saves its configuration after each change and at shutdown, and would
    // undo what this writes; holding the lock also keeps it from starting until the file is written.
    const auto lock = hold_program_lock(
        io, QStringLiteral("config check"),
        QStringLiteral("or its save at shutdown would undo the changes to the configuration"));
    if (!lock)
        return 1;

    velisto::log::LogCapture capture;
    ConfigManager configs(config_directory());
    const LoadResult result = configs.load_config();
    const QList<velisto::log::Record> records = capture.records();

    bool save_failed = false;
    for (const velisto::log::Record &record : records) {
        if (record.level == Level::Warning)
            io.out << "warning: " << record.message << '\n';
        else if (record.level == Level::Error) {
            io.out << "error: " << record.message << '\n';
            save_failed = true;
        }
    }

    const QString path = QDir::toNativeSeparators(configs.file_path());
    switch (result) {
    case LoadResult::Loaded:
        io.out << path << ": valid" << (save_failed ? ", but could not be saved" : ", saved") << '\n';
        break;
    case LoadResult::Missing:
        io.out << path << ": missing, " << (save_failed ? "defaults could not be written" : "written with defaults") << '\n';
        break;
    case LoadResult::Rejected:
        io.out << path << ": rejected, the program would run on the defaults"
               << (configs.saving_blocked() ? ", the file could not be set aside and is left as it is" : "") << '\n';
        break;
    }
    io.out.flush();
    return result == LoadResult::Rejected || save_failed ? 1 : 0;
}

// The configuration as the program would run on it; a rejected file is reported and left alone
// (`config check` sets it aside).
bool read_configuration(ConfigManager &configs, const QString &command, CliIo &io)
{
    QString error;
    if (configs.read_config(&error) != LoadResult::Rejected)
        return true;
    io.err << "velisto-cli config " << command << ": Load config failed: " << error << "; "
           << QDir::toNativeSeparators(configs.file_path())
           << " is left as it is (velisto-cli config check sets it aside and writes the defaults)\n";
    return false;
}

// Prints the value at a dotted key: record fields, then keys inside maps at any depth.
int get(const QStringList &args, CliIo &io)
{
    const Arguments parsed = parse_arguments(QStringLiteral("get"), args, 1, io);
    if (!parsed.ok)
        return CLI_USAGE_ERROR;
    const QString &key = parsed.positional.first();

    ConfigManager configs(config_directory());
    if (!read_configuration(configs, QStringLiteral("get"), io))
        return 1;
    Json value = configs.root().to_json();
    const QStringList parts = key.split(QLatin1Char('.'));
    for (const QString &part : parts) {
        const auto found = value.is_object() ? value.find(velisto::json::std_str(part)) : value.end();
        if (part.isEmpty() || found == value.end()) {
            io.err << "velisto-cli config get: Unknown config key: " << key << '\n';
            return 1;
        }
        value = Json(*found);
    }
    io.out << QString::fromUtf8(velisto::json::dump(value)) << '\n';
    return 0;
}

// Writes one key through the checks of Configs.set and saves the file atomically.
int set(const QStringList &args, CliIo &io)
{
    const Arguments parsed = parse_arguments(QStringLiteral("set"), args, 2, io);
    if (!parsed.ok)
        return CLI_USAGE_ERROR;
    const QString &key = parsed.positional[0];
    QString error;
    const auto value = velisto::json::parse(parsed.positional[1].toUtf8(), &error);
    if (!value) {
        io.err << "velisto-cli config set: the value is not JSON (" << error << "); text is written in quotes, "
               << "for example '\"Arial\"'\n";
        return CLI_USAGE_ERROR;
    }

    // The running program saves its configuration after each change and at shutdown, and would
    // undo what this writes; holding the lock also keeps it from starting until the file is written.
    const auto lock = hold_program_lock(
        io, QStringLiteral("config set"),
        QStringLiteral("or its save at shutdown would undo the changes to the configuration"));
    if (!lock)
        return 1;

    velisto::log::LogCapture capture;
    ConfigManager configs(config_directory());
    if (!read_configuration(configs, QStringLiteral("set"), io))
        return 1;
    if (!configs.set_json(key, *value, &error)) {
        io.err << "velisto-cli config set: " << error << '\n';
        return 1;
    }
    if (!configs.save(true)) {
        const QStringList errors = capture.messages(Level::Error);
        io.err << "velisto-cli config set: " << (errors.isEmpty() ? QStringLiteral("Save config failed") : errors.last())
               << "; the file is left as it was\n";
        return 1;
    }
    return 0;
}

int run(const QStringList &args, CliIo &io)
{
    const QString subcommand = args.value(0);
    if (subcommand == QLatin1String("check"))
        return check(args.mid(1), io);
    if (subcommand == QLatin1String("get"))
        return get(args.mid(1), io);
    if (subcommand == QLatin1String("set"))
        return set(args.mid(1), io);
    io.err << USAGE;
    return CLI_USAGE_ERROR;
}

const CliRegistration registration(CliCommand{
    QStringLiteral("config"),
    QStringLiteral("config check [--root DIR]   load, correct and save DIR/configs/configs.json as the program's start does\n"
                   "config get KEY [--root DIR]   print the value of a dotted key as JSON\n"
                   "config set KEY JSON [--root DIR]   write one key with the checks of the settings, and save"),
    QStringLiteral("checks, reads and writes the configuration file; exits 1 on a rejected file or value"),
    run,
});

} // namespace
