#pragma once

#include "core/utils/services/log_list_model.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <memory>

namespace velisto {

namespace config {
class ConfigManager;
}
class LogFilterProxyModel;
class UiAPI;

// Services of the settings and debugger windows and the tray panel: the in-app log viewer (a
// bounded, filterable model fed by a logger sink), the clearing of the log files, and the tray
// shortcuts of the UI API as `preferences.shortcuts` orders them.
class UtilsBackend : public QObject
{
    Q_OBJECT
    /// The filter proxy over the newest log lines.
    Q_PROPERTY(QObject *logs READ logs CONSTANT)
    /// Copies of the registered shortcuts named in `preferences.shortcuts`, in that order.
    Q_PROPERTY(QVariantList shortcuts READ shortcuts NOTIFY shortcutsChanged)
    /// Copies of the registered shortcuts not named there, in registration order.
    Q_PROPERTY(QVariantList availableShortcuts READ availableShortcuts NOTIFY shortcutsChanged)
    /// Copies of every registered shortcut, in registration order.
    Q_PROPERTY(QVariantList allShortcuts READ allShortcuts NOTIFY shortcutsChanged)

public:
    // Without a UI API or a configuration the shortcut lists are empty.
    explicit UtilsBackend(UiAPI *ui = nullptr, config::ConfigManager *configs = nullptr, QObject *parent = nullptr);
    ~UtilsBackend() override;

    [[nodiscard]] QObject *logs() const;
    [[nodiscard]] QVariantList shortcuts() const;
    [[nodiscard]] QVariantList availableShortcuts() const;
    [[nodiscard]] QVariantList allShortcuts() const;
    [[nodiscard]] LogListModel *log_model() const { return m_log_model; }
    // Copies of the newest `limit` log lines (0..200), oldest first.
    [[nodiscard]] QList<LogEntry> get_log_snapshot(int limit = LogListModel::MAX_LOG_LINES) const;

public Q_SLOTS:
    void setLogFilterText(const QString &text);
    void setLogFilterLevel(const QString &level);
    // Deletes the files under logs/; [true, freed KiB rounded to 2 decimals] or [false, 0].
    QVariantList clearLogs();
    // Runs the shortcut through the UI API; false when it is unknown, failed or not handled.
    bool executeShortcut(const QString &shortcut_id);

Q_SIGNALS:
    void shortcutsChanged();
    // Carries one record from the logger's writer thread to the GUI thread.
    void logEntryReceived(const velisto::LogEntry &entry);

private:
    class Sink;
    [[nodiscard]] QStringList shown_shortcut_ids() const;

    QPointer<UiAPI> m_ui;
    config::ConfigManager *m_configs;
    LogListModel *m_log_model;
    LogFilterProxyModel *m_log_proxy;
    std::shared_ptr<Sink> m_sink;
};

} // namespace velisto

Q_DECLARE_METATYPE(velisto::LogEntry)
