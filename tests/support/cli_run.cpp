#include "cli_run.h"

#include <QProcess>

CliRun run_cli(const QStringList &arguments, int timeout_ms)
{
    QProcess process;
    process.start(QStringLiteral(VELISTO_CLI_PATH), arguments);
    if (!process.waitForFinished(timeout_ms))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
