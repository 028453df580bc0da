#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace velisto {

// The most recent market transfers (installs and updates), newest first, with their live status
// and progress: the market window's downloads list. Kept in memory only. Every change after start
// goes to the newest entry of the plugin that is still "Downloading" or "Paused"; a finished entry
// never changes again, so a later transfer of the same plugin gets an entry of its own.
class QuarroActivityStore : public QObject
{
    Q_OBJECT

public:
    static constexpr int DEFAULT_LIMIT = 30;

    explicit QuarroActivityStore(int limit = DEFAULT_LIMIT, QObject *parent = nullptr);

    // A copy: callers cannot change the store through it.
    [[nodiscard]] QVariantList entries() const;
    [[nodiscard]] int limit() const { return m_limit; }

    void start(const QString &plugin_id, const QString &name, const QString &author, const QVariant &icon,
        const QString &version, const QString &kind);
    // Name and version only when given; author and icon always (a record without them clears them).
    void update_metadata(const QString &plugin_id, const QString &name, const QString &author, const QVariant &icon,
        const QString &version);
    void set_progress(const QString &plugin_id, double progress, qint64 downloaded_bytes = 0, qint64 total_bytes = 0,
        double speed = 0);
    void set_paused(const QString &plugin_id);
    void set_downloading(const QString &plugin_id);
    void complete(const QString &plugin_id, const QString &version);
    void fail(const QString &plugin_id, const QString &error);
    void cancel(const QString &plugin_id);

Q_SIGNALS:
    void changed();

private:
    // The newest "Downloading" or "Paused" entry of the plugin, or null.
    [[nodiscard]] QVariantMap *active_entry(const QString &plugin_id);
    // Applies `change` to the active entry and announces it; nothing without one.
    template <typename Change> void change_active(const QString &plugin_id, Change change);

    int m_limit;
    QList<QVariantMap> m_entries;
};

} // namespace velisto
