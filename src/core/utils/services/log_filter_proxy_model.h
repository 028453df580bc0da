#pragma once

#include <QSortFilterProxyModel>

namespace velisto {

// Filters the in-app log by level (exact name) and by text (case-insensitive substring of
// "time level message").
class LogFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit LogFilterProxyModel(QObject *parent = nullptr);

    void set_filter_text(const QString &text);
    void set_filter_level(const QString &level);
    [[nodiscard]] QString filter_text() const { return m_filter_text; }
    [[nodiscard]] QString filter_level() const { return m_filter_level; }

protected:
    [[nodiscard]] bool filterAcceptsRow(int source_row, const QModelIndex &source_parent) const override;

private:
    QString m_filter_text;
    QString m_filter_level;
};

} // namespace velisto
