#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <atomic>
#include <functional>

class QIODevice;

// One whole GET on the interruptible HTTP layer (http_stream.h) for worker threads that want the
// body in memory or in a file, with a stop flag: the release checks and downloads of the updater.
// Redirects are followed unless they lead from HTTPS to HTTP; the system's proxy settings apply.
namespace velisto::http {

inline constexpr qint64 GET_CHUNK_SIZE = 8192;

struct GetOptions
{
    // Connecting, waiting for the answer and each wait for more data fail after this long.
    int idle_timeout_ms = 30000;
    // A body larger than this (announced or received) fails the request.
    qint64 max_bytes = 1048576;
    // Set from another thread to stop the transfer; checked between chunks and every 50 ms.
    const std::atomic_bool *stop = nullptr;
    // After each chunk: bytes received so far and the announced total (0 without content-length).
    std::function<void(qint64 received, qint64 total)> on_chunk;
};

enum class GetEnd { Complete, Stopped, Failed };

struct GetResult
{
    GetEnd end = GetEnd::Failed;
    QString error;   // English reason when failed
    QByteArray body; // the body, when no sink was given
    qint64 received = 0;

    [[nodiscard]] bool ok() const { return end == GetEnd::Complete; }
};

// GETs `url`; the body goes to `sink` in chunks of at most GET_CHUNK_SIZE bytes (or into the
// result when `sink` is null). An HTTP status of 400 or more fails before anything is written.
[[nodiscard]] GetResult get(const QUrl &url, const GetOptions &options, QIODevice *sink = nullptr);

} // namespace velisto::http
