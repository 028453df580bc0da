/*
 * Checks the log view from the bounded list model through its filtering proxy to the backend that
 * feeds it, and the backend's clearing of log files. The model tests append entries by hand, while
 * the backend tests send records through the velisto::log functions and look for them in a
 * snapshot or on disk. File output is process-wide logger state, so the test that enables it also
 * disables it. The clearing tests work below a TempRoot created before the backend.
 */
#include "core/utils/logger.h"
#include "core/utils/services/log_filter_proxy_model.h"
#include "core/utils/services/log_list_model.h"
#include "core/utils/services/utils_backend.h"

#include "temp_root.h"
#include "test_registry.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using velisto::LogEntry;
using velisto::LogListModel;

class TestUtilsBackend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void modelKeepsTheNewest200()
    {
        LogListModel model;
        // The tester follows the model's signals during the appends below and fails the test if
        // rows and signals disagree.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        // Appends messages "0" to "200", one more than the limit. A single removal drops "0",
        // which leaves "1" in row 0 and "200" in row 199.
        for (int i = 0; i < 201; ++i)
            model.append({QStringLiteral("08:00:00"), QStringLiteral("INFO"), QString::number(i)});
        QCOMPARE(model.rowCount(), 200);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(model.index(0).data(LogListModel::MessageRole).toString(), QStringLiteral("1"));
        QCOMPARE(model.index(199).data(LogListModel::MessageRole).toString(), QStringLiteral("200"));
        QVERIFY(!model.index(0).data(Qt::DisplayRole).isValid());
        // A snapshot takes the newest entries but keeps them oldest first: of 199 and 200, the
        // first is 199. Asking for more than the model holds returns all 200.
        QCOMPARE(model.snapshot(2).first().message, QStringLiteral("199"));
        QVERIFY(model.snapshot(0).isEmpty());
        QCOMPARE(model.snapshot(500).size(), 200);
    }

    void filter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QStringList>("expected");
        // The two hits come from different fields: "disk full" matches through its level WARNING,
        // the other through its message.
        QTest::addRow("text warn in any case") << QStringLiteral("WaRn") << QString()
                                               << QStringList{QStringLiteral("disk full"), QStringLiteral("a warning here")};
        QTest::addRow("level only") << QString() << QStringLiteral("ERROR") << QStringList{QStringLiteral("broken")};
        QTest::addRow("time is searched too") << QStringLiteral("09:15") << QString() << QStringList{QStringLiteral("broken")};
        QTest::addRow("no filter") << QString() << QString()
                                   << QStringList{QStringLiteral("disk full"), QStringLiteral("a warning here"),
                                                  QStringLiteral("broken")};
    }
    void filter()
    {
        QFETCH(QString, text);
        QFETCH(QString, level);
        QFETCH(QStringList, expected);
        LogListModel model;
        model.append({QStringLiteral("08:00:00"), QStringLiteral("WARNING"), QStringLiteral("disk full")});
        model.append({QStringLiteral("08:00:01"), QStringLiteral("INFO"), QStringLiteral("a warning here")});
        model.append({QStringLiteral("09:15:00"), QStringLiteral("ERROR"), QStringLiteral("broken")});
        velisto::LogFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Both filters are set with the tester attached, so the row changes they cause are checked
        // too. An entry must pass text and level together.
        proxy.set_filter_text(text);
        proxy.set_filter_level(level);
        QStringList shown;
        for (int row = 0; row < proxy.rowCount(); ++row)
            shown << proxy.index(row, 0).data(LogListModel::MessageRole).toString();
        QCOMPARE(shown, expected);
    }

    void loggerRecordsReachTheModelOnTheGuiThread()
    {
        velisto::UtilsBackend backend;
        QSignalSpy inserted(backend.log_model(), &QAbstractItemModel::rowsInserted);
        velisto::log::warning(QStringLiteral("log view probe"));
        // Delivery to the model may need the event loop, so the test waits for an insertion
        // instead of reading the snapshot straight away.
        QTRY_VERIFY(!inserted.isEmpty());
        const QList<LogEntry> lines = backend.get_log_snapshot();
        // Searches by message because other log records may be in the snapshot as well.
        const auto probe = std::find_if(lines.cbegin(), lines.cend(),
                                        [](const LogEntry &e) { return e.message == QLatin1String("log view probe"); });
        QVERIFY(probe != lines.cend());
        QCOMPARE(probe->level, QStringLiteral("WARNING"));
        QVERIFY(QTime::fromString(probe->time, QStringLiteral("HH:mm:ss")).isValid());
    }

    void clearLogsDeletesTheFilesAndReportsTheSize()
    {
        TempRoot root;
        // One file lies in a subfolder, so the expected size and the checks below hold just when
        // clearing descends into folders. The reported size is rounded to two decimals.
        QVERIFY(root.write(QStringLiteral("logs/Velisto-a.log"), QByteArray(1000, 'x')));
        QVERIFY(root.write(QStringLiteral("logs/old/Velisto-b.log"), QByteArray(300, 'y')));
        velisto::UtilsBackend backend;
        // 1300 bytes are 1.26953125 KiB.
        QCOMPARE(backend.clearLogs(), (QVariantList{true, 1.27}));
        QVERIFY(!QFile::exists(root.filePath(QStringLiteral("logs/Velisto-a.log"))));
        QVERIFY(!QFile::exists(root.filePath(QStringLiteral("logs/old/Velisto-b.log"))));
        // With the whole folder gone, clearing still reports success and a size of zero.
        QDir(root.filePath(QStringLiteral("logs"))).removeRecursively();
        QCOMPARE(backend.clearLogs(), (QVariantList{true, 0.0}));
    }

    void clearLogsKeepsTheFileBeingWritten()
    {
        TempRoot root;
        QVERIFY(root.write(QStringLiteral("logs/Velisto-old.log"), QByteArray(2048, 'x')));
        velisto::log::enable_file_output(root.filePath(QStringLiteral("logs")));
        velisto::log::info(QStringLiteral("before clearing"));
        // Flushed so that the open log file exists on disk before it is checked and the folder is
        // cleared.
        velisto::log::flush();
        const QString open_file = velisto::log::current_log_file();
        QVERIFY(QFile::exists(open_file));

        velisto::UtilsBackend backend;
        // 2048 bytes give 2.0 KiB: the file being written is neither deleted nor counted in the
        // result.
        QCOMPARE(backend.clearLogs(), (QVariantList{true, 2.0}));
        QVERIFY(!QFile::exists(root.filePath(QStringLiteral("logs/Velisto-old.log"))));
        QVERIFY(QFile::exists(open_file));

        // Finding both records in the same file shows that clearing neither truncated it nor cut
        // the logger off from it.
        velisto::log::info(QStringLiteral("after clearing"));
        velisto::log::flush();
        // Output is switched off before reading, and before the TempRoot that holds the log folder
        // goes out of scope.
        velisto::log::disable_file_output();
        QFile file(open_file);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(content.contains("before clearing"));
        QVERIFY(content.contains("after clearing"));
    }
};

VELISTO_GUILESS_TEST_CLASS(TestUtilsBackend)
#include "tst_utils_backend.moc"
