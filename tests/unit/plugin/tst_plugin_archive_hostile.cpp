#include "core/plugin/plugin_archive_error.h"
#include "core/plugin/plugin_archive_installer.h"
#include "core/utils/archive_names.h"
#include "core/utils/zip_archive.h"

#include "plugin_fixture.h"
#include "temp_root.h"
#include "zip_builder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace velisto::plugin;
using plugin_fixture::archive;
using plugin_fixture::tree;

namespace {

QString install_failure(const PluginArchiveInstaller &installer, const QString &file)
{
    try {
        installer.install(file);
    } catch (const PluginArchiveError &error) {
        return error.message();
    }
    return {};
}

bool write_bytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// What a complete installation of `file` holds: every file entry under the plugin root, in full.
QMap<QString, QByteArray> expected_installation(const QString &file, const QString &root)
{
    QMap<QString, QByteArray> files;
    const auto zip = velisto::archive::ZipArchive::open(file, PluginArchiveInstaller::limits());
    for (const velisto::archive::Entry &entry : zip->entries()) {
        const QString path = velisto::archive::collapsed_name(entry.path).mid(root.size());
        if (entry.is_directory())
            continue;
        for (qsizetype slash = path.indexOf(u'/'); slash >= 0; slash = path.indexOf(u'/', slash + 1))
            files.insert(path.left(slash + 1), {});
        files.insert(path, zip->read_all(entry, 1 << 20).value_or("<unreadable>"));
    }
    return files;
}

} // namespace

class TestPluginArchiveHostile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_archives;
    int m_count = 0;

    QString write(const ZipBuilder &builder)
    {
        const QString file = m_archives.filePath(QStringLiteral("hostile-%1.zip").arg(++m_count));
        return builder.write(file) ? file : QString();
    }
    static ZipBuilder replacement(ZipBuilder builder)
    {
        return builder.file(QStringLiteral("vlplugin.json"), plugin_fixture::manifest(QStringLiteral("demo"), QStringLiteral("2.0.0")))
            .file(QStringLiteral("main.qml"), "x");
    }

private Q_SLOTS:
    void hostile_archives_are_refused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        const QString slip = QStringLiteral("../").repeated(40) + QStringLiteral("tmp/evil.txt");
        const QString slip_win = QStringLiteral("..\\").repeated(40) + QStringLiteral("Temp\\evil.txt");
        for (const QString &name : {slip, slip_win}) {
            QTest::addRow("%s", qPrintable(name.left(3) + QStringLiteral(" x40")))
                << write(replacement(ZipBuilder().file(QStringLiteral("good.txt"), "this is a good one\n", false)
                                         .file(name, "this is an evil one\n", false)))
                << QStringLiteral("Unsafe path in plugin archive: %1").arg(name);
        }
        QStringList absolute{QStringLiteral("/tmp/abs.txt"), QStringLiteral("\\\\server\\share\\abs.txt")};
#ifdef Q_OS_WIN
        absolute << QStringLiteral("C:\\Temp\\abs.txt") << QStringLiteral("C:/Temp/abs.txt");
#endif
        for (const QString &name : absolute) {
            QTest::addRow("absolute %s", qPrintable(name))
                << write(replacement(ZipBuilder().file(name, "x", false)))
                << QStringLiteral("Unsafe path in plugin archive: %1").arg(name);
        }
        QTest::addRow("file through a link")
            << write(replacement(ZipBuilder().symlink(QStringLiteral("link"), "../../etc").file(QStringLiteral("link/passwd"), "x")))
            << "Symbolic links are not allowed: link";
        ZipBuilder crowded = replacement({});
        for (int i = 0; i < 9999; ++i)
            crowded.file(QStringLiteral("f%1").arg(i, 5, 10, QLatin1Char('0')), {}, false);
        QTest::addRow("10001 entries") << write(crowded) << "Plugin archive contains too many files.";
        QTest::addRow("honest oversized entry")
            << write(replacement(ZipBuilder().zeros(QStringLiteral("big.bin"), qint64(PluginArchiveInstaller::MAX_EXTRACTED_SIZE))))
            << "Extracted plugin is too large.";
        QTest::addRow("overlapping-entry bomb") << corpusPath(QStringLiteral("zip/zbsm.zip")) << "Extracted plugin is too large.";
        QFile wrapped(corpusPath(QStringLiteral("zip/10GB.zip.bz2")));
        QVERIFY(wrapped.open(QIODevice::ReadOnly));
        const QString inner = m_archives.filePath(QStringLiteral("10GB.zip"));
        QVERIFY(write_bytes(inner, bunzip2(wrapped.readAll(), 16 * 1048576)));
        QTest::addRow("wrapped 32-bit size") << inner << "Extracted plugin is too large.";
    }
    void hostile_archives_are_refused()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        QVERIFY(!file.isEmpty());
        // The plugin folder lies deeper than any of the archives climbs, so a write out of it
        // would land inside the sandbox and show in its listing.
        QTemporaryDir sandbox;
        const QString plugins = sandbox.filePath(QStringLiteral("d/").repeated(45) + QStringLiteral("plugins"));
        const PluginArchiveInstaller installer(plugins);
        installer.install(write(archive(QStringLiteral("demo"), QStringLiteral("1.0.0"))));
        const QMap<QString, QByteArray> before = tree(sandbox.path());

        QCOMPARE(install_failure(installer, file), message);
        QCOMPARE(tree(sandbox.path()), before);
    }

#ifndef Q_OS_WIN
    void drive_names_stay_inside_the_plugin_folder()
    {
        QTemporaryDir sandbox;
        const QString plugins = sandbox.filePath(QStringLiteral("plugins"));
        PluginArchiveInstaller(plugins).install(write(replacement(ZipBuilder().file(QStringLiteral("C:\\Temp\\abs.txt"), "x"))));
        QVERIFY(QFileInfo(plugins + QStringLiteral("/demo/C:/Temp/abs.txt")).isFile());
        QCOMPARE(QDir(sandbox.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("plugins")});
    }
#endif

    void damaged_archives_are_refused_or_installed_whole_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::addRow("cut short at every byte") << true;
        QTest::addRow("every byte flipped") << false;
    }
    void damaged_archives_are_refused_or_installed_whole()
    {
        QFETCH(bool, cut);
        const QString root = QStringLiteral("demo-2.0/");
        const QString pristine = write(archive(QStringLiteral("demo"), QStringLiteral("2.0.0"), root).folder(root));
        QFile source(pristine);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray original = source.readAll();

        QTemporaryDir sandbox;
        const QString plugins = sandbox.filePath(QStringLiteral("plugins"));
        const PluginArchiveInstaller installer(plugins);
        const QString old_version = write(archive(QStringLiteral("demo"), QStringLiteral("1.0.0")));
        installer.install(old_version);
        const QMap<QString, QByteArray> old_files = tree(plugins + QStringLiteral("/demo"));
        const QString damaged = m_archives.filePath(QStringLiteral("damaged.zip"));
        int refused = 0;
        int installed = 0;
        for (qsizetype at = 0; at < original.size(); ++at) {
            QByteArray bytes = original;
            if (cut)
                bytes.truncate(at);
            else
                bytes[at] = char(~bytes[at]);
            QVERIFY(write_bytes(damaged, bytes));
            const QString failure = install_failure(installer, damaged);
            const QMap<QString, QByteArray> files = tree(plugins + QStringLiteral("/demo"));
            if (failure.isEmpty()) {
                ++installed;
                QCOMPARE(files, expected_installation(damaged, root));
                installer.install(old_version);
            } else {
                ++refused;
                QVERIFY2(files == old_files, qPrintable(QStringLiteral("byte %1: %2").arg(at).arg(failure)));
            }
            QCOMPARE(tree(plugins + QStringLiteral("/.staging")), (QMap<QString, QByteArray>{}));
            QCOMPARE(tree(plugins + QStringLiteral("/.backups")), (QMap<QString, QByteArray>{}));
        }
        QCOMPARE(refused + installed, int(original.size()));
        if (cut)
            QCOMPARE(installed, 0);
        else
            QVERIFY(refused > original.size() / 2);
    }
};

QTEST_MAIN(TestPluginArchiveHostile)
#include "tst_plugin_archive_hostile.moc"
