#include "core/utils/http_stream.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QHostInfo>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace velisto::http {

namespace {

using Clock = std::chrono::steady_clock;

// Bounds the body Qt buffers ahead of the reader, so memory stays flat however large the file.
constexpr qint64 READ_BUFFER_SIZE = 1024 * 1024;
constexpr int MAX_REDIRECTS = 20;

// Clamped at zero for a deadline that has passed. The cast cuts off fractions, so 0.4 ms left
// gives 0.
std::chrono::milliseconds remaining(Clock::time_point deadline)
{
    return std::max(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()), 0ms);
}

// Runs this thread's events until something quits `loop` or `timeout` passes.
void run_for(QEventLoop &loop, std::chrono::milliseconds timeout)
{
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(std::max(timeout, 1ms));
    loop.exec();
}

// Runs this thread's events until the reply reports something or `timeout` passes.
void wait_step(QNetworkReply *reply, std::chrono::milliseconds timeout)
{
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::requestSent, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::redirected, &loop, &QEventLoop::quit);
    run_for(loop, timeout);
}

// The status and headers are those of the final answer: a redirect that Qt follows is not one.
bool answer_arrived(const QNetworkReply *reply)
{
    // A request that failed without any answer also ends the wait; the caller tells it apart by
    // the missing status.
    if (reply->isFinished())
        return true;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return false;
    const int code = status.toInt();
    // A 304 without Location is a final answer, while a 302 with Location is waited out until the
    // reply moves on or finishes.
    return code < 300 || code >= 400 || !reply->hasRawHeader("Location");
}

QString connect_timeout_text(const QString &host, Timeouts timeouts)
{
    return QStringLiteral("%1 no connection to %2 within %3 seconds.")
        .arg(QLatin1String(CONNECT_TIMEOUT), host)
        .arg(timeouts.connect.count() / 1000.0);
}

QString connection_error_text(const QString &reason, const QUrl &url)
{
    return QStringLiteral("%1 %2 (%3)").arg(QLatin1String(CONNECTION_ERROR), reason, url.toDisplayString());
}

// How the transfer of an answered request ended: normally, or cut off by the peer (the caller
// sees the short length); an error status is an answer whose body is read like any other.
bool body_ended_normally(const QNetworkReply *reply)
{
    // Qt numbers content, protocol and server errors from ContentAccessDenied upwards, and
    // connection and proxy errors below it. A 404 therefore ends normally, while a network timeout
    // does not.
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::NoError || error == QNetworkReply::RemoteHostClosedError
        || error == QNetworkReply::OperationCanceledError)
        return true;
    return error >= QNetworkReply::ContentAccessDenied
           && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

} // namespace

HttpError::HttpError(const QString &text, int status)
    : std::runtime_error(text.toStdString()), m_status(status)
{
}

bool is_connection_failure(const QString &text)
{
    return text.startsWith(QLatin1String(CONNECTION_ERROR)) || text.startsWith(QLatin1String(CONNECT_TIMEOUT))
           || text.startsWith(QLatin1String(READ_TIMEOUT));
}

// The 'g' format drops trailing zeros: 30000 ms reads as 30 and 1500 ms as 1.5.
QString stall_text(std::chrono::milliseconds stall_timeout)
{
    return QStringLiteral("No data received for %1 seconds while downloading.")
        .arg(QString::number(double(stall_timeout.count()) / 1000.0, 'g', 12));
}

// The destructor body runs before the members are destroyed, so the reply goes before the manager
// that created it.
Response::~Response()
{
    release_reply();
}

void Response::release_reply()
{
    QNetworkReply *reply = nullptr;
    {
        // The pointer is taken out under the lock, so a concurrent close() finds either a live
        // reply or null. The deletion itself needs no lock.
        const QMutexLocker locker(&m_lock);
        std::swap(reply, m_reply);
    }
    if (reply) {
        // Disconnected first, so the signals that abort() emits reach no handler.
        reply->disconnect();
        reply->abort();
        delete reply;
    }
}

// With duplicate headers the first one wins. A missing header and an empty one both give an empty
// array; has_header tells them apart.
QByteArray Response::header(const QByteArray &name) const
{
    for (const auto &[key, value] : m_headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

bool Response::has_header(const QByteArray &name) const
{
    return std::any_of(m_headers.cbegin(), m_headers.cend(),
                       [&name](const auto &pair) { return pair.first.compare(name, Qt::CaseInsensitive) == 0; });
}

void Response::close()
{
    m_closed = true;
    // Held while the abort is queued, so release_reply() cannot delete the reply between the test
    // and the call.
    const QMutexLocker locker(&m_lock);
    if (m_reply) // queued: the reply belongs to the reading thread; a deleted reply drops the call
        QMetaObject::invokeMethod(m_reply, &QNetworkReply::abort, Qt::QueuedConnection);
}

namespace {

// Asks the system for each request's proxy, without changing the process-wide default.
class SystemProxyFactory : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        return QNetworkProxyFactory::systemProxyForQuery(query);
    }
};

// Whether the request's host name is looked up here rather than by a proxy.
bool resolved_here(const QUrl &url, bool system_proxy)
{
    const QString host = url.host();
    if (host.isEmpty() || !QHostAddress(host).isNull())
        return false;
    const QNetworkProxyQuery query(url);
    const QList<QNetworkProxy> proxies = system_proxy ? QNetworkProxyFactory::systemProxyForQuery(query)
                                                      : QNetworkProxyFactory::proxyForQuery(query);
    return std::all_of(proxies.cbegin(), proxies.cend(),
                       [](const QNetworkProxy &proxy) { return proxy.type() == QNetworkProxy::NoProxy; });
}

// Qt sets up an HTTPS connection, and with it the TLS library (several megabytes that stay for the
// life of the process), before it looks the name up. Looking the name up first means that a machine
// without a network or name server never loads TLS for its background checks; the answer is cached,
// so the connection that follows does not ask again. Fails as Qt would for an unknown host, within
// the same connect time-out, and runs `poll` as the request's other waits do.
void look_up_host(const QUrl &url, const Poll &poll, Clock::time_point deadline, Timeouts timeouts,
                  std::chrono::milliseconds poll_interval)
{
    QObject context;
    QEventLoop loop;
    std::optional<QHostInfo> answer;
    const int lookup = QHostInfo::lookupHost(url.host(), &context, [&answer, &loop](const QHostInfo &info) {
        answer = info;
        loop.quit();
    });
    try {
        while (!answer) {
            if (Clock::now() >= deadline)
                throw HttpError(connect_timeout_text(url.host(), timeouts));
            run_for(loop, std::min(poll_interval, remaining(deadline)));
            if (poll)
                poll();
        }
    } catch (...) {
        QHostInfo::abortHostLookup(lookup);
        throw;
    }
    if (answer->error() != QHostInfo::NoError)
        throw HttpError(
            connection_error_text(QCoreApplication::translate("QHttp", "Host %1 not found").arg(url.host()), url));
}

} // namespace

std::unique_ptr<Response> call_interruptibly(const QUrl &url, const QList<QPair<QByteArray, QByteArray>> &headers,
                                             const Poll &poll, Timeouts timeouts,
                                             std::chrono::milliseconds poll_interval, bool system_proxy)
{
    const Clock::time_point connect_deadline = Clock::now() + timeouts.connect;
    if (resolved_here(url, system_proxy))
        look_up_host(url, poll, connect_deadline, timeouts, poll_interval);

    std::unique_ptr<Response> response(new Response);
    response->m_manager = std::make_unique<QNetworkAccessManager>();
    if (system_proxy)
        response->m_manager->setProxyFactory(new SystemProxyFactory);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(MAX_REDIRECTS);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply *reply = response->m_manager->get(request);
    reply->setReadBufferSize(READ_BUFFER_SIZE);
    {
        const QMutexLocker locker(&response->m_lock);
        response->m_reply = reply;
    }

    // Connecting until the request has gone out (again after each redirect), then waiting for
    // the answer.
    struct Phase
    {
        bool connected = false;
        Clock::time_point deadline;
    };
    auto phase = std::make_shared<Phase>();
    phase->deadline = connect_deadline;
    QObject::connect(reply, &QNetworkReply::requestSent, reply, [phase, timeouts] {
        phase->connected = true;
        phase->deadline = Clock::now() + timeouts.read;
    });
    QObject::connect(reply, &QNetworkReply::redirected, reply, [phase, timeouts] {
        phase->connected = false;
        phase->deadline = Clock::now() + timeouts.connect;
    });

    while (!answer_arrived(reply)) {
        if (Clock::now() >= phase->deadline) {
            const QString host = reply->url().host();
            throw HttpError(phase->connected
                                ? QStringLiteral("%1 no answer from %2 within %3 seconds.")
                                      .arg(QLatin1String(READ_TIMEOUT), host).arg(timeouts.read.count() / 1000.0)
                                : connect_timeout_text(host, timeouts));
        }
        wait_step(reply, std::min(poll_interval, remaining(phase->deadline)));
        if (poll)
            poll();
    }
    if (poll)
        poll();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        throw HttpError(connection_error_text(reply->errorString(), url));
    response->m_status = status.toInt();
    response->m_reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    response->m_url = reply->url();
    response->m_headers = reply->rawHeaderPairs();
    return response;
}

// Status 404 gives "404 Client Error: ...", 503 gives "503 Server Error: ..."; anything outside
// 400 to 599 passes.
void raise_for_status(const Response &response)
{
    const int status = response.status();
    if (status < 400 || status >= 600)
        return;
    throw HttpError(QStringLiteral("%1 %2 Error: %3 for url: %4")
                        .arg(status)
                        .arg(status < 500 ? QStringLiteral("Client") : QStringLiteral("Server"), response.reason(),
                             response.url().toString()),
                    status);
}

void iter_response_chunks(Response &response, const Poll &poll,
                          const std::function<bool(const QByteArray &chunk)> &on_chunk, qint64 chunk_size,
                          std::chrono::milliseconds poll_interval, std::chrono::milliseconds stall_timeout)
{
    // Only this thread replaces or deletes the reply; close() merely queues an abort on it.
    QNetworkReply *reply = response.m_reply;
    Clock::time_point last_data = Clock::now();
    for (;;) {
        if (poll)
            poll();
        if (Clock::now() - last_data > stall_timeout)
            throw HttpError(stall_text(stall_timeout));
        if (!reply)
            return;
        if (reply->bytesAvailable() == 0) {
            if (reply->isFinished()) {
                if (poll)
                    poll();
                if (!body_ended_normally(reply))
                    throw HttpError(connection_error_text(reply->errorString(), reply->url()));
                return;
            }
            wait_step(reply, std::min(poll_interval, remaining(last_data + stall_timeout) + 1ms));
            continue;
        }
        const QByteArray chunk = reply->read(chunk_size);
        if (chunk.isEmpty()) {
            if (poll)
                poll();
            return;
        }
        last_data = Clock::now();
        if (!on_chunk(chunk))
            return;
    }
}

} // namespace velisto::http
