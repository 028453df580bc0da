#pragma once

#include "core/plugin/plugin_archive_installer.h"
#include "core/utils/http_stream.h"

#include <QMutex>
#include <QString>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <functional>

namespace velisto::plugin {

// Streams one plugin archive from a URL into a file on the calling (worker) thread: through the
// partial file ".<name>.part" beside the destination, resumed with a ranged request when one is
// there, bounded by a size limit before and during the transfer, failed after `stall_timeout`
// without data, and stopped within about 0.2 s by pause() or cancel() from any thread. A
// downloader serves one download: its flags are never cleared, a resume uses a new one.
class PluginDownloader
{
public:
    static constexpr qint64 SIZE_LIMIT = PluginArchiveInstaller::MAX_ARCHIVE_SIZE;
    static constexpr std::chrono::milliseconds PROGRESS_INTERVAL{100};
    static constexpr qint64 CHUNK_SIZE = 32768;
    static constexpr std::chrono::milliseconds POLL_INTERVAL{200};
    static constexpr std::chrono::milliseconds REQUEST_POLL_INTERVAL{100};
    static constexpr http::Timeouts REQUEST_TIMEOUTS{std::chrono::seconds(10), std::chrono::seconds(60)};

    // percent (0 while the total is unknown), bytes per second, bytes held, total (0: unknown).
    using Progress = std::function<void(double percent, double speed, qint64 downloaded, qint64 total)>;

    PluginDownloader(const QUrl &url, const QString &destination, qint64 size_limit = SIZE_LIMIT,
                     std::chrono::milliseconds stall_timeout = std::chrono::seconds(30));
    PluginDownloader(const PluginDownloader &) = delete;
    PluginDownloader &operator=(const PluginDownloader &) = delete;

    void cancel();
    void pause();

    // The destination path once the whole file is there. Throws PluginDownloadCancelled or
    // PluginDownloadPaused (the partial file kept), or an exception with the failure text (the
    // partial file deleted).
    QString download(const Progress &progress = {});

    [[nodiscard]] static QString partial_path(const QString &destination);

private:
    void check_interrupts() const;
    void interrupt(std::atomic<bool> &flag);
    QString transfer(const Progress &progress, const QString &partial);

    QUrl m_url;
    QString m_destination;
    qint64 m_size_limit;
    std::chrono::milliseconds m_stall_timeout;
    std::atomic<bool> m_cancel{false};
    std::atomic<bool> m_pause{false};
    QMutex m_lock; // over m_response, which pause() and cancel() close from other threads
    http::Response *m_response = nullptr;
};

} // namespace velisto::plugin
