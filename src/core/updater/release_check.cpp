/*
 * Fetches the release manifest over HTTP, lets read_release_offer pick the record for one channel
 * and platform, and compares its version with the running one.
 */
#include "core/updater/release_check.h"

#include "core/config/config_defaults.h"
#include "core/utils/http_get.h"

#include <stdexcept>

namespace velisto::updater {

QUrl manifest_url(const QString &configured)
{
    // Blanks alone count as empty.
    const QString url = configured.trimmed();
    return QUrl(url.isEmpty() ? QString::fromUtf8(config::DEFAULT_RELEASES_URL) : url);
}

ReleaseCheck check_release(const QUrl &manifest, const QString &channel, const QString &running_version,
                           const QString &platform, const std::atomic_bool *stop)
{
    http::GetOptions options;
    options.idle_timeout_ms = MANIFEST_TIMEOUT_MS;
    options.stop = stop;
    const http::GetResult answer = http::get(manifest, options);
    // Tested before ok(), so a stop gets its own message rather than the transfer's error.
    if (answer.end == http::GetEnd::Stopped)
        throw std::runtime_error("The check was stopped");
    if (!answer.ok())
        throw std::runtime_error(answer.error.toStdString());

    ReleaseCheck check;
    check.offer = read_release_offer(answer.body, channel, platform);
    // 2.0 against 2.0.0 also counts as an update.
    check.update_available = check.offer.version != running_version;
    return check;
}

} // namespace velisto::updater
