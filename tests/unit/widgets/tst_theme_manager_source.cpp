/*
 * Checks that ThemeManagerSource passes calls and signals through to a real ThemeManager, which
 * works on a theme written into a temporary root. The test runs as one sequence: load, query,
 * change, announce and intercept. The count of change signals runs on through these steps, so a
 * new step that changes the theme shifts the later counts.
 */
#include "core/config/config_manager.h"
#include "core/directories/paths.h"
#include "core/themes/theme_manager.h"
#include "core/widgets/theme_manager_source.h"
#include "temp_root.h"
#include "test_registry.h"

#include <QSignalSpy>
#include <QtTest>

using velisto::ThemeManager;
using velisto::ThemeManagerSource;
using velisto::ThemeSource;

class TestThemeManagerSource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void forwards_to_the_theme_manager()
    {
        TempRoot root;
        QVERIFY(root.write(QStringLiteral("themes/neon/vltheme.json"),
                           R"({"id": "test.neon", "name": "Neon", "version": "1.0", "api_version": "*", "author": "Tester"})"));
        QVERIFY(root.write(QStringLiteral("themes/neon/Velisto/theme/Card.qml"), "import QtQuick\nItem {}\n"));
        velisto::config::ConfigManager configs(root.filePath(QStringLiteral("configs")));
        configs.load_config();
        ThemeManager themes(configs, nullptr, nullptr);
        ThemeManagerSource source(themes);
        // Connected before load(), because loading itself announces a theme and is the first of
        // the two signals counted.
        QSignalSpy changed(&source, &ThemeSource::themeChanged);
        themes.load();
        QCOMPARE(changed.count(), 1);

        QCOMPARE(source.current_theme(), QStringLiteral("com.velisto.default"));
        QVERIFY(source.is_theme_path_valid(QStringLiteral("com.velisto.default")));
        QCOMPARE(source.theme_path(QStringLiteral("test.neon")), themes.getThemePath(QStringLiteral("test.neon")));
        QVERIFY(!source.theme_path(QStringLiteral("test.neon")).isEmpty());
        QVERIFY(!source.is_theme_path_valid(QStringLiteral("no.such.theme")));

        QVERIFY(source.change_theme(QStringLiteral("test.neon")));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(themes.currentTheme(), QStringLiteral("test.neon"));

        // Here the signal is watched on the manager: the call goes in at the source and must come
        // out there.
        QSignalSpy reload(&themes, &ThemeManager::themeReadyToReload);
        source.announce_ready_to_reload();
        QCOMPARE(reload.count(), 1);

        // The interceptor answers themable files from the theme's folder.
        const std::unique_ptr<velisto::ThemeFolderInterceptor> interceptor = source.create_interceptor();
        QVERIFY(interceptor);
        interceptor->set_theme(source.theme_path(QStringLiteral("test.neon")));
        const QUrl request = QUrl::fromLocalFile(velisto::paths::under(velisto::paths::VL_PATH, QStringLiteral("theme/Card.qml")));
        const QUrl answer = interceptor->intercept(request, QQmlAbstractUrlInterceptor::QmlFile);
        // Both sides are made canonical because a temporary folder may be reached through a link,
        // and the same file would then have two spellings.
        QCOMPARE(QFileInfo(answer.toLocalFile()).canonicalFilePath(),
                 QFileInfo(root.filePath(QStringLiteral("themes/neon/Velisto/theme/Card.qml"))).canonicalFilePath());
        // An empty theme path switches the redirection off, and the request comes back unchanged.
        interceptor->set_theme({});
        QCOMPARE(interceptor->intercept(request, QQmlAbstractUrlInterceptor::QmlFile), request);
    }
};

VELISTO_TEST_CLASS(TestThemeManagerSource)
#include "tst_theme_manager_source.moc"
