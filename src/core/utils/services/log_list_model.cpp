/*
 * Keeps a bounded, flat list of log records in arrival order and reports every change to attached
 * views. Records enter through append; views read them by role, while snapshot hands out copies
 * without going through the model interface.
 */
#include "core/utils/services/log_list_model.h"

#include <algorithm>

namespace velisto {

LogListModel::LogListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int LogListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant LogListModel::data(const QModelIndex &index, int role) const
{
    // Rejects foreign, stale or out-of-range indexes, so at() below gets an existing row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const LogEntry &entry = m_entries.at(index.row());
    switch (role) {
    case TimeRole:
        return entry.time;
    case LevelRole:
        return entry.level;
    case MessageRole:
        return entry.message;
    default:
        return {};
    }
}

QHash<int, QByteArray> LogListModel::roleNames() const
{
    return {{TimeRole, "time"}, {LevelRole, "level"}, {MessageRole, "message"}};
}

void LogListModel::append(const LogEntry &entry)
{
    if (m_entries.size() >= MAX_LOG_LINES) {
        beginRemoveRows({}, 0, 0);
        m_entries.removeFirst();
        endRemoveRows();
    }
    // Counted after the removal: a full list of 200 drops to 199, so the new row is 199.
    const int row = static_cast<int>(m_entries.size());
    beginInsertRows({}, row, row);
    m_entries.append(entry);
    endInsertRows();
}

QList<LogEntry> LogListModel::snapshot(int limit) const
{
    // With 30 entries, a limit of 500 gives 30 and a limit of -1 gives 0.
    const qsizetype count = std::clamp<qsizetype>(limit, 0, std::min<qsizetype>(MAX_LOG_LINES, m_entries.size()));
    return m_entries.mid(m_entries.size() - count);
}

} // namespace velisto
