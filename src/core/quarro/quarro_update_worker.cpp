/*
 * Compares the installed plugins with the market one at a time inside run, using a single client
 * for the whole list. Each plugin starts from a result filled with "nothing found" values, which a
 * successful answer overwrites and a failure only completes with its error text. The atomic cancel
 * flag is the only state shared between the threads while run is active, and the results leave in
 * one signal at the end.
 */
#include "core/quarro/quarro_update_worker.h"

#include "core/plugin/plugin_download_outcome.h"
#include "core/quarro/quarro_client.h"
#include "core/utils/exception_text.h"
#include "core/utils/json_variant.h"
#include "core/utils/release_version.h"

#include <QVariantMap>

#include <optional>

namespace velisto::quarro {

bool is_newer_version(const QString &latest, const QString &installed)
{
    if (latest.isEmpty() || installed.isEmpty())
        return false;
    const std::optional<ReleaseVersion> market = ReleaseVersion::parse(latest);
    const std::optional<ReleaseVersion> local = ReleaseVersion::parse(installed);
    if (market && local)
        return *market > *local;
    // With a version that cannot be parsed there is no order to go by, so a difference in either
    // direction counts as newer.
    return latest != installed;
}

QuarroUpdateWorker::QuarroUpdateWorker(const QVariantList &plugins, const QString &base_url, QObject *parent)
    : QThread(parent), m_plugins(plugins), m_base_url(base_url)
{
}

QuarroUpdateWorker::~QuarroUpdateWorker()
{
    // A QThread must not be destroyed while it runs, and run reads members of this object, so the
    // destructor blocks until run has returned.
    cancel();
    wait();
}

void QuarroUpdateWorker::run()
{
    // A client that cannot be built does not end the check: its error text is kept and reported
    // for each plugin in turn.
    std::optional<QuarroClient> client;
    QString client_error;
    try {
        client.emplace(m_base_url);
    } catch (const std::exception &error) {
        client_error = QString::fromUtf8(error.what());
    }
    // Passed to the client with each request; throwing from it unwinds out of get_plugin, and the
    // catch below ends run without a signal.
    const auto poll = [this] {
        if (m_cancel)
            throw plugin::PluginDownloadCancelled();
    };

    QVariantList results;
    for (const QVariant &entry : std::as_const(m_plugins)) {
        if (m_cancel)
            return;
        const QVariantMap plugin = entry.toMap();
        const QString id = plugin.value(QStringLiteral("id")).toString();
        QVariantMap result{{QStringLiteral("id"), id},
                           {QStringLiteral("latest_version"), QString()},
                           {QStringLiteral("update_available"), false},
                           {QStringLiteral("update_error"), QString()},
                           {QStringLiteral("available"), false}};
        try {
            if (!client)
                throw QuarroClientError(client_error);
            const json::Json record = client->get_plugin(id, poll);
            const QString latest = json::to_variant(record).toMap().value(QStringLiteral("version")).toString();
            result[QStringLiteral("available")] = true;
            result[QStringLiteral("latest_version")] = latest;
            result[QStringLiteral("update_available")] =
                is_newer_version(latest, plugin.value(QStringLiteral("installed_version")).toString());
        } catch (const plugin::PluginDownloadCancelled &) {
            return;
        } catch (...) {
            // One plugin's failure stays in its own result, and the loop goes on with the next.
            result[QStringLiteral("update_error")] = exception_text(std::current_exception());
        }
        results.append(result);
    }
    Q_EMIT completed(results);
}

} // namespace velisto::quarro
