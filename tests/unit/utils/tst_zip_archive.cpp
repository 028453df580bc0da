/*
 * Builds small zip files with ZipBuilder, opens them with ZipArchive and compares the result with
 * what went in. Name rules are tested on plain strings, while the other tests follow the path of
 * real use: write an archive, open it under Limits, then check, read or extract its entries.
 * Opening and checking are separate steps: open refuses a file that is absent, not a zip or too
 * large, while check judges the entries of an archive that did open. The tests share one temporary
 * folder, so a file written by one test is still there for the next.
 */
#include "core/utils/archive_names.h"
#include "core/utils/zip_archive.h"

#include "temp_root.h"
#include "zip_builder.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace velisto::archive;

class TestZipArchive : public QObject
{
    Q_OBJECT

private:
    // QtTest runs the slots on one object, so this folder lives for the whole class and is removed
    // with it. A test that needs a file of its own gives it a distinct name.
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Null means that either the write or the open failed, so callers verify the pointer before
    // using it. The limits here go to open; passing them does not run check on the entries.
    std::unique_ptr<ZipArchive> build(const ZipBuilder &builder, const QString &name = QStringLiteral("a.zip"),
                                      const Limits &limits = {})
    {
        const QString file = path(name);
        if (!builder.write(file))
            return nullptr;
        return ZipArchive::open(file, limits);
    }

private Q_SLOTS:
    void unsafe_names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("unsafe");
        QTest::addRow("parent") << "../evil" << true;
        QTest::addRow("absolute") << "/abs" << true;
        QTest::addRow("parent inside") << "a/../../b" << true;
        // This path would resolve to b, still inside the root, yet it is unsafe: a parent
        // component is enough, however deep it stands. Backslashes count as separators on every
        // platform.
        QTest::addRow("backslash parent") << "a\\..\\b" << true;
        QTest::addRow("backslash absolute") << "\\abs" << true;
        // Joined from parts because a plain C string would end at the zero character and the row
        // would test just "a".
        QTest::addRow("nul") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << true;
        QTest::addRow("empty") << "" << true;
        // Empty and "." components cannot lead out of a folder, so they are accepted here.
        QTest::addRow("double slash") << "a//b" << false;
        QTest::addRow("dot") << "a/./b" << false;
        // A component counts as a parent when it is exactly two dots. "..b" and "c.." are ordinary
        // names.
        QTest::addRow("dots in a name") << "a/..b/c.." << false;
#ifdef Q_OS_WIN
        // A colon has a special meaning in Windows paths, so these rows are built there and
        // nowhere else.
        QTest::addRow("drive") << "C:/x" << true;
        QTest::addRow("drive inside") << "a/C:b" << true;
#endif
    }
    void unsafe_names()
    {
        QFETCH(QString, name);
        QFETCH(bool, unsafe);
        QCOMPARE(is_unsafe_name(name), unsafe);
    }

    // Unlike is_unsafe_name, which judges a name, cleaned_name rewrites it into a relative path
    // with forward slashes. The result may be empty.
    void cleaned_names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cleaned");
        QTest::addRow("plain") << "theme/a.qml" << "theme/a.qml";
        QTest::addRow("leading slashes") << "//etc/passwd" << "etc/passwd";
        // The drive is removed on every platform, not just on Windows as in the table of unsafe
        // names.
        QTest::addRow("drive") << "C:\\Temp\\abs.txt" << "Temp/abs.txt";
        QTest::addRow("drive with slash") << "C:/Temp/abs.txt" << "Temp/abs.txt";
        QTest::addRow("unc") << "\\\\server\\share\\abs.txt" << "server/share/abs.txt";
        QTest::addRow("parents removed") << "../../tmp/evil.txt" << "tmp/evil.txt";
        // Parent components are dropped, not resolved: the result is a/b/c, where resolving would
        // give b/c.
        QTest::addRow("inner parent") << "a/../b/./c" << "a/b/c";
        // The trailing slash survives the cleaning, so the name still reads as a folder.
        QTest::addRow("folder entry") << "a\\b\\" << "a/b/";
        // Callers have to expect an empty result; output_path refuses an empty name in turn.
        QTest::addRow("nothing left") << "../.." << "";
    }
    void cleaned_names()
    {
        QFETCH(QString, name);
        QFETCH(QString, cleaned);
        QCOMPARE(cleaned_name(name), cleaned);
    }

    // output_path answers with a cleaned full path, or with an empty string when the name is
    // refused.
    void output_stays_inside_root()
    {
        const QString root = path(QStringLiteral("root"));
        QDir().mkpath(root);
        QDir().mkpath(path(QStringLiteral("outside")));
        // The folder outside exists before the link is made, so the link resolves to a real place
        // beyond the root.
        QVERIFY(QFile::link(path(QStringLiteral("outside")), root + QStringLiteral("/link")));
        QCOMPARE(output_path(root, QStringLiteral("a/b.txt")), QDir::cleanPath(root + QStringLiteral("/a/b.txt")));
        QCOMPARE(output_path(root, QStringLiteral("a/../../x")), QString());
        // A link inside the root that leads out of it is not a way out.
        QCOMPARE(output_path(root, QStringLiteral("link/x.txt")), QString());
        // An empty name would mean the root itself, which is not a place to write a file.
        QCOMPARE(output_path(root, QString()), QString());
    }

    // An entry carries its name in three forms: raw_name holds the stored bytes, name the decoded
    // text, and path the text with forward slashes.
    void lists_entries()
    {
        const auto zip = build(ZipBuilder()
                                   .file(QStringLiteral("dir\\inner.txt"), "abc")
                                   .folder(QStringLiteral("empty/"))
                                   .file(QStringLiteral("名前.txt"), QByteArray(5000, 'x'))
                                   .symlink(QStringLiteral("link"), "../../etc"));
        QVERIFY(zip);
        QCOMPARE(zip->entry_count(), 4);
        const auto &entries = zip->entries();
        // The backslash stays in name and is turned into a slash in path alone.
        QCOMPARE(entries[0].name, QStringLiteral("dir\\inner.txt"));
        QCOMPARE(entries[0].path, QStringLiteral("dir/inner.txt"));
        QCOMPARE(entries[0].size, 3u);
        QVERIFY(!entries[0].is_directory());
        QVERIFY(entries[1].is_directory());
        QCOMPARE(entries[2].name, QStringLiteral("名前.txt"));
        QCOMPARE(entries[2].raw_name, QStringLiteral("名前.txt").toUtf8());
        QCOMPARE(entries[2].size, 5000u);
        // 5000 equal bytes deflate to far fewer, which shows that the two sizes are not mixed up.
        QVERIFY(entries[2].compressed_size < 5000u);
        QVERIFY(entries[3].is_symlink());
        QVERIFY(!entries[2].is_symlink());
    }

    // The escape \x82 ends at the dot because a dot is no hexadecimal digit; a letter from a to f
    // in its place would become part of the escape.
    void legacy_names_are_code_page_437()
    {
        // "é" is 0x82 in code page 437; without the UTF-8 flag the byte is read as that.
        const auto zip = build(ZipBuilder().raw_file(QByteArray("caf\x82.txt"), "x").legacy_names());
        QVERIFY(zip);
        QCOMPARE(zip->entries()[0].raw_name, QByteArray("caf\x82.txt"));
        QCOMPARE(zip->entries()[0].name, QStringLiteral("café.txt"));
    }

    // A refused file gives a null archive, with the reason in the optional result. The same result
    // object is passed to each call and is overwritten by the failures.
    void file_checks()
    {
        CheckResult result;
        QVERIFY(!ZipArchive::open(path(QStringLiteral("missing.zip")), {}, &result));
        QCOMPARE(result.problem, Problem::Missing);

        QFile junk(path(QStringLiteral("junk.zip")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // A zip needs at least its 22-byte end record. These 200 bytes have room for one but do
        // not contain it.
        junk.write(QByteArray(200, 'j'));
        // Closing flushes the bytes to disk before the file is opened again by name.
        junk.close();
        QVERIFY(!ZipArchive::open(junk.fileName(), {}, &result));
        QCOMPARE(result.problem, Problem::NotZip);
        QVERIFY(!result.detail.isEmpty());

        QVERIFY(ZipBuilder().file(QStringLiteral("a"), "a", false).write(path(QStringLiteral("small.zip"))));
        // The limit is compared with the size of the archive file, so the exact value is taken
        // from disk. With that size the file opens; with one byte less it is too large.
        const qint64 size = QFileInfo(path(QStringLiteral("small.zip"))).size();
        Limits limits;
        limits.archive_size = size;
        QVERIFY(ZipArchive::open(path(QStringLiteral("small.zip")), limits, &result));
        limits.archive_size = size - 1;
        QVERIFY(!ZipArchive::open(path(QStringLiteral("small.zip")), limits, &result));
        QCOMPARE(result.problem, Problem::ArchiveTooLarge);
    }

    // Each row names an archive to build, the checks to run and the expected problem, with the
    // entry blamed for it. An empty entry means that none is blamed.
    void entry_checks_data()
    {
        QTest::addColumn<int>("builder");
        QTest::addColumn<unsigned>("checks");
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("entry");
        // 0: empty; 1: three files of 10 bytes; 2: a link; 3: an unsafe name; 4: 10 MiB of zeros
        QTest::addRow("empty passes size checks") << 0 << unsigned(SizeLimitsOnly) << int(Problem::None) << "";
        // The same empty archive as in the row above; the flag alone changes the answer.
        QTest::addRow("empty refused when entries are required") << 0 << unsigned(RequireEntries) << int(Problem::Empty) << "";
        // Three files meet the entry limit of 3 that entry_checks sets, so changing one number
        // means changing the other.
        QTest::addRow("count at the limit") << 1 << unsigned(SizeLimitsOnly) << int(Problem::None) << "";
        QTest::addRow("link refused") << 2 << unsigned(RefuseSymlinks) << int(Problem::Symlink) << "link";
        QTest::addRow("link allowed") << 2 << unsigned(SizeLimitsOnly) << int(Problem::None) << "";
        // The blamed entry is reported under its stored name, backslashes included, not under its
        // cleaned path.
        QTest::addRow("unsafe name refused") << 3 << unsigned(RefuseUnsafeNames) << int(Problem::UnsafeName) << "a\\..\\..\\b";
        // Deflate shrinks a long run of zeros roughly a thousandfold, so the archive is tiny
        // beside its 10 MiB of content.
        QTest::addRow("ratio of zeros") << 4 << unsigned(SizeLimitsOnly) << int(Problem::UnsafeRatio) << "";
    }
    void entry_checks()
    {
        QFETCH(int, builder);
        QFETCH(unsigned, checks);
        QFETCH(int, problem);
        QFETCH(QString, entry);
        // Builder 0 matches none of the branches below and leaves the archive without entries.
        ZipBuilder zip;
        if (builder == 1)
            zip.file(QStringLiteral("a"), QByteArray(10, 'a'), false).file(QStringLiteral("b"), QByteArray(10, 'b'), false)
                .file(QStringLiteral("c"), QByteArray(10, 'c'), false);
        if (builder == 2)
            zip.file(QStringLiteral("a"), "a").symlink(QStringLiteral("link"), "/etc");
        if (builder == 3)
            zip.file(QStringLiteral("a\\..\\..\\b"), "b");
        if (builder == 4)
            zip.file(QStringLiteral("zeros"), QByteArray(10 * 1048576, '\0'));
        Limits limits;
        limits.entry_count = 3;
        const auto archive = build(zip, QStringLiteral("a.zip"), limits);
        // Every archive in the table opens, also those that check refuses afterwards.
        QVERIFY(archive);
        const CheckResult result = archive->check(limits, checks);
        QCOMPARE(int(result.problem), problem);
        QCOMPARE(result.entry, entry);
    }

    void count_and_size_limits_are_inclusive()
    {
        const auto zip = build(ZipBuilder().file(QStringLiteral("a"), QByteArray(100, 'a'), false)
                                   .file(QStringLiteral("b"), QByteArray(100, 'b'), false));
        QVERIFY(zip);
        Limits limits;
        // The two entries hold 100 + 100 = 200 bytes: a limit of 200 passes and 199 fails.
        limits.extracted_size = 200;
        limits.entry_count = 2;
        QVERIFY(zip->check(limits, SizeLimitsOnly).ok());
        limits.extracted_size = 199;
        QCOMPARE(zip->check(limits, SizeLimitsOnly).problem, Problem::TooLarge);
        // The size limit is put back so that the entry count is the one thing left to fail: 2
        // entries against a limit of 1.
        limits.extracted_size = 200;
        limits.entry_count = 1;
        QCOMPARE(zip->check(limits, SizeLimitsOnly).problem, Problem::TooManyEntries);
        // More entries than the limit are counted, not listed.
        const auto crowded = ZipArchive::open(zip->path(), limits);
        // entry_count() can be larger than entries().size(), so the count must not be used as a
        // bound for indexing the list.
        QCOMPARE(crowded->entry_count(), 2);
        QVERIFY(crowded->entries().empty());
    }

    // A ratio of extracted to packed size says nothing about entries without content, so an
    // archive of empty files has to pass.
    void empty_files_pass_the_ratio_check()
    {
        const auto zip = build(ZipBuilder().file(QStringLiteral("a"), {}).file(QStringLiteral("b"), {}));
        QVERIFY(zip);
        QVERIFY(zip->check({}, SizeLimitsOnly).ok());
    }

    void corpus_bombs_are_too_large_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addRow("overlapping entries") << "zip/zbsm.zip";
        QTest::addRow("wrapped 32-bit size") << "zip/10GB.zip.bz2";
    }
    void corpus_bombs_are_too_large()
    {
        QFETCH(QString, sample);
        QString file = corpusPath(sample);
        // A sample packed with bzip2 is unpacked into the temporary folder first; the other one is
        // opened where it lies.
        if (sample.endsWith(QLatin1String(".bz2"))) {
            QFile compressed(file);
            QVERIFY(compressed.open(QIODevice::ReadOnly));
            // The bound of 16 * 1048576 = 16777216 bytes leaves room for the 10191787 bytes
            // expected.
            const QByteArray inner = bunzip2(compressed.readAll(), 16 * 1048576);
            // The exact size shows that unpacking worked, so a later failure points to the zip
            // code.
            QCOMPARE(inner.size(), 10191787);
            file = path(QStringLiteral("10GB.zip"));
            // The destructor closes this file at the end of the block, which puts the bytes on
            // disk before the archive is opened below.
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(inner);
        }
        const auto zip = ZipArchive::open(file, {});
        // Opening succeeds; it is check that refuses the archive.
        QVERIFY(zip);
        QCOMPARE(zip->check({}, SizeLimitsOnly).problem, Problem::TooLarge);
    }

    void inflation_stops_at_the_declared_size()
    {
        // The sample's one entry declares 1 895 825 408 bytes (its 32-bit size wrapped twice) and
        // inflates to 10 000 MiB; the reader must stop once the declared size is reached.
        QFile compressed(corpusPath(QStringLiteral("zip/10GB.zip.bz2")));
        QVERIFY(compressed.open(QIODevice::ReadOnly));
        const QString file = path(QStringLiteral("wrapped.zip"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bunzip2(compressed.readAll(), 16 * 1048576));
        // This file object stays in scope, so it has to be closed by hand before the archive is
        // opened.
        out.close();
        const auto zip = ZipArchive::open(file, {});
        QVERIFY(zip);
        const Entry &entry = zip->entries()[0];
        // 10 000 MiB are 10485760000 bytes; less 2 * 4294967296 for the two wraps, 1895825408
        // remain.
        QCOMPARE(entry.size, 1895825408u);
        quint64 received = 0;
        QString error;
        // The callback accepts every chunk, so the failure comes from the reader and not from the
        // receiver.
        QVERIFY(!zip->read(entry, [&](const char *, qint64 size) {
            received += quint64(size);
            return true;
        }, &error));
        // The whole declared size is delivered before the error is known. A receiver must
        // therefore discard what it got when read returns false.
        QCOMPARE(received, entry.size);
        QVERIFY2(error.contains(QLatin1String("longer than its declared size")), qPrintable(error));
    }

    void reads_in_chunks_and_checks_the_crc()
    {
        // The 17 extra bytes make the length uneven, so a short last chunk is covered too. The
        // loop below fills every byte of the uninitialised array.
        QByteArray data(3 * 1048576 + 17, Qt::Uninitialized);
        for (qsizetype i = 0; i < data.size(); ++i)
            data[i] = char(i * 7 % 251);
        const auto zip = build(ZipBuilder().file(QStringLiteral("big"), data));
        QVERIFY(zip);
        QByteArray read;
        qint64 largest = 0;
        QVERIFY(zip->read(zip->entries()[0], [&](const char *bytes, qint64 size) {
            largest = qMax(largest, size);
            read.append(bytes, size);
            return true;
        }));
        QCOMPARE(read, data);
        // Equality proves two things: at least one chunk was full, and none was larger.
        QCOMPARE(largest, CHUNK_SIZE);
        // The second argument of read_all is an inclusive limit: the exact size works, and one
        // byte less gives an empty result.
        QCOMPARE(*zip->read_all(zip->entries()[0], data.size()), data);
        QVERIFY(!zip->read_all(zip->entries()[0], data.size() - 1));
    }

    void damaged_data_fails()
    {
        const QString file = path(QStringLiteral("damaged.zip"));
        QVERIFY(ZipBuilder().file(QStringLiteral("a.txt"), "hello hello hello", false).write(file));
        QFile zip_file(file);
        QVERIFY(zip_file.open(QIODevice::ReadWrite));
        QByteArray bytes = zip_file.readAll();
        // The search works because the text is stored uncompressed. It finds the first hello,
        // which becomes jello.
        const qsizetype at = bytes.indexOf("hello");
        bytes[at] = 'j';
        // readAll left the position at the end, so without the seek the changed copy would be
        // appended. The length is unchanged, so the write covers the old bytes exactly.
        zip_file.seek(0);
        zip_file.write(bytes);
        zip_file.close();

        const auto zip = ZipArchive::open(file, {});
        // The damage lies in the content, not in the directory of entries, so it goes unnoticed
        // until the entry is read.
        QVERIFY(zip);
        QString error;
        // The text has 17 bytes, well below the limit of 100, so the size cannot be the cause of
        // the failure.
        QVERIFY(!zip->read_all(zip->entries()[0], 100, &error));
        QVERIFY2(error.contains(QLatin1String("a.txt")), qPrintable(error));
        const QString root = path(QStringLiteral("out"));
        QVERIFY(!zip->extract(zip->entries()[0], root, QStringLiteral("a.txt"), &error));
        // A failed extraction must not leave a damaged file behind under its final name.
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/a.txt")));
    }

    void extraction_writes_files_and_folders_under_the_root()
    {
        const auto zip = build(ZipBuilder().folder(QStringLiteral("d/")).file(QStringLiteral("d/e/f.txt"), "content"));
        QVERIFY(zip);
        // The test does not create this folder; extract makes the root and the folders it needs.
        // There is no entry for d/e either.
        const QString root = path(QStringLiteral("extract"));
        QVERIFY(zip->extract(zip->entries()[0], root, QStringLiteral("d/")));
        QVERIFY(zip->extract(zip->entries()[1], root, QStringLiteral("d/e/f.txt")));
        QVERIFY(QFileInfo(root + QStringLiteral("/d")).isDir());
        QFile written(root + QStringLiteral("/d/e/f.txt"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("content"));
        QString error;
        // The target name is an argument of its own and is checked as such, so a harmless entry is
        // still refused when its target leads out of the root.
        QVERIFY(!zip->extract(zip->entries()[1], root, QStringLiteral("../escaped.txt"), &error));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("escaped.txt"))));
    }
};

VELISTO_GUILESS_TEST_CLASS(TestZipArchive)
#include "tst_zip_archive.moc"
