/*
 * Runs one plugin transfer on its own thread and reports its course by signals. run calls
 * transfer, which fetches the record, derives the release URL and downloads the archive; an
 * interruption or failure travels up as an exception, and run maps it to the closing signal.
 * cancel and pause set atomic flags that are checked between the steps, and also reach the
 * downloader once it exists.
 */
#include "core/quarro/quarro_download_worker.h"

#include "core/plugin/plugin_download_outcome.h"
#include "core/utils/exception_text.h"
#include "core/utils/json_variant.h"

#include <QMutexLocker>

namespace velisto::quarro {

QuarroDownloadWorker::QuarroDownloadWorker(const QString &plugin_id, const QString &base_url,
                                           const QString &destination, qint64 size_limit, QObject *parent)
    : QThread(parent), m_plugin_id(plugin_id), m_destination(destination), m_size_limit(size_limit)
{
    try {
        m_client.emplace(base_url);
    } catch (const QuarroClientError &error) {
        // Kept instead of thrown, so that a bad URL is reported through failed() once the thread
        // runs, like other failures.
        m_client_error = QString::fromUtf8(error.what());
    }
}

QuarroDownloadWorker::~QuarroDownloadWorker()
{
    // The thread must have ended before the members it uses are destroyed, so this blocks until
    // run() returns.
    cancel();
    wait();
}

void QuarroDownloadWorker::cancel()
{
    // The flag is set before the lock is taken. Either the downloader already exists and is told
    // directly, or transfer() creates it later and sees the flag in the check that follows.
    m_cancel = true;
    const QMutexLocker locker(&m_lock);
    if (m_downloader)
        m_downloader->cancel();
}

void QuarroDownloadWorker::pause()
{
    m_pause = true;
    const QMutexLocker locker(&m_lock);
    if (m_downloader)
        m_downloader->pause();
}

void QuarroDownloadWorker::check_interrupts() const
{
    // Cancel is tested first, so it wins when both were requested.
    if (m_cancel)
        throw plugin::PluginDownloadCancelled();
    if (m_pause)
        throw plugin::PluginDownloadPaused();
}

void QuarroDownloadWorker::run()
{
    try {
        transfer();
    } catch (const plugin::PluginDownloadCancelled &) {
        Q_EMIT cancelled();
    } catch (const plugin::PluginDownloadPaused &) {
        Q_EMIT paused();
    } catch (...) {
        Q_EMIT failed(exception_text(std::current_exception()));
    }
}

void QuarroDownloadWorker::transfer()
{
    check_interrupts();
    if (!m_client)
        throw QuarroClientError(m_client_error);
    const json::Json record = m_client->get_plugin(m_plugin_id, [this] { check_interrupts(); });
    const QVariant plugin = json::to_variant(record);
    Q_EMIT pluginResolved(plugin);

    check_interrupts();
    const QUrl url = m_client->release_url(record, QStringLiteral("vlplugin"));

    check_interrupts();
    {
        const QMutexLocker locker(&m_lock);
        m_downloader = std::make_unique<plugin::PluginDownloader>(url, m_destination, m_size_limit, m_stall_timeout);
    }

    check_interrupts();
    // Called without holding m_lock; otherwise cancel() and pause() would block until the download
    // was over.
    const QString archive = m_downloader->download([this](double percent, double speed, qint64 downloaded, qint64 total) {
        Q_EMIT progress(float(percent), float(speed), downloaded, total);
    });

    // A late cancel still discards the result, but a late pause does not, since the archive is
    // already complete.
    if (m_cancel)
        throw plugin::PluginDownloadCancelled();
    Q_EMIT completed(archive, plugin);
}

} // namespace velisto::quarro
