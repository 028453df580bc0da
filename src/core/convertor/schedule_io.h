#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace velisto::platform {
class FileDialogs;
}

namespace velisto {

class ScheduleManager;

// The import and export actions of the schedule list: each asks for a file with a modal dialog,
// runs the converter, and for imports makes the result the schedule in use (the configured
// current schedule stays as it is, so the next start opens that one again). Owned by the schedule
// manager and exposed to QML as its `scheduleIO`.
class ScheduleIO : public QObject
{
    Q_OBJECT

public:
    // Installs itself as the manager's `scheduleIO` (the manager becomes its parent). `dialogs` may
    // be null: the system's dialogs are used then. Not owned.
    explicit ScheduleIO(ScheduleManager *manager, platform::FileDialogs *dialogs = nullptr);
    ~ScheduleIO() override;

public Q_SLOTS:
    // Export the stored file of schedule `name` (unsaved edits are not part of it) as CSES.
    bool exportToCSES(const QString &name);
    bool importCSES();
    bool importVL1();

private:
    enum class Source { Cses, Vl1 };
    bool import_from(Source source);

    ScheduleManager *m_manager;
    std::unique_ptr<platform::FileDialogs> m_own_dialogs;
    platform::FileDialogs *m_dialogs;
};

} // namespace velisto
