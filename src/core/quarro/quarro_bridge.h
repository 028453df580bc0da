#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <optional>

class QNetworkReply;

namespace velisto {

namespace config {
class ConfigManager;
}

// The market as the market window sees it (QML `QuarroBridge`, one per window): the home banners
// and the plugin list, fetched asynchronously on the GUI thread. Every failure ends in the status
// "Error" and one errorOccurred; the lists keep what they held. After shutdown() no answer reaches
// QML any more.
class QuarroBridge : public QObject
{
    Q_OBJECT
    /// "Idle", "FetchingBanners", "BannersLoaded", "FetchingPlugins", "PluginsLoaded" or "Error"
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    /// The market's base URL (network.quarro_url, or the built-in market when that is empty)
    Q_PROPERTY(QString baseUrl READ baseUrl NOTIFY baseUrlChanged)
    /// The home banners' slides, as the market sent them
    Q_PROPERTY(QVariantList banners READ banners NOTIFY bannersChanged)
    /// The plugin records of the first page, as the market sent them
    Q_PROPERTY(QVariantList plugins READ plugins NOTIFY pluginsChanged)

public:
    static constexpr int REQUEST_TIMEOUT_MS = 10000;

    enum List { Banners, Plugins, LIST_COUNT };

    // One answer as the window takes it: the list's items, or the text of the failure; `unreadable`
    // marks a body that is no answer at all (not JSON, not an object, banners not an object).
    struct ListAnswer
    {
        std::optional<QVariantList> items = {};
        QString error = {};
        bool unreadable = false;
    };

    explicit QuarroBridge(config::ConfigManager &configs, QObject *parent = nullptr);
    ~QuarroBridge() override;

    [[nodiscard]] QString status() const { return m_status; }
    [[nodiscard]] QString baseUrl() const { return m_base_url; }
    [[nodiscard]] QVariantList banners() const { return m_banners; }
    [[nodiscard]] QVariantList plugins() const { return m_plugins; }

    // The body of an answer to the banners' or the plugin list's request.
    [[nodiscard]] static ListAnswer read_answer(List list, const QByteArray &body);

public Q_SLOTS:
    void fetchBanners();
    void fetchPlugins();
    void refreshAll();
    void shutdown();

Q_SIGNALS:
    void statusChanged(const QString &status);
    void baseUrlChanged();
    void bannersChanged();
    void pluginsChanged();
    void errorOccurred(const QString &message);

private:
    void fetch(List list);
    void finished(List list, QNetworkReply *reply);
    void fail(List list, const QString &text);
    void read_base_url();
    void set_status(const QString &status);

    config::ConfigManager &m_configs;
    QNetworkAccessManager m_network;
    QString m_status = QStringLiteral("Idle");
    QString m_base_url;
    QVariantList m_banners;
    QVariantList m_plugins;
    QPointer<QNetworkReply> m_replies[LIST_COUNT];
    bool m_shut_down = false;
};

} // namespace velisto
