/*
 * Starts the update script as a detached process that outlives this one, and ends this process
 * without any clean-up. Outside Windows no script is started and the caller gets a reason instead.
 */
#include "core/platform/update_handover.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace velisto::platform {

bool SystemUpdateHandover::supports_install() const
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

bool SystemUpdateHandover::start_script(const QString &script, QString *error)
{
#ifdef Q_OS_WIN
    QProcess process;
    process.setProgram(QStringLiteral("cmd"));
    process.setArguments({QStringLiteral("/c"), QDir::toNativeSeparators(script)});
    // Relative paths inside the script resolve against its own folder.
    process.setWorkingDirectory(QFileInfo(script).absolutePath());
    // Windows ignores CREATE_NO_WINDOW while CREATE_NEW_CONSOLE is set, so that flag must be
    // cleared too. Without inherited handles the script does not keep this process's files open.
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments *arguments) {
        arguments->flags |= CREATE_NO_WINDOW;
        arguments->flags &= ~static_cast<DWORD>(CREATE_NEW_CONSOLE);
        arguments->inheritHandles = false;
    });
    qint64 pid = 0;
    if (process.startDetached(&pid))
        return true;
    if (error)
        *error = process.errorString();
    return false;
#else
    Q_UNUSED(script)
    if (error)
        *error = QStringLiteral("updates are installed on Windows only");
    return false;
#endif
}

void SystemUpdateHandover::exit_now()
{
    // Destructors and atexit handlers do not run and buffered output may be lost, so whatever must
    // be saved has to be written before this call.
    std::_Exit(0);
}

} // namespace velisto::platform
