/*
 * Keeps a bounded list of transfer records as string-keyed maps, newest at the front. A transfer
 * enters through start; the later calls hand a small lambda to change_active, which finds the live
 * entry through active_entry, lets the lambda edit it in place and emits changed. The status text
 * decides whether an entry is live, so complete, fail and cancel close it by writing another
 * status. After that, further calls for the same plugin id do nothing until the next start.
 */
#include "core/quarro/quarro_activity_store.h"

#include <algorithm>

namespace velisto {

namespace {

// These texts are both stored in the entries and compared in active_entry, so the two uses must
// stay the same.
const QString ACTIVITY_STATUS = QStringLiteral("status");
const QString ACTIVITY_DOWNLOADING = QStringLiteral("Downloading");
const QString ACTIVITY_PAUSED = QStringLiteral("Paused");

} // namespace

// A negative limit becomes 0; the list then stays empty, because start drops the entry it has just
// added.
QuarroActivityStore::QuarroActivityStore(int limit, QObject *parent)
    : QObject(parent)
    , m_limit(std::max(limit, 0))
{
}

QVariantList QuarroActivityStore::entries() const
{
    QVariantList copy;
    copy.reserve(m_entries.size());
    for (const QVariantMap &entry : m_entries)
        copy.append(entry);
    return copy;
}

// Adds an entry even when the plugin already has a live one; later changes then reach the new
// entry, as the search runs from the front.
void QuarroActivityStore::start(const QString &plugin_id, const QString &name, const QString &author,
    const QVariant &icon, const QString &version, const QString &kind)
{
    m_entries.prepend(QVariantMap {
        { QStringLiteral("id"), plugin_id },
        { QStringLiteral("name"), name.isEmpty() ? plugin_id : name },
        { QStringLiteral("author"), author },
        { QStringLiteral("icon"), icon },
        { QStringLiteral("version"), version },
        { QStringLiteral("kind"), kind },
        { ACTIVITY_STATUS, ACTIVITY_DOWNLOADING },
        { QStringLiteral("progress"), 0.0 },
        { QStringLiteral("downloaded_bytes"), qint64(0) },
        { QStringLiteral("total_bytes"), qint64(0) },
        { QStringLiteral("speed"), 0.0 },
        { QStringLiteral("error"), QString() },
    });
    // Drops from the oldest end whatever the status there: with a limit of 30, the 31st start
    // removes the first entry, and later calls for that transfer find nothing to change.
    while (m_entries.size() > m_limit)
        m_entries.removeLast();
    Q_EMIT changed();
}

// The pointer aims into m_entries, so it must be used at once and not kept across a start, which
// inserts and removes elements.
QVariantMap *QuarroActivityStore::active_entry(const QString &plugin_id)
{
    for (QVariantMap &entry : m_entries) {
        if (entry.value(QStringLiteral("id")).toString() != plugin_id)
            continue;
        const QString status = entry.value(ACTIVITY_STATUS).toString();
        if (status == ACTIVITY_DOWNLOADING || status == ACTIVITY_PAUSED)
            return &entry;
    }
    return nullptr;
}

template <typename Change> void QuarroActivityStore::change_active(const QString &plugin_id, Change change)
{
    QVariantMap *entry = active_entry(plugin_id);
    if (!entry)
        return;
    change(*entry);
    // Emitted after the edit, so a directly connected slot that calls entries() already reads the
    // new values.
    Q_EMIT changed();
}

void QuarroActivityStore::update_metadata(
    const QString &plugin_id, const QString &name, const QString &author, const QVariant &icon, const QString &version)
{
    change_active(plugin_id, [&](QVariantMap &entry) {
        if (!name.isEmpty())
            entry.insert(QStringLiteral("name"), name);
        entry.insert(QStringLiteral("author"), author);
        entry.insert(QStringLiteral("icon"), icon);
        if (!version.isEmpty())
            entry.insert(QStringLiteral("version"), version);
    });
}

void QuarroActivityStore::set_progress(
    const QString &plugin_id, double progress, qint64 downloaded_bytes, qint64 total_bytes, double speed)
{
    change_active(plugin_id, [&](QVariantMap &entry) {
        entry.insert(QStringLiteral("progress"), progress);
        entry.insert(QStringLiteral("downloaded_bytes"), downloaded_bytes);
        entry.insert(QStringLiteral("total_bytes"), total_bytes);
        entry.insert(QStringLiteral("speed"), speed);
    });
}

void QuarroActivityStore::set_paused(const QString &plugin_id)
{
    change_active(plugin_id, [](QVariantMap &entry) {
        entry.insert(ACTIVITY_STATUS, ACTIVITY_PAUSED);
        // A paused transfer moves no data, so only the speed is zeroed; progress and byte counts
        // keep the point it reached.
        entry.insert(QStringLiteral("speed"), 0.0);
    });
}

void QuarroActivityStore::set_downloading(const QString &plugin_id)
{
    change_active(plugin_id, [](QVariantMap &entry) {
        entry.insert(ACTIVITY_STATUS, ACTIVITY_DOWNLOADING);
        entry.insert(QStringLiteral("error"), QString());
    });
}

void QuarroActivityStore::complete(const QString &plugin_id, const QString &version)
{
    change_active(plugin_id, [&](QVariantMap &entry) {
        if (!version.isEmpty())
            entry.insert(QStringLiteral("version"), version);
        entry.insert(ACTIVITY_STATUS, QStringLiteral("Installed"));
        entry.insert(QStringLiteral("progress"), 100.0);
    });
}

void QuarroActivityStore::fail(const QString &plugin_id, const QString &error)
{
    change_active(plugin_id, [&](QVariantMap &entry) {
        entry.insert(ACTIVITY_STATUS, QStringLiteral("Error"));
        entry.insert(QStringLiteral("error"), error);
    });
}

void QuarroActivityStore::cancel(const QString &plugin_id)
{
    change_active(plugin_id, [](QVariantMap &entry) {
        entry.insert(ACTIVITY_STATUS, QStringLiteral("Cancelled"));
        entry.insert(QStringLiteral("progress"), 0.0);
    });
}

} // namespace velisto
