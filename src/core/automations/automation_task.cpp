#include "core/automations/automation_task.h"

#include "core/central/app_central.h"
#include "core/plugin/declared_function.h"

#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>

namespace velisto {

AutomationTask::AutomationTask(QObject *parent)
    : AutomationTask(AppCentral::has_instance() ? &AppCentral::instance() : nullptr, parent)
{
}

AutomationTask::AutomationTask(AppCentral *central, QObject *parent)
    : QObject(parent)
    , m_central(central)
{
}

void AutomationTask::set_enabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

QString AutomationTask::name() const
{
    const QString type = QString::fromLatin1(metaObject()->className());
    // Types made by QML documents are all named after their C++ base ("AutomationTask_QMLTYPE_3"):
    // such a task is known by its objectName, else by its document's name.
    if (!type.contains(QLatin1String("_QMLTYPE_")) && !type.contains(QLatin1String("_QML_")))
        return type.mid(type.lastIndexOf(QLatin1Char(':')) + 1);
    if (!objectName().isEmpty())
        return objectName();
    const QQmlContext *context = qmlContext(this);
    return context ? QFileInfo(context->baseUrl().path()).completeBaseName() : QStringLiteral("AutomationTask");
}

void AutomationTask::update()
{
    call_declared_function(this, "update");
}

} // namespace velisto
