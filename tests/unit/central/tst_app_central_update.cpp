#include "core/central/app_central.h"
#include "core/updater/updater_bridge.h"
#include "core/utils/id.h"
#include "core/utils/log_capture.h"
#include "core/utils/logger.h"

#include "temp_root.h"

#include <QApplication>
#include <QFileInfo>
#include <QtTest>

using velisto::AppCentral;

class TestAppCentralUpdate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void update_done_is_consumed_once();
    void plain_start_leaves_the_work_folder();
};

namespace {

velisto::AppCentralOptions update_options(const TempRoot &root, const QStringList &arguments)
{
    velisto::AppCentralOptions options;
    options.lock_name = velisto::generate_id(QStringLiteral("tst_central_update")) + QStringLiteral(".lock");
    options.arguments = arguments;
    options.update_work_folder = root.filePath(QStringLiteral("tmp/vl2_update"));
    return options;
}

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
    velisto::log::flush();
    QVERIFY(capture.contains(QStringLiteral("Temporary directory removed.")));
    QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("tmp/vl2_update"))));
    // A later restart starts the program without announcing the update again.
    QCOMPARE(central.arguments(), (QStringList{"velisto", "--debug"}));
    QVERIFY(!AppCentral::restart_arguments(central.arguments().mid(1), {}, 1).contains(QStringLiteral("--update-done")));

    capture.clear();
    run_step(central, QStringLiteral("update completion"));
    velisto::log::flush();
    QVERIFY(!capture.contains(QStringLiteral("Temporary directory removed.")));
}

void TestAppCentralUpdate::plain_start_leaves_the_work_folder()
{
    TempRoot root;
    QVERIFY(root.write(QStringLiteral("tmp/vl2_update/update.zip"), "partial"));
    AppCentral central(qobject_cast<QApplication *>(QCoreApplication::instance()),
                       update_options(root, {QStringLiteral("velisto")}));
    run_step(central, QStringLiteral("update completion"));
    QVERIFY(QFileInfo::exists(root.filePath(QStringLiteral("tmp/vl2_update/update.zip"))));
    QCOMPARE(central.arguments(), QStringList{"velisto"});
}

#include "test_registry.h"
VELISTO_TEST_CLASS(TestAppCentralUpdate)
#include "tst_app_central_update.moc"
