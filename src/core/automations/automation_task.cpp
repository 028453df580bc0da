#include "core/automations/automation_task.h"

#include "core/central/app_central.h"
#include "core/plugin/declared_function.h"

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
    QString type = QString::fromLatin1(metaObject()->className());
    type = type.mid(type.lastIndexOf(QLatin1Char(':')) + 1);
    // A QML document's type is named "<Name>_QMLTYPE_<n>".
    const qsizetype qml_suffix = type.indexOf(QLatin1String("_QMLTYPE_"));
    return qml_suffix < 0 ? type : type.left(qml_suffix);
}

void AutomationTask::update()
{
    call_declared_function(this, "update");
}

} // namespace velisto
