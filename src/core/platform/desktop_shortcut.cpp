/*
 * Creates the desktop shortcut by running a constant PowerShell script in a child process.
 * create() first checks that the executable is a packaged one, then builds the environment that
 * carries the paths, starts the shell with the fixed arguments and waits for it. It blocks its
 * caller until the script has ended or run out of time, and a failure is logged before false is
 * returned.
 */
#include "core/platform/desktop_shortcut.h"

#include "core/utils/logger.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace velisto::platform {

namespace {

// Bounds how long create() waits for a started script: 30 seconds.
constexpr int kPowerShellTimeoutMs = 30000;

class UnsupportedDesktopShortcut final : public DesktopShortcut
{
public:
    bool create() override { return false; }
};

} // namespace

PowerShellDesktopShortcut::PowerShellDesktopShortcut(QString executable, QString root, QString program)
    : m_executable(std::move(executable))
    , m_root(std::move(root))
    , m_program(std::move(program))
{
}

QString PowerShellDesktopShortcut::script()
{
    // With the preference set to Stop, a failing step ends the script with a non-zero exit code,
    // which is how create() learns of it. Without it the script could carry on past an error.
    return QStringLiteral("$ErrorActionPreference = 'Stop'; "
                          "$shell = New-Object -ComObject WScript.Shell; "
                          "$desktop = $shell.SpecialFolders.Item('Desktop'); "
                          "$link = $shell.CreateShortcut([System.IO.Path]::Combine($desktop, 'Velisto 2.lnk')); "
                          "$link.TargetPath = $env:VL2_SHORTCUT_TARGET; "
                          "$link.WorkingDirectory = $env:VL2_SHORTCUT_WORKDIR; "
                          "$link.IconLocation = $env:VL2_SHORTCUT_ICON; "
                          "$link.Save()");
}

QStringList PowerShellDesktopShortcut::arguments()
{
    // No profile keeps the user's own start-up scripts from running first; non-interactive makes a
    // prompt fail instead of waiting for input nobody can give.
    return {QStringLiteral("-NoProfile"), QStringLiteral("-NonInteractive"), QStringLiteral("-Command"), script()};
}

QProcessEnvironment PowerShellDesktopShortcut::environment(const QString &executable, QProcessEnvironment base)
{
    // The link is opened later from some other working directory, so the paths must be absolute.
    // For C:/V/app.exe the target is C:\V\app.exe, the working directory C:\V and the icon
    // C:\V\app.exe,0, the first icon in the executable.
    const QString target = QDir::toNativeSeparators(QFileInfo(executable).absoluteFilePath());
    base.insert(QStringLiteral("VL2_SHORTCUT_TARGET"), target);
    base.insert(QStringLiteral("VL2_SHORTCUT_WORKDIR"), QDir::toNativeSeparators(QFileInfo(executable).absolutePath()));
    base.insert(QStringLiteral("VL2_SHORTCUT_ICON"), target + QStringLiteral(",0"));
    return base;
}

bool PowerShellDesktopShortcut::is_packaged(const QString &executable, const QString &root)
{
    const QFileInfo file(executable);
    // Canonical paths make links and different spellings of one folder compare equal. A path that
    // does not exist has an empty canonical form, so isFile comes first: the executable's folder
    // then exists and a missing root cannot match it. With root C:/V, C:/V/app.exe passes and
    // C:/V/build/app.exe does not.
    return file.isFile() && QFileInfo(file.absolutePath()).canonicalFilePath() == QFileInfo(root).canonicalFilePath();
}

bool PowerShellDesktopShortcut::create()
{
    if (!is_packaged(m_executable, m_root)) {
        log::warning(QStringLiteral("Desktop shortcut is only available for packaged builds."));
        return false;
    }
    QProcess shell;
    shell.setProcessEnvironment(environment(m_executable, QProcessEnvironment::systemEnvironment()));
    // PowerShell reports errors on standard error; merging the channels puts that text into the
    // readAll below.
    shell.setProcessChannelMode(QProcess::MergedChannels);
    shell.start(m_program, arguments());
    QString error;
    if (!shell.waitForStarted()) {
        error = shell.errorString();
    } else if (!shell.waitForFinished(kPowerShellTimeoutMs)) {
        shell.kill();
        // kill() only asks for the end, so wait for it before the QProcess is destroyed.
        shell.waitForFinished();
        error = QStringLiteral("PowerShell did not finish in time");
    } else if (shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0) {
        error = QStringLiteral("PowerShell exited with status %1: %2")
                    .arg(shell.exitCode())
                    .arg(QString::fromLocal8Bit(shell.readAll()).trimmed());
    }
    // An empty text is the mark of success; the failing branches above each set it.
    if (error.isEmpty())
        return true;
    log::error(QStringLiteral("Failed to create desktop shortcut: %1").arg(error), true);
    return false;
}

std::unique_ptr<DesktopShortcut> make_desktop_shortcut([[maybe_unused]] const QString &executable,
                                                       [[maybe_unused]] const QString &root)
{
#ifdef Q_OS_WIN
    return std::make_unique<PowerShellDesktopShortcut>(executable, root);
#else
    return std::make_unique<UnsupportedDesktopShortcut>();
#endif
}

} // namespace velisto::platform
