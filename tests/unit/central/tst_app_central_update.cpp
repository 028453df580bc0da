/*
 * Tests the two ends of a self-update: clearing the work folder after a restart with
 * --update-done, and saving the settings before an install hands over to the new program. The
 * first part runs a single named start-up step instead of the whole start-up. The second part
 * serves a real archive and release list from a local server and takes the updater bridge through
 * check, download and install, with a fake handover in place of the real restart.
 */
#include "core/central/app_central.h"
#include "core/config/config_manager.h"
#include "core/updater/updater_bridge.h"
#include "core/utils/json_value.h"
#include "core/utils/id.h"
#include "core/utils/log_capture.h"
#include "core/utils/logger.h"

#include "fake_platform.h"
#include "quarro_server.h"
#include "served_files.h"
#include "temp_root.h"
#include "zip_builder.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using velisto::AppCentral;

class TestAppCentralUpdate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void update_done_is_consumed_once();
    void plain_start_leaves_the_work_folder();
    void install_saves_the_settings_first();
};

namespace {

// The work folder is placed inside the temporary root because the completion step deletes it as a
// whole; a folder shared with the system must not be used here. The arguments are passed in so
// that a test can act as a restarted program.
velisto::AppCentralOptions update_options(const TempRoot &root, const QStringList &arguments)
{
    velisto::AppCentralOptions options;
    options.lock_name = velisto::generate_id(QStringLiteral("tst_central_update")) + QStringLiteral(".lock");
    options.arguments = arguments;
    options.update_work_folder = root.filePath(QStringLiteral("tmp/vl2_update"));
    return options;
}

// Runs the step without those before it, so a test must not rely on what they would have set up.
// An unknown name runs nothing and reports nothing, so the text has to match the step's name
// exactly.
void run_step(AppCentral &central, const QString &name)
{
    for (const velisto::NamedStep &step : central.init_steps()) {
        if (step.name == name)
            step.action();
    }
}

} // namespace

void TestAppCentralUpdate::update_done_is_consumed_once()
{
    TempRoot root;
    QVERIFY(root.write(QStringLiteral("tmp/vl2_update/extracted/Velisto 2.exe"), "new"));
    AppCentral central(qobject_cast<QApplication *>(QCoreApplication::instance()),
                       update_options(root, {QStringLiteral("velisto"), QStringLiteral("--update-done"),
                                             QStringLiteral("--debug")}));
    QCOMPARE(central.updater_bridge()->work_folder(), root.filePath(QStringLiteral("tmp/vl2_update")));
    velisto::log::LogCapture capture;
    run_step(central, QStringLiteral("update completion"));
    // Messages still on their way through the logger have to arrive before the capture is
    // searched.
    velisto::log::flush();
    QVERIFY(capture.contains(QStringLiteral("Temporary directory removed.")));
    QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("tmp/vl2_update"))));
    // A later restart starts the program without announcing the update again.
    QCOMPARE(central.arguments(), (QStringList{"velisto", "--debug"}));
    // mid(1) drops the program name, leaving the arguments that a restart would pass on.
    QVERIFY(!AppCentral::restart_arguments(central.arguments().mid(1), {}, 1).contains(QStringLiteral("--update-done")));

    // The flag was removed by the first run, so the same step must now find nothing to do.
    // Clearing the capture keeps the first run's message from being mistaken for a second one.
    capture.clear();
    run_step(central, QStringLiteral("update completion"));
    velisto::log::flush();
    QVERIFY(!capture.contains(QStringLiteral("Temporary directory removed.")));
}

void TestAppCentralUpdate::plain_start_leaves_the_work_folder()
{
    TempRoot root;
    // Without the flag a leftover download is not treated as a finished update, so both the file
    // and the argument list stay as they were.
    QVERIFY(root.write(QStringLiteral("tmp/vl2_update/update.zip"), "partial"));
    AppCentral central(qobject_cast<QApplication *>(QCoreApplication::instance()),
                       update_options(root, {QStringLiteral("velisto")}));
    run_step(central, QStringLiteral("update completion"));
    QVERIFY(QFileInfo::exists(root.filePath(QStringLiteral("tmp/vl2_update/update.zip"))));
    QCOMPARE(central.arguments(), QStringList{"velisto"});
}

void TestAppCentralUpdate::install_saves_the_settings_first()
{
    TempRoot root;
    // Declared before the server that reads from this folder, so the folder outlives it.
    ServedFiles files;
    QuarroServer server({QStringLiteral("--static"), files.path()});
    QVERIFY2(!server.base_url().isEmpty(), qPrintable(server.error()));
    const QString archive_path = files.filePath(QStringLiteral("Velisto.zip"));
    QVERIFY(ZipBuilder().file(QStringLiteral("Velisto 2.exe"), "new").write(archive_path));
    QFile archive(archive_path);
    QVERIFY(archive.open(QIODevice::ReadOnly));
    // The digest is computed from the very file that is served, so the release entry matches the
    // download byte for byte.
    const std::string digest = QCryptographicHash::hash(archive.readAll(), QCryptographicHash::Sha256).toHex().toStdString();
    const std::string url = velisto::json::std_str(server.base_url() + QStringLiteral("/Velisto.zip"));
    QVERIFY(files.write(QStringLiteral("releases.json"),
                        velisto::json::dump(velisto::json::Json{
                            {"alpha", {{"version", "9.0"}, {"url", {{"linux", url}}}, {"sha256", {{"linux", digest}}}}}})));

    // AppCentral is given a plain pointer to this object, so it has to be declared first and
    // destroyed last.
    FakeUpdateHandover handover;
    velisto::AppCentralOptions options = update_options(root, {QStringLiteral("velisto")});
    options.update_handover = &handover;
    AppCentral central(qobject_cast<QApplication *>(QCoreApplication::instance()), options);
    velisto::config::ConfigManager &configs = *central.configs();
    configs.load_config();
    // 3600000 ms is one hour, far longer than the test takes. Whatever reaches the disk is then
    // due to the install and not to an autosave that happened to run.
    configs.set_autosave_delay(3600000);
    QVERIFY(configs.set_json(QStringLiteral("network.releases_url"),
                             velisto::json::Json(velisto::json::std_str(server.base_url() + QStringLiteral("/releases.json")))));
    // A setting changed in this run, not yet written by the autosave.
    QVERIFY(configs.set_json(QStringLiteral("preferences.opacity"), 0.5));
    QVERIFY(!root.read(QStringLiteral("configs/configs.json")).contains("0.5"));
    QByteArray written_at_start;
    // The file is read at the moment of the handover. A look after the install could not tell a
    // save made before it from one made too late.
    handover.on_start = [&] { written_at_start = root.read(QStringLiteral("configs/configs.json")); };

    velisto::UpdaterBridge &bridge = *central.updater_bridge();
    // Each stage needs the one before it to be complete, so its status is awaited before the next
    // call. The limit of 15 seconds leaves room for the transfers on a slow machine.
    bridge.checkUpdate();
    QTRY_COMPARE_WITH_TIMEOUT(bridge.status(), QStringLiteral("UpdateAvailable"), 15000);
    bridge.startDownload();
    QTRY_COMPARE_WITH_TIMEOUT(bridge.status(), QStringLiteral("Downloaded"), 15000);
    bridge.startInstall();
    QTRY_COMPARE_WITH_TIMEOUT(handover.exits, 1, 15000);
    QVERIFY2(written_at_start.contains("\"opacity\": 0.5"), written_at_start.constData());
}

#include "test_registry.h"
VELISTO_TEST_CLASS(TestAppCentralUpdate)
#include "tst_app_central_update.moc"
