#pragma once

#include "core/config/config_manager.h"
#include "core/schedule/schedule_manager.h"
#include "core/utils/clock.h"

#include "config_root.h"
#include "fake_platform.h"

#include <QObject>
#include <QStringList>

#include <memory>

// A temporary installation root with a loaded configuration and the schedule "Test" in use.
//
// The schedule: cycle of two weeks from Tuesday 2026-09-01; subjects math, physics, chem, bio.
// day_mon (Monday): e1 math 08:00-08:40, e2 break 08:40-08:50, e3 physics 08:50-09:30,
//                   e4 chem 09:40-10:20.
// day_tue (Tuesday): e5 math 08:00-08:40, e6 bio 08:50-09:30.
struct ScheduleFixture
{
    static inline const QByteArray SCHEDULE = R"({
        "meta": {"id": "meta_test", "version": 1, "maxWeekCycle": 2, "startDate": "2026-09-01"},
        "subjects": [
            {"id": "math", "name": "Mathematics", "color": "#112233", "icon": "ic_fluent_math_20_regular"},
            {"id": "physics", "name": "Physics"},
            {"id": "chem", "name": "Chemistry"},
            {"id": "bio", "name": "Biology"}
        ],
        "days": [
            {"id": "day_mon", "dayOfWeek": [1], "weeks": null, "entries": [
                {"id": "e1", "type": "class", "startTime": "08:00", "endTime": "08:40", "subjectId": "math"},
                {"id": "e2", "type": "break", "startTime": "08:40", "endTime": "08:50"},
                {"id": "e3", "type": "class", "startTime": "08:50", "endTime": "09:30", "subjectId": "physics"},
                {"id": "e4", "type": "class", "startTime": "09:40", "endTime": "10:20", "subjectId": "chem"}
            ]},
            {"id": "day_tue", "dayOfWeek": [2], "weeks": null, "entries": [
                {"id": "e5", "type": "class", "startTime": "08:00", "endTime": "08:40", "subjectId": "math"},
                {"id": "e6", "type": "class", "startTime": "08:50", "endTime": "09:30", "subjectId": "bio"}
            ]}
        ],
        "overrides": []
    })";

    explicit ScheduleFixture(const QByteArray &schedule = SCHEDULE, const QDateTime &now = monday())
    {
        set_now(now);
        root = std::make_unique<ConfigRoot>();
        root->write(QStringLiteral("configs/schedules/Test.json"), schedule);
        manager = std::make_unique<velisto::ScheduleManager>(*root->configs(), &dialogs, &desktop);
        manager->load(QStringLiteral("Test"));
    }
    ~ScheduleFixture() { velisto::clock::set_source({}); }

    // Monday 2026-09-07 (week 1 of the term, cycle week 1), 08:15.
    static QDateTime monday() { return QDateTime(QDate(2026, 9, 7), QTime(8, 15)); }
    static void set_now(const QDateTime &now)
    {
        velisto::clock::set_source([now] { return now; });
    }

    [[nodiscard]] const velisto::ScheduleData &schedule() const { return manager->schedule(); }
    // Changes the schedule in use the way the backend does: on a copy handed in through modify().
    template<typename Change>
    bool change_schedule(Change change)
    {
        velisto::ScheduleData copy = manager->schedule_for_change();
        change(copy);
        return manager->modify(copy);
    }

    FakeFileDialogs dialogs;
    FakeDesktopServices desktop;
    std::unique_ptr<ConfigRoot> root;
    std::unique_ptr<velisto::ScheduleManager> manager;
};

// The names of watched signals in the order they are emitted.
class SignalOrder
{
public:
    template<typename Source, typename Signal>
    void watch(Source *source, Signal signal, const QString &name)
    {
        QObject::connect(source, signal, &m_context, [this, name] { seen.append(name); });
    }

    QStringList seen;

private:
    QObject m_context;
};
