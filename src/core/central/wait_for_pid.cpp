#include "core/central/wait_for_pid.h"

#include "core/utils/logger.h"

#include <algorithm>
#include <limits>
#include <thread>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace velisto::startup {

namespace {

// Only plain digits name a process: a sign, blanks or 0 would turn the probe into one on a process
// group (kill with 0 or a negative id) and could wait forever.
std::optional<qint64> parse_process_id(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value <= 0)
        return std::nullopt;
#ifdef Q_OS_WIN
    if (value > static_cast<qint64>(std::numeric_limits<DWORD>::max()))
        return std::nullopt;
#else
    if (value > static_cast<qint64>(std::numeric_limits<pid_t>::max()))
        return std::nullopt;
#endif
    return value;
}

qint64 current_pid()
{
#ifdef Q_OS_WIN
    return static_cast<qint64>(GetCurrentProcessId());
#else
    return static_cast<qint64>(getpid());
#endif
}

} // namespace

WaitRequest parse_wait_for_pid(const QStringList &arguments, qint64 own_pid)
{
    WaitRequest request{arguments, std::nullopt};
    const qsizetype flag = arguments.indexOf(QLatin1String(WAIT_FOR_PID_FLAG), 1);
    if (flag < 0)
        return request;

    const bool has_value = flag + 1 < arguments.size();
    const std::optional<qint64> pid = has_value ? parse_process_id(arguments.at(flag + 1)) : std::nullopt;
    request.arguments.remove(flag, has_value ? 2 : 1);
    if (pid && *pid != own_pid)
        request.pid = pid;
    return request;
}

bool process_exists(qint64 pid)
{
#ifdef Q_OS_WIN
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (!process) {
        // Access denied: the process exists but belongs to someone else. Any other failure
        // (ERROR_INVALID_PARAMETER) means there is no such process.
        return GetLastError() == ERROR_ACCESS_DENIED;
    }
    DWORD exit_code = 0;
    bool running = GetExitCodeProcess(process, &exit_code) && exit_code == STILL_ACTIVE;
    // A process may end with the code STILL_ACTIVE itself; its handle is signalled then.
    if (running)
        running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
#else
    if (::kill(static_cast<pid_t>(pid), 0) == 0)
        return true;
    // EPERM: it exists but is not ours. ESRCH: there is no such process.
    return errno == EPERM;
#endif
}

bool wait_for_process_exit(qint64 pid, std::chrono::milliseconds limit, std::chrono::milliseconds interval)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (process_exists(pid)) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return false;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(interval, deadline - now));
    }
    return true;
}

QStringList handle_wait_for_pid(const QStringList &arguments, std::chrono::milliseconds limit)
{
    WaitRequest request = parse_wait_for_pid(arguments, current_pid());
    if (request.pid) {
        log::info(QStringLiteral("Waiting for process %1 to exit").arg(*request.pid));
        if (wait_for_process_exit(*request.pid, limit))
            log::info(QStringLiteral("Process %1 has exited").arg(*request.pid));
        else
            log::warning(QStringLiteral("Process %1 still runs after %2 s; starting anyway")
                             .arg(*request.pid)
                             .arg(std::chrono::duration_cast<std::chrono::seconds>(limit).count()));
    }
    return request.arguments;
}

} // namespace velisto::startup
