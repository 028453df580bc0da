/*
 * Drives a tray icon object through its public calls and checks the resulting paths, signals and
 * QSystemTrayIcon state. Each test builds a TempRoot first and the tray second, so the tray is
 * destroyed before the root. Balloons are observed through balloonShown and activations through
 * togglePanel, so no test has to inspect the desktop.
 */
#include "core/utils/services/tray_icon.h"
#include "temp_root.h"
#include "test_registry.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QThread>

class TestTrayIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void icon_paths_point_at_the_shipped_images()
    {
        TempRoot root;
        TrayIcon tray;
        const QHash<QString, QString> &paths = tray.icon_paths();
        QCOMPARE(paths.size(), 4);
        QCOMPARE(paths.value(TrayIcon::DEFAULT_ICON), root.filePath(QStringLiteral("assets/images/tray_icon.png")));
        QCOMPARE(paths.value(TrayIcon::ERROR_ICON), root.filePath(QStringLiteral("assets/images/icons/vl2_error.png")));
        QCOMPARE(paths.value(TrayIcon::UPDATE_AVAILABLE_ICON),
                 root.filePath(QStringLiteral("assets/images/icons/vl2_update_available.png")));
        QCOMPARE(paths.value(TrayIcon::UP_TO_DATE_ICON),
                 root.filePath(QStringLiteral("assets/images/icons/vl2_up_to_date.png")));
        // The comparisons above match path text; this loop also needs a real file behind each
        // path, so a renamed or missing image fails here.
        for (const QString &path : paths)
            QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        QVERIFY(tray.tray());
        QCOMPARE(tray.tray()->toolTip(), QStringLiteral("Velisto 2"));
        QVERIFY(!tray.tray()->icon().isNull());
    }

    void balloons_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("duration");
        // kind selects the branch in balloons(). The plain call gives 5000 with either icon, so
        // passing an icon changes the picture but not the duration.
        QTest::addRow("update") << 0 << "update_available" << 10000;
        QTest::addRow("up to date") << 1 << "up_to_date" << 10000;
        QTest::addRow("error") << 2 << "error" << 5000;
        QTest::addRow("plain without icon") << 3 << "default" << 5000;
        QTest::addRow("plain with icon") << 4 << "error" << 5000;
    }

    void balloons()
    {
        QFETCH(int, kind);
        TempRoot root;
        TrayIcon tray;
        // The spy records emissions from its creation on, so it must exist before the push.
        QSignalSpy shown(&tray, &TrayIcon::balloonShown);
        const QString title = QStringLiteral("Title");
        const QString text = QStringLiteral("Text");
        switch (kind) {
        case 0: tray.push_update_notification(title, text); break;
        case 1: tray.push_up_to_date_notification(title, text); break;
        case 2: tray.push_error_notification(title, text); break;
        case 3: tray.push_notification(title, text); break;
        default: tray.push_notification(title, text, TrayIcon::ERROR_ICON); break;
        }
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).at(0).toString(), title);
        QCOMPARE(shown.at(0).at(1).toString(), text);
        QTEST(shown.at(0).at(2).toString(), "icon");
        QTEST(shown.at(0).at(3).toInt(), "duration");
    }

    void balloon_from_a_worker_thread_is_shown_from_the_gui_thread()
    {
        TempRoot root;
        TrayIcon tray;
        QThread *shown_on = nullptr;
        // A direct connection runs the lambda in the emitting thread. The default type would queue
        // it to this object's thread and hide an emission from the worker.
        connect(&tray, &TrayIcon::balloonShown, this, [&shown_on] { shown_on = QThread::currentThread(); },
                Qt::DirectConnection);
        QThread *worker = QThread::create([&tray] { tray.push_notification(QStringLiteral("T"), QStringLiteral("M")); });
        worker->start();
        // wait() blocks this thread without running its event loop, so a push that waited for the
        // GUI thread would time out here.
        QVERIFY(worker->wait(5000));
        delete worker;
        // Runs the event loop until the balloon requested by the worker has been emitted.
        QTRY_VERIFY(shown_on);
        QCOMPARE(shown_on, tray.thread());
    }

    void every_activation_toggles_the_panel()
    {
        TempRoot root;
        TrayIcon tray;
        QSignalSpy toggled(&tray, &TrayIcon::togglePanel);
        for (auto reason : {QSystemTrayIcon::Trigger, QSystemTrayIcon::DoubleClick, QSystemTrayIcon::Context,
                            QSystemTrayIcon::MiddleClick})
            Q_EMIT tray.tray()->activated(reason);
        QCOMPARE(toggled.size(), 4);
    }

    void cleanup_hides_and_releases_the_icon()
    {
        TempRoot root;
        TrayIcon tray;
        // tray() is null right after cleanup, while the QPointer clears when the icon object is
        // destroyed, which may need the event loop to run.
        QPointer<QSystemTrayIcon> icon = tray.tray();
        tray.cleanup();
        QVERIFY(!tray.tray());
        QTRY_VERIFY(icon.isNull());
        // A push after cleanup and a second cleanup must be tolerated; the test passes by getting
        // through both calls.
        tray.push_notification(QStringLiteral("after"), QStringLiteral("cleanup"));
        tray.cleanup();
    }
};

VELISTO_TEST_CLASS(TestTrayIcon)
#include "tst_tray_icon.moc"
