/*
 * Talks to the market synchronously and turns its answers into checked JSON, with failures found
 * here thrown as QuarroClientError. get_plugin and list_plugins build a URL and pass it to
 * get_json, which collects the body under a size limit and gives it to read_answer; plugin_record
 * or plugin_list then checks the shape. release_url makes no request: it works out the download
 * address from a record fetched earlier. The object holds only the base URL and the timeouts, and
 * its methods change neither.
 */
#include "core/quarro/quarro_client.h"

#include <QList>
#include <QPair>

namespace velisto::quarro {

namespace {

const char INVALID_RESPONSE[] = "Invalid plugin response from the quarro.";

QString trimmed_base(const QString &url)
{
    QString base = url.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

// Form decoding of one query component: '+' is a blank, then percent-decoding.
QString form_decoded(QByteArray text)
{
    // The order matters: decoding first would turn "%2B" into '+' and then wrongly into a blank.
    text.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
}

QByteArray form_encoded(const QString &text)
{
    // Blanks are exempt from the percent-encoding and become '+' afterwards, while a real plus is
    // already "%2B" by then: "a b+c" gives "a+b%2Bc".
    return text.toUtf8().toPercentEncoding(" ").replace(' ', '+');
}

// The query's pairs in order, blank values kept; a repeated key keeps its first place and its last value.
QList<QPair<QString, QString>> query_pairs(const QByteArray &query)
{
    // For example "a=1&b=2&a=3" gives (a, 3), (b, 2). A part without '=' gets an empty value, so
    // "x" is later written back as "x=".
    QList<QPair<QString, QString>> pairs;
    for (const QByteArray &part : query.split('&')) {
        if (part.isEmpty())
            continue;
        const qsizetype equals = part.indexOf('=');
        const QString key = form_decoded(equals < 0 ? part : part.left(equals));
        const QString value = equals < 0 ? QString() : form_decoded(part.mid(equals + 1));
        auto found = std::find_if(pairs.begin(), pairs.end(), [&key](const auto &pair) { return pair.first == key; });
        if (found != pairs.end())
            found->second = value;
        else
            pairs.append({key, value});
    }
    return pairs;
}

} // namespace

QuarroClient::QuarroClient(const QString &base_url, http::Timeouts timeouts)
    : m_base_url(trimmed_base(base_url)), m_timeouts(timeouts)
{
    if (m_base_url.isEmpty())
        throw QuarroClientError(QStringLiteral("Plugin quarro URL is not configured."));
}

QString QuarroClient::encoded_id(const QString &plugin_id)
{
    // Encoding the slash too keeps the ID from adding path levels: "a/b" becomes "a%2Fb".
    return QString::fromLatin1(plugin_id.toUtf8().toPercentEncoding());
}

json::Json QuarroClient::get_json(const QUrl &url, const http::Poll &poll) const
{
    QByteArray body;
    {
        const std::unique_ptr<http::Response> response = http::call_interruptibly(url, {}, poll, m_timeouts);
        http::raise_for_status(*response);
        http::iter_response_chunks(
            *response, poll,
            [&body](const QByteArray &chunk) {
                // Tested before appending, so the body never grows past the limit; exactly
                // MAX_RECORD_SIZE bytes are still accepted. The exception leaves through the chunk
                // reader and ends the transfer.
                if (body.size() + chunk.size() > MAX_RECORD_SIZE)
                    throw QuarroClientError(QString::fromLatin1(INVALID_RESPONSE));
                body += chunk;
                return true;
            },
            32768, std::chrono::milliseconds(200), m_timeouts.read);
    }
    return read_answer(body);
}

json::Json QuarroClient::read_answer(const QByteArray &body)
{
    std::optional<json::Json> answer = json::parse(body);
    if (!answer)
        throw QuarroClientError(QString::fromLatin1(INVALID_RESPONSE));
    if (answer->is_object()) {
        const auto ok = answer->find("ok");
        // Only an explicit boolean false is a refusal. An answer without "ok", or one that is not
        // an object, passes here and is judged by plugin_record or plugin_list.
        if (ok != answer->end() && ok->is_boolean() && !ok->get<bool>()) {
            const QString error = json::string_or(*answer, "error");
            throw QuarroClientError(error.isEmpty() ? QStringLiteral("The quarro rejected the request.") : error);
        }
    }
    return std::move(*answer);
}

json::Json QuarroClient::get_plugin(const QString &plugin_id, const http::Poll &poll) const
{
    return plugin_record(
        get_json(QUrl(m_base_url + QStringLiteral("/api/plugins/") + encoded_id(plugin_id), QUrl::StrictMode), poll),
        plugin_id);
}

json::Json QuarroClient::plugin_record(const json::Json &answer, const QString &plugin_id)
{
    // With "data" present the envelope is never used as the record, so {"data": null} is refused
    // below even if an "id" stands beside it.
    const json::Json record = answer.is_object() && answer.contains("data") ? answer["data"] : answer;
    if (!record.is_object())
        throw QuarroClientError(QString::fromLatin1(INVALID_RESPONSE));
    const auto id = record.find("id");
    if (id == record.end() || !id->is_string() || json::qstr(*id) != plugin_id)
        throw QuarroClientError(QStringLiteral("The quarro returned a different plugin ID."));
    return record;
}

json::Json QuarroClient::list_plugins(const http::Poll &poll) const
{
    return plugin_list(
        get_json(QUrl(m_base_url + QStringLiteral("/api/plugins?page=1&per_page=50&sort=latest"), QUrl::StrictMode), poll));
}

json::Json QuarroClient::plugin_list(const json::Json &answer)
{
    if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_array())
        throw QuarroClientError(QString::fromLatin1(INVALID_RESPONSE));
    return answer["data"];
}

QUrl QuarroClient::release_url(const json::Json &plugin, const QString &format) const
{
    const json::Json *resources = plugin.is_object() && plugin.contains("resources") ? &plugin["resources"] : nullptr;
    const QString release = resources && resources->is_object() ? json::string_or(*resources, "release") : QString();
    // Without a release of its own the record must at least supply the "id" from which the default
    // path is built.
    if (release.isEmpty())
        return QUrl(m_base_url + QStringLiteral("/api/plugins/") + encoded_id(json::string_or(plugin, "id")) + QStringLiteral("/resources/release?format=")
                    + QString::fromLatin1(form_encoded(format)));

    // The added slash makes a base path count as a directory: with the base path "/shop", the
    // release "files/a" resolves to "/shop/files/a"; without the slash it would replace "shop" and
    // give "/files/a".
    QUrl url = QUrl(m_base_url + QLatin1Char('/')).resolved(QUrl(release));
    // Read in encoded form, so that an "%26" inside a value is not taken for a separator when the
    // query is split.
    QList<QPair<QString, QString>> pairs = query_pairs(url.query(QUrl::FullyEncoded).toLatin1());
    auto found = std::find_if(pairs.begin(), pairs.end(),
                              [](const auto &pair) { return pair.first == QLatin1String("format"); });
    // The caller's format wins over the record's: "v=2&format=zip" becomes "v=2&format=vlplugin"
    // for the default format, and "v=2" gets it appended.
    if (found != pairs.end())
        found->second = format;
    else
        pairs.append({QStringLiteral("format"), format});
    QByteArray query;
    for (const auto &[key, value] : pairs) {
        if (!query.isEmpty())
            query += '&';
        query += form_encoded(key) + '=' + form_encoded(value);
    }
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

} // namespace velisto::quarro
