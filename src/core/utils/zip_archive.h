#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct zip;

// The one ZIP reader of the program (theme imports, plugin archives, updates), on libzip. Everything
// in an archive comes from outside: the declared sizes and counts are checked against limits before
// anything is extracted, data is streamed in 1 MiB chunks and never beyond an entry's declared size,
// and every entry is read to its end so that its CRC-32 is verified.
namespace velisto::archive {

inline constexpr qint64 CHUNK_SIZE = 1048576;

// Inclusive limits: a value equal to the limit passes.
struct Limits
{
    qint64 archive_size = 104857600;    // bytes of the archive file
    quint64 extracted_size = 524288000; // sum of the declared uncompressed sizes
    qint64 entry_count = 10000;         // files and folder entries
    double compression_ratio = 200;     // total uncompressed size / total compressed size
};

// One member as the central directory describes it.
struct Entry
{
    qint64 index = 0;
    QByteArray raw_name; // the stored bytes
    QString name;        // decoded: UTF-8 when the entry says so (bit 11), code page 437 otherwise
    QString path;        // `name` with every `\` turned into `/`
    quint64 size = 0;    // declared uncompressed size
    quint64 compressed_size = 0;
    quint32 external_attributes = 0;

    [[nodiscard]] bool is_directory() const { return path.endsWith(QLatin1Char('/')); }
    // The Unix file type in the high half of the external attributes says "link".
    [[nodiscard]] bool is_symlink() const { return ((external_attributes >> 16) & 0xF000) == 0xA000; }
};

enum class Problem {
    None,
    Missing,         // no regular file at the path
    ArchiveTooLarge, // the file exceeds Limits::archive_size
    NotZip,          // no valid ZIP structure (detail: the reader's text)
    Empty,           // no entries
    TooManyEntries,
    Symlink,     // entry: the link's name
    UnsafeName,  // entry: the offending name
    TooLarge,    // the declared total exceeds Limits::extracted_size
    UnsafeRatio, // the declared total is too large for the compressed data
};

struct CheckResult
{
    Problem problem = Problem::None;
    QString entry;
    QString detail;

    [[nodiscard]] bool ok() const { return problem == Problem::None; }
};

// Entry checks beyond the size limits, chosen per kind of archive.
enum Check : unsigned {
    SizeLimitsOnly = 0,
    RequireEntries = 1,
    RefuseSymlinks = 2,
    RefuseUnsafeNames = 4,
};

struct ZipLibrary;

class ZipArchive
{
public:
    // Checks the file (an existing regular file, not larger than `limits.archive_size`) and opens it
    // as a ZIP archive; null with the reason in `failure` otherwise.
    [[nodiscard]] static std::unique_ptr<ZipArchive> open(const QString &path, const Limits &limits,
                                                          CheckResult *failure = nullptr);
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    [[nodiscard]] const QString &path() const { return m_path; }
    [[nodiscard]] qint64 entry_count() const { return m_entry_count; }
    // The entries in directory order; empty when there are more than the limit given to open().
    [[nodiscard]] const std::vector<Entry> &entries() const { return m_entries; }

    // The central-directory checks, in this order: entries present (RequireEntries), the entry
    // count, per entry in order links (RefuseSymlinks) and unsafe names (RefuseUnsafeNames), the
    // declared total size, then the ratio of the declared total to the compressed total (each
    // entry counting at least one compressed byte; an archive of empty files always passes).
    [[nodiscard]] CheckResult check(const Limits &limits, unsigned checks) const;

    // Hands the entry's data to `sink` in chunks of at most CHUNK_SIZE bytes, never more than its
    // declared size, and reads to the end so the CRC is checked. False, with the reason in `error`,
    // when the data is damaged, longer or shorter than declared, or the sink returns false.
    bool read(const Entry &entry, const std::function<bool(const char *data, qint64 size)> &sink,
              QString *error = nullptr) const;
    // The whole data of an entry, refused when it declares more than `max_size` bytes.
    [[nodiscard]] std::optional<QByteArray> read_all(const Entry &entry, qint64 max_size,
                                                     QString *error = nullptr) const;

    // Writes `entry` under `root` as `relative` (a cleaned or safe name): a folder entry creates the
    // folder, a file entry its folders and the file, replacing an existing one only when complete.
    // Refused when the output would not lie inside `root`.
    bool extract(const Entry &entry, const QString &root, const QString &relative, QString *error = nullptr) const;

private:
    ZipArchive(const ZipLibrary &library, zip *handle, QString path);
    void read_entries();

    const ZipLibrary &m_library;
    zip *m_zip;
    QString m_path;
    qint64 m_entry_count = 0;
    std::vector<Entry> m_entries;
};

// English text of a check failure, for logs and messages.
[[nodiscard]] QString describe(const CheckResult &result);

} // namespace velisto::archive
