#pragma once

#include "core/utils/http_stream.h"
#include "core/utils/json_value.h"

#include <QString>
#include <QUrl>

#include <stdexcept>

namespace velisto::quarro {

// A refusal by the market or an answer that is not a plugin record; the texts are fixed (README,
// and the user messages of plugin_install_error_message).
class QuarroClientError : public std::runtime_error
{
public:
    explicit QuarroClientError(const QString &text)
        : std::runtime_error(text.toStdString())
    {
    }
};

// The market as the worker threads see it: one plugin record by ID and the URL of its release
// archive, synchronously on the calling thread. A poll function passed to get_plugin can abandon
// the request (pause, cancel).
class QuarroClient
{
public:
    // The largest answer read for one plugin record.
    static constexpr qint64 MAX_RECORD_SIZE = 4 * 1024 * 1024;

    // Throws QuarroClientError "Plugin quarro URL is not configured." when the URL is blank.
    explicit QuarroClient(const QString &base_url,
                          http::Timeouts timeouts = {std::chrono::seconds(10), std::chrono::seconds(30)});

    [[nodiscard]] const QString &base_url() const { return m_base_url; }

    // The record of /api/plugins/<id> (the envelope's `data`, or the whole object without one).
    [[nodiscard]] json::Json get_plugin(const QString &plugin_id, const http::Poll &poll = {}) const;

    // The first page of the plugin list (/api/plugins, 50 newest), as the market window shows it.
    [[nodiscard]] json::Json list_plugins(const http::Poll &poll = {}) const;

    // The record's resources.release resolved against the market (its query's `format` set), or
    // the market's default release path of the plugin.
    [[nodiscard]] QUrl release_url(const json::Json &plugin, const QString &format = QStringLiteral("vlplugin")) const;

    // A body as the market's answer: its JSON, refused when it is no JSON or says "ok": false (with
    // the market's error text when it gives one).
    [[nodiscard]] static json::Json read_answer(const QByteArray &body);

    // The record of an answer to /api/plugins/<id>, which must carry that ID.
    [[nodiscard]] static json::Json plugin_record(const json::Json &answer, const QString &plugin_id);

    // The records of an answer to /api/plugins (its `data` array).
    [[nodiscard]] static json::Json plugin_list(const json::Json &answer);

    // The ID as one path segment: UTF-8, everything but letters, digits and "-._~" percent-encoded.
    [[nodiscard]] static QString encoded_id(const QString &plugin_id);

private:
    [[nodiscard]] json::Json get_json(const QUrl &url, const http::Poll &poll) const;

    QString m_base_url;
    http::Timeouts m_timeouts;
};

} // namespace velisto::quarro
