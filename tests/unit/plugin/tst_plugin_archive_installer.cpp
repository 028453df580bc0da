/*
 * Checks the installer in mostly table-driven steps: the archive file, its entries, the manifest,
 * the installation and the renames behind it. Tests build archives with ZipBuilder, write them to
 * a temporary folder and compare the error text, where "<no error>" stands for success. Checks
 * through inspect() look at the archive alone, while install() is judged by the file tree it
 * leaves under plugins(). init() removes that folder before each run, so a test that needs an
 * older version installs it first. Rename failures are injected through a callback, which makes
 * rollback and retry repeatable.
 */
#include "core/plugin/directory_rename.h"
#include "core/plugin/plugin_archive_error.h"
#include "core/plugin/plugin_archive_installer.h"
#include "core/plugin/plugin_id.h"
#include "core/utils/log_capture.h"

#include "plugin_fixture.h"
#include "zip_builder.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test stores column values by metatype, and this lets addColumn and QFETCH carry a ZipBuilder.
// It stands outside the anonymous namespace because the macro specialises a Qt template.
Q_DECLARE_METATYPE(ZipBuilder)

using namespace velisto::plugin;
using plugin_fixture::archive;
using plugin_fixture::manifest;
using plugin_fixture::tree;

namespace {

// The error text of `call`, or "<no error>".
template<typename Call>
QString failure_of(Call call)
{
    // Only PluginArchiveError is turned into text; another exception type escapes and fails the
    // test. Since success has its own text, tables can list accepted and refused input in the same
    // message column.
    try {
        call();
    } catch (const PluginArchiveError &error) {
        return error.message();
    }
    return QStringLiteral("<no error>");
}

// Sets the declared uncompressed size of the central-directory record named `name`.
bool set_declared_size(const QString &path, const QByteArray &name, quint32 size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    // Walks from signature to signature. The four bytes may also occur by chance in stored file
    // data, so a hit only counts once the name behind it matches.
    for (qsizetype at = bytes.indexOf("PK\x01\x02"); at >= 0; at = bytes.indexOf("PK\x01\x02", at + 4)) {
        // The name length is a little-endian 16-bit field at offset 28: bytes 08 00 give 8, the
        // length of "data.bin". The name itself starts at offset 46.
        const int length = quint8(bytes[at + 28]) | quint8(bytes[at + 29]) << 8;
        if (bytes.mid(at + 46, length) != name)
            continue;
        // Writes the size in little-endian order at offset 24, so 0x01020304 becomes 04 03 02 01.
        // The local header and the file data stay as they were.
        for (int i = 0; i < 4; ++i)
            bytes[at + 24 + i] = char((size >> (8 * i)) & 0xFF);
        // readAll() left the position at the end. The length has not changed, so writing from the
        // start replaces the whole file without truncating it.
        file.seek(0);
        return file.write(bytes) == bytes.size();
    }
    // No record has that name. Callers check the result, because otherwise they would go on to
    // test an unmodified archive.
    return false;
}

} // namespace

class TestPluginArchiveInstaller : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_count = 0;

    // The tests leave the creation of this folder to the installer unless they plant an
    // installation by hand, so its absence after inspect() shows that nothing was written.
    QString plugins() const { return m_dir.filePath(QStringLiteral("plugins")); }
    QString write(const ZipBuilder &builder)
    {
        // One test may write several archives, and the counter gives each its own file.
        const QString file = m_dir.filePath(QStringLiteral("archive-%1.vlplugin").arg(++m_count));
        return builder.write(file) ? file : QString();
    }
    QString inspect_failure(const ZipBuilder &builder)
    {
        const QString file = write(builder);
        return failure_of([&] { (void)PluginArchiveInstaller(plugins()).inspect(file); });
    }
    // Appends two entries and keeps the caller's entries in front. Tests that count entries or
    // bytes rely on this: two entries, and the manifest's size plus one byte for main.qml.
    static ZipBuilder with_manifest(ZipBuilder builder, const QByteArray &manifest_json)
    {
        return builder.file(QStringLiteral("vlplugin.json"), manifest_json).file(QStringLiteral("main.qml"), "x");
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so no row sees what an
    // earlier one installed. m_dir and the archives in it stay.
    void init()
    {
        QDir(plugins()).removeRecursively();
    }

    void plugin_ids_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("valid");
        QTest::addRow("plain") << "com.example.demo" << true;
        // The reserved Windows device names end at a whole word and a digit from 1 to 9, so COM0,
        // com10 and CONSOLE are ordinary IDs.
        QTest::addRow("COM0") << "COM0" << true;
        QTest::addRow("com10") << "com10" << true;
        QTest::addRow("CONSOLE") << "CONSOLE" << true;
        // Device names are refused in either letter case and also with an extension or trailing
        // dots and blanks. The expectations are the same on each platform, so an ID accepted on
        // one is usable on the others.
        QTest::addRow("con") << "con" << false;
        QTest::addRow("nul.txt") << "nul.txt" << false;
        QTest::addRow("Aux.txt") << "Aux.txt" << false;
        QTest::addRow("lpt3.") << "lpt3." << false;
        QTest::addRow("COM9 with trailing blank and dot") << "COM9 ." << false;
        QTest::addRow("colon") << "a:b" << false;
        QTest::addRow("slash") << "a/b" << false;
        QTest::addRow("backslash") << "a\\b" << false;
        QTest::addRow("leading blank") << " a" << false;
        QTest::addRow("trailing blank") << "a " << false;
        QTest::addRow("empty") << "" << false;
        QTest::addRow("dot") << "." << false;
        QTest::addRow("dot dot") << ".." << false;
        QTest::addRow("control character") << "a\tb" << false;
        // Assembled from two parts because a plain C string would end at the NUL and test just
        // "a".
        QTest::addRow("nul character") << QStringLiteral("a") + QChar(0) << false;
        // Iterating over a QByteArray leaves out the terminating NUL that a loop over the bare
        // literal would include. In the pattern, %1 is the placeholder and b a letter, so '<'
        // gives "a<b".
        for (const char c : QByteArray("<>\"|?*"))
            QTest::addRow("character %c", c) << QStringLiteral("a%1b").arg(QLatin1Char(c)) << false;
    }
    void plugin_ids()
    {
        QFETCH(QString, id);
        QFETCH(bool, valid);
        QCOMPARE(is_valid_plugin_id(id), valid);
    }

    void archive_file_checks()
    {
        const PluginArchiveInstaller installer(plugins());
        const QString missing = m_dir.filePath(QStringLiteral("missing.vlplugin"));
        QCOMPARE(failure_of([&] { (void)installer.inspect(missing); }),
                 QStringLiteral("Plugin archive does not exist: %1").arg(missing));
        // A folder exists on disk but is no archive file, and it gets the same message as a
        // missing path.
        QCOMPARE(failure_of([&] { (void)installer.inspect(m_dir.path()); }),
                 QStringLiteral("Plugin archive does not exist: %1").arg(m_dir.path()));

        // Sparse files: the size is tested before the contents are looked at.
        QFile big(m_dir.filePath(QStringLiteral("big.zip")));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // Exactly the maximum size passes the size test, so the error is about the contents. One
        // byte more, further down, is refused for its size, which makes the limit inclusive.
        QVERIFY(big.resize(PluginArchiveInstaller::MAX_ARCHIVE_SIZE));
        big.close();
        QCOMPARE(failure_of([&] { (void)installer.inspect(big.fileName()); }),
                 QStringLiteral("Plugin archive is not a valid ZIP file."));
        QVERIFY(big.resize(PluginArchiveInstaller::MAX_ARCHIVE_SIZE + 1));
        QCOMPARE(failure_of([&] { (void)installer.inspect(big.fileName()); }), QStringLiteral("Plugin archive is too large."));
        // Failed inspections must not create the plugin folder.
        QVERIFY(!QFileInfo::exists(plugins()));
    }

    void entry_checks_data()
    {
        QTest::addColumn<ZipBuilder>("builder");
        QTest::addColumn<QString>("message");
        const QByteArray valid = manifest(QStringLiteral("demo"), QStringLiteral("1.0.0"));
        QTest::addRow("empty") << ZipBuilder() << "Plugin archive is empty.";
        QTest::addRow("link") << with_manifest(ZipBuilder().symlink(QStringLiteral("link"), "../../etc"), valid)
                              << "Symbolic links are not allowed: link";
        // A parent component is refused even where the path would stay inside: a\..\b would
        // resolve to b. Backslashes count as separators here on each platform.
        for (const char *name : {"../evil", "/abs", "a/../../b", "a\\..\\b", "\\\\server\\share\\x"}) {
            QTest::addRow("unsafe %s", name) << with_manifest(ZipBuilder().file(QString::fromUtf8(name), "x"), valid)
                                             << QStringLiteral("Unsafe path in plugin archive: %1").arg(QString::fromUtf8(name));
        }
        // The second name has its drive prefix in a later component, which Windows refuses as
        // well. Other systems treat the colon as an ordinary character and accept both names.
        const char *drive_names[] = {"C:/x", "a/C:b"};
        for (const char *name : drive_names) {
#ifdef Q_OS_WIN
            const QString expected = QStringLiteral("Unsafe path in plugin archive: %1").arg(QString::fromUtf8(name));
#else
            const QString expected = QStringLiteral("<no error>");
#endif
            QTest::addRow("drive %s", name) << with_manifest(ZipBuilder().file(QString::fromUtf8(name), "x"), valid) << expected;
        }
        // Empty and dot components are harmless because they cannot lead upwards, so this row and
        // the next are accepted.
        QTest::addRow("double slash") << with_manifest(ZipBuilder().file(QStringLiteral("a//b"), "x"), valid) << "<no error>";
        QTest::addRow("dot component") << with_manifest(ZipBuilder().file(QStringLiteral("a/./b"), "x"), valid) << "<no error>";
        // 300 MB of zeros deflate to well under 1.5 MB.
        QTest::addRow("ratio of zeros") << with_manifest(ZipBuilder().zeros(QStringLiteral("zeros.bin"), 300'000'000), valid)
                                        << "Plugin archive has an unsafe compression ratio.";
        // Neither file has any contents, so the ratio check meets sizes of zero and must let the
        // archive through. The empty manifest then fails to parse. The trailing blank in the
        // message asks entry_checks for a prefix match.
        QTest::addRow("empty files") << ZipBuilder().file(QStringLiteral("vlplugin.json"), {}).file(QStringLiteral("b"), {})
                                     << "Invalid vlplugin.json: ";
    }
    void entry_checks()
    {
        QFETCH(ZipBuilder, builder);
        QFETCH(QString, message);
        const QString failure = inspect_failure(builder);
        // A message that ends in a blank is matched as a prefix, because the parser's own wording
        // follows it. Other messages have to match in full.
        QVERIFY2(message.endsWith(u' ') ? failure.startsWith(message) : failure == message, qPrintable(failure));
    }

    void entry_count_limit_is_inclusive()
    {
        ZipBuilder builder = with_manifest({}, manifest(QStringLiteral("demo"), QStringLiteral("1.0.0")));
        // with_manifest() already supplied two entries, so counting from 2 up to the limit fills
        // the archive to exactly MAX_FILE_COUNT. The entry added afterwards is the first one too
        // many.
        for (int i = 2; i < PluginArchiveInstaller::MAX_FILE_COUNT; ++i)
            builder.file(QStringLiteral("f%1").arg(i), {}, false);
        QCOMPARE(inspect_failure(builder), QStringLiteral("<no error>"));
        builder.file(QStringLiteral("one-more"), {}, false);
        QCOMPARE(inspect_failure(builder), QStringLiteral("Plugin archive contains too many files."));
    }

    void extracted_size_limit_is_inclusive()
    {
        // Incompressible data keeps the ratio low while the declared size is raised to the limit.
        QByteArray noise(3 * 1048576, Qt::Uninitialized);
        // Random bytes make sure that the stored entry keeps the archive at 3 MiB or more, the
        // denominator of the compression ratio.
        for (qsizetype i = 0; i < noise.size(); ++i)
            noise[i] = char(QRandomGenerator::global()->bounded(256));
        const QByteArray manifest_json = manifest(QStringLiteral("demo"), QStringLiteral("1.0.0"));
        const QString file = write(with_manifest(ZipBuilder().file(QStringLiteral("data.bin"), noise, false), manifest_json));
        // Bytes declared by the other two entries: the manifest and the single "x" in main.qml.
        // With a 200-byte manifest this is 201, and data.bin may declare the limit minus 201.
        const quint32 others = quint32(manifest_json.size() + 1);
        // The declared total is now exactly the limit while the real data stays at 3 MiB. That
        // inspect() accepts this shows that it adds up the declared sizes without extracting the
        // entry.
        QVERIFY(set_declared_size(file, "data.bin", quint32(PluginArchiveInstaller::MAX_EXTRACTED_SIZE) - others));
        const PluginArchiveInstaller installer(plugins());
        QCOMPARE(failure_of([&] { (void)installer.inspect(file); }), QStringLiteral("<no error>"));
        // The same entry is found again by name and raised by one byte, which takes the total just
        // past the limit.
        QVERIFY(set_declared_size(file, "data.bin", quint32(PluginArchiveInstaller::MAX_EXTRACTED_SIZE) - others + 1));
        QCOMPARE(failure_of([&] { (void)installer.inspect(file); }), QStringLiteral("Extracted plugin is too large."));
    }

    void manifest_location_data()
    {
        QTest::addColumn<ZipBuilder>("builder");
        const QByteArray valid = manifest(QStringLiteral("demo"), QStringLiteral("1.0.0"));
        QTest::addRow("none") << ZipBuilder().file(QStringLiteral("main.qml"), "x");
        // The manifest is searched for at any depth, so a second one in a subfolder makes the
        // archive ambiguous even though one lies at the top.
        QTest::addRow("two") << with_manifest(ZipBuilder().file(QStringLiteral("deep/down/vlplugin.json"), valid), valid);
        // A folder entry called vlplugin.json/ does not count as a manifest.
        QTest::addRow("only a folder") << ZipBuilder().folder(QStringLiteral("vlplugin.json/")).file(QStringLiteral("main.qml"), "x");
    }
    void manifest_location()
    {
        QFETCH(ZipBuilder, builder);
        QCOMPARE(inspect_failure(builder), QStringLiteral("Plugin archive must contain exactly one vlplugin.json."));
    }

    void manifest_checks_data()
    {
        QTest::addColumn<QByteArray>("manifest");
        QTest::addColumn<QString>("message");
        const QString id = QStringLiteral("demo");
        const QString v = QStringLiteral("1.0.0");
        QTest::addRow("byte-order mark") << "\xEF\xBB\xBF" + manifest(id, v)
                                         << "Invalid vlplugin.json: unexpected UTF-8 byte-order mark at the start";
        // 0xE9 starts a multi-byte sequence in UTF-8, and the letter m cannot continue it.
        QTest::addRow("not UTF-8") << QByteArray("{\"id\": \"d\xE9mo\"}") << "Invalid vlplugin.json: the file is not valid UTF-8";
        QTest::addRow("list") << QByteArray("[1, 2]") << "vlplugin.json must contain an object.";
        QTest::addRow("no author") << manifest(id, v, {{QStringLiteral("author"), QByteArray()}})
                                   << "vlplugin.json is missing required string fields.";
        // Overrides are raw JSON, so quotes belong to the value: this one is a string of two
        // blanks, and the "1" of the number version row is a number. Neither counts as a required
        // string.
        QTest::addRow("blank name") << manifest(id, v, {{QStringLiteral("name"), "\"  \""}})
                                    << "vlplugin.json is missing required string fields.";
        QTest::addRow("number version") << manifest(id, v, {{QStringLiteral("version"), "1"}})
                                        << "vlplugin.json is missing required string fields.";
        QTest::addRow("device id") << manifest(QStringLiteral("con"), v) << "Invalid plugin ID: con";
        // The ID is not trimmed; the trailing blank makes it invalid and shows up in the message.
        QTest::addRow("id with blank") << manifest(QStringLiteral("demo "), v) << "Invalid plugin ID: demo ";
        QTest::addRow("entry parent") << manifest(id, v, {{QStringLiteral("entry"), "\"../main.qml\""}})
                                      << "Unsafe entry path in plugin manifest: ../main.qml";
        QTest::addRow("entry absolute") << manifest(id, v, {{QStringLiteral("entry"), "\"/main.qml\""}})
                                        << "Unsafe entry path in plugin manifest: /main.qml";
        // Two levels of escaping: the literal yields the JSON text "a\\..\\..\\main.qml", which
        // decodes to a\..\..\main.qml. One step down and two up leave the plugin folder.
        QTest::addRow("entry backslashes") << manifest(id, v, {{QStringLiteral("entry"), "\"a\\\\..\\\\..\\\\main.qml\""}})
                                           << "Unsafe entry path in plugin manifest: a\\..\\..\\main.qml";
        QTest::addRow("version 1.x") << manifest(id, QStringLiteral("1.x")) << "Invalid plugin version: 1.x";
        // A pre-release suffix is a valid version, while the letter in 1.x is not a version part.
        QTest::addRow("version 1.0-beta") << manifest(id, QStringLiteral("1.0-beta")) << "<no error>";
    }
    void manifest_checks()
    {
        // The fetched variable hides the manifest() helper inside this function.
        QFETCH(QByteArray, manifest);
        QFETCH(QString, message);
        QCOMPARE(inspect_failure(with_manifest({}, manifest)), message);
    }

    void inspect_reads_the_manifest()
    {
        // The third argument puts the files into the folder demo-1/, so this also covers finding
        // the manifest below the top level.
        const QString file = write(archive(QStringLiteral("demo"), QStringLiteral("1.0-beta"), QStringLiteral("demo-1/")));
        const PluginArchiveInfo info = PluginArchiveInstaller(plugins()).inspect(file);
        QCOMPARE(info.plugin_id, QStringLiteral("demo"));
        QCOMPARE(info.name, QStringLiteral("Demo Plugin"));
        QCOMPARE(info.version, QStringLiteral("1.0-beta"));
        QCOMPARE(info.api_version, QStringLiteral(">=0.6,<0.7"));
        QCOMPARE(info.manifest.value("author", ""), std::string("Velisto Tests"));
        // Successful inspection leaves no trace on disk either.
        QVERIFY(!QFileInfo::exists(plugins()));
    }

    void install_takes_the_plugin_root_only_data()
    {
        QTest::addColumn<ZipBuilder>("builder");
        QTest::addColumn<QString>("message");
        QTest::addRow("top level") << archive(QStringLiteral("demo"), QStringLiteral("1.0.0")) << "<no error>";
        // An entry for the plugin root itself is allowed, even when it comes after the files
        // inside it.
        QTest::addRow("in a folder") << archive(QStringLiteral("demo"), QStringLiteral("1.0.0"), QStringLiteral("myplugin/"))
                                            .folder(QStringLiteral("myplugin/"))
                                     << "<no error>";
        QTest::addRow("extra top-level file")
            << archive(QStringLiteral("demo"), QStringLiteral("1.0.0"), QStringLiteral("myplugin/")).file(QStringLiteral("README"), "x")
            << "Plugin archive contains files outside its plugin root.";
        // The plugin root is outer/myplugin/, so an entry for its parent already lies outside,
        // although it carries no data.
        QTest::addRow("parent folder entry")
            << archive(QStringLiteral("demo"), QStringLiteral("1.0.0"), QStringLiteral("outer/myplugin/")).folder(QStringLiteral("outer/"))
            << "Plugin archive contains files outside its plugin root.";
    }
    void install_takes_the_plugin_root_only()
    {
        QFETCH(ZipBuilder, builder);
        QFETCH(QString, message);
        const QString file = write(builder);
        const PluginArchiveInstaller installer(plugins());
        // The root rule belongs to installation: inspect() accepts all of these archives,
        // including the ones that install() refuses next.
        QCOMPARE(failure_of([&] { (void)installer.inspect(file); }), QStringLiteral("<no error>"));
        QCOMPARE(failure_of([&] { (void)installer.install(file); }), message);
        // Folders appear with a trailing slash and no contents. The target folder is named after
        // the plugin ID, so myplugin/ from the archive does not appear. There is no .backups/
        // because no older version had to be moved away.
        const QMap<QString, QByteArray> expected{
            {QStringLiteral(".staging/"), {}},
            {QStringLiteral("demo/"), {}},
            {QStringLiteral("demo/assets/"), {}},
            {QStringLiteral("demo/assets/readme.txt"), QByteArray("read me ").repeated(20)},
            {QStringLiteral("demo/main.qml"), "import Velisto.SDK\nVL2Plugin {}\n// 1.0.0\n"},
            {QStringLiteral("demo/vlplugin.json"), manifest(QStringLiteral("demo"), QStringLiteral("1.0.0"))},
        };
        // After a refusal the empty staging folder is the only thing left. The expected map there
        // stands in parentheses because the commas in its braces would otherwise split the macro
        // arguments.
        if (message == QLatin1String("<no error>"))
            QCOMPARE(tree(plugins()), expected);
        else
            QCOMPARE(tree(plugins()), (QMap<QString, QByteArray>{{QStringLiteral(".staging/"), {}}}));
    }

    void legacy_names_are_read_as_code_page_437()
    {
        ZipBuilder builder = with_manifest({}, manifest(QStringLiteral("demo"), QStringLiteral("1.0.0")));
        // In code page 437, byte 0x82 is é and 0x9A is Ü. The backslash between the parts is a
        // separator, so café becomes a folder.
        builder.raw_file("caf\x82\\men\x9a.txt", "x").legacy_names();
        PluginArchiveInstaller(plugins()).install(write(builder));
        QVERIFY(QFileInfo(plugins() + QStringLiteral("/demo/caf\u00e9/men\u00dc.txt")).isFile());
    }

    void install_replaces_the_installed_version()
    {
        const PluginArchiveInstaller installer(plugins());
        // old-only.txt exists in the first version alone. Its absence later shows that the folder
        // is exchanged as a whole and not merged.
        const PluginInstallResult first = installer.install(
            write(archive(QStringLiteral("demo"), QStringLiteral("1.0.0")).file(QStringLiteral("old-only.txt"), "old")));
        QCOMPARE(first.plugin_id, QStringLiteral("demo"));
        QCOMPARE(first.version, QStringLiteral("1.0.0"));
        QVERIFY(!first.previous_version);
        QVERIFY(!first.replaced);

        // Created after the first installation, so it captures just the messages of the second.
        velisto::log::LogCapture capture;
        // The expected version 2.0 matches the archive's 2.0.0, since the two are compared as
        // versions and not as text.
        const PluginInstallResult second = installer.install(write(archive(QStringLiteral("demo"), QStringLiteral("2.0.0"))),
                                                             QStringLiteral("demo"), QStringLiteral("2.0"));
        QCOMPARE(second.version, QStringLiteral("2.0.0"));
        QCOMPARE(second.previous_version, std::optional(QStringLiteral("1.0.0")));
        QVERIFY(second.replaced);
        QVERIFY(capture.contains(QStringLiteral("Installed plugin demo v2.0.0 over 1.0.0")));
        const QMap<QString, QByteArray> files = tree(plugins());
        QVERIFY(!files.contains(QStringLiteral("demo/old-only.txt")));
        QCOMPARE(files.value(QStringLiteral("demo/main.qml")), QByteArray("import Velisto.SDK\nVL2Plugin {}\n// 2.0.0\n"));
        // The working folders stay, empty.
        QCOMPARE(files.value(QStringLiteral(".staging/"), "absent"), QByteArray());
        QCOMPARE(files.value(QStringLiteral(".backups/"), "absent"), QByteArray());
        for (const QString &path : files.keys()) {
            const bool in_working_folder = path.startsWith(QLatin1String(".staging/")) || path.startsWith(QLatin1String(".backups/"));
            // The entry .staging/ has one slash. A leftover subfolder such as .staging/x/ has two
            // and fails here.
            QVERIFY2(!in_working_folder || path.count(u'/') == 1, qPrintable(path));
        }
    }

    void an_unreadable_installed_manifest_has_no_previous_version()
    {
        QVERIFY(QDir().mkpath(plugins() + QStringLiteral("/demo")));
        QFile broken(plugins() + QStringLiteral("/demo/vlplugin.json"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // The byte-order mark makes the manifest unreadable although a version is plainly in it.
        // The installation still goes through, but reports neither a previous version nor a
        // replacement.
        broken.write("\xEF\xBB\xBF{\"version\": \"1.0.0\"}");
        broken.close();
        velisto::log::LogCapture capture;
        const PluginInstallResult result = PluginArchiveInstaller(plugins()).install(write(archive(QStringLiteral("demo"), QStringLiteral("2.0.0"))));
        QVERIFY(!result.previous_version);
        QVERIFY(!result.replaced);
        QVERIFY(capture.contains(QStringLiteral("Installed plugin demo v2.0.0")));
        QVERIFY(!capture.messages().join(u'\n').contains(QLatin1String(" over ")));
    }

    void install_refusals_leave_the_installed_version_data()
    {
        QTest::addColumn<ZipBuilder>("builder");
        QTest::addColumn<QString>("expectedId");
        QTest::addColumn<QString>("expectedVersion");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("message");
        // Shared by the rows that refuse a sound archive because of the arguments passed to
        // install(). An empty expected ID or version in a row means that none is given.
        const ZipBuilder next = archive(QStringLiteral("demo"), QStringLiteral("2.0.0"));
        QTest::addRow("other id") << next << "other" << "" << true << "Archive contains 'demo', expected 'other'.";
        QTest::addRow("other version") << next << "" << "2.1" << true
                                       << "Archive version '2.0.0' does not match release version '2.1'.";
        // "two" cannot be parsed as a version, so the comparison falls back to the text instead of
        // failing with another error.
        QTest::addRow("unparsable version compared as text") << next << "" << "two" << true
                                                             << "Archive version '2.0.0' does not match release version 'two'.";
        QTest::addRow("replace false") << next << "" << "" << false << "Plugin 'demo' is already installed.";
        ZipBuilder no_entry;
        no_entry.file(QStringLiteral("vlplugin.json"), manifest(QStringLiteral("demo"), QStringLiteral("2.0.0")));
        // This refusal comes after extraction, so it also shows that the staged files are cleaned
        // up.
        QTest::addRow("entry file missing") << no_entry << "" << "" << true << "Plugin entry file does not exist: main.qml";
    }
    void install_refusals_leave_the_installed_version()
    {
        QFETCH(ZipBuilder, builder);
        QFETCH(QString, expectedId);
        QFETCH(QString, expectedVersion);
        QFETCH(bool, replace);
        QFETCH(QString, message);
        const PluginArchiveInstaller installer(plugins());
        installer.install(write(archive(QStringLiteral("demo"), QStringLiteral("1.0.0"))));
        // The first installation left a staging folder. With it removed, its return tells whether
        // the refused call got as far as extracting.
        QDir(plugins() + QStringLiteral("/.staging")).removeRecursively();
        const QMap<QString, QByteArray> before = tree(plugins());
        const QString file = write(builder);
        QCOMPARE(failure_of([&] {
                     installer.install(file, expectedId.isEmpty() ? std::nullopt : std::optional(expectedId),
                                       expectedVersion.isEmpty() ? std::nullopt : std::optional(expectedVersion), replace);
                 }),
                 message);
        QMap<QString, QByteArray> after = tree(plugins());
        // Refusals before extraction do not even create the staging folder.
        if (!message.startsWith(QLatin1String("Plugin entry")))
            QVERIFY(!after.contains(QStringLiteral(".staging/")));
        // Drops just the folder's own entry. Files left inside it would keep their keys and make
        // the comparison fail.
        after.remove(QStringLiteral(".staging/"));
        QCOMPARE(after, before);
    }

    void expected_version_matches_as_release_version()
    {
        const PluginArchiveInstaller installer(plugins());
        const QString file = write(archive(QStringLiteral("demo"), QStringLiteral("1.0.0")));
        // The comparison treats missing trailing parts as zero, so 1.0 accepts 1.0.0. The result
        // carries the version from the archive, not the expected one.
        QCOMPARE(installer.install(file, QStringLiteral("demo"), QStringLiteral("1.0")).version, QStringLiteral("1.0.0"));
    }

    void failed_moves_roll_back_data()
    {
        QTest::addColumn<int>("failingCall");   // which rename call fails (1: old away, 2: new in, 3: old back)
        QTest::addColumn<bool>("restoreFails"); // the move back fails as well
        QTest::addRow("moving the old version away") << 1 << false;
        QTest::addRow("moving the new version in") << 2 << false;
        QTest::addRow("moving in and restoring") << 2 << true;
    }
    void failed_moves_roll_back()
    {
        QFETCH(int, failingCall);
        QFETCH(bool, restoreFails);
        // Uses the default rename, so the calls counted below belong to the second installation
        // alone.
        PluginArchiveInstaller(plugins()).install(write(archive(QStringLiteral("demo"), QStringLiteral("1.0.0"))));
        const QMap<QString, QByteArray> old_files = tree(plugins() + QStringLiteral("/demo"));
        int calls = 0;
        const auto rename = [&](const QString &from, const QString &to) {
            ++calls;
            // With failingCall 2, the third call is the move back, and restoreFails makes that one
            // fail too. The outcome Failed is not retried, which keeps call numbers and steps in
            // line.
            if (calls == failingCall || (restoreFails && calls == 3))
                return RenameAttempt{RenameAttempt::Failed, QStringLiteral("refused call %1").arg(calls)};
            return rename_once(from, to);
        };
        const PluginArchiveInstaller installer(plugins(), rename);
        // The first failure is the one reported: with failingCall 2 the text is "refused call 2"
        // even when the restore fails at call 3.
        QCOMPARE(failure_of([&] { installer.install(write(archive(QStringLiteral("demo"), QStringLiteral("2.0.0")))); }),
                 QStringLiteral("refused call %1").arg(failingCall));
        // The staged new version is removed in each case, including when the old one could not be
        // restored.
        QCOMPARE(QDir(plugins() + QStringLiteral("/.staging")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
        const QStringList backups = QDir(plugins() + QStringLiteral("/.backups")).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        if (restoreFails) {
            // The old installation is kept in its backup folder.
            QVERIFY(!QFileInfo::exists(plugins() + QStringLiteral("/demo")));
            QCOMPARE(backups.size(), 1);
            QVERIFY(backups.first().startsWith(QLatin1String("demo-")));
            QCOMPARE(tree(plugins() + QStringLiteral("/.backups/") + backups.first() + QStringLiteral("/demo")), old_files);
        } else {
            // After a successful rollback the old files are back in place and their backup folder
            // is gone.
            QCOMPARE(tree(plugins() + QStringLiteral("/demo")), old_files);
            QCOMPARE(backups, QStringList());
        }
    }

    void rename_retries_only_refusals_for_permission_data()
    {
        QTest::addColumn<int>("attempts");
        QTest::addColumn<QList<int>>("outcomes"); // per call; Done after the list
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("calls");
        // Outcome 1 is tried again, 2 ends the attempts at once and 0 is success. Three refusals
        // followed by success make four calls.
        QTest::addRow("released after three waits") << 8 << QList<int>{1, 1, 1} << true << 4;
        // QList<int>(8, 1) is eight times the value 1. The eighth refusal uses up the attempts, so
        // there are eight calls and no success.
        QTest::addRow("refused every time") << 8 << QList<int>(8, 1) << false << 8;
        QTest::addRow("other failure at once") << 8 << QList<int>{2} << false << 1;
        QTest::addRow("one attempt elsewhere") << 1 << QList<int>{1} << false << 1;
    }
    void rename_retries_only_refusals_for_permission()
    {
        QFETCH(int, attempts);
        QFETCH(QList<int>, outcomes);
        QFETCH(bool, ok);
        QFETCH(int, calls);
        int made = 0;
        QList<int> waits;
        const auto rename = [&](const QString &, const QString &) {
            // Calls beyond the list succeed. Since the list is shorter than the allowed attempts
            // in the first row, that row ends with a success.
            const int outcome = made < outcomes.size() ? outcomes[made] : 0;
            ++made;
            return RenameAttempt{RenameAttempt::Outcome(outcome), QStringLiteral("failure %1").arg(made)};
        };
        QString error;
        // The waiting function is passed in as well and merely records the delay, so the test runs
        // without sleeping.
        QCOMPARE(rename_with_retry(QStringLiteral("a"), QStringLiteral("b"), attempts, WINDOWS_RENAME_DELAY_MS, rename,
                                   [&](int ms) { waits.append(ms); }, &error),
                 ok);
        QCOMPARE(made, calls);
        // Waits lie between calls, with none after the last: four calls give three waits of 250
        // ms, and a single call gives an empty list.
        QCOMPARE(waits, QList<int>(calls - 1, 250));
        // A final success leaves the error empty despite earlier refusals. Otherwise it holds the
        // text of the last call.
        QCOMPARE(error, ok ? QString() : QStringLiteral("failure %1").arg(calls));
#ifdef Q_OS_WIN
        QCOMPARE(platform_rename_attempts(), 8);
#else
        QCOMPARE(platform_rename_attempts(), 1);
#endif
    }

    void inspect_extracted_checks_the_folder_data()
    {
        QTest::addColumn<QString>("manifestPath"); // where the manifest is written, relative to the folder
        QTest::addColumn<QByteArray>("manifest");
        QTest::addColumn<QString>("message");
        const QByteArray valid = manifest(QStringLiteral("demo"), QStringLiteral("1.0.0"));
        QTest::addRow("valid") << "vlplugin.json" << valid << "<no error>";
        QTest::addRow("manifest deeper") << "sub/vlplugin.json" << valid
                                         << "Installed archive does not contain vlplugin.json at its root.";
        // Writing a file below vlplugin.json/ turns that name into a folder, which is not accepted
        // as the manifest.
        QTest::addRow("manifest is a folder") << "vlplugin.json/x" << valid
                                              << "Installed archive does not contain vlplugin.json at its root.";
        QTest::addRow("broken JSON") << "vlplugin.json" << QByteArray("{") << "Invalid vlplugin.json: ";
        QTest::addRow("entry missing") << "vlplugin.json" << manifest(QStringLiteral("demo"), QStringLiteral("1.0.0"), {{QStringLiteral("entry"), "\"gone.qml\""}})
                                       << "Plugin entry file does not exist: gone.qml";
#ifndef Q_OS_WIN
        // The path out/main.qml has no parent component and the file exists, but out is a link to
        // a folder beside the plugin. The check therefore has to resolve links before it compares
        // locations.
        QTest::addRow("entry through a link out") << "vlplugin.json"
                                                  << manifest(QStringLiteral("demo"), QStringLiteral("1.0.0"), {{QStringLiteral("entry"), "\"out/main.qml\""}})
                                                  << "Unsafe entry path in plugin manifest: out/main.qml";
#endif
    }
    void inspect_extracted_checks_the_folder()
    {
        QFETCH(QString, manifestPath);
        QFETCH(QByteArray, manifest);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString plugin = dir.filePath(QStringLiteral("demo"));
        QVERIFY(QDir().mkpath(QFileInfo(plugin + u'/' + manifestPath).absolutePath()));
        QFile file(plugin + u'/' + manifestPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(manifest);
        file.close();
        // Created for each row, so the default entry file exists and a failure comes from the
        // row's own change.
        QFile entry(plugin + QStringLiteral("/main.qml"));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.close();
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("elsewhere"))));
        QFile outside(dir.filePath(QStringLiteral("elsewhere/main.qml")));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.close();
#ifndef Q_OS_WIN
        // The link is present in each row outside Windows, and the valid row shows that its mere
        // presence is accepted; what matters is an entry path through it.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere")), plugin + QStringLiteral("/out")));
#endif
        const QString failure = failure_of([&] { (void)PluginArchiveInstaller(plugins()).inspect_extracted(plugin); });
        // A prefix match covers the broken JSON row, whose message continues with the parser's
        // wording.
        QVERIFY2(failure.startsWith(message), qPrintable(failure));
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
VELISTO_TEST_CLASS(TestPluginArchiveInstaller)
#include "tst_plugin_archive_installer.moc"
