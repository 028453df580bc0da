/*
 * Starts the real CLI binary for each table row and checks what version compare and version
 * satisfies answer. A result goes to stdout with exit code 0, whatever the answer is; bad input
 * gives exit code 2, an empty stdout and a message on stderr. run_data() builds the argument lists
 * and run() starts one process per row, while a separate test looks for both subcommands in the
 * general help.
 */
#include "test_registry.h"

#include <QProcess>
#include <QtTest>

class TestVersionCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void run_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QByteArray>("error"); // a part of stderr; empty: stderr must be empty

        // Puts "version" in front of the words, so args({}) runs the bare command. An empty word
        // stays in the list as an empty argument, which is not the same as leaving it out.
        const auto args = [](std::initializer_list<const char *> words) {
            QStringList list{QStringLiteral("version")};
            for (const char *word : words)
                list.append(QString::fromUtf8(word));
            return list;
        };
        // The order is printed as -1, 0 or 1 and is not reflected in the exit code. A dev release
        // sorts before an alpha of the same version.
        QTest::addRow("less") << args({"compare", "1.0.dev1", "1.0a1"}) << 0 << QByteArray("-1\n") << QByteArray();
        // Missing trailing parts count as zero, so 1.0 and 1.0.0 are equal.
        QTest::addRow("equal") << args({"compare", "1.0", "1.0.0"}) << 0 << QByteArray("0\n") << QByteArray();
        QTest::addRow("greater") << args({"compare", "1.0.post1", "1.0"}) << 0 << QByteArray("1\n") << QByteArray();
        QTest::addRow("leading v") << args({"compare", "v2.0", "2.0"}) << 0 << QByteArray("0\n") << QByteArray();
        // The number before "!" is the epoch and is compared first: 0.1 in epoch 1 beats 9.0 in
        // the implied epoch 0.
        QTest::addRow("epoch") << args({"compare", "1!0.1", "9.0"}) << 0 << QByteArray("1\n") << QByteArray();
        // A comma joins clauses that must all hold: 0.6.0 is at least 0.6 and below 0.7.
        QTest::addRow("satisfied") << args({"satisfies", "0.6.0", ">=0.6,<0.7"}) << 0 << QByteArray("true\n")
                                   << QByteArray();
        QTest::addRow("wildcard") << args({"satisfies", "0.6.0", "==0.6.*"}) << 0 << QByteArray("true\n")
                                  << QByteArray();
        // 0.6.0 equals 0.6, so a strict ">" does not hold. "false" is an answer, not an error,
        // hence exit code 0.
        QTest::addRow("not satisfied") << args({"satisfies", "0.6.0", ">0.6"}) << 0 << QByteArray("false\n")
                                       << QByteArray();
        QTest::addRow("any") << args({"satisfies", "0.6.0", "*"}) << 0 << QByteArray("true\n") << QByteArray();
        // An empty expression sets no condition and is satisfied, whereas an empty version, as in
        // a row below, is an error.
        QTest::addRow("empty expression") << args({"satisfies", "0.6.0", ""}) << 0 << QByteArray("true\n")
                                          << QByteArray();

        QTest::addRow("first not a version") << args({"compare", "1.x", "1.0"}) << 2 << QByteArray()
                                             << QByteArray("\"1.x\" is not a release version");
        QTest::addRow("second not a version") << args({"compare", "1.0", ""}) << 2 << QByteArray()
                                              << QByteArray("\"\" is not a release version");
        QTest::addRow("tested not a version") << args({"satisfies", "lolwat", ">=1"}) << 2 << QByteArray()
                                              << QByteArray("\"lolwat\" is not a release version");
        // A version without an operator is refused rather than read as "==", even though it equals
        // the tested version.
        QTest::addRow("bare version") << args({"satisfies", "0.6.0", "0.6.0"}) << 2 << QByteArray()
                                      << QByteArray("does not start with a comparison operator");
        QTest::addRow("caret") << args({"satisfies", "0.6.0", "^0.6"}) << 2 << QByteArray()
                               << QByteArray("invalid requirement clause \"^0.6\"");
        QTest::addRow("no subcommand") << args({}) << 2 << QByteArray() << QByteArray("usage: velisto-cli version");
        QTest::addRow("unknown subcommand") << args({"sort", "1", "2"}) << 2 << QByteArray()
                                            << QByteArray("unknown subcommand 'sort'");
        // One operand too few and one too many give the same message, so the count has to be
        // exact.
        QTest::addRow("compare one") << args({"compare", "1.0"}) << 2 << QByteArray()
                                     << QByteArray("compare takes two versions");
        QTest::addRow("compare three") << args({"compare", "1", "2", "3"}) << 2 << QByteArray()
                                       << QByteArray("compare takes two versions");
        QTest::addRow("satisfies one") << args({"satisfies", "1.0"}) << 2 << QByteArray()
                                       << QByteArray("satisfies takes a version and a requirement expression");
    }
    void run()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, output);
        QFETCH(QByteArray, error);

        QProcess process;
        process.start(QStringLiteral(VELISTO_CLI_PATH), arguments);
        // Also false when the process could not be started, so a missing binary fails here.
        QVERIFY(process.waitForFinished(30000));
        // Checked before exitCode(), which has a meaning only after a normal exit.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        const QByteArray stdout_text = process.readAllStandardOutput();
        const QByteArray stderr_text = process.readAllStandardError();
        QCOMPARE(process.exitCode(), exitCode);
        // An exact match including the final newline; for the error rows it requires an empty
        // stdout.
        QCOMPARE(stdout_text, output);
        if (error.isEmpty())
            QCOMPARE(stderr_text, QByteArray());
        else
            QVERIFY2(stderr_text.startsWith("velisto-cli version: ") && stderr_text.contains(error),
                     stderr_text.constData());
    }

    void listedInHelp()
    {
        QProcess process;
        // This is the help of the whole program, not of the version command.
        process.start(QStringLiteral(VELISTO_CLI_PATH), {QStringLiteral("--help")});
        QVERIFY(process.waitForFinished(30000));
        const QByteArray help = process.readAllStandardOutput();
        // The operand names are part of the text searched for, so renaming one in the help breaks
        // this test.
        QVERIFY(help.contains("version compare VERSION_A VERSION_B"));
        QVERIFY(help.contains("version satisfies VERSION EXPRESSION"));
    }
};

VELISTO_GUILESS_TEST_CLASS(TestVersionCommand)
#include "tst_version_command.moc"
