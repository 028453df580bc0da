#pragma once

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVariantList>

class QNetworkAccessManager;
class QNetworkReply;

namespace velisto {
namespace config {
class ConfigManager;
}

// The certified plugins the first-run window recommends (QML `TutorialRecommendationsBridge`).
// The last good list is kept when the market cannot be reached; after shutdown no answer reaches
// QML any more.
class TutorialRecommendationsBridge : public QObject
{
    Q_OBJECT
    /// Plugin records of the market, each with `certified` (true unless the market said otherwise).
    Q_PROPERTY(QVariantList recommendations READ recommendations NOTIFY recommendationsChanged)
    /// A fetch is under way.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    /// Why the last fetch failed; empty while none has failed since it started.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    /// The market asked, without trailing slash.
    Q_PROPERTY(QString baseUrl READ baseUrl NOTIFY baseUrlChanged)

public:
    static constexpr int RECOMMENDATION_LIMIT = 6;
    static constexpr int TRANSFER_TIMEOUT_MS = 10000;

    explicit TutorialRecommendationsBridge(config::ConfigManager *configs = nullptr, QObject *parent = nullptr);
    ~TutorialRecommendationsBridge() override;

    [[nodiscard]] QVariantList recommendations() const { return m_recommendations; }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] QString baseUrl() const { return m_base_url; }

    // Drops every request in flight; the first call only acts.
    void shutdown();
    [[nodiscard]] bool is_shut_down() const { return m_shut_down; }

    // The recommended plugins of the market's answer (records without `certified` count as
    // certified); throws std::runtime_error with the window's text when the body is no such answer.
    [[nodiscard]] static QVariantList read_recommendations(const QByteArray &answer);

public Q_SLOTS:
    void fetchRecommendations();

Q_SIGNALS:
    void recommendationsChanged();
    void loadingChanged();
    void errorChanged();
    void baseUrlChanged();

private:
    void finished(QNetworkReply *reply);
    void read_answer(QNetworkReply *reply);
    void set_loading(bool loading);
    void set_error(const QString &error);
    void reread_base_url();

    config::ConfigManager *m_configs;
    QNetworkAccessManager *m_network;
    QVariantList m_recommendations;
    bool m_loading = false;
    QString m_error;
    QString m_base_url;
    bool m_shut_down = false;
    QHash<QNetworkReply *, QMetaObject::Connection> m_replies;
};

} // namespace velisto
