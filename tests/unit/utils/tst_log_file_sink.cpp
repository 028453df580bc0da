/*
 * Checks how log files are named, rotated and expired by using LogFileSink directly, then checks
 * the output through the velisto::log functions. Each sink is given a folder, a size limit in
 * bytes, an age limit in seconds and a clock. Two tests supply their own clock to control the time
 * stamps, while the expiry test leaves it empty and sets real file times. The last test turns on
 * file output for the whole process and turns it off again.
 */
#include "core/utils/log_file_sink.h"
#include "core/utils/logger.h"
#include "temp_root.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using velisto::log::LogFileSink;

namespace {

// log_msg keeps a view of the payload, not a copy. The temporary string in
// sink.log(record("first")) lives until that statement ends; a record stored for later would point
// at freed text.
spdlog::details::log_msg record(const std::string &payload)
{
    return spdlog::details::log_msg(spdlog::source_loc{}, "velisto", spdlog::level::info, payload);
}

// Sorting by name puts time-stamped files in order of time, so first() is the oldest.
QFileInfoList log_files(const QString &directory)
{
    return QDir(directory).entryInfoList({QStringLiteral("Velisto-*.log")}, QDir::Files, QDir::Name);
}

// Setting a file time needs an open file. ReadWrite keeps the content, which WriteOnly would
// truncate.
bool set_modified(const QString &path, const QDateTime &when)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(when, QFileDevice::FileModificationTime);
}

} // namespace

class TestLogFileSink : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writes_time_stamped_file();
    void rotates_before_passing_one_megabyte();
    void deletes_files_older_than_seven_days();
    void facade_writes_utf8_with_trace_until_disabled();
};

void TestLogFileSink::writes_time_stamped_file()
{
    TempRoot root;
    const QString logs = root.filePath(QStringLiteral("logs"));
    // 08:00:05 and 42 ms become "08-00-05_042" in the file name.
    const QDateTime opened(QDate(2026, 8, 31), QTime(8, 0, 5, 42));
    LogFileSink sink({logs, 1000 * 1000, 7 * 24 * 3600, [&] { return opened; }});

    QCOMPARE(sink.path_pattern(), logs + QStringLiteral("/Velisto-{time}.log"));
    QCOMPARE(sink.current_file(), logs + QStringLiteral("/Velisto-2026-08-31_08-00-05_042.log"));
    sink.log(record("first"));
    sink.flush();
    QVERIFY(root.read(QStringLiteral("logs/Velisto-2026-08-31_08-00-05_042.log")).contains("first"));
}

void TestLogFileSink::rotates_before_passing_one_megabyte()
{
    TempRoot root;
    const QString logs = root.filePath(QStringLiteral("logs"));
    QDateTime now(QDate(2026, 8, 31), QTime(8, 0));
    LogFileSink sink({logs, 1000 * 1000, 7 * 24 * 3600, [&] { return now; }});

    // 1100 payloads of 1000 bytes exceed one file of 1,000,000 bytes but fit into two, even with
    // the text added to each line.
    const std::string payload(1000, 'x');
    const int records = 1100;
    for (int i = 0; i < records; ++i) {
        sink.log(record(payload));
        // Moves the clock on, so that the file opened at rotation gets a name of its own.
        now = now.addMSecs(10);
    }
    sink.flush();

    const QFileInfoList files = log_files(logs);
    QCOMPARE(files.size(), 2);
    QVERIFY(files.first().size() <= 1000 * 1000);
    // The first file must be full to within one record: a line takes less than 1100 bytes, and
    // rotation waits until the next one no longer fits.
    QVERIFY(files.first().size() > 1000 * 1000 - 1100);
    QCOMPARE(sink.current_file(), files.last().absoluteFilePath());
    qint64 lines = 0;
    for (const QFileInfo &file : files) {
        QFile in(file.absoluteFilePath());
        QVERIFY(in.open(QIODevice::ReadOnly));
        lines += in.readAll().count('\n');
    }
    // One line break per record across both files shows that none was lost or written twice at the
    // rotation.
    QCOMPARE(lines, qint64(records));
}

void TestLogFileSink::deletes_files_older_than_seven_days()
{
    TempRoot root;
    const QString logs = root.filePath(QStringLiteral("logs"));
    const QDateTime now = QDateTime::currentDateTime();
    struct Old
    {
        QString name;
        int age_days;
        bool kept;
    };
    // Age is taken from the modification time, not from the name: the file named 2020-01-03 stays
    // because it is set to 6 days. The last two do not match the log name pattern and stay despite
    // their 30 days.
    const QList<Old> files = {
        {QStringLiteral("Velisto-2020-01-01_00-00-00_000.log"), 8, false},
        {QStringLiteral("Velisto-2020-01-02_00-00-00_000.log"), 30, false},
        {QStringLiteral("Velisto-2020-01-03_00-00-00_000.log"), 6, true},
        {QStringLiteral("notes.log"), 30, true},
        {QStringLiteral("Velisto-2020-01-04.txt"), 30, true},
    };
    for (const Old &file : files) {
        QVERIFY(root.write(QStringLiteral("logs/") + file.name, "old\n"));
        QVERIFY(set_modified(root.filePath(QStringLiteral("logs/") + file.name), now.addDays(-file.age_days)));
    }

    // Created after the files, because opening a sink already sweeps the folder.
    LogFileSink sink({logs, 1000 * 1000, 7 * 24 * 3600, {}});
    for (const Old &file : files)
        QCOMPARE(QFile::exists(root.filePath(QStringLiteral("logs/") + file.name)), file.kept);

    // A rotation sweeps again.
    QVERIFY(root.write(QStringLiteral("logs/Velisto-2020-02-01_00-00-00_000.log"), "old\n"));
    QVERIFY(set_modified(root.filePath(QStringLiteral("logs/Velisto-2020-02-01_00-00-00_000.log")), now.addDays(-9)));
    // Two such payloads make 1,200,000 bytes, so the second one forces a rotation.
    const std::string payload(600 * 1000, 'y');
    sink.log(record(payload));
    sink.log(record(payload));
    QVERIFY(!QFile::exists(root.filePath(QStringLiteral("logs/Velisto-2020-02-01_00-00-00_000.log"))));
}

void TestLogFileSink::facade_writes_utf8_with_trace_until_disabled()
{
    TempRoot root;
    const QString logs = root.filePath(QStringLiteral("logs"));
    QCOMPARE(velisto::log::enable_file_output(logs), logs + QStringLiteral("/Velisto-{time}.log"));
    QVERIFY(velisto::log::file_output_enabled());
    // Taken while output is on, since the name is empty once it is disabled.
    const QString file = velisto::log::current_log_file();
    QVERIFY(file.startsWith(logs + QStringLiteral("/Velisto-")));

    velisto::log::success(QStringLiteral("Grüße, 你好"));
    velisto::log::error(QStringLiteral("Something failed"), true);
    velisto::log::flush();
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray written = in.readAll();
    QVERIFY(written.contains(QStringLiteral("SUCCESS  | Grüße, 你好").toUtf8()));
    // Level names are padded to nine characters before the bar. The true passed to error() adds
    // the trace, whose lines begin with "  at ".
    QVERIFY(written.contains("ERROR    | Something failed\n  at "));

    velisto::log::disable_file_output();
    QVERIFY(!velisto::log::file_output_enabled());
    QVERIFY(velisto::log::current_log_file().isEmpty());
    velisto::log::info(QStringLiteral("after the file output"));
    velisto::log::flush();
    // The first readAll() left the position at the end; going back makes the next one cover the
    // whole file.
    in.seek(0);
    QVERIFY(!in.readAll().contains("after the file output"));
}

VELISTO_GUILESS_TEST_CLASS(TestLogFileSink)
#include "tst_log_file_sink.moc"
