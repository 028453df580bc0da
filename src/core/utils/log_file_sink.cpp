/*
 * Writes formatted records to a log file and moves to a new file when the size limit would be
 * passed. Opening a file closes the previous one, picks an unused name and then deletes expired
 * files. A closed m_file marks a failed opening, which the next record retries. The private
 * helpers rely on mutex_ being held, by the constructor or by the base class around sink_it_ and
 * flush_.
 */
#include "core/utils/log_file_sink.h"

#include "core/utils/clock.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace velisto::log {

namespace {

const QString FILE_PREFIX = QStringLiteral("Velisto-");
const QString FILE_SUFFIX = QStringLiteral(".log");

QString time_stamp(const QDateTime &moment)
{
    // Fixed-width fields from year to millisecond make the stamps sort by time as plain text.
    return moment.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss_zzz"));
}

} // namespace

LogFileSink::LogFileSink(Settings settings)
    : m_settings(std::move(settings))
{
    std::lock_guard<std::mutex> lock(mutex_);
    open_new_file();
}

LogFileSink::~LogFileSink()
{
    std::lock_guard<std::mutex> lock(mutex_);
    m_file.close();
}

QString LogFileSink::file_pattern()
{
    return FILE_PREFIX + QStringLiteral("{time}") + FILE_SUFFIX;
}

QString LogFileSink::path_pattern() const
{
    return QDir(m_settings.directory).filePath(file_pattern());
}

QString LogFileSink::current_file()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return m_file.isOpen() ? m_file.fileName() : QString();
}

QDateTime LogFileSink::current_time() const
{
    return m_settings.now ? m_settings.now() : velisto::clock::now();
}

void LogFileSink::sink_it_(const spdlog::details::log_msg &msg)
{
    spdlog::memory_buf_t formatted;
    formatter_->format(msg, formatted);
    const auto length = static_cast<qint64>(formatted.size());

    // The m_size > 0 test lets a record larger than the limit go whole into an empty file. With a
    // limit of 1000000 and 999950 bytes written, a 50-byte record still fits and a 51-byte one
    // starts a new file.
    if (!m_file.isOpen() || (m_size > 0 && m_size + length > m_settings.max_size))
        open_new_file();
    // Without a file the record is dropped.
    if (!m_file.isOpen())
        return;

    const qint64 written = m_file.write(formatted.data(), length);
    // A failed write returns -1 and must not reduce the count.
    if (written > 0)
        m_size += written;
}

void LogFileSink::flush_()
{
    if (m_file.isOpen())
        m_file.flush();
}

void LogFileSink::open_new_file()
{
    m_file.close();
    m_size = 0;

    QDir directory(m_settings.directory);
    if (!directory.mkpath(QStringLiteral("."))) {
        if (!m_failure_reported)
            std::fprintf(stderr, "Cannot create the log folder %s\n", qUtf8Printable(m_settings.directory));
        m_failure_reported = true;
        return;
    }

    // Two files opened within the same millisecond get a counter, so no file is ever reopened.
    const QString stamp = time_stamp(current_time());
    QString name = FILE_PREFIX + stamp + FILE_SUFFIX;
    for (int counter = 1; directory.exists(name); ++counter)
        name = FILE_PREFIX + stamp + QStringLiteral("_%1").arg(counter) + FILE_SUFFIX;

    m_file.setFileName(directory.filePath(name));
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        if (!m_failure_reported)
            std::fprintf(stderr, "Cannot open the log file %s: %s\n", qUtf8Printable(m_file.fileName()),
                         qUtf8Printable(m_file.errorString()));
        m_failure_reported = true;
        return;
    }
    // Re-arms the message on stderr, so each unbroken run of failures is reported once.
    m_failure_reported = false;
    remove_expired_files();
}

void LogFileSink::remove_expired_files()
{
    const QDateTime oldest_kept = current_time().addSecs(-m_settings.max_age_seconds);
    const QDir directory(m_settings.directory);
    const QFileInfoList entries =
        directory.entryInfoList({FILE_PREFIX + QLatin1Char('*') + FILE_SUFFIX}, QDir::Files | QDir::Hidden);
    const QString current = QFileInfo(m_file.fileName()).absoluteFilePath();
    for (const QFileInfo &entry : entries) {
        // File times come from the file system while the limit may come from a supplied clock, so
        // the file just opened could look expired and is skipped by path.
        if (entry.absoluteFilePath() == current)
            continue;
        if (entry.lastModified() < oldest_kept)
            QFile::remove(entry.absoluteFilePath());
    }
}

} // namespace velisto::log
