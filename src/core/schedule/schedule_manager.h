#pragma once

#include "core/schedule/schedule_data.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <memory>

namespace velisto::config {
class ConfigManager;
}
namespace velisto::platform {
class DesktopServices;
class FileDialogs;
} // namespace velisto::platform
class NotificationProvider;

namespace velisto {

// Owns the schedule in use and the folder of schedule files (configs/schedules): loading with the
// recovery of missing and unreadable files, saving, and the file operations of the schedule list.
// Every switch emits scheduleSwitched then scheduleModified; every accepted change scheduleModified.
//
// Changes from the backend (the editor, class swaps, plugins) work on their own copy and come in
// only through modify(), which the read-only switch refuses; loading, switching, saving and the
// file operations are not affected by it.
//
// An unreadable file is replaced by an empty schedule only after a byte copy of it was kept in
// backup/. When that copy fails, the file is left as it is: the empty schedule lives in memory only,
// no save writes over the file, and the log and a system notification say so.
//
// Names are file names without ".json" and must stay bare file names in the folder: operations
// given an empty name, "." / "..", or a name with a folder part refuse it with a warning.
class ScheduleManager : public QObject
{
    Q_OBJECT
    /// The import/export actions object (owned by the manager).
    Q_PROPERTY(QObject *scheduleIO READ scheduleIO NOTIFY initialized)
    /// Name of the schedule in use, or the empty string before the first load.
    Q_PROPERTY(QString currentScheduleName READ currentScheduleName NOTIFY scheduleSwitched)

public:
    // `dialogs` and `desktop` may be null: the Qt implementations are used then.
    ScheduleManager(config::ConfigManager &configs, platform::FileDialogs *dialogs,
                    platform::DesktopServices *desktop, QObject *parent = nullptr);
    ~ScheduleManager() override;

    [[nodiscard]] static bool is_valid_name(const QString &name);

    [[nodiscard]] const QString &schedules_dir() const { return m_schedules_dir; }
    [[nodiscard]] const ScheduleData &schedule() const { return m_schedule; }
    // A copy of the schedule in use to change and hand back through modify(). Edits not yet
    // handed in (pendingEditsRequested) are collected first, so the copy holds them.
    [[nodiscard]] ScheduleData schedule_for_change();
    [[nodiscard]] const std::optional<QString> &current_schedule_name() const { return m_current_name; }
    [[nodiscard]] const QString &schedule_path() const { return m_schedule_path; }
    [[nodiscard]] QString path_of(const QString &name) const;

    [[nodiscard]] QObject *scheduleIO() const { return m_schedule_io; }
    // Installs the import/export object; the manager becomes its parent.
    void set_schedule_io(QObject *schedule_io);
    [[nodiscard]] QString currentScheduleName() const { return m_current_name.value_or(QString()); }

    // Backend only: replace the schedule in use (refused while read-only); the file is written by save().
    bool modify(const ScheduleData &schedule);
    bool modify_by_dict(const json::Json &map);
    bool modify_by_dict(const QVariantMap &map);
    // Backend only (the import actions): `schedule` becomes the one in use as `name`, is saved to
    // that name's file and the switch is announced. The configured current schedule is not changed,
    // so the next start opens that one again. When the save fails nothing changes.
    bool adopt(const ScheduleData &schedule, const QString &name);
    void set_readonly(bool readonly);

    Q_INVOKABLE bool load(const QString &name, bool force = false);
    Q_INVOKABLE bool reload();
    // Writes the schedule in use to its file, or to `path` when given; pending edits are collected
    // first. Refused for an unreadable file that could not be backed up.
    Q_INVOKABLE bool save(const QString &path = QString());
    Q_INVOKABLE QVariantList schedules() const;
    Q_INVOKABLE bool add(const QString &name);
    // QML: deleteSchedule / exportSchedule ("delete" and "export" are C++ keywords).
    Q_INVOKABLE bool deleteSchedule(const QString &name);
    Q_INVOKABLE bool duplicate(const QString &source, const QString &destination);
    Q_INVOKABLE bool rename(const QString &old_name, const QString &new_name);
    Q_INVOKABLE bool importSchedule();
    Q_INVOKABLE bool exportSchedule(const QString &name);
    Q_INVOKABLE bool checkNameExists(const QString &name) const;
    Q_INVOKABLE bool openSchedulesFolder();
    Q_INVOKABLE bool isReadonly() const { return m_readonly; }

Q_SIGNALS:
    void initialized();
    void scheduleSwitched(const velisto::ScheduleData &schedule);
    void scheduleModified(const velisto::ScheduleData &schedule);
    // Before a save and before a copy is handed out for a change: whoever holds edits not yet
    // handed in (the editor between an edit and its push) hands them in through modify() now.
    void pendingEditsRequested();
    // The read-only switch changed.
    void readonlyChanged();

private:
    [[nodiscard]] bool current_schedule_locked() const;
    [[nodiscard]] bool accept_name(const QString &name) const;
    [[nodiscard]] bool back_up_unreadable(const QString &path);
    void report_kept_file(const QString &path);
    // Writes the schedule in use; an edit still waiting belongs to the schedule of before a switch,
    // so the switches write through here rather than save().
    bool write_file(const QString &target);
    void announce_switch();

    config::ConfigManager &m_configs;
    std::unique_ptr<platform::FileDialogs> m_own_dialogs;
    std::unique_ptr<platform::DesktopServices> m_own_desktop;
    platform::FileDialogs *m_dialogs;
    platform::DesktopServices *m_desktop;
    QPointer<QObject> m_schedule_io;

    QString m_schedules_dir;
    ScheduleData m_schedule;
    std::optional<QString> m_current_name;
    QString m_schedule_path;
    // An unreadable file that could not be backed up; nothing is written over it.
    QString m_kept_path;
    NotificationProvider *m_file_notices = nullptr;
    bool m_readonly = false;
};

} // namespace velisto
