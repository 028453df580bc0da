/*
 * Checks the creation of the desktop shortcut without a real PowerShell. A shell script takes its
 * place, writes down the arguments and environment it received and exits with a chosen status, so
 * a test can call create and then read the two files back. The failure tests also capture the log,
 * because create itself returns just a bool and the reason is found in the message.
 */
#include "core/platform/desktop_shortcut.h"
#include "core/utils/log_capture.h"
#include "test_registry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using velisto::platform::PowerShellDesktopShortcut;

namespace {

// A stand-in for PowerShell: records its arguments (one a line) and the three variables, then
// exits with the given status.
QString fake_powershell(const QTemporaryDir &dir, int status)
{
    const QString path = dir.filePath(QStringLiteral("powershell"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    // The two-argument arg call fills %1 and %2 in one pass, then the second call puts the status
    // into %3, so status 3 ends the script with "exit 3". The %s of printf is left alone because
    // it is not a numbered marker.
    script.write(QStringLiteral("#!/bin/sh\n"
                                "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n"
                                "printf '%s\\n%s\\n%s\\n' \"$VL2_SHORTCUT_TARGET\" \"$VL2_SHORTCUT_WORKDIR\" "
                                "\"$VL2_SHORTCUT_ICON\" > '%2'\n"
                                "exit %3\n")
                     .arg(dir.filePath(QStringLiteral("arguments")), dir.filePath(QStringLiteral("environment")))
                     .arg(status)
                     .toUtf8());
    // Closing flushes the text, and Linux refuses to execute a file that is still open for
    // writing.
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    return path;
}

// Gives an empty list if the file cannot be opened. Blank lines are dropped, not just the piece
// after the last newline, so positions in the result count non-empty lines.
QStringList lines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestDesktopShortcut : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paths_reach_powershell_only_through_the_environment()
    {
        QTemporaryDir root;
        // A path that would break out of a quoted script if it were pasted into one.
        const QString program_dir = root.filePath(QStringLiteral("Velisto'; Remove-Item $HOME"));
        QVERIFY(QDir().mkpath(program_dir));
        const QString executable = program_dir + QStringLiteral("/Velisto.exe");
        // Opening for writing creates an empty file, which is closed again as the temporary QFile
        // goes away.
        QVERIFY(QFile(executable).open(QIODevice::WriteOnly));
        QTemporaryDir tools;
        PowerShellDesktopShortcut shortcut(executable, program_dir, fake_powershell(tools, 0));

        QVERIFY(shortcut.create());
        QStringList arguments = lines(tools.filePath(QStringLiteral("arguments")));
        QCOMPARE(arguments.mid(0, 3), (QStringList{"-NoProfile", "-NonInteractive", "-Command"}));
        // The script is passed as one argument but recorded over several lines, so the lines are
        // joined again. As lines drops blank ones, this match holds only while script() has none.
        QCOMPARE(arguments.mid(3).join(QLatin1Char('\n')), PowerShellDesktopShortcut::script());
        QVERIFY(!PowerShellDesktopShortcut::script().contains(QStringLiteral("Velisto'")));
        QVERIFY(PowerShellDesktopShortcut::script().contains(QStringLiteral("'Velisto 2.lnk'")));
        const QString target = QDir::toNativeSeparators(executable);
        // The order is that of the fake's printf: target, working folder, icon. The icon is the
        // program itself with ",0" added.
        QCOMPARE(lines(tools.filePath(QStringLiteral("environment"))),
                 (QStringList{target, QDir::toNativeSeparators(program_dir), target + QStringLiteral(",0")}));
    }

    void refused_outside_a_packaged_program_and_on_failure_data()
    {
        QTest::addColumn<bool>("packaged");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // Status 0 means the fake shell would succeed, so the refusal in this row can come only
        // from the location.
        QTest::addRow("program in a build folder")
            << false << 0 << QStringLiteral("Desktop shortcut is only available for packaged builds.");
        QTest::addRow("PowerShell fails") << true << 3 << QStringLiteral("Failed to create desktop shortcut: PowerShell exited with status 3");
    }
    void refused_outside_a_packaged_program_and_on_failure()
    {
        QFETCH(bool, packaged);
        QFETCH(int, status);
        QFETCH(QString, message);
        QTemporaryDir root;
        // Packaged here means that the executable lies directly in the program folder. The other
        // case puts it in build/app below that folder.
        const QString folder = packaged ? root.path() : root.filePath(QStringLiteral("build/app"));
        QVERIFY(QDir().mkpath(folder));
        const QString executable = folder + QStringLiteral("/Velisto.exe");
        QVERIFY(QFile(executable).open(QIODevice::WriteOnly));
        QTemporaryDir tools;
        velisto::log::LogCapture capture;

        PowerShellDesktopShortcut shortcut(executable, root.path(), fake_powershell(tools, status));
        QVERIFY(!shortcut.create());
        const QStringList logged = capture.messages(velisto::log::Level::Warning);
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged.first().startsWith(message), qPrintable(logged.first()));
        // The arguments file exists only if the fake shell ran. A refused location must stop
        // before starting it, while the failing row must have started it.
        QCOMPARE(QFile::exists(tools.filePath(QStringLiteral("arguments"))), packaged);
    }

    void missing_powershell_is_a_failure()
    {
        QTemporaryDir root;
        const QString executable = root.filePath(QStringLiteral("Velisto.exe"));
        QVERIFY(QFile(executable).open(QIODevice::WriteOnly));
        velisto::log::LogCapture capture;
        PowerShellDesktopShortcut shortcut(executable, root.path(), root.filePath(QStringLiteral("no-such-shell")));
        QVERIFY(!shortcut.create());
        // A shell that cannot be started is logged as an error, while one that runs and returns a
        // bad status is logged as a warning.
        QVERIFY(capture.messages(velisto::log::Level::Error).first().startsWith(QStringLiteral("Failed to create desktop shortcut: ")));
    }
};

VELISTO_GUILESS_TEST_CLASS(TestDesktopShortcut)
#include "tst_desktop_shortcut.moc"
