#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Builds fixture ZIP archives with libzip: files (deflated or stored), folder entries, links
// (Unix link attributes), entries whose names are raw bytes, and archives whose names are marked
// as code page 437 (the UTF-8 flag cleared, as legacy tools write them).
class ZipBuilder
{
public:
    ZipBuilder &file(const QString &name, const QByteArray &data, bool deflate = true);
    ZipBuilder &folder(const QString &name);
    ZipBuilder &symlink(const QString &name, const QByteArray &target);
    // A deflated file of `size` zero bytes, compressed from a sparse file rather than from memory.
    ZipBuilder &zeros(const QString &name, qint64 size);
    // A file whose stored name is `raw_name` exactly.
    ZipBuilder &raw_file(const QByteArray &raw_name, const QByteArray &data);
    // Clears the UTF-8 flag of every entry after writing.
    ZipBuilder &legacy_names();

    // Writes the archive; false when libzip refused.
    bool write(const QString &path) const;

private:
    struct Item
    {
        QByteArray name;
        QByteArray data;
        bool deflate = true;
        bool folder = false;
        bool symlink = false;
        qint64 zeros = -1;
    };
    QList<Item> m_items;
    bool m_legacy = false;
};

// The bytes of a bzip2 stream, decompressed in memory (at most `limit` bytes).
[[nodiscard]] QByteArray bunzip2(const QByteArray &compressed, qint64 limit);
