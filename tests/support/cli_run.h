#pragma once

#include <QString>
#include <QStringList>

// One run of the build's velisto-cli: its exit status (-1 when it did not finish in time) and what
// it printed on standard output and standard error.
struct CliRun
{
    int exit_code = -1;
    QString out;
    QString err;
};

[[nodiscard]] CliRun run_cli(const QStringList &arguments, int timeout_ms = 30000);
