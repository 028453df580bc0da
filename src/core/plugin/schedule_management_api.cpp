/*
 * Forwards schedule file operations to the schedule manager; saving also checks the name and
 * builds the target path.
 */
#include "core/plugin/schedule_management_api.h"

#include "core/central/app_central.h"
#include "core/schedule/schedule_manager.h"
#include "core/utils/logger.h"

#include <QDir>

namespace velisto {

bool ScheduleManagementAPI::switch_to(const QString &name)
{
    return app().schedule_manager()->load(name, true);
}

QVariantList ScheduleManagementAPI::list() const
{
    return app().schedule_manager()->schedules();
}

bool ScheduleManagementAPI::add(const QString &name)
{
    return app().schedule_manager()->add(name);
}

bool ScheduleManagementAPI::is_bare_name(const QString &name)
{
    // Both separators are refused on every platform: "a/b" and "a\b" fail, "math.v2" passes.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

bool ScheduleManagementAPI::save(const QString &name)
{
    // Must come before the path is built, because QDir::filePath returns an absolute name
    // unchanged, outside the schedules folder.
    if (!is_bare_name(name)) {
        log::warning(QStringLiteral("Invalid schedule name: '%1'").arg(name));
        return false;
    }
    ScheduleManager *manager = app().schedule_manager();
    // The suffix is always appended: "math" becomes "math.json", "math.json" becomes
    // "math.json.json".
    return manager->save(QDir(manager->schedules_dir()).filePath(name + QStringLiteral(".json")));
}

} // namespace velisto
