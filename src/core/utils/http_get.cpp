#include "core/utils/http_get.h"

#include <QEventLoop>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace velisto::http {

namespace {

// Each request asks the system for its proxy, without changing the process-wide default.
class SystemProxyFactory : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        return QNetworkProxyFactory::systemProxyForQuery(query);
    }
};

QString status_text(const QNetworkReply &reply, int status)
{
    const QString reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    return reason.isEmpty() ? QStringLiteral("HTTP %1").arg(status) : QStringLiteral("HTTP %1 %2").arg(status).arg(reason);
}

class Transfer
{
public:
    Transfer(const GetOptions &options, QIODevice *sink, GetResult &result)
        : m_options(options)
        , m_sink(sink)
        , m_result(result)
    {
    }

    void run(const QUrl &url)
    {
        QNetworkAccessManager manager;
        manager.setProxyFactory(new SystemProxyFactory);
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setTransferTimeout(m_options.idle_timeout_ms);
        m_reply.reset(manager.get(request));
        m_reply->setReadBufferSize(CHUNK_SIZE * 16);

        QEventLoop loop;
        QTimer stop_poll;
        QObject::connect(&stop_poll, &QTimer::timeout, &loop, [this] {
            if (stop_requested())
                stop();
        });
        QObject::connect(m_reply.get(), &QNetworkReply::readyRead, &loop, [this] { read_available(); });
        QObject::connect(m_reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        stop_poll.start(50);
        if (stop_requested())
            stop();
        if (!m_reply->isFinished())
            loop.exec();
        if (!m_done)
            finish();
        m_reply.reset();
    }

private:
    [[nodiscard]] bool stop_requested() const { return m_options.stop && m_options.stop->load(); }

    void stop()
    {
        if (m_done)
            return;
        m_done = true;
        m_result.end = GetEnd::Stopped;
        m_reply->abort();
    }

    void fail(const QString &error)
    {
        if (m_done)
            return;
        m_done = true;
        m_result.end = GetEnd::Failed;
        m_result.error = error;
        m_reply->abort();
    }

    // The status and the announced size are known with the first data; an error answer is refused
    // before any of its body is written.
    bool check_head()
    {
        if (m_head_checked)
            return true;
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && status.toInt() >= 400) {
            fail(status_text(*m_reply, status.toInt()));
            return false;
        }
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        m_total = length.isValid() ? qMax<qint64>(0, length.toLongLong()) : 0;
        if (m_total > m_options.max_bytes) {
            fail(QStringLiteral("the response is larger than %1 bytes").arg(m_options.max_bytes));
            return false;
        }
        m_head_checked = true;
        return true;
    }

    void read_available()
    {
        if (m_done || !check_head())
            return;
        char buffer[CHUNK_SIZE];
        while (!m_done && m_reply->bytesAvailable() > 0) {
            const qint64 count = m_reply->read(buffer, CHUNK_SIZE);
            if (count <= 0)
                break;
            if (m_result.received + count > m_options.max_bytes) {
                fail(QStringLiteral("the response is larger than %1 bytes").arg(m_options.max_bytes));
                return;
            }
            if (m_sink) {
                if (m_sink->write(buffer, count) != count) {
                    fail(QStringLiteral("cannot write the download: ") + m_sink->errorString());
                    return;
                }
            } else {
                m_result.body.append(buffer, count);
            }
            m_result.received += count;
            if (stop_requested()) {
                stop();
                return;
            }
            if (m_options.on_chunk)
                m_options.on_chunk(m_result.received, m_total);
        }
    }

    // After the reply finished without a stop or a failure of ours.
    void finish()
    {
        read_available();
        if (m_done)
            return;
        m_done = true;
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && status.toInt() >= 400) {
            m_result.error = status_text(*m_reply, status.toInt());
            return;
        }
        if (m_reply->error() == QNetworkReply::OperationCanceledError || m_reply->error() == QNetworkReply::TimeoutError) {
            // Only the transfer time-out cancels a request that was not stopped here.
            m_result.error = QStringLiteral("no data received for %1 s").arg(m_options.idle_timeout_ms / 1000.0);
            return;
        }
        if (m_reply->error() != QNetworkReply::NoError) {
            m_result.error = m_reply->errorString();
            return;
        }
        if (m_total > 0 && m_result.received != m_total) {
            m_result.error = QStringLiteral("the connection closed after %1 of %2 bytes").arg(m_result.received).arg(m_total);
            return;
        }
        m_result.end = GetEnd::Complete;
    }

    const GetOptions &m_options;
    QIODevice *m_sink;
    GetResult &m_result;
    std::unique_ptr<QNetworkReply> m_reply;
    qint64 m_total = 0;
    bool m_head_checked = false;
    bool m_done = false;
};

} // namespace

GetResult get(const QUrl &url, const GetOptions &options, QIODevice *sink)
{
    GetResult result;
    if (!url.isValid() || url.scheme().isEmpty()) {
        result.error = QStringLiteral("invalid URL: ") + url.toString();
        return result;
    }
    Transfer(options, sink, result).run(url);
    return result;
}

} // namespace velisto::http
