#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

namespace velisto {

class AppCentral;
class AutomationTask;

// Holds the automation tasks by name, in insertion order, and runs every enabled one once per
// tick (after the runtime's refresh).
class AutomationManager : public QObject
{
    Q_OBJECT

public:
    explicit AutomationManager(AppCentral *central, QObject *parent = nullptr);
    ~AutomationManager() override;

    // Throws std::invalid_argument for anything that is not an AutomationTask. A task whose name is
    // present replaces the old one (warning). The manager does not take ownership.
    void add_task(QObject *task);
    [[nodiscard]] AppCentral *central() const { return m_central; }
    void remove_task(const QString &name);
    [[nodiscard]] AutomationTask *task(const QString &name) const;
    [[nodiscard]] QStringList task_names() const;

    // Runs every enabled task; a failing task is logged and the next one still runs.
    void update();

Q_SIGNALS:
    void updated();

private:
    AppCentral *m_central;
    QList<QPair<QString, QPointer<AutomationTask>>> m_tasks;
};

} // namespace velisto
