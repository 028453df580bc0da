#include "temp_root.h"
#include "test_registry.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <csignal>

namespace {

constexpr xcb_keysym_t kReturnKeysym = 0xff0d;

// Window id of the top-level window with this title on the test's display, or 0.
xcb_window_t find_window(const QString &title)
{
    QProcess probe;
    probe.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    if (!probe.waitForFinished(5000))
        return 0;
    const QString tree = QString::fromUtf8(probe.readAllStandardOutput());
    const QRegularExpression line(QStringLiteral("(0x[0-9a-f]+) \"%1\"").arg(QRegularExpression::escape(title)));
    const QRegularExpressionMatch match = line.match(tree);
    return match.hasMatch() ? match.captured(1).toUInt(nullptr, 16) : 0;
}

xcb_keycode_t keycode_for(xcb_connection_t *connection, xcb_keysym_t keysym)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t *reply = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, count), nullptr);
    if (!reply)
        return 0;
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(reply);
    xcb_keycode_t found = 0;
    for (int code = 0; code < count && !found; ++code) {
        for (int column = 0; column < reply->keysyms_per_keycode; ++column) {
            if (keysyms[code * reply->keysyms_per_keycode + column] == keysym) {
                found = static_cast<xcb_keycode_t>(setup->min_keycode + code);
                break;
            }
        }
    }
    free(reply);
    return found;
}

// Presses and releases a key in another program's window, as the keyboard would.
void press_key(xcb_connection_t *connection, xcb_window_t window, xcb_keycode_t keycode)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    for (const uint8_t type : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
        xcb_key_press_event_t event{};
        event.response_type = type;
        event.detail = keycode;
        event.time = XCB_CURRENT_TIME;
        event.root = screen->root;
        event.event = window;
        event.child = XCB_NONE;
        event.same_screen = 1;
        xcb_send_event(connection, 0, window, type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
                       reinterpret_cast<const char *>(&event));
    }
    xcb_flush(connection);
}

QString log_text(const QString &folder)
{
    QString text;
    QDirIterator files(folder, {QStringLiteral("*.log")}, QDir::Files);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

} // namespace

// Starts the real program on a fresh installation root (only the market pointed at loopback): it shows only the first-run window;
// completing it with the keyboard restarts the program, and the new process starts normally.
class TstFirstRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void first_run_then_normal_start();
};

void TstFirstRun::first_run_then_normal_start()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        // A skip passes: where CI is set, a missing display fails instead.
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("needs an X11 display");
        QSKIP("needs an X11 display");
    }

    TempRoot root;
    // The first-run window asks the market for recommendations: a loopback port where nothing
    // listens, so the test never reaches the real service.
    const QByteArray loopback_market = R"({"network": {"quarro_url": "http://127.0.0.1:1"}})";
    QVERIFY(root.write(QStringLiteral("configs/configs.json"), loopback_market));
    QTemporaryDir temp;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VELISTO_ROOT"), root.path());
    // Its own temporary folder: the single-instance lock of this run is not shared.
    environment.insert(QStringLiteral("TMPDIR"), temp.path());
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess program;
    program.setProcessEnvironment(environment);
    // Into a file, not a pipe: the replacement process inherits the output and outlives this one.
    const QString output = QDir(temp.path()).filePath(QStringLiteral("output.txt"));
    program.setStandardOutputFile(output);
    program.setStandardErrorFile(output, QIODevice::Append);
    program.start(QStringLiteral(VELISTO_APP_PATH), {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    // Only the first-run window; nothing else has started.
    xcb_window_t window = 0;
    QTRY_VERIFY_WITH_TIMEOUT((window = find_window(QStringLiteral("Welcome to Velisto"))) != 0, 20000);
    QTest::qWait(500);
    QVERIFY(!QDir(root.filePath(QStringLiteral("logs"))).exists() || log_text(root.filePath(QStringLiteral("logs"))).isEmpty());
    QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("configs/schedules/New Schedule 1.json"))));

    // Enter moves through the five steps; the last one finishes and restarts.
    const xcb_keycode_t enter = keycode_for(connection, kReturnKeysym);
    QVERIFY(enter != 0);
    for (int step = 0; step < 5 && program.state() == QProcess::Running; ++step) {
        press_key(connection, window, enter);
        QTest::qWait(600);
    }
    QTRY_VERIFY_WITH_TIMEOUT(program.state() == QProcess::NotRunning, 15000);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(root.read(QStringLiteral("configs/configs.json")).contains("\"tutorial_completed\": true"));
    QVERIFY(QFileInfo::exists(root.filePath(QStringLiteral("configs/schedules/New Schedule 1.json"))));

    // The replacement holds the lock (its first line is its process id); it is ended whatever
    // the checks below find.
    QFile lock(QDir(temp.path()).filePath(QStringLiteral("Velisto2.lock")));
    QTRY_VERIFY2_WITH_TIMEOUT(lock.exists() && lock.size() > 0,
                              qPrintable(QDir(temp.path()).entryList().join(u',') + QLatin1Char('\n')
                                         + log_text(root.filePath(QStringLiteral("logs")))),
                              20000);
    QVERIFY(lock.open(QIODevice::ReadOnly));
    const qint64 replacement = lock.readLine().trimmed().toLongLong();
    QVERIFY(replacement > 0 && replacement != program.processId());
    const auto end_replacement = qScopeGuard([replacement] { ::kill(static_cast<pid_t>(replacement), SIGTERM); });

    // The replacement process runs the normal start: it logs to a file and reaches the end.
    const QString logs = root.filePath(QStringLiteral("logs"));
    QTRY_VERIFY2_WITH_TIMEOUT(log_text(logs).contains(QLatin1String("Initialization completed.")),
                              qPrintable(log_text(logs)), 20000);
    QVERIFY(find_window(QStringLiteral("Welcome to Velisto")) == 0);

    ::kill(static_cast<pid_t>(replacement), SIGTERM);
    QTRY_VERIFY_WITH_TIMEOUT(::kill(static_cast<pid_t>(replacement), 0) != 0, 10000);
}

VELISTO_TEST_CLASS(TstFirstRun)
#include "tst_first_run.moc"
