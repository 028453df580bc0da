#include "cli_registry.h"
#include "program_lock.h"

#include "core/config/config_manager.h"
#include "core/directories/paths.h"
#include "core/utils/log_capture.h"

#include <QDir>
#include <QFileInfo>

namespace {

using velisto::config::ConfigManager;
using velisto::config::LoadResult;
using velisto::log::Level;

// Loads the root's configs/configs.json exactly as the program's start does (validation, version
// stamp, clean-up of past days) and writes it back, then lists the warnings that produced.
int check(const QStringList &args, CliIo &io)
{
    QString root;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--root") && i + 1 < args.size()) {
            root = args[++i];
        } else {
            io.err << "velisto-cli config check: unexpected argument '" << args[i] << "'\n";
            return CLI_USAGE_ERROR;
        }
    }
    if (!root.isEmpty()) {
        if (!QFileInfo(root).isDir()) {
            io.err << "velisto-cli config check: no such folder: " << root << '\n';
            return CLI_USAGE_ERROR;
        }
        velisto::paths::set_root(root);
    }

    // Holding the lock also keeps the program from starting until the file is written.
    const auto lock = hold_program_lock(
        io, QStringLiteral("config check"),
        QStringLiteral("or its save at shutdown would undo the changes to the configuration"));
    if (!lock)
        return 1;

    velisto::log::LogCapture capture;
    ConfigManager configs(velisto::paths::under(velisto::paths::CONFIGS_PATH));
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

int run(const QStringList &args, CliIo &io)
{
    if (args.isEmpty() || args.first() != QLatin1String("check")) {
        io.err << "Usage: velisto-cli config check [--root DIR]\n";
        return CLI_USAGE_ERROR;
    }
    return check(args.mid(1), io);
}

const CliRegistration registration(CliCommand{
    QStringLiteral("config"),
    QStringLiteral("config check [--root DIR]   load, correct and save DIR/configs/configs.json as the program's start does"),
    QStringLiteral("checks the configuration file; exits 1 when it is rejected"),
    run,
});

} // namespace
