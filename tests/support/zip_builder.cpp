/*
 * Collects the entries of an archive in memory and hands them to libzip in one go. The chained
 * calls only record what is wanted; write() turns each item into a libzip entry, closes the
 * archive, and then patches the finished file when legacy names were asked for. The bzip2 helper
 * stands apart from the builder.
 */
#include "zip_builder.h"

#include <QFile>
#include <QTemporaryFile>

#include <memory>
#include <vector>

#include <bzlib.h>
#include <zip.h>

namespace {

// Bit 11 of the general-purpose flags, in the local headers and the central directory.
bool clear_utf8_flags(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    // The flags are two bytes, at offset 6 of a local header and 8 of a central one. Bit 11 falls
    // in the second byte, hence 7 and 9, where it is bit 3, or 0x08.
    for (const auto &[signature, offset] : {std::pair{QByteArray("PK\x03\x04", 4), 7}, std::pair{QByteArray("PK\x01\x02", 4), 9}}) {
        for (qsizetype at = bytes.indexOf(signature); at >= 0; at = bytes.indexOf(signature, at + 4))
            bytes[at + offset] = char(bytes[at + offset] & ~0x08);
    }
    file.seek(0);
    return file.write(bytes) == bytes.size();
}

} // namespace

ZipBuilder &ZipBuilder::file(const QString &name, const QByteArray &data, bool deflate)
{
    m_items.append({name.toUtf8(), data, deflate, false, false});
    return *this;
}

ZipBuilder &ZipBuilder::folder(const QString &name)
{
    m_items.append({name.toUtf8(), {}, false, true, false});
    return *this;
}

ZipBuilder &ZipBuilder::symlink(const QString &name, const QByteArray &target)
{
    m_items.append({name.toUtf8(), target, false, false, true});
    return *this;
}

ZipBuilder &ZipBuilder::zeros(const QString &name, qint64 size)
{
    Item item{name.toUtf8(), {}, true, false, false};
    // A size of 0 or more is what selects the sparse-file branch in write(); the default is -1.
    item.zeros = size;
    m_items.append(item);
    return *this;
}

ZipBuilder &ZipBuilder::raw_file(const QByteArray &raw_name, const QByteArray &data)
{
    m_items.append({raw_name, data, false, false, false});
    return *this;
}

ZipBuilder &ZipBuilder::legacy_names()
{
    m_legacy = true;
    return *this;
}

bool ZipBuilder::write(const QString &path) const
{
    if (m_items.isEmpty()) {
        // libzip writes no file for an archive without entries: the bare end record is one.
        QFile file(path);
        // 4 signature bytes and 18 zero bytes make the 22-byte end record, with its counts and
        // sizes at 0.
        const QByteArray end_record = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
        return file.open(QIODevice::WriteOnly) && file.write(end_record) == end_record.size();
    }
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    bool ok = true;
    // libzip reads the sparse files only when the archive is closed.
    std::vector<std::unique_ptr<QTemporaryFile>> sparse_files;
    for (const Item &item : m_items) {
        zip_int64_t index = -1;
        if (item.zeros >= 0) {
            auto sparse = std::make_unique<QTemporaryFile>();
            zip_source_t *source = sparse->open() && sparse->resize(item.zeros)
                ? zip_source_file(archive, QFile::encodeName(sparse->fileName()).constData(), 0, -1)
                : nullptr;
            index = source ? zip_file_add(archive, item.name.constData(), source, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE) : -1;
            // libzip takes over a source when the add succeeds; after a failure it is still ours
            // to free.
            if (index < 0 && source)
                zip_source_free(source);
            if (index >= 0)
                zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 1);
            sparse_files.push_back(std::move(sparse));
        } else if (item.folder) {
            index = zip_dir_add(archive, item.name.constData(), ZIP_FL_ENC_RAW);
        } else {
            // The buffer is not copied, so the item's data must stay unchanged until zip_close().
            zip_source_t *source = zip_source_buffer(archive, item.data.constData(), zip_uint64_t(item.data.size()), 0);
            // A repeated file name replaces the earlier entry instead of failing.
            index = source ? zip_file_add(archive, item.name.constData(), source, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE) : -1;
            if (index < 0 && source)
                zip_source_free(source);
            if (index >= 0)
                zip_set_file_compression(archive, zip_uint64_t(index), item.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 9);
        }
        // The upper 16 bits hold the Unix mode: 0xA1FF is octal 120777, a symbolic link with full
        // permissions.
        if (index >= 0 && item.symlink)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, 0xA1FF0000u);
        ok = ok && index >= 0;
    }
    if (zip_close(archive) != 0) {
        // After a failed close the archive is still open and must be discarded.
        zip_discard(archive);
        return false;
    }
    return ok && (!m_legacy || clear_utf8_flags(path));
}

QByteArray bunzip2(const QByteArray &compressed, qint64 limit)
{
    QByteArray output(qsizetype(limit), Qt::Uninitialized);
    unsigned int size = static_cast<unsigned int>(limit);
    // The size goes in as the room available and comes back as the bytes written; a stream longer
    // than the limit fails and gives an empty array.
    const int result = BZ2_bzBuffToBuffDecompress(output.data(), &size, const_cast<char *>(compressed.constData()),
                                                  static_cast<unsigned int>(compressed.size()), 0, 0);
    if (result != BZ_OK)
        return {};
    output.truncate(qsizetype(size));
    return output;
}
