/*
 * Renames a folder and sorts failures into those worth another try and those that are final. The
 * retry loop takes the rename and the wait as functions, so rename_once and a real delay can be
 * swapped for others.
 */
#include "core/plugin/directory_rename.h"

#include <QDir>

#include <filesystem>
#include <system_error>

namespace velisto::plugin {

RenameAttempt rename_once(const QString &from, const QString &to)
{
    // With an error code passed in, a failed rename is reported through it instead of an
    // exception.
    std::error_code code;
    std::filesystem::rename(std::filesystem::path(QDir::toNativeSeparators(from).toStdWString()),
                            std::filesystem::path(QDir::toNativeSeparators(to).toStdWString()), code);
    if (!code)
        return {};
    const QString text = QStringLiteral("Cannot move %1 to %2: %3")
                             .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to),
                                  QString::fromLocal8Bit(code.message()));
    const bool permission = code == std::errc::permission_denied || code == std::errc::operation_not_permitted;
    return {permission ? RenameAttempt::PermissionDenied : RenameAttempt::Failed, text};
}

bool rename_with_retry(const QString &from, const QString &to, int attempts, int delay_ms, const RenameOnce &rename,
                       const WaitMs &wait, QString *error)
{
    RenameAttempt attempt;
    // `tried` counts the call being made, so 8 attempts with a 250 ms delay mean at most 7 waits,
    // 1750 ms in all. The first try is made even when `attempts` is 0 or less.
    for (int tried = 1;; ++tried) {
        attempt = rename(from, to);
        if (attempt.outcome == RenameAttempt::Done)
            return true;
        if (attempt.outcome != RenameAttempt::PermissionDenied || tried >= attempts)
            break;
        wait(delay_ms);
    }
    if (error)
        *error = attempt.error;
    return false;
}

int platform_rename_attempts()
{
#ifdef Q_OS_WIN
    return WINDOWS_RENAME_ATTEMPTS;
#else
    return 1;
#endif
}

} // namespace velisto::plugin
