#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

// A "Velisto 2" shortcut on the user's desktop. Windows only (PowerShell and the Windows Script
// Host); elsewhere nothing is created and the answer is false.
namespace velisto::platform {

class DesktopShortcut
{
public:
    virtual ~DesktopShortcut() = default;

    // Creates or overwrites the shortcut; false when it was not created.
    virtual bool create() = 0;
};

// Runs the fixed PowerShell script for the packaged executable. The paths reach the script only
// through the environment, so no path can change what the script does.
class PowerShellDesktopShortcut final : public DesktopShortcut
{
public:
    // `root`: the installation root; the packaged program sits directly in it. `program` is the
    // PowerShell to start (tests start a stand-in).
    PowerShellDesktopShortcut(QString executable, QString root, QString program = QStringLiteral("powershell"));

    bool create() override;

    // The script, which names no path itself.
    [[nodiscard]] static QString script();
    [[nodiscard]] static QStringList arguments();
    // `base` with the three VL2_SHORTCUT_* variables added for `executable`.
    [[nodiscard]] static QProcessEnvironment environment(const QString &executable, QProcessEnvironment base);
    // A packaged program: the file exists and lives directly in the installation root (a build
    // tree keeps its executables further down).
    [[nodiscard]] static bool is_packaged(const QString &executable, const QString &root);

private:
    QString m_executable;
    QString m_root;
    QString m_program;
};

[[nodiscard]] std::unique_ptr<DesktopShortcut> make_desktop_shortcut(const QString &executable, const QString &root);

} // namespace velisto::platform
