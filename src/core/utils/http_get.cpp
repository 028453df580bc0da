/*
 * Runs one GET from request to last byte on the calling thread and turns HTTP errors and stops
 * into a GetResult. call_interruptibly brings the headers, status and announced length are
 * checked, then iter_response_chunks feeds the body to the sink or into memory. A stop shows up
 * either as StopRequested thrown by the poll or as a false return of the chunk callback. The
 * result starts out as Failed, so a failing path only has to set the error text.
 */
#include "core/utils/http_get.h"

#include "core/utils/http_stream.h"

#include <QIODevice>

namespace velisto::http {

namespace {

// Thrown by the poll when the stop flag is set; leaves the HTTP layer unchanged.
struct StopRequested
{
};

QString too_large(qint64 max_bytes)
{
    return QStringLiteral("the response is larger than %1 bytes").arg(max_bytes);
}

} // namespace

GetResult get(const QUrl &url, const GetOptions &options, QIODevice *sink)
{
    GetResult result;
    if (!url.isValid() || url.scheme().isEmpty()) {
        result.error = QStringLiteral("invalid URL: ") + url.toString();
        return result;
    }
    const auto stopped = [&options] { return options.stop && options.stop->load(); };
    const Poll poll = [&stopped] {
        if (stopped())
            throw StopRequested{};
    };
    // One limit serves three waits: connecting, waiting for the answer and each gap between
    // chunks.
    const std::chrono::milliseconds idle(options.idle_timeout_ms);
    try {
        const std::unique_ptr<Response> response =
            call_interruptibly(url, {}, poll, Timeouts{idle, idle}, std::chrono::milliseconds(50), true);
        raise_for_status(*response);
        // raise_for_status covers 400 to 599 only; this catches a status of 600 or more.
        if (response->status() >= 400)
            throw HttpError(QStringLiteral("HTTP status %1 for url: %2").arg(response->status()).arg(url.toString()),
                            response->status());
        bool length_ok = false;
        const qint64 announced = response->header("Content-Length").trimmed().toLongLong(&length_ok);
        // A missing, malformed or non-positive length becomes 0, meaning unknown: the early size
        // check and the completeness check below then do not apply.
        const qint64 total = length_ok && announced > 0 ? announced : 0;
        if (total > options.max_bytes) {
            result.error = too_large(options.max_bytes);
            return result;
        }
        iter_response_chunks(
            *response, poll,
            [&](const QByteArray &chunk) {
                // Nothing more is written once stopped: a restarted download owns the file.
                if (stopped())
                    return false;
                // Tested before writing, so the sink never gets more than the limit: with 1048570
                // of 1048576 bytes received, a chunk of 8 is refused whole.
                if (result.received + chunk.size() > options.max_bytes) {
                    result.error = too_large(options.max_bytes);
                    return false;
                }
                if (sink && sink->write(chunk) != chunk.size()) {
                    result.error = QStringLiteral("cannot write the download: ") + sink->errorString();
                    return false;
                }
                if (!sink)
                    result.body.append(chunk);
                result.received += chunk.size();
                if (options.on_chunk)
                    options.on_chunk(result.received, total);
                return true;
            },
            GET_CHUNK_SIZE, std::chrono::milliseconds(50), idle);
        // An error recorded by the callback wins over a stop set in the meantime.
        if (!result.error.isEmpty())
            return result;
        // The iteration also returns normally when the callback gives up, so the flag has to be
        // asked before the body counts as complete.
        if (stopped()) {
            result.end = GetEnd::Stopped;
            return result;
        }
        // A compressed answer announces the length of what was sent, not of what it unpacks to.
        if (total > 0 && result.received != total && !response->has_header("Content-Encoding")) {
            result.error = QStringLiteral("the connection closed after %1 of %2 bytes").arg(result.received).arg(total);
            return result;
        }
        result.end = GetEnd::Complete;
    } catch (const StopRequested &) {
        result.end = GetEnd::Stopped;
    } catch (const HttpError &error) {
        result.error = error.text();
    }
    return result;
}

} // namespace velisto::http
