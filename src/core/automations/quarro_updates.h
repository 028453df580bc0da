#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

namespace velisto {

// The plugin manager's market updates as the market update task uses them: background checks,
// one update install at a time, and the signals that tell how each ends.
class QuarroUpdates : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts a check of every installed external plugin; false while one is running.
    virtual bool check_quarro_updates(bool background) = 0;
    // Starts the update of an installed plugin; false when it is refused.
    virtual bool install_quarro_update(const QString &plugin_id) = 0;
    // A market transfer is active or paused.
    [[nodiscard]] virtual bool quarro_install_active() const = 0;

Q_SIGNALS:
    // `results`: one map per plugin with `id`, `update_available`, ...
    void quarroUpdateCheckCompleted(bool background, const QVariantList &results);
    void pluginInstallSucceeded(const QString &plugin_id, const QString &version);
    void pluginInstallFailed(const QString &message);
    void pluginInstallCancelled(const QString &plugin_id);
    // A transfer has ended and its worker is gone: the next one may start.
    void pluginInstallSettled();
};

} // namespace velisto
