/*
 * Fetches two lists from the market and exposes them with one status text that both share. A fetch
 * slot starts a request through fetch, whose reply comes back in finished; read_answer turns the
 * body into items or an error text, and the result goes either into the matching list or through
 * fail. m_replies holds the running request of each list and thereby blocks a second one for the
 * same list. The base URL is read at construction and again on each configuration change. Once
 * shutdown has run, fetch starts nothing more.
 */
#include "core/quarro/quarro_bridge.h"

#include "core/config/config_manager.h"
#include "core/quarro/market_base_url.h"
#include "core/utils/json_value.h"
#include "core/utils/json_variant.h"
#include "core/utils/logger.h"

#include <QNetworkReply>

namespace velisto {

namespace {

struct ListTexts
{
    const char *path;
    const char *query;
    const char *fetching;
    const char *loaded;
    const char *log_fetch; // "Failed to fetch banners: "
    const char *log_parse;
    const char *user; // "Failed to load banners: "
};

// Indexed by the List value, so the rows must stay in the order of that enum: Banners is 0,
// Plugins is 1.
constexpr ListTexts TEXTS[] = {
    {"/api/banners", "name=home", "FetchingBanners", "BannersLoaded", "Failed to fetch banners: ",
     "Failed to parse banners: ", "Failed to load banners: "},
    {"/api/plugins", "page=1&per_page=50&sort=latest", "FetchingPlugins", "PluginsLoaded", "Failed to fetch plugins: ",
     "Failed to parse plugins: ", "Failed to load plugins: "},
};

} // namespace

QuarroBridge::QuarroBridge(config::ConfigManager &configs, QObject *parent)
    : QObject(parent), m_configs(configs)
{
    read_base_url();
    connect(&m_configs, &config::ConfigManager::configChanged, this, [this] {
        const QString previous = m_base_url;
        read_base_url();
        // Any configuration change arrives here, so the signal is held back unless the URL itself
        // differs. A request already running keeps the URL it was started with, and nothing is
        // fetched again.
        if (m_base_url != previous)
            Q_EMIT baseUrlChanged();
    });
}

QuarroBridge::~QuarroBridge()
{
    shutdown();
}

void QuarroBridge::read_base_url()
{
    m_base_url = market_window_base_url(&m_configs);
}

void QuarroBridge::set_status(const QString &status)
{
    if (status == m_status)
        return;
    m_status = status;
    Q_EMIT statusChanged(m_status);
}

void QuarroBridge::fetchBanners()
{
    fetch(Banners);
}

void QuarroBridge::fetchPlugins()
{
    fetch(Plugins);
}

void QuarroBridge::refreshAll()
{
    fetch(Banners);
    fetch(Plugins);
}

void QuarroBridge::fetch(List list)
{
    // A repeated call while this list is still loading is dropped, not queued; the other list can
    // load at the same time.
    if (m_shut_down || m_replies[list])
        return;
    const ListTexts &texts = TEXTS[list];
    set_status(QString::fromLatin1(texts.fetching));
    QUrl url(m_base_url + QLatin1String(texts.path));
    url.setQuery(QString::fromLatin1(texts.query));
    QNetworkRequest request(url);
    request.setTransferTimeout(REQUEST_TIMEOUT_MS);
    QNetworkReply *reply = m_network.get(request);
    m_replies[list] = reply;
    connect(reply, &QNetworkReply::finished, this, [this, list, reply] { finished(list, reply); });
}

void QuarroBridge::finished(List list, QNetworkReply *reply)
{
    // Scheduled before any return, so every path below releases the reply, which stays readable
    // until control is back in the event loop.
    reply->deleteLater();
    if (m_replies[list] != reply)
        return;
    // The slot is freed before any signal goes out, so a handler of those signals can already
    // start the next fetch of this list.
    m_replies[list] = nullptr;
    reply->disconnect(this);
    if (m_shut_down)
        return;
    const ListTexts &texts = TEXTS[list];
    if (reply->error() != QNetworkReply::NoError) {
        const QString error = reply->errorString();
        log::error(QLatin1String(texts.log_fetch) + error);
        fail(list, error);
        return;
    }
    const ListAnswer answer = read_answer(list, reply->readAll());
    if (!answer.items) {
        // Only an unreadable body is logged; a refusal the market put into words goes just to the
        // user.
        if (answer.unreadable)
            log::error(QLatin1String(texts.log_parse) + answer.error);
        fail(list, answer.error);
        return;
    }
    if (list == Banners) {
        m_banners = *answer.items;
        Q_EMIT bannersChanged();
    } else {
        m_plugins = *answer.items;
        Q_EMIT pluginsChanged();
    }
    set_status(QString::fromLatin1(texts.loaded));
}

QuarroBridge::ListAnswer QuarroBridge::read_answer(List list, const QByteArray &body)
{
    const auto unreadable = [](const QString &text) { return ListAnswer{std::nullopt, text, true}; };
    QString parse_error;
    const std::optional<json::Json> answer = json::parse(body, &parse_error);
    if (!answer)
        return unreadable(parse_error);
    if (!answer->is_object())
        return unreadable(QStringLiteral("the answer is not a JSON object"));
    const auto ok = answer->find("ok");
    const auto data = answer->find("data");
    // "ok" must be a real true and "data" must exist. For example {"ok": false, "error": "busy"}
    // gives the text "busy", and {"ok": true} without data gives "Invalid response format".
    if (ok == answer->end() || !ok->is_boolean() || !ok->get<bool>() || data == answer->end()) {
        const QString error = json::string_or(*answer, "error");
        return ListAnswer{std::nullopt, error.isEmpty() ? QStringLiteral("Invalid response format") : error};
    }
    if (list == Plugins)
        return ListAnswer{json::to_variant(*data).toList()};
    if (!data->is_object())
        return unreadable(QStringLiteral("the banner data is not a JSON object"));
    const auto slides = data->find("slides");
    // Missing slides count as a success with no items, so they empty the banners instead of
    // keeping the old ones.
    return ListAnswer{slides == data->end() ? QVariantList() : json::to_variant(*slides).toList()};
}

void QuarroBridge::fail(List list, const QString &text)
{
    Q_EMIT errorOccurred(QLatin1String(TEXTS[list].user) + text);
    set_status(QStringLiteral("Error"));
}

void QuarroBridge::shutdown()
{
    if (m_shut_down)
        return;
    m_shut_down = true;
    for (QPointer<QNetworkReply> &reply : m_replies) {
        if (!reply)
            continue;
        // Must come before abort(), which emits finished at once: finished() would set this same
        // slot to null, and the deleteLater() below would then be called on a null pointer.
        reply->disconnect(this);
        if (reply->isRunning())
            reply->abort();
        reply->deleteLater();
        reply = nullptr;
    }
    set_status(QStringLiteral("Idle"));
}

} // namespace velisto
