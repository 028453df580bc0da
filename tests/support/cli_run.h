#pragma once

#include <QProcess>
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

// The single-instance lock the runs below use (VELISTO_LOCK_NAME), private to this test process so
// that a developer's running program does not count; a test holds it to play the running program.
[[nodiscard]] QString test_lock_name();

// `environment` adds or replaces variables given as "NAME=value".
[[nodiscard]] CliRun run_cli(const QStringList &arguments, const QStringList &environment = {},
                             int timeout_ms = 30000);

// The same for another program (a shell that starts velisto-cli under limits, for example).
[[nodiscard]] CliRun run_program(const QString &program, const QStringList &arguments,
                                 const QStringList &environment = {}, int timeout_ms = 30000);

// Ends a helper process the test started (a server): terminate, then kill after 5 s.
void stop_program(QProcess &process);
