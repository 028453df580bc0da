#pragma once

#include <QString>

#include <functional>

// Moving a folder in one step, as the plugin installer swaps installations. On Windows a rename is
// refused while another process (a virus scanner, the indexer) still holds a handle inside the
// folder; such a refusal is worth retrying after a short wait, any other failure is not.
namespace velisto::plugin {

struct RenameAttempt
{
    enum Outcome { Done, PermissionDenied, Failed };
    Outcome outcome = Done;
    QString error;
};

using RenameOnce = std::function<RenameAttempt(const QString &from, const QString &to)>;
using WaitMs = std::function<void(int milliseconds)>;

inline constexpr int WINDOWS_RENAME_ATTEMPTS = 8;
inline constexpr int WINDOWS_RENAME_DELAY_MS = 250;

// One rename by the file system, the refusal classified.
[[nodiscard]] RenameAttempt rename_once(const QString &from, const QString &to);

// Renames with `rename`, retrying a refusal for permission up to `attempts` tries in all with
// `wait(delay_ms)` between them. False, with the last failure in `error`, when it did not succeed.
bool rename_with_retry(const QString &from, const QString &to, int attempts, int delay_ms, const RenameOnce &rename,
                       const WaitMs &wait, QString *error = nullptr);

// The attempts this system gets: WINDOWS_RENAME_ATTEMPTS on Windows, 1 elsewhere.
[[nodiscard]] int platform_rename_attempts();

} // namespace velisto::plugin
