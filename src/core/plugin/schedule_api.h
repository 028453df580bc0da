#pragma once

#include "core/plugin/base_api.h"

#include <QVariantMap>

namespace velisto {

struct ScheduleData;

// The schedule in use. Changes go through the schedule manager's modification by map only.
class ScheduleAPI : public BaseAPI
{
    Q_OBJECT
    Q_PROPERTY(bool readonly READ readonly)

public:
    using BaseAPI::BaseAPI;

    [[nodiscard]] const ScheduleData &get() const;
    [[nodiscard]] bool readonly() const;

    // QML: the schedule in use in its file form.
    Q_INVOKABLE QVariantMap getSchedule() const;
    Q_INVOKABLE bool reload();
    // Refused (false, warning) while the schedule is read-only.
    Q_INVOKABLE bool update(const QVariantMap &schedule);
    Q_INVOKABLE void set_readonly(bool readonly);
};

} // namespace velisto
