/*
 * Feeds hostile and damaged ZIP archives to PluginArchiveInstaller and compares the folder tree
 * before and after. The refusal tests take one archive per data row and expect a given message in
 * a fresh sandbox. The damage tests share one installer and a small valid archive, prepared in
 * initTestCase, whose bytes are cut short or flipped. Those attempts start from an installed
 * version 1.0.0, so attempt_damaged puts it back whenever a damaged archive still installs.
 */
#include "core/plugin/plugin_archive_error.h"
#include "core/plugin/plugin_archive_installer.h"
#include "core/utils/archive_names.h"
#include "core/utils/zip_archive.h"

#include "plugin_fixture.h"
#include "temp_root.h"
#include "zip_builder.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace velisto::plugin;
using plugin_fixture::archive;
using plugin_fixture::tree;

namespace {

// An empty result stands for a successful installation. Other exception types pass through and
// fail the running test.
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
        // An entry that cannot be read gets a placeholder text, so the comparison with the
        // installed tree fails instead of passing over it.
        files.insert(path, zip->read_all(entry, 1 << 20).value_or("<unreadable>"));
    }
    return files;
}

} // namespace

class TestPluginArchiveHostile : public QObject
{
    Q_OBJECT

private:
    enum Outcome { Refused, Installed, Failed };

    QTemporaryDir m_archives;
    int m_count = 0;
    QTemporaryDir m_sandbox;
    // Initialised from m_sandbox, which therefore has to be declared before it.
    const PluginArchiveInstaller m_installer{m_sandbox.filePath(QStringLiteral("plugins"))};
    const QString m_root = QStringLiteral("demo-2.0/");
    // Filled in initTestCase. flipped_byte_data can rely on it because Qt Test runs initTestCase
    // before the data functions.
    QByteArray m_original;
    QString m_old_version;
    QMap<QString, QByteArray> m_old_files;

    // Installs damaged archive bytes over the old version: either refused with the old version
    // untouched, or installed with everything the archive lists (then the old version is restored).
    Outcome attempt_damaged(const QByteArray &bytes)
    {
        const QString damaged = m_archives.filePath(QStringLiteral("damaged.zip"));
        const QString plugins = m_installer.plugins_dir();
        if (!write_bytes(damaged, bytes))
            return Failed;
        const QString failure = install_failure(m_installer, damaged);
        const QMap<QString, QByteArray> files = tree(plugins + QStringLiteral("/demo"));
        const auto empty = [](const QString &dir) {
            return QDir(dir).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        };
        // Leftovers in the working folders count as a failure after a refusal and after an
        // installation alike. Hidden is needed to notice names that start with a dot.
        if (!empty(plugins + QStringLiteral("/.staging")) || !empty(plugins + QStringLiteral("/.backups")))
            return Failed;
        if (!failure.isEmpty())
            return files == m_old_files ? Refused : Failed;
        // The damaged file itself is the reference, since the damage may have changed what the
        // archive lists.
        if (files != expected_installation(damaged, m_root))
            return Failed;
        // Puts 1.0.0 back over 2.0.0 so that the next attempt can again be compared with
        // m_old_files.
        m_installer.install(m_old_version);
        return Installed;
    }

    QString write(const ZipBuilder &builder)
    {
        // The counter keeps data rows from overwriting each other's archives, which are all
        // written before the first row runs.
        const QString file = m_archives.filePath(QStringLiteral("hostile-%1.zip").arg(++m_count));
        return builder.write(file) ? file : QString();
    }
    // Adds a valid manifest and entry file after the hostile entries, so a refusal comes from
    // those entries and not from a missing manifest.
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
        // The link comes first in the archive, so extracting in order would write passwd through
        // it.
        QTest::addRow("file through a link")
            << write(replacement(ZipBuilder().symlink(QStringLiteral("link"), "../../etc").file(QStringLiteral("link/passwd"), "x")))
            << "Symbolic links are not allowed: link";
        // replacement() contributes two entries, and 9999 empty ones bring the total to 10001.
        ZipBuilder crowded = replacement({});
        for (int i = 0; i < 9999; ++i)
            crowded.file(QStringLiteral("f%1").arg(i, 5, 10, QLatin1Char('0')), {}, false);
        QTest::addRow("10001 entries") << write(crowded) << "Plugin archive contains too many files.";
        // The zeros alone fill the limit exactly; the manifest and the one byte of main.qml push
        // the total over it.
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
        // With 45 nested folders plus plugins itself, 40 steps up from plugins still end six
        // levels below the sandbox.
        const QString plugins = sandbox.filePath(QStringLiteral("d/").repeated(45) + QStringLiteral("plugins"));
        const PluginArchiveInstaller installer(plugins);
        // The earlier installation gives a refusal something to damage and creates the staging
        // folder before the snapshot is taken.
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

    void cut_short_at_every_byte()
    {
        // The full length is left out. A ZIP ends with its end-of-directory record, so each
        // shorter prefix lacks part of it and has to be refused; Installed is not accepted here.
        for (qsizetype at = 0; at < m_original.size(); ++at)
            QVERIFY2(attempt_damaged(m_original.left(at)) == Refused, qPrintable(QStringLiteral("cut at %1").arg(at)));
    }

    void flipped_byte_data()
    {
        QTest::addColumn<qsizetype>("at");
        for (int tenth = 0; tenth < 10; ++tenth)
            QTest::addRow("at %d/10 of the file", tenth) << m_original.size() * tenth / 10;
        QTest::addRow("last byte") << m_original.size() - 1;
        // The manifest's central record (the second one: the folder comes first).
        const qsizetype central = m_original.indexOf("PK\x01\x02", m_original.indexOf("PK\x01\x02") + 4);
        // Offsets count from the record's signature. ZIP numbers are little-endian, so the numeric
        // rows change the lowest byte of their field.
        QTest::addRow("central CRC") << central + 16;
        QTest::addRow("central compressed size") << central + 20;
        QTest::addRow("central size") << central + 24;
        QTest::addRow("central name") << central + 46;
        QTest::addRow("central header offset") << central + 42;
        const qsizetype end = m_original.indexOf("PK\x05\x06");
        QTest::addRow("entry count") << end + 10;
        QTest::addRow("directory offset") << end + 16;
    }
    void flipped_byte()
    {
        QFETCH(qsizetype, at);
        QByteArray bytes = m_original;
        bytes[at] = char(~bytes[at]);
        // A flipped byte may not matter to the result, so a refusal and a complete installation
        // both pass.
        QVERIFY(attempt_damaged(bytes) != Failed);
    }

    // Prepares what the damage tests share: the bytes to damage, the archive that restores 1.0.0
    // and the file tree to compare with.
    void initTestCase()
    {
        QVERIFY(m_sandbox.isValid());
        // Small, with a folder entry, a deflated and a stored file under a plugin root.
        const QString pristine = write(ZipBuilder()
                                           .folder(m_root)
                                           .file(m_root + QStringLiteral("vlplugin.json"),
                                                 plugin_fixture::manifest(QStringLiteral("demo"), QStringLiteral("2.0.0")))
                                           .file(m_root + QStringLiteral("main.qml"), QByteArray("VL2Plugin {}\n").repeated(4))
                                           .file(m_root + QStringLiteral("a/b.txt"), "b", false));
        QFile source(pristine);
        QVERIFY(source.open(QIODevice::ReadOnly));
        m_original = source.readAll();
        m_old_version = write(archive(QStringLiteral("demo"), QStringLiteral("1.0.0")));
        m_installer.install(m_old_version);
        m_old_files = tree(m_installer.plugins_dir() + QStringLiteral("/demo"));
    }
};

VELISTO_TEST_CLASS(TestPluginArchiveHostile)
#include "tst_plugin_archive_hostile.moc"
