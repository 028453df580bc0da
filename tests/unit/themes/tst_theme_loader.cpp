/*
 * Runs ThemeLoader against temporary folder trees and checks the ThemeMeta list it returns, the
 * manifest problems it warns about and how it matches API versions. Tests that scan create a
 * TempRoot first, put manifests below its themes folder where they need external themes, and then
 * call scan_themes(). The four built-ins lead the list, so external themes are looked for from
 * index 4 on. Where messages matter, a LogCapture is created after the files are written and
 * before the scan. The compatibility rows need no files and call is_compatible() directly.
 */
#include "core/directories/paths.h"
#include "core/themes/theme_loader.h"
#include "core/utils/log_capture.h"

#include "temp_root.h"
#include "theme_fixture.h"
#include "test_registry.h"

#include <QTranslator>
#include <QtTest>

using namespace velisto;
using velisto::json::Json;
using velisto::log::Level;
using velisto::log::LogCapture;

// Q_OBJECT in a .cpp file is the reason for the .moc include at the end; without it the class's
// meta-object code would be missing at link time.
class TestThemeLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builtins_come_first_in_table_order()
    {
        // The scan below gets no folder argument and works under this root, as the last check
        // shows, so the root must exist before the call.
        TempRoot root;
        const QList<ThemeMeta> themes = ThemeLoader::scan_themes();
        QCOMPARE(themes.size(), 4);
        QCOMPARE(themes[0].id(), DEFAULT_THEME_ID);
        QCOMPARE(themes[1].id(), QStringLiteral("com.velisto.vl1"));
        QCOMPARE(themes[2].id(), QStringLiteral("com.velisto.win10"));
        QCOMPARE(themes[3].id(), QStringLiteral("com.velisto.material"));
        // The default theme's folder is the program's own QML folder, not a folder below themes.
        QCOMPARE(themes[0].path(), paths::under(paths::QML_PATH));
        QCOMPARE(themes[0].name(), QStringLiteral("Default"));
        QCOMPARE(json::string_or(themes[3].fields(), "color"), QStringLiteral("#6750A4"));
        QCOMPARE(json::string_or(themes[1].fields(), "author"), QStringLiteral("Velisto Official"));
        QVERIFY(themes[0].is_builtin());
        QVERIFY(themes[0].is_compatible());
        // The built-ins' previews ship with the program.
        QCOMPARE(json::string_or(themes[1].fields(), "preview"),
                 QUrl::fromLocalFile(root.filePath(QStringLiteral("assets/images/themes/vl1.png"))).toString());
        // A missing themes folder is created.
        QVERIFY(QFileInfo(root.filePath(QStringLiteral("themes"))).isDir());
    }

    void builtin_names_are_translated_at_scan_time()
    {
        TempRoot root;
        QTranslator translator;
        QVERIFY(translator.load(buildPath(QStringLiteral("assets/locales/zh_CN.qm"))));
        // The translator is active only around the scan and is gone before the comparisons. Text
        // that is still Chinese then must have been translated and stored during the scan, not
        // looked up when it is read.
        QCoreApplication::installTranslator(&translator);
        const QList<ThemeMeta> themes = ThemeLoader::scan_themes(root.filePath(QStringLiteral("themes")));
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(themes[0].name(), QStringLiteral("默认"));
        QCOMPARE(json::string_or(themes[1].fields(), "description"), QStringLiteral("Velisto 1 经典主题"));
    }

    // Puts five entries below themes, of which three become themes: no_manifest has no
    // vltheme.json and plain_file is not a folder. With the built-ins that makes 4 + 3 = 7.
    void external_manifests()
    {
        TempRoot root;
        // The three extra keys take different paths: the relative preview becomes a file URL
        // inside the theme's folder, while the nested banner object must come through unchanged.
        root.write(QStringLiteral("themes/neon/vltheme.json"),
                   theme_manifest(QStringLiteral("com.example.neon"),
                                  {{"preview", "shot.png"}, {"banner", {{"x", 1}}}, {"color", "#112233"}}));
        root.write(QStringLiteral("themes/neon/shot.png"), "png");
        root.write(QStringLiteral("themes/ghost/vltheme.json"),
                   theme_manifest(QStringLiteral("com.example.ghost"), {{"preview", "missing.png"}}));
        root.write(QStringLiteral("themes/no_manifest/readme.txt"), "x");
        root.write(QStringLiteral("themes/plain_file"), "x");
        root.write(QStringLiteral("themes/same/vltheme.json"), theme_manifest(DEFAULT_THEME_ID));
        LogCapture log;
        const QList<ThemeMeta> themes = ThemeLoader::scan_themes(root.filePath(QStringLiteral("themes")));
        QCOMPARE(themes.size(), 7);
        // neon was written first but ghost is listed first, so the order does not follow creation.
        // Folder names and ids sort alike here, so the test does not tell which of them decides.
        const ThemeMeta &ghost = themes[4];
        const ThemeMeta &neon = themes[5];
        QCOMPARE(neon.id(), QStringLiteral("com.example.neon"));
        QCOMPARE(neon.type(), QStringLiteral("external"));
        QCOMPARE(neon.path(), root.filePath(QStringLiteral("themes/neon")));
        QCOMPARE(json::string_or(neon.fields(), "preview"),
                 QUrl::fromLocalFile(root.filePath(QStringLiteral("themes/neon/shot.png"))).toString());
        QCOMPARE(neon.fields()["banner"], Json({{"x", 1}}));
        // A preview that names a missing file is turned into null and the theme is kept; the
        // checks below want no message about it, and no warning about the folder without a
        // manifest.
        QVERIFY(ghost.fields()["preview"].is_null());
        // A theme with a built-in's id is listed after the built-ins.
        QCOMPARE(themes[6].id(), DEFAULT_THEME_ID);
        QVERIFY(!log.contains(QStringLiteral("Preview file does not exist: ") + root.filePath(QStringLiteral("themes/ghost/missing.png"))));
        QVERIFY(log.messages(Level::Warning).filter(QStringLiteral("no_manifest")).isEmpty());
    }

    // Each row pairs the raw bytes of a manifest with a part of the warning it must cause.
    void required_keys_data()
    {
        QTest::addColumn<QByteArray>("manifest");
        QTest::addColumn<QString>("warning");
        QTest::addRow("missing author") << QByteArray(R"({"id": "a", "name": "A", "version": "1", "api_version": "*"})")
                                        << "Theme meta missing 'author'";
        // An empty api_version counts as missing in a manifest, although is_compatible() itself
        // accepts an empty string.
        QTest::addRow("empty api_version") << QByteArray(R"({"id": "a", "name": "A", "version": "1", "api_version": "", "author": "x"})")
                                           << "Theme meta missing 'api_version'";
        // Both name and version are unusable here. The warning has to mention name, which pins the
        // order in which the keys are checked.
        QTest::addRow("first failing key") << QByteArray(R"({"id": "a", "name": 0, "version": null, "api_version": "*", "author": "x"})")
                                           << "Theme meta missing 'name'";
        // Being present is not enough: true as an id, or the number 2 as a version in the next
        // row, is reported just like an absent key.
        QTest::addRow("id not a text") << QByteArray(R"({"id": true, "name": "A", "version": "1", "api_version": "*", "author": "x"})")
                                       << "Theme meta missing 'id'";
        QTest::addRow("version a number") << QByteArray(R"({"id": "a", "name": "A", "version": 2, "api_version": "*", "author": "x"})")
                                          << "Theme meta missing 'version'";
        // Unparsable text and valid JSON that is not an object share one message, since no single
        // key can be blamed.
        QTest::addRow("invalid json") << QByteArray("{") << "Failed to load theme meta";
        QTest::addRow("not an object") << QByteArray("[1]") << "Failed to load theme meta";
    }
    void required_keys()
    {
        QFETCH(QByteArray, manifest);
        QFETCH(QString, warning);
        TempRoot root;
        root.write(QStringLiteral("themes/broken/vltheme.json"), manifest);
        LogCapture log;
        // A count of 4 means that the broken theme was dropped while the built-ins survived the
        // bad manifest.
        QCOMPARE(ThemeLoader::scan_themes(root.filePath(QStringLiteral("themes"))).size(), 4);
        QVERIFY2(!log.messages(Level::Warning).filter(warning).isEmpty(), qPrintable(log.messages().join('\n')));
    }

    // The rows fit an API version of 2.0.0, the value ThemeManager reports in its own test. For
    // example ">=1.0,<2" needs both parts to hold: 2.0.0 passes the first and fails the second, so
    // the answer is false.
    void compatibility_data()
    {
        QTest::addColumn<QString>("api_version");
        QTest::addColumn<bool>("compatible");
        QTest::addRow("star with blanks") << " * " << true;
        QTest::addRow("empty") << "" << true;
        QTest::addRow("at least 3") << ">=3.0" << false;
        QTest::addRow("compatible release") << "~=2.0" << true;
        QTest::addRow("wildcard on major 2") << "==2.*" << true;
        QTest::addRow("range") << ">=1.0,<2" << false;
        // Text that cannot be read as a specifier makes the theme incompatible; it does not count
        // as "no restriction" the way an empty string does.
        QTest::addRow("no specifier set") << "latest please" << false;
    }
    void compatibility()
    {
        QFETCH(QString, api_version);
        QFETCH(bool, compatible);
        QCOMPARE(ThemeLoader::is_compatible(api_version), compatible);
    }

    // Compatibility is a flag on the entry and not a filter: the list grows to 4 + 1 = 5 and the
    // caller has to ask is_compatible().
    void incompatible_theme_is_still_listed()
    {
        TempRoot root;
        root.write(QStringLiteral("themes/future/vltheme.json"),
                   theme_manifest(QStringLiteral("com.example.future"), {{"api_version", ">=3.0"}}));
        const QList<ThemeMeta> themes = ThemeLoader::scan_themes(root.filePath(QStringLiteral("themes")));
        QCOMPARE(themes.size(), 5);
        QVERIFY(!themes[4].is_compatible());
    }
};

VELISTO_GUILESS_TEST_CLASS(TestThemeLoader)
#include "tst_theme_loader.moc"
