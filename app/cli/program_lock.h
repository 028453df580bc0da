#pragma once

#include "cli_registry.h"

#include "core/platform/single_instance_guard.h"

#include <memory>

// Commands that write an installation root's files run only while the program does not: they take
// the program's single-instance lock and hold it until they are done, so the program cannot start
// half-way either. The lock's name is VELISTO_LOCK_NAME when that is set (tests use their own lock).
// Null, after telling the user on `io.err` (prefixed with `command`, followed by `why` the program
// must quit first), when the program runs.
[[nodiscard]] std::unique_ptr<velisto::SingleInstanceGuard> hold_program_lock(CliIo &io, const QString &command,
                                                                             const QString &why);
