#pragma once

#include <QString>
#include <QThread>
#include <QVariant>
#include <QVariantList>

#include <atomic>

namespace velisto::quarro {

// Whether the market's version is newer than the installed one: both set and greater as release
// versions, or, when either is no release version, both set and different as text.
[[nodiscard]] bool is_newer_version(const QString &latest, const QString &installed);

// Asks the market for the current version of each installed plugin ({id, installed_version}
// records), in order, off the GUI thread. completed carries one result per record: {id,
// latest_version, update_available, update_error, available}. A cancelled check emits nothing.
class QuarroUpdateWorker : public QThread
{
    Q_OBJECT

public:
    QuarroUpdateWorker(const QVariantList &plugins, const QString &base_url, QObject *parent = nullptr);
    ~QuarroUpdateWorker() override;

    void cancel() { m_cancel = true; }

Q_SIGNALS:
    void completed(const QVariant &results);

protected:
    void run() override;

private:
    QVariantList m_plugins;
    QString m_base_url;
    std::atomic<bool> m_cancel{false};
};

} // namespace velisto::quarro
