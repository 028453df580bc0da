#pragma once

#include <QStringList>

#include <chrono>
#include <optional>

// The entry point's "--wait-for-pid <id>": a program started by its predecessor (restart, update)
// waits for that process to end before it touches the files, the lock and the plugins.
namespace velisto::startup {

inline constexpr const char *WAIT_FOR_PID_FLAG = "--wait-for-pid";

struct WaitRequest
{
    // The arguments without the flag and the element after it, otherwise in their order.
    QStringList arguments;
    // The process to wait for; empty when there is nothing to wait for.
    std::optional<qint64> pid;
};

// Looks at the first "--wait-for-pid" after the program name (arguments[0]). The flag and the
// element after it are always removed; a missing value, one that is not a positive decimal process
// id, or this process's own id means no wait.
[[nodiscard]] WaitRequest parse_wait_for_pid(const QStringList &arguments, qint64 own_pid);

// Whether a process with this id exists, probed without affecting it. A refusal for lack of
// permission counts as existing.
[[nodiscard]] bool process_exists(qint64 pid);

// How long start-up waits at most: a reused process id, or a predecessor that hangs, must not keep
// the program from starting.
inline constexpr std::chrono::milliseconds WAIT_FOR_PID_LIMIT{60000};

// Polls process_exists every `interval` until the process is gone or `limit` has passed; returns
// whether it ended.
bool wait_for_process_exit(qint64 pid, std::chrono::milliseconds limit = WAIT_FOR_PID_LIMIT,
                           std::chrono::milliseconds interval = std::chrono::milliseconds(100));

// Both steps, as the entry point runs them before the application object exists; returns the
// arguments to start with. A process still running after `limit` is logged as a warning and
// start-up goes on.
[[nodiscard]] QStringList handle_wait_for_pid(const QStringList &arguments,
                                              std::chrono::milliseconds limit = WAIT_FOR_PID_LIMIT);

} // namespace velisto::startup
