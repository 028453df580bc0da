/*
 * Opens a ZIP file read-only through ZipLibrary, lists its entries, tests them against limits and
 * streams their data to memory or disk. After open() the caller runs check() itself, since neither
 * reading nor extracting calls it. Both read_all() and extract() go through read(), which compares
 * the data with the size the listing declared. The archive object owns the library handle until it
 * is destroyed.
 */
#include "core/utils/zip_archive.h"

#include "core/utils/archive_names.h"
#include "core/utils/zip_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <limits>

namespace velisto::archive {

namespace {

QString reader_error(const ZipLibrary &zip, zip_error_t *error)
{
    return QString::fromUtf8(zip.error_strerror(error));
}

// Stops at the largest quint64 instead of wrapping: with a maximum of 255, 250 + 10 would give 255
// and not 4. A wrapped total could come out small and pass the limits in check().
quint64 saturating_add(quint64 a, quint64 b)
{
    return a > std::numeric_limits<quint64>::max() - b ? std::numeric_limits<quint64>::max() : a + b;
}

// Returns null and fills `error` on failure. A successful open hands the source over to the
// handle; after a failed one it still belongs to this function and has to be freed here.
zip_t *open_handle(const ZipLibrary &zip, const QString &path, QString *error)
{
    zip_error_t zip_error;
    zip.error_init(&zip_error);
#ifdef Q_OS_WIN
    const QString native_path = QDir::toNativeSeparators(path);
    zip_source_t *source =
        zip.source_win32w_create(reinterpret_cast<const wchar_t *>(native_path.utf16()), 0, -1, &zip_error);
#else
    zip_source_t *source = zip.source_file_create(QFile::encodeName(path).constData(), 0, -1, &zip_error);
#endif
    zip_t *handle = source ? zip.open_from_source(source, ZIP_RDONLY, &zip_error) : nullptr;
    if (!handle) {
        if (source)
            zip.source_free(source);
        *error = reader_error(zip, &zip_error);
    }
    // Comes after reader_error(), which still needs the error's contents to build its text.
    zip.error_fini(&zip_error);
    return handle;
}

} // namespace

// Takes over `handle`, which the destructor discards, so nobody else may close it.
ZipArchive::ZipArchive(const ZipLibrary &library, zip *handle, QString path)
    : m_library(library)
    , m_zip(handle)
    , m_path(std::move(path))
{
}

ZipArchive::~ZipArchive()
{
    m_library.discard(m_zip);
}

std::unique_ptr<ZipArchive> ZipArchive::open(const QString &path, const Limits &limits, CheckResult *failure)
{
    CheckResult ignored;
    CheckResult &result = failure ? *failure : ignored;
    // Cleared first, so a reused result object does not keep its earlier problem after a
    // successful open.
    result = {};
    const QFileInfo info(path);
    if (!info.isFile()) {
        result = {Problem::Missing, {}, path};
        return nullptr;
    }
    if (info.size() > limits.archive_size) {
        result = {Problem::ArchiveTooLarge, {}, path};
        return nullptr;
    }
    QString error;
    const ZipLibrary *library = ZipLibrary::get(&error);
    zip_t *handle = library ? open_handle(*library, path, &error) : nullptr;
    if (!handle) {
        result = {Problem::NotZip, {}, error};
        return nullptr;
    }
    std::unique_ptr<ZipArchive> archive(new ZipArchive(*library, handle, path));
    archive->m_entry_count = library->get_num_entries(handle, 0);
    // A listing longer than the limit is refused by check() anyway; do not build it.
    if (archive->m_entry_count <= limits.entry_count)
        archive->read_entries();
    return archive;
}

void ZipArchive::read_entries()
{
    m_entries.reserve(size_t(m_entry_count));
    for (zip_int64_t index = 0; index < m_entry_count; ++index) {
        Entry entry;
        entry.index = index;
        entry.raw_name = QByteArray(m_library.get_name(m_zip, zip_uint64_t(index), ZIP_FL_ENC_RAW));
        // The strict lookup converts the name to UTF-8 by the ZIP specification's rules rather
        // than by guessing the encoding, while raw_name keeps the stored bytes.
        entry.name = QString::fromUtf8(m_library.get_name(m_zip, zip_uint64_t(index), ZIP_FL_ENC_STRICT));
        entry.path = normalized_name(entry.name);
        zip_stat_t stat;
        m_library.stat_init(&stat);
        if (m_library.stat_index(m_zip, zip_uint64_t(index), ZIP_FL_ENC_RAW, &stat) == 0) {
            // Each size is taken only if its valid bit is set; otherwise the entry keeps its
            // initial value.
            if (stat.valid & ZIP_STAT_SIZE)
                entry.size = stat.size;
            if (stat.valid & ZIP_STAT_COMP_SIZE)
                entry.compressed_size = stat.comp_size;
        }
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (m_library.file_get_external_attributes(m_zip, zip_uint64_t(index), 0, &system, &attributes) == 0)
            entry.external_attributes = attributes;
        m_entries.push_back(std::move(entry));
    }
}

// Returns the first problem found. `checks` switches the tests for emptiness, links and names,
// while the count, size and ratio limits apply regardless. Expects the limits given to open(),
// because the entries were listed only if their count was within those.
CheckResult ZipArchive::check(const Limits &limits, unsigned checks) const
{
    if ((checks & RequireEntries) && m_entry_count == 0)
        return {Problem::Empty, {}, {}};
    if (m_entry_count > limits.entry_count)
        return {Problem::TooManyEntries, {}, QString::number(m_entry_count)};
    quint64 total = 0;
    quint64 compressed = 0;
    for (const Entry &entry : m_entries) {
        if ((checks & RefuseSymlinks) && entry.is_symlink())
            return {Problem::Symlink, entry.name, {}};
        if ((checks & RefuseUnsafeNames) && is_unsafe_name(entry.name))
            return {Problem::UnsafeName, entry.name, {}};
        total = saturating_add(total, entry.size);
        // An entry counts as at least one compressed byte, so a nonzero total never meets a zero
        // divisor. Sizes 1000 and 500 with compressed sizes 10 and 0 give 1500 / 11, reported as
        // 136.4.
        compressed = saturating_add(compressed, qMax<quint64>(entry.compressed_size, 1));
    }
    if (total > limits.extracted_size)
        return {Problem::TooLarge, {}, QString::number(total)};
    if (total != 0 && double(total) / double(compressed) > limits.compression_ratio)
        return {Problem::UnsafeRatio, {}, QString::number(double(total) / double(compressed), 'f', 1)};
    return {};
}

// Passes the data to `sink` in chunks and succeeds only if exactly entry.size bytes came and the
// library then reported the end without error. The sink may already have received data when this
// returns false, so the caller must drop it.
bool ZipArchive::read(const Entry &entry, const std::function<bool(const char *, qint64)> &sink, QString *error) const
{
    QString ignored;
    QString &message = error ? *error : ignored;
    zip_file_t *file = m_library.fopen_index(m_zip, zip_uint64_t(entry.index), 0);
    if (!file) {
        message = QString::fromUtf8(m_library.strerror(m_zip));
        return false;
    }
    // At least one byte, since even an empty entry needs room for the final probe. For 5 declared
    // bytes the loop reads those, then asks for 1 more: a count of 0 is success, 1 means the data
    // is too long.
    QByteArray buffer(int(qMin<quint64>(qMax<quint64>(entry.size, 1), CHUNK_SIZE)), Qt::Uninitialized);
    quint64 remaining = entry.size;
    bool ok = true;
    while (true) {
        // Past the declared size one more read must report the end: that is where the CRC is checked.
        const zip_uint64_t wanted = remaining > 0 ? qMin<quint64>(remaining, quint64(buffer.size())) : 1;
        const zip_int64_t count = m_library.fread(file, buffer.data(), wanted);
        if (count < 0) {
            message = QStringLiteral("%1: %2").arg(entry.name, QString::fromUtf8(m_library.file_strerror(file)));
            ok = false;
            break;
        }
        if (count == 0) {
            if (remaining > 0) {
                message = QStringLiteral("%1: data shorter than its declared size").arg(entry.name);
                ok = false;
            }
            break;
        }
        if (remaining == 0) {
            message = QStringLiteral("%1: data longer than its declared size").arg(entry.name);
            ok = false;
            break;
        }
        remaining -= quint64(count);
        if (!sink(buffer.constData(), count)) {
            message = QStringLiteral("%1: the data could not be stored").arg(entry.name);
            ok = false;
            break;
        }
    }
    m_library.fclose(file);
    return ok;
}

std::optional<QByteArray> ZipArchive::read_all(const Entry &entry, qint64 max_size, QString *error) const
{
    if (entry.size > quint64(max_size)) {
        if (error)
            *error = QStringLiteral("%1: larger than %2 bytes").arg(entry.name).arg(max_size);
        return std::nullopt;
    }
    QByteArray data;
    // The size test above bounds this allocation, and read() refuses data beyond entry.size, so
    // appending stays within the reserve.
    data.reserve(qsizetype(entry.size));
    const bool ok = read(entry, [&data](const char *bytes, qint64 size) {
        data.append(bytes, qsizetype(size));
        return true;
    }, error);
    return ok ? std::optional(data) : std::nullopt;
}

bool ZipArchive::extract(const Entry &entry, const QString &root, const QString &relative, QString *error) const
{
    QString ignored;
    QString &message = error ? *error : ignored;
    // Resolved before anything is created, so a refused path leaves no folder behind.
    const QString target = output_path(root, relative);
    if (target.isEmpty()) {
        message = QStringLiteral("%1: the path leaves the folder it is extracted into").arg(entry.name);
        return false;
    }
    if (entry.is_directory()) {
        if (QDir().mkpath(target))
            return true;
        message = QStringLiteral("%1: cannot create folder %2").arg(entry.name, target);
        return false;
    }
    // An archive may list a file without its folder, or before it, and QSaveFile creates no
    // folders.
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        message = QStringLiteral("%1: cannot create folder %2").arg(entry.name, QFileInfo(target).absolutePath());
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // read or write leaves a file already at `target` as it was.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        message = QStringLiteral("%1: %2").arg(entry.name, file.errorString());
        return false;
    }
    const bool ok = read(entry, [&file](const char *data, qint64 size) { return file.write(data, size) == size; },
                         &message);
    if (!ok) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        message = QStringLiteral("%1: %2").arg(entry.name, file.errorString());
        return false;
    }
    return true;
}

// Gives an empty text for None. The switch has no default, so compilers can warn when a new
// Problem lacks a case; the return after it covers values outside the enum.
QString describe(const CheckResult &result)
{
    switch (result.problem) {
    case Problem::None:
        return {};
    case Problem::Missing:
        return QStringLiteral("The archive does not exist: %1").arg(result.detail);
    case Problem::ArchiveTooLarge:
        return QStringLiteral("The archive is too large.");
    case Problem::NotZip:
        return QStringLiteral("The archive is not a valid ZIP file: %1").arg(result.detail);
    case Problem::Empty:
        return QStringLiteral("The archive is empty.");
    case Problem::TooManyEntries:
        return QStringLiteral("The archive contains too many files.");
    case Problem::Symlink:
        return QStringLiteral("Symbolic links are not allowed: %1").arg(result.entry);
    case Problem::UnsafeName:
        return QStringLiteral("Unsafe path in the archive: %1").arg(result.entry);
    case Problem::TooLarge:
        return QStringLiteral("The extracted archive would be too large.");
    case Problem::UnsafeRatio:
        return QStringLiteral("The archive has an unsafe compression ratio.");
    }
    return {};
}

} // namespace velisto::archive
