#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

// The subcommands of velisto-cli. A command writes its result to `out` (JSON where structured),
// errors to `err`, and returns the exit status: 0 on success, non-zero on failure.
struct CliIo
{
    QTextStream &out;
    QTextStream &err;
};

struct CliCommand
{
    QString name;    // first word after the program name, e.g. "config", or two words ("schedule simulate")
    QString usage;   // one or more usage lines shown by --help
    QString summary; // one line
    std::function<int(const QStringList &args, CliIo &io)> run;
};

class CliRegistry
{
public:
    static void add(CliCommand command);
    [[nodiscard]] static const QList<CliCommand> &commands();
    [[nodiscard]] static const CliCommand *find(const QString &name);
};

// Registers a command at start-up from its own source file.
struct CliRegistration
{
    explicit CliRegistration(CliCommand command) { CliRegistry::add(std::move(command)); }
};

// Exit status for bad usage or unparsable input, shared by all commands.
inline constexpr int CLI_USAGE_ERROR = 2;
