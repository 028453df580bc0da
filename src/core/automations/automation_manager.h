#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

#include <memory>

namespace velisto {

class AppCentral;
class AutomationTask;
class QuarroUpdates;
namespace platform {
class WindowProbe;
}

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

    // Creates AutoHideTask, UpdateCheckTask and QuarroUpdateCheckTask, in this order, on the
    // central object's members, and adds them. The manager owns them.
    void init_builtin_tasks();
    // The windows auto-hide looks at (the system's by default; tests give a fake). Set before
    // init_builtin_tasks.
    void set_window_probe(std::unique_ptr<platform::WindowProbe> probe);
    // The market updates the market task drives (the plugin manager's by default; tests give a
    // fake). Set before init_builtin_tasks.
    void set_quarro_updates(std::unique_ptr<QuarroUpdates> updates);

Q_SIGNALS:
    void updated();

private:
    AppCentral *m_central;
    std::unique_ptr<platform::WindowProbe> m_window_probe;
    std::unique_ptr<QuarroUpdates> m_quarro_updates;
    QList<QPair<QString, QPointer<AutomationTask>>> m_tasks;
};

} // namespace velisto
