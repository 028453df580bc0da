#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

namespace velisto {

// One line of the in-app log.
struct LogEntry
{
    QString time;    // "HH:MM:SS", local time of the record
    QString level;   // the logger's level name, upper case ("DEBUG" ... "ERROR")
    QString message; // without time and level
};

// The newest log lines, oldest first, at most MAX_LOG_LINES.
class LogListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int MAX_LOG_LINES = 200;
    enum Roles { TimeRole = Qt::UserRole + 1, LevelRole, MessageRole };

    explicit LogListModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Drops the oldest line first when full, so a view keeps its scroll position.
    void append(const LogEntry &entry);
    // Copies of the newest `limit` lines (clamped to 0..MAX_LOG_LINES), oldest first.
    [[nodiscard]] QList<LogEntry> snapshot(int limit = MAX_LOG_LINES) const;

private:
    QList<LogEntry> m_entries;
};

} // namespace velisto
