#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>

class QNetworkAccessManager;
class QNetworkReply;

// Blocking HTTP GETs for worker threads, on Qt Network: the request runs on the calling thread's
// own manager inside short local event loops, so the caller's poll function runs every step and
// can abandon the request (pause, cancel) while the name is looked up, the connection is made or
// the body is read; another thread can close the response to wake a waiting read at once.
namespace velisto::http {

using namespace std::chrono_literals;

// Called between waiting steps: returns to go on, throws (an interrupt outcome) to abort. The
// exception leaves the HTTP call unchanged.
using Poll = std::function<void()>;

struct Timeouts
{
    std::chrono::milliseconds connect = 10s;
    std::chrono::milliseconds read = 60s;
};

// A failure of the HTTP layer. Connection failures and time-outs carry texts that start with
// CONNECTION_ERROR, CONNECT_TIMEOUT or READ_TIMEOUT (is_connection_failure); an error status
// reads "404 Client Error: Not Found for url: ..." (raise_for_status).
class HttpError : public std::runtime_error
{
public:
    explicit HttpError(const QString &text, int status = 0);
    [[nodiscard]] QString text() const { return QString::fromUtf8(what()); }
    [[nodiscard]] int status() const { return m_status; }

private:
    int m_status;
};

inline constexpr char CONNECTION_ERROR[] = "Connection error:";
inline constexpr char CONNECT_TIMEOUT[] = "Connect timeout:";
inline constexpr char READ_TIMEOUT[] = "Read timeout:";

// True for the texts of a failed connection (name not found, refused, reset, closed before an
// answer, too many redirects) and of the connect and read time-outs.
[[nodiscard]] bool is_connection_failure(const QString &text);

// One answered GET: status and headers are known, the body is read with iter_response_chunks.
// Owned and read by the thread that opened it; close() may be called from any thread.
class Response
{
public:
    ~Response();
    Response(const Response &) = delete;
    Response &operator=(const Response &) = delete;

    [[nodiscard]] int status() const { return m_status; }
    [[nodiscard]] QString reason() const { return m_reason; }
    // The URL that answered (after redirects).
    [[nodiscard]] QUrl url() const { return m_url; }
    // A header of the answer, empty when absent (names are case-insensitive).
    [[nodiscard]] QByteArray header(const QByteArray &name) const;
    [[nodiscard]] bool has_header(const QByteArray &name) const;

    // Aborts the transfer; a read waiting on it wakes and ends. Safe from any thread, any time.
    void close();
    [[nodiscard]] bool closed() const { return m_closed.load(); }

private:
    friend std::unique_ptr<Response> call_interruptibly(const QUrl &, const QList<QPair<QByteArray, QByteArray>> &,
                                                        const Poll &, Timeouts, std::chrono::milliseconds, bool);
    friend void iter_response_chunks(Response &, const Poll &, const std::function<bool(const QByteArray &)> &,
                                     qint64, std::chrono::milliseconds, std::chrono::milliseconds);
    Response() = default;
    void release_reply();

    std::unique_ptr<QNetworkAccessManager> m_manager;
    QNetworkReply *m_reply = nullptr;
    QMutex m_lock; // over m_reply, for close() from other threads
    std::atomic<bool> m_closed{false};
    int m_status = 0;
    QString m_reason;
    QUrl m_url;
    QList<QPair<QByteArray, QByteArray>> m_headers;
};

// Sends a GET (redirects followed) and waits for the answer's status and headers, calling `poll`
// every `poll_interval` and once more at the end. When no proxy applies the host name is looked up
// first, so an unknown host fails before a connection (and TLS) is set up. Throws HttpError for a
// connection failure or a time-out (no connection within timeouts.connect, no answer within
// timeouts.read), or what `poll` throws. Error statuses are answers: see raise_for_status. With
// `system_proxy` the request goes through the proxy the system names for its URL.
[[nodiscard]] std::unique_ptr<Response> call_interruptibly(const QUrl &url,
                                                           const QList<QPair<QByteArray, QByteArray>> &headers,
                                                           const Poll &poll, Timeouts timeouts = {},
                                                           std::chrono::milliseconds poll_interval = 100ms,
                                                           bool system_proxy = false);

// Throws HttpError "<code> Client Error: <reason> for url: <url>" (400 to 499) or "Server Error"
// (500 to 599) for an error status.
void raise_for_status(const Response &response);

// Reads the body (content encoding removed) and hands it out in pieces of at most `chunk_size`
// bytes until it ends or `on_chunk` returns false. `poll` runs before every wait of at most
// `poll_interval`; more than `stall_timeout` without data throws HttpError "No data received for
// <seconds> seconds while downloading.". A body cut off by the server ends the reading (the caller
// compares the length); a closed response ends it after one more poll.
void iter_response_chunks(Response &response, const Poll &poll,
                          const std::function<bool(const QByteArray &chunk)> &on_chunk, qint64 chunk_size = 32768,
                          std::chrono::milliseconds poll_interval = 200ms,
                          std::chrono::milliseconds stall_timeout = 30s);

// The stall text for a time-out, the seconds in their shortest form ("30", "0.5").
[[nodiscard]] QString stall_text(std::chrono::milliseconds stall_timeout);

} // namespace velisto::http
