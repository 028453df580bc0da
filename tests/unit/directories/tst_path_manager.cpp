/*
 * Checks that PathManager turns relative paths into file URLs under the right base folder, with
 * dots and symbolic links resolved. Each test builds a TempRoot before its PathManager and
 * compares the result with a URL worked out separately from the canonical root. Canonical paths
 * are needed on the expected side because the temporary folder may itself lie behind a link.
 */
#include "core/directories/path_manager.h"
#include "core/directories/paths.h"
#include "temp_root.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QtTest>

using velisto::PathManager;

namespace {

QString url(const QString &path)
{
    return QUrl::fromLocalFile(path).toString();
}

// The canonical form of `path`, found from its nearest existing ancestor.
QString expected(const QString &path)
{
    // canonicalFilePath() returns an empty string for a missing path, so the missing tail is cut
    // off first and put back afterwards. If only /tmp/r exists, /tmp/r/a/b.txt gives the tail
    // "b.txt", then "a/b.txt", and the loop stops at /tmp/r.
    QString existing = path;
    QString rest;
    while (!QFileInfo::exists(existing)) {
        rest = QFileInfo(existing).fileName() + (rest.isEmpty() ? QString() : QLatin1Char('/') + rest);
        existing = QFileInfo(existing).absolutePath();
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return rest.isEmpty() ? canonical : canonical + QLatin1Char('/') + rest;
}

} // namespace

class TestPathManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void qml_file_under_velisto_folder();
    void bases();
    void resolves_dots_and_links_data();
    void resolves_dots_and_links();
};

void TestPathManager::qml_file_under_velisto_folder()
{
    TempRoot root;
    PathManager manager;
    const QString result = manager.qml(QStringLiteral("Windows/Settings.qml"));
    QCOMPARE(result, url(expected(root.filePath(QStringLiteral("src/qml/Velisto/Windows/Settings.qml")))));
    QVERIFY(result.startsWith(QStringLiteral("file:///")));
    QVERIFY(result.endsWith(QStringLiteral("/Velisto/Windows/Settings.qml")));
}

void TestPathManager::bases()
{
    TempRoot root;
    PathManager manager;
    QCOMPARE(manager.root(QStringLiteral("configs/configs.json")),
             url(expected(root.filePath(QStringLiteral("configs/configs.json")))));
    QCOMPARE(manager.assets(QStringLiteral("audio/ring.wav")), url(expected(root.filePath(QStringLiteral("assets/audio/ring.wav")))));
    QCOMPARE(manager.images(QStringLiteral("icons/vl2_settings.png")),
             url(expected(root.filePath(QStringLiteral("assets/images/icons/vl2_settings.png")))));
    // Without an argument the result is the root folder itself, with no slash at the end.
    QCOMPARE(manager.root(), url(QFileInfo(root.path()).canonicalFilePath()));
}

void TestPathManager::resolves_dots_and_links_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("result"); // relative to the canonical root

    QTest::addRow("dot-dot inside") << "configs/schedules/../configs.json" << "configs/configs.json";
    // None of these folders exist, so the dots must also be resolved where the file system cannot
    // help.
    QTest::addRow("dot-dot through missing folders") << "a/b/c/../../d.txt" << "a/d.txt";
    QTest::addRow("single dots and doubled slashes") << "./configs//./x.json" << "configs/x.json";
    QTest::addRow("link") << "data/link/file.txt" << "data/real/file.txt";
    QTest::addRow("dot-dot after link leaves the target") << "data/link/../other.txt" << "data/other.txt";
    // The link is followed before the dot-dot is applied: deep-link leads to data/real/nested, and
    // its parent gives data/real/x.txt. Cleaning the text alone would give x.txt in the root.
    QTest::addRow("dot-dot after link to a deeper folder") << "deep-link/../x.txt" << "data/real/nested/../x.txt";
    // A path may leave the root; it is not held back at the top.
    QTest::addRow("above the root") << "../outside.txt" << "../outside.txt";
}

void TestPathManager::resolves_dots_and_links()
{
    QFETCH(QString, relative);
    QFETCH(QString, result);

    TempRoot root;
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("configs/schedules"))));
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("data/real/nested"))));
    // QFile::link takes the target first and the name of the link second.
    QVERIFY(QFile::link(root.filePath(QStringLiteral("data/real")), root.filePath(QStringLiteral("data/link"))));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("data/real/nested")), root.filePath(QStringLiteral("deep-link"))));

    const QString canonical_root = QFileInfo(root.path()).canonicalFilePath();
    PathManager manager;
    // cleanPath only works on text. That is enough here, because the expected column names real
    // folders and no links.
    QCOMPARE(manager.root(relative), url(QDir::cleanPath(canonical_root + QLatin1Char('/') + result)));
}

VELISTO_GUILESS_TEST_CLASS(TestPathManager)
#include "tst_path_manager.moc"
