#pragma once

#include "core/utils/services/log_list_model.h"

#include <QObject>
#include <QVariantList>

#include <memory>

namespace velisto {

class LogFilterProxyModel;

// Services of the settings and debugger windows. Today it carries the in-app log viewer: a bounded,
// filterable model fed by a logger sink, and the clearing of the log files.
class UtilsBackend : public QObject
{
    Q_OBJECT
    /// The filter proxy over the newest log lines.
    Q_PROPERTY(QObject *logs READ logs CONSTANT)

public:
    explicit UtilsBackend(QObject *parent = nullptr);
    ~UtilsBackend() override;

    [[nodiscard]] QObject *logs() const;
    [[nodiscard]] LogListModel *log_model() const { return m_log_model; }
    // Copies of the newest `limit` log lines (0..200), oldest first.
    [[nodiscard]] QList<LogEntry> get_log_snapshot(int limit = LogListModel::MAX_LOG_LINES) const;

public Q_SLOTS:
    void setLogFilterText(const QString &text);
    void setLogFilterLevel(const QString &level);
    // Deletes the files under logs/; [true, freed KiB rounded to 2 decimals] or [false, 0].
    QVariantList clearLogs();

Q_SIGNALS:
    // Carries one record from the logger's writer thread to the GUI thread.
    void logEntryReceived(const velisto::LogEntry &entry);

private:
    class Sink;
    LogListModel *m_log_model;
    LogFilterProxyModel *m_log_proxy;
    std::shared_ptr<Sink> m_sink;
};

} // namespace velisto

Q_DECLARE_METATYPE(velisto::LogEntry)
