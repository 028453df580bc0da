/*
 * Runs programs to their end with the test's private lock name in their environment and collects
 * what they print.
 */
#include "cli_run.h"

#include "core/utils/id.h"

#include <QProcess>

QString test_lock_name()
{
    // Generated on the first call and then kept, so the test and its child processes agree on one
    // lock.
    static const QString name = velisto::generate_id(QStringLiteral("velisto_test")) + QStringLiteral(".lock");
    return name;
}

CliRun run_cli(const QStringList &arguments, const QStringList &environment, int timeout_ms)
{
    return run_program(QStringLiteral(VELISTO_CLI_PATH), arguments, environment, timeout_ms);
}

CliRun run_program(const QString &program, const QStringList &arguments, const QStringList &environment,
                   int timeout_ms)
{
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert(QStringLiteral("VELISTO_LOCK_NAME"), test_lock_name());
    // Splits at the first "=" only: "A=b=c" sets A to "b=c". Entries come last and can replace the
    // lock name.
    for (const QString &entry : environment)
        variables.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(variables);
    process.start(program, arguments);
    // Also false when the program could not start; the result then keeps exit code -1.
    if (!process.waitForFinished(timeout_ms))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

void stop_program(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}
