#include "cli_run.h"
#include "test_registry.h"

#include <QTest>

// The desktop program binds at start only what every start needs: Qt Multimedia (with PulseAudio
// and the audio codecs) comes with the first notification sound and libzip (with libcrypto) with
// the first archive, each loaded then.
class TestProgramLibraries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loads_sound_and_archive_libraries_on_first_use_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addRow("Qt Multimedia") << "libQt6Multimedia.so";
        QTest::addRow("PulseAudio") << "libpulse.so";
        QTest::addRow("libzip") << "libzip.so";
        QTest::addRow("libcrypto") << "libcrypto.so";
    }
    void loads_sound_and_archive_libraries_on_first_use()
    {
#ifndef Q_OS_LINUX
        QSKIP("reads the dynamic loader's list (ldd)");
#endif
        QFETCH(QString, library);
        const CliRun run = run_program(QStringLiteral("ldd"), {QStringLiteral(VELISTO_APP_PATH)});
        QCOMPARE(run.exit_code, 0);
        QVERIFY(run.out.contains(QStringLiteral("libQt6Quick.so")));
        QVERIFY2(!run.out.contains(library), qPrintable(run.out));
    }
};

VELISTO_GUILESS_TEST_CLASS(TestProgramLibraries)
#include "tst_program_libraries.moc"
