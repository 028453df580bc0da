/*
 * Narrows the log by two criteria that must both hold. A setter stores its criterion and
 * invalidates the filter, which makes the proxy put its source rows through filterAcceptsRow
 * again.
 */
#include "core/utils/services/log_filter_proxy_model.h"

#include "core/utils/services/log_list_model.h"

namespace velisto {

LogFilterProxyModel::LogFilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

void LogFilterProxyModel::set_filter_text(const QString &text)
{
    m_filter_text = text.toLower();
    invalidateFilter();
}

void LogFilterProxyModel::set_filter_level(const QString &level)
{
    m_filter_level = level;
    invalidateFilter();
}

bool LogFilterProxyModel::filterAcceptsRow(int source_row, const QModelIndex &source_parent) const
{
    const QModelIndex index = sourceModel()->index(source_row, 0, source_parent);
    const QString level = index.data(LogListModel::LevelRole).toString();
    // Exact and case-sensitive, unlike the text search; an empty level lets every level through.
    if (!m_filter_level.isEmpty() && level != m_filter_level)
        return false;
    if (m_filter_text.isEmpty())
        return true;
    // Single spaces join the fields, so the search "12:30:05 error" can match across time and
    // level.
    const QString line = index.data(LogListModel::TimeRole).toString() + QLatin1Char(' ') + level + QLatin1Char(' ')
                         + index.data(LogListModel::MessageRole).toString();
    return line.toLower().contains(m_filter_text);
}

} // namespace velisto
