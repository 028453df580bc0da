/*
 * Fetches a short list of plugins from the market and publishes it, with a loading flag and an
 * error text, through change signals. A fetch registers its reply in m_replies, finished takes it
 * out again, and read_answer replaces the list only once the body has been read in full. The same
 * map tells shutdown what to abort. The market's address follows the configuration, and a change
 * takes effect with the next fetch.
 */
#include "core/quarro/tutorial_recommendations_bridge.h"

#include "core/config/config_manager.h"
#include "core/quarro/market_base_url.h"
#include "core/utils/exception_text.h"
#include "core/utils/guarded_call.h"
#include "core/utils/json_value.h"
#include "core/utils/json_variant.h"
#include "core/utils/logger.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>

#include <stdexcept>

namespace velisto {

namespace {

// What the window shows before the market has answered: nothing of its own.
const QVariantList BUILTIN_RECOMMENDATIONS;

// A failure of the answer, with the text the window shows.
struct RecommendationFailure : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

} // namespace

TutorialRecommendationsBridge::TutorialRecommendationsBridge(config::ConfigManager *configs, QObject *parent)
    : QObject(parent)
    , m_configs(configs)
    , m_network(new QNetworkAccessManager(this))
    , m_recommendations(BUILTIN_RECOMMENDATIONS)
    , m_base_url(market_window_base_url(configs))
{
    if (m_configs)
        connect(
            m_configs, &config::ConfigManager::configChanged, this, &TutorialRecommendationsBridge::reread_base_url);
}

TutorialRecommendationsBridge::~TutorialRecommendationsBridge()
{
    shutdown();
}

void TutorialRecommendationsBridge::fetchRecommendations()
{
    guarded_call("TutorialRecommendationsBridge.fetchRecommendations", [this] {
        // A call during a running fetch is ignored, so one request at most is in flight.
        if (m_shut_down || m_loading)
            return;
        set_loading(true);
        set_error({});
        // With the limit of 6 the request goes to /api/plugins/certified?limit=6 under the base
        // address.
        QUrl url(m_base_url + QStringLiteral("/api/plugins/certified"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("limit"), QString::number(RECOMMENDATION_LIMIT));
        url.setQuery(query);
        QNetworkRequest request(url);
        request.setTransferTimeout(TRANSFER_TIMEOUT_MS);
        QNetworkReply *reply = m_network->get(request);
        // The connection is stored with the reply so that finished and shutdown can cut exactly
        // this one.
        m_replies.insert(reply, connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); }));
    });
}

void TutorialRecommendationsBridge::finished(QNetworkReply *reply)
{
    // A reply missing from the map has already been dealt with, including its deletion.
    const auto entry = m_replies.find(reply);
    if (entry == m_replies.end())
        return;
    disconnect(entry.value());
    m_replies.erase(entry);
    set_loading(false);
    // Checked after set_loading because a handler of loadingChanged may have called shutdown.
    if (!m_shut_down) {
        try {
            read_answer(reply);
        } catch (...) {
            const QString text = exception_text(std::current_exception());
            log::warning(QStringLiteral("Unable to load tutorial plugin recommendations: %1").arg(text));
            set_error(text);
        }
    }
    // Deletion is deferred because this runs inside a signal of the reply itself.
    reply->deleteLater();
}

void TutorialRecommendationsBridge::read_answer(QNetworkReply *reply)
{
    if (reply->error() != QNetworkReply::NoError)
        throw RecommendationFailure(reply->errorString().toStdString());
    // If reading throws, the assignment does not happen and the previous list stays.
    m_recommendations = read_recommendations(reply->readAll());
    Q_EMIT recommendationsChanged();
}

QVariantList TutorialRecommendationsBridge::read_recommendations(const QByteArray &answer)
{
    QString parse_error;
    const std::optional<json::Json> body = json::parse(answer, &parse_error);
    if (!body)
        throw RecommendationFailure(parse_error.toStdString());
    // Only a JSON true counts; 1 or "true" is refused. The tests before each access keep it from
    // touching a missing key.
    const bool ok
        = body->is_object() && body->contains("ok") && (*body)["ok"].is_boolean() && (*body)["ok"].get<bool>();
    // A missing data key means an empty list, so an answer holding just a true ok succeeds with no
    // plugins, while data of another type than array fails.
    const json::Json payload = body->is_object() && body->contains("data") ? (*body)["data"] : json::Json::array();
    if (!ok || !payload.is_array())
        throw RecommendationFailure("Invalid OOBE recommendation response");

    QVariantList list;
    for (const json::Json &element : payload) {
        // Elements that are no objects are skipped without failing the rest.
        if (!element.is_object())
            continue;
        QVariantMap record = json::to_variant_map(element);
        if (!record.contains(QStringLiteral("certified")))
            record.insert(QStringLiteral("certified"), true);
        list.append(record);
    }
    return list;
}

void TutorialRecommendationsBridge::shutdown()
{
    if (m_shut_down)
        return;
    m_shut_down = true;
    // The map is emptied and each connection cut before abort, because abort emits finished at
    // once and would otherwise lead back into this object.
    const auto replies = std::exchange(m_replies, {});
    for (auto it = replies.cbegin(); it != replies.cend(); ++it) {
        disconnect(it.value());
        if (it.key()->isRunning())
            it.key()->abort();
        it.key()->deleteLater();
    }
    set_loading(false);
}

void TutorialRecommendationsBridge::set_loading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

void TutorialRecommendationsBridge::set_error(const QString &error)
{
    if (error == m_error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

void TutorialRecommendationsBridge::reread_base_url()
{
    // The signal configChanged covers the whole configuration, so a change that leaves the address
    // alone ends here.
    const QString url = market_window_base_url(m_configs);
    if (url == m_base_url)
        return;
    m_base_url = url;
    Q_EMIT baseUrlChanged();
}

} // namespace velisto
