#pragma once

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <QSystemTrayIcon>

// The program's icon in the system tray: any activation asks for the tray panel at the cursor, and
// balloon messages carry system notifications, update notices and errors.
class TrayIcon : public QObject
{
    Q_OBJECT

public:
    explicit TrayIcon(QObject *parent = nullptr);
    ~TrayIcon() override;

    // Keys of icon_paths.
    static inline const QString DEFAULT_ICON = QStringLiteral("default");
    static inline const QString ERROR_ICON = QStringLiteral("error");
    static inline const QString UPDATE_AVAILABLE_ICON = QStringLiteral("update_available");
    static inline const QString UP_TO_DATE_ICON = QStringLiteral("up_to_date");

    [[nodiscard]] const QHash<QString, QString> &icon_paths() const { return m_icon_paths; }
    [[nodiscard]] QSystemTrayIcon *tray() const { return m_tray; }

    void push_update_notification(const QString &title, const QString &text);
    void push_up_to_date_notification(const QString &title, const QString &text);
    void push_error_notification(const QString &title, const QString &text);
    // `icon` is a key of icon_paths or an image path; without one the default icon is shown.
    void push_notification(const QString &title, const QString &text, const QString &icon = {});
    // Hides the tray icon and schedules its deletion.
    void cleanup();

    // Reacts to one activation of the tray icon, whatever its reason.
    void on_activated();

Q_SIGNALS:
    void togglePanel(QPoint position);
    // Every balloon shown, with the icon key used and its display time.
    void balloonShown(const QString &title, const QString &text, const QString &icon, int duration_ms);

private:
    void show_balloon(const QString &title, const QString &text, const QString &icon, int duration_ms);
    [[nodiscard]] QIcon icon_for(const QString &key) const;

    QHash<QString, QString> m_icon_paths;
    QPointer<QSystemTrayIcon> m_tray;
};
