#pragma once

#include "core/plugin/base_api.h"

#include <QVariantList>

namespace velisto {

// The schedule files: switching, listing, creating and saving under a bare name.
class ScheduleManagementAPI : public BaseAPI
{
    Q_OBJECT

public:
    using BaseAPI::BaseAPI;

    // switch(name): loads the named schedule with force.
    Q_INVOKABLE bool switch_to(const QString &name);
    Q_INVOKABLE QVariantList list() const;
    Q_INVOKABLE bool add(const QString &name);
    // Saves the schedule in use as "<name>.json" in the schedules folder. The name must be a bare
    // file name (not empty, not "." or "..", no folder part), else a warning and false.
    Q_INVOKABLE bool save(const QString &name);

    [[nodiscard]] static bool is_bare_name(const QString &name);
};

} // namespace velisto
