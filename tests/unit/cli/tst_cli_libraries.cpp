#include "cli_run.h"
#include "test_registry.h"

#include <QRegularExpression>
#include <QTest>

// velisto-cli links the part of the program without a GUI only (Qt Core, and Network for the market
// commands): binding Qt GUI, QML, Quick or Multimedia (and what they pull in) would cost every
// command several times its own work.
class TestCliLibraries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loads_no_gui_library()
    {
#ifndef Q_OS_LINUX
        QSKIP("reads the dynamic loader's list (ldd)");
#endif
        const CliRun run = run_program(QStringLiteral("ldd"), {QStringLiteral(VELISTO_CLI_PATH)});
        QCOMPARE(run.exit_code, 0);
        static const QRegularExpression qt_library(QStringLiteral("\\blibQt6(\\w+)\\.so"));
        QStringList modules;
        for (auto match = qt_library.globalMatch(run.out); match.hasNext();)
            modules.append(match.next().captured(1));
        modules.removeDuplicates(); // ldd names each library and the file it found
        modules.sort();
        QCOMPARE(modules, (QStringList{QStringLiteral("Core"), QStringLiteral("Network")}));
    }
};

VELISTO_GUILESS_TEST_CLASS(TestCliLibraries)
#include "tst_cli_libraries.moc"
