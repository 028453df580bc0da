#pragma once

#include "core/plugin/plugin_downloader.h"
#include "core/quarro/quarro_client.h"

#include <QMutex>
#include <QThread>
#include <QVariant>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

namespace velisto::quarro {

// One market transfer off the GUI thread: resolve the plugin's record, find its release, download
// it into `destination` (resuming a partial file). Every run ends in exactly one of completed,
// failed (the raw failure text), cancelled or paused. cancel() and pause() may be called from any
// thread at any time.
class QuarroDownloadWorker : public QThread
{
    Q_OBJECT

public:
    QuarroDownloadWorker(const QString &plugin_id, const QString &base_url, const QString &destination,
                         qint64 size_limit = plugin::PluginDownloader::SIZE_LIMIT, QObject *parent = nullptr);
    ~QuarroDownloadWorker() override;

    void cancel();
    void pause();
    // The downloader's longest wait for body data (30 s).
    void set_stall_timeout(std::chrono::milliseconds timeout) { m_stall_timeout = timeout; }

Q_SIGNALS:
    void progress(float percent, float speed, qint64 downloaded, qint64 total);
    void pluginResolved(const QVariant &plugin);
    void completed(const QString &archivePath, const QVariant &plugin);
    void failed(const QString &message);
    void cancelled();
    void paused();

protected:
    void run() override;

private:
    void check_interrupts() const;
    void transfer();

    QString m_plugin_id;
    QString m_destination;
    qint64 m_size_limit;
    std::chrono::milliseconds m_stall_timeout{std::chrono::seconds(30)};
    std::optional<QuarroClient> m_client;
    QString m_client_error;
    std::atomic<bool> m_cancel{false};
    std::atomic<bool> m_pause{false};
    QMutex m_lock; // over m_downloader, which cancel() and pause() reach from other threads
    std::unique_ptr<plugin::PluginDownloader> m_downloader;
};

} // namespace velisto::quarro
