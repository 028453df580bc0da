/*
 * Keeps a list of named tasks and runs them in order on each update(). The list holds QPointers,
 * so a task destroyed elsewhere turns null and is skipped instead of being called. Tasks passed to
 * add_task stay with their owner, while the built-in ones are children of the manager. Those
 * built-in tasks work on the window probe and market updates held here, which must therefore exist
 * before them and outlive them.
 */
#include "core/automations/automation_manager.h"

#include "core/automations/auto_hide_task.h"
#include "core/automations/automation_task.h"
#include "core/automations/plugin_manager_quarro_updates.h"
#include "core/automations/quarro_update_check_task.h"
#include "core/automations/update_check_task.h"
#include "core/central/app_central.h"
#include "core/platform/window_probe.h"
#include "core/utils/exception_text.h"
#include "core/utils/logger.h"

#include <QDebug>

#include <stdexcept>

namespace velisto {

AutomationManager::AutomationManager(AppCentral *central, QObject *parent)
    : QObject(parent)
    , m_central(central)
{
}

// QObject's own destructor deletes children only after this class's members are gone, which is too
// late for tasks holding references to them.
AutomationManager::~AutomationManager()
{
    // The built-in tasks go before the probe and the market updates they hold on to.
    qDeleteAll(findChildren<AutomationTask *>(QString(), Qt::FindDirectChildrenOnly));
}

void AutomationManager::add_task(QObject *task)
{
    auto *automation = qobject_cast<AutomationTask *>(task);
    if (!automation) {
        QString text;
        QDebug(&text).noquote().nospace() << task;
        throw std::invalid_argument(QStringLiteral("%1 must be an instance of AutomationTask").arg(text).toStdString());
    }
    // The name is taken once, as the key; a later change of objectName does not rename the entry.
    const QString name = automation->name();
    auto existing = std::find_if(m_tasks.begin(), m_tasks.end(), [&](const auto &entry) { return entry.first == name; });
    if (existing != m_tasks.end()) {
        log::warning(QStringLiteral("Task '%1' already exists, overwriting old instance").arg(name));
        // The new task takes over the old one's place in the run order. The old object is not
        // deleted.
        existing->second = automation;
    } else {
        m_tasks.append({name, automation});
    }
    log::debug(QStringLiteral("Added automation task: %1").arg(name));
}

void AutomationManager::remove_task(const QString &name)
{
    // Drops only the list entry; the task object lives on with its owner.
    const auto removed = m_tasks.removeIf([&](const auto &entry) { return entry.first == name; });
    if (removed > 0)
        log::debug(QStringLiteral("Removed automation task: %1").arg(name));
}

AutomationTask *AutomationManager::task(const QString &name) const
{
    for (const auto &[task_name, task] : m_tasks) {
        if (task_name == name)
            return task.data();
    }
    return nullptr;
}

QStringList AutomationManager::task_names() const
{
    QStringList names;
    for (const auto &entry : m_tasks)
        names.append(entry.first);
    return names;
}

void AutomationManager::update()
{
    // A task may add or remove tasks while it runs; this tick runs the ones present at its start.
    const auto snapshot = m_tasks;
    for (const auto &[name, task] : snapshot) {
        // Checked right before each run, so a task that an earlier one disabled or deleted in this
        // tick is skipped.
        if (!task || !task->enabled())
            continue;
        try {
            task->update();
        } catch (...) {
            log::error(QStringLiteral("Error executing task '") + name + QStringLiteral("': ")
                       + exception_text(std::current_exception()));
        }
    }
    Q_EMIT updated();
}

void AutomationManager::set_window_probe(std::unique_ptr<platform::WindowProbe> probe)
{
    // AutoHideTask keeps a reference to the probe, so replacing it once that task exists would
    // leave the reference dangling.
    m_window_probe = std::move(probe);
}

void AutomationManager::set_quarro_updates(std::unique_ptr<QuarroUpdates> updates)
{
    m_quarro_updates = std::move(updates);
}

void AutomationManager::init_builtin_tasks()
{
    if (!m_central)
        throw std::logic_error("The built-in automation tasks need the central object");
    AppCentral *central = m_central;
    // A probe set beforehand is kept; the system's is created only when there is none.
    if (!m_window_probe)
        m_window_probe = std::make_unique<platform::SystemWindowProbe>();
    add_task(new AutoHideTask(*central->configs(), *central->runtime(), *m_window_probe, central, this));
    // The tray icon is passed as a function, so it is looked up when a notice is due, not now.
    add_task(new UpdateCheckTask(
        *central->configs(), *central->updater_bridge(), [central] { return central->tray_for_notice(); }, central, this));
    if (!m_quarro_updates)
        m_quarro_updates = std::make_unique<PluginManagerQuarroUpdates>(*central->plugin_manager());
    add_task(new QuarroUpdateCheckTask(*central->configs(), *m_quarro_updates, central, this));
}

} // namespace velisto
