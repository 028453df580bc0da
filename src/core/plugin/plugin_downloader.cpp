/*
 * Fetches an archive over HTTP into a partial file and renames it onto the destination once the
 * length checks have passed. download() decides what a failure does to the partial file, while
 * transfer() makes the request, streams the body and renames. Other threads reach in through two
 * atomic flags and the response pointer under m_lock; the working thread turns the flags into
 * exceptions in check_interrupts(), which is also the poll handed to the HTTP calls.
 */
#include "core/plugin/plugin_downloader.h"

#include "core/plugin/plugin_download_outcome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <filesystem>
#include <stdexcept>

namespace velisto::plugin {

namespace {

const char TOO_LARGE[] = "Plugin download is too large.";

[[noreturn]] void fail(const QString &text)
{
    throw std::runtime_error(text.toStdString());
}

// The whole file's size from "bytes 40000-99999/100000"; -1 when the header has none.
qint64 content_range_total(const QByteArray &content_range)
{
    const qsizetype slash = content_range.lastIndexOf('/');
    if (slash < 0)
        return -1;
    const QByteArray digits = content_range.mid(slash + 1);
    if (digits.isEmpty() || !std::all_of(digits.cbegin(), digits.cend(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    bool ok = false;
    const qint64 total = digits.toLongLong(&ok);
    return ok ? total : -1;
}

qint64 content_length(const http::Response &response)
{
    bool ok = false;
    const qint64 length = response.header("Content-Length").trimmed().toLongLong(&ok);
    return ok && length >= 0 ? length : 0;
}

} // namespace

PluginDownloader::PluginDownloader(const QUrl &url, const QString &destination, qint64 size_limit,
                                   std::chrono::milliseconds stall_timeout)
    : m_url(url), m_destination(destination), m_size_limit(size_limit), m_stall_timeout(stall_timeout)
{
}

QString PluginDownloader::partial_path(const QString &destination)
{
    const QFileInfo info(destination);
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".part"));
}

void PluginDownloader::cancel()
{
    interrupt(m_cancel);
}

void PluginDownloader::pause()
{
    interrupt(m_pause);
}

void PluginDownloader::interrupt(std::atomic<bool> &flag)
{
    // The flag must be set before the pointer is looked at. transfer() works the other way round,
    // publishing the response and then checking the flags, so an interrupt at that moment either
    // finds a response to close or is seen by that check.
    flag = true;
    const QMutexLocker locker(&m_lock);
    if (m_response) // only queues an abort, which wakes a read waiting on the reading thread
        m_response->close();
}

void PluginDownloader::check_interrupts() const
{
    // Cancel wins when both flags are set.
    if (m_cancel)
        throw PluginDownloadCancelled();
    if (m_pause)
        throw PluginDownloadPaused();
}

QString PluginDownloader::download(const Progress &progress)
{
    check_interrupts();
    const QString partial = partial_path(m_destination);
    try {
        return transfer(progress, partial);
    } catch (const PluginDownloadCancelled &) {
        throw;
    } catch (const PluginDownloadPaused &) {
        throw;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        // A pause or cancel asked for meanwhile wins over the failure it caused, and keeps the file.
        check_interrupts();
        QFile::remove(partial);
        std::rethrow_exception(failure);
    }
}

QString PluginDownloader::transfer(const Progress &progress, const QString &partial)
{
    QDir().mkpath(QFileInfo(m_destination).absolutePath());
    const qint64 resume_from = QFileInfo::exists(partial) ? QFileInfo(partial).size() : 0;
    if (resume_from > m_size_limit) {
        QFile::remove(partial);
        fail(QString::fromLatin1(TOO_LARGE));
    }

    // Ranges count bytes of the stored representation, so the archive is asked for unencoded.
    QList<QPair<QByteArray, QByteArray>> headers{{"Accept-Encoding", "identity"}};
    if (resume_from > 0)
        headers.append({"Range", "bytes=" + QByteArray::number(resume_from) + '-'});
    const http::Poll poll = [this] { check_interrupts(); };
    std::unique_ptr<http::Response> response =
        http::call_interruptibly(m_url, headers, poll, REQUEST_TIMEOUTS, REQUEST_POLL_INTERVAL);
    // Declared after `response`, so it is destroyed first: the pointer is cleared under the lock
    // before the object goes, also when an exception leaves, and interrupt() cannot close a freed
    // response.
    struct Forget
    {
        PluginDownloader *self;
        ~Forget()
        {
            const QMutexLocker locker(&self->m_lock);
            self->m_response = nullptr;
        }
    } forget{this};
    {
        const QMutexLocker locker(&m_lock);
        m_response = response.get();
    }
    check_interrupts();
    http::raise_for_status(*response);

    // A server that ignores the range answers 200 with the whole body, so counting restarts at 0
    // and the file is truncated instead of appended to.
    const bool resumed = resume_from > 0 && response->status() == 206;
    qint64 count = resumed ? resume_from : 0;
    const qint64 range_total = content_range_total(response->header("Content-Range"));
    // With 40000 bytes held, a range total of 100000 is used as it is; without one, 40000 plus a
    // remaining length of 60000 gives the same.
    const qint64 total = range_total >= 0 ? range_total : count + content_length(*response);
    if (total > m_size_limit)
        fail(QString::fromLatin1(TOO_LARGE));

    QFile file(partial);
    if (!file.open(resumed ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate))
        fail(QStringLiteral("Cannot write %1: %2").arg(partial, file.errorString()));

    QElapsedTimer body_timer;
    body_timer.start();
    QElapsedTimer since_report;
    since_report.start();
    qint64 received = 0;
    const auto report = [&](double speed) {
        if (progress)
            progress(total > 0 ? double(count) / double(total) * 100.0 : 0.0, speed, count, total);
    };
    http::iter_response_chunks(
        *response, poll,
        [&](const QByteArray &chunk) {
            count += chunk.size();
            received += chunk.size();
            // Tested again per chunk, before writing, because the announced total may be absent or
            // too low.
            if (count > m_size_limit)
                fail(QString::fromLatin1(TOO_LARGE));
            if (file.write(chunk) != chunk.size())
                fail(QStringLiteral("Cannot write %1: %2").arg(partial, file.errorString()));
            const bool complete = total > 0 && count >= total;
            if (complete || since_report.elapsed() >= PROGRESS_INTERVAL.count()) {
                since_report.restart();
                // Bytes from an earlier run are left out: 20000 new bytes in 0.5 s make 40000 per
                // second. The 1 ms floor keeps the divisor above zero.
                report(double(received) / std::max(double(body_timer.nsecsElapsed()) / 1e9, 0.001));
            }
            return !complete;
        },
        CHUNK_SIZE, POLL_INTERVAL, m_stall_timeout);
    // Buffered data can fail to reach the disk here after write() accepted it, and Windows needs
    // the file closed before the rename.
    if (!file.flush())
        fail(QStringLiteral("Cannot write %1: %2").arg(partial, file.errorString()));
    file.close();

    check_interrupts();
    if (total > 0 && count < total)
        fail(QStringLiteral("Download ended before the archive was complete (%1/%2 bytes).").arg(count).arg(total));
    std::error_code error;
    // Unlike QFile::rename(), this replaces a file already at the destination.
    std::filesystem::rename(std::filesystem::path(partial.toStdU16String()),
                            std::filesystem::path(m_destination.toStdU16String()), error);
    if (error)
        fail(QStringLiteral("Cannot move %1 to %2: %3")
                 .arg(partial, m_destination, QString::fromStdString(error.message())));
    if (progress)
        progress(100.0, 0.0, count, total > 0 ? total : count);
    return m_destination;
}

} // namespace velisto::plugin
