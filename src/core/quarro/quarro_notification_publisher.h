#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class NotificationManager;
class NotificationProvider;

namespace velisto {

class AppCentral;
namespace config {
class ConfigManager;
}

// The market's notification provider and its three notices: a transfer succeeded, a transfer
// failed, plugin updates are available. The provider's defaults send the notices to the system
// tray only; the user's own settings for it are never overwritten.
class QuarroNotificationPublisher : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *PROVIDER_ID = "com.velisto.plugin-quarro";
    static constexpr int NOTICE_DURATION_MS = 6000;

    explicit QuarroNotificationPublisher(AppCentral &app, QObject *parent = nullptr);
    ~QuarroNotificationPublisher() override;

    // Registers the provider again, so its shown name follows the language.
    void retranslate();

    void transfer_succeeded(const QString &name, const QString &version, const QString &kind);
    void transfer_failed(const QString &name, const QString &error, const QString &kind);
    void updates_available(int count);

    [[nodiscard]] NotificationProvider *provider() const { return m_provider.get(); }
    // The file: URL of the market's image.
    [[nodiscard]] static QString provider_icon();

private:
    void register_provider();
    void store_default_settings();
    void publish(int level, const QString &title, const QString &message);

    QPointer<NotificationManager> m_notifications;
    config::ConfigManager *m_configs;
    std::unique_ptr<NotificationProvider> m_provider;
};

} // namespace velisto
