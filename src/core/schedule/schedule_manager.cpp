/*
 * Keeps one schedule in memory with its name and file path, and works on the folder of schedule
 * files. A switch sets those three members first and announces them afterwards; a change through
 * modify() replaces the memory copy alone and reaches the disk with a later save(). load(), save()
 * and adopt() write through write_file(), which refuses the one path held in m_kept_path. Copying,
 * exporting and renaming work on the files as they are on disk, so changes not yet saved are not
 * part of them. The function try blocks turn an exception into a report and a false or empty
 * result.
 */
#include "core/schedule/schedule_manager.h"

#include "core/config/config_manager.h"
#include "core/directories/paths.h"
#include "core/notification/notification_manager.h"
#include "core/notification/notification_provider.h"
#include "core/platform/desktop_services.h"
#include "core/platform/file_dialogs.h"
#include "core/schedule/class_swap_records.h"
#include "core/schedule/schedule_parser.h"
#include "core/utils/atomic_file.h"
#include "core/utils/clock.h"
#include "core/utils/free_name.h"
#include "core/utils/guarded_call.h"
#include "core/utils/json_variant.h"
#include "core/utils/logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace velisto {

namespace {

const QString CURRENT_SCHEDULE_KEY = QStringLiteral("schedule.current_schedule");
const QString EXTENSION = QStringLiteral(".json");
const QString FILE_NOTICES_ID = QStringLiteral("com.velisto.schedule.files");

// Byte-exact copy that never leaves half a target behind.
bool copy_file(const QString &from, const QString &to, QString *error)
{
    // The test is whether the read worked, not whether it gave any bytes: an empty file is copied
    // as an empty file, and a failed read returns before the target is touched.
    const auto bytes = files::read_all(from, error);
    return bytes && files::write_atomic(to, *bytes, error);
}

// Paths are compared as text, so both sides of a comparison must have this form. Symbolic links
// are not resolved, and the file need not exist.
QString absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

ScheduleManager::ScheduleManager(config::ConfigManager &configs, platform::FileDialogs *dialogs,
                                 platform::DesktopServices *desktop, QObject *parent)
    : QObject(parent)
    , m_configs(configs)
    , m_dialogs(dialogs)
    , m_desktop(desktop)
    , m_schedules_dir(paths::under(paths::SCHEDULES_PATH))
    , m_schedule(new_empty_schedule())
{
    // m_dialogs and m_desktop are what the other methods use. They point either at the caller's
    // objects, which are not owned and must outlive their use here, or at the fallbacks held by
    // the two unique_ptr members.
    if (!m_dialogs) {
        m_own_dialogs = std::make_unique<platform::QtFileDialogs>();
        m_dialogs = m_own_dialogs.get();
    }
    if (!m_desktop) {
        m_own_desktop = std::make_unique<platform::QtDesktopServices>();
        m_desktop = m_own_desktop.get();
    }
    QDir().mkpath(m_schedules_dir);
    // A path is set before the first load while m_current_name stays empty: a save() at that stage
    // writes to schedule.json, and reload() refuses because there is no name.
    m_schedule_path = path_of(QStringLiteral("schedule"));
    Q_EMIT initialized();
}

ScheduleManager::~ScheduleManager() = default;

// The two dot names are compared whole, so "a..b" passes while ".." does not. Both slashes are
// refused on every platform, which gives a name the same meaning wherever the folder is used.
bool ScheduleManager::is_valid_name(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

// The variant for operations that should leave a warning in the log. checkNameExists() and
// importSchedule() call is_valid_name() directly, the first to stay silent and the second to
// report its own error.
bool ScheduleManager::accept_name(const QString &name) const
{
    if (is_valid_name(name))
        return true;
    log::warning(QStringLiteral("Invalid schedule name: \"%1\" (a schedule name must be a plain file name)").arg(name));
    return false;
}

// Does no checking, so the name has to be accepted first: QDir::filePath() returns an absolute
// path unchanged, and a name with a folder part would lead out of the folder. "math" gives
// math.json in the schedules folder.
QString ScheduleManager::path_of(const QString &name) const
{
    return QDir(m_schedules_dir).filePath(name + EXTENSION);
}

void ScheduleManager::set_schedule_io(QObject *schedule_io)
{
    if (m_schedule_io == schedule_io)
        return;
    if (schedule_io)
        schedule_io->setParent(this);
    // Held in a QPointer, so scheduleIO() gives null once the object is destroyed elsewhere.
    m_schedule_io = schedule_io;
    Q_EMIT initialized();
}

// Asked by load() and rename(), the two operations that write this key. The lock therefore also
// stops the renaming of a schedule that is not in use.
bool ScheduleManager::current_schedule_locked() const
{
    if (!m_configs.isKeyLocked(CURRENT_SCHEDULE_KEY))
        return false;
    log::warning(QStringLiteral("Attempt to modify locked config key: %1. Blocked.").arg(CURRENT_SCHEDULE_KEY));
    return true;
}

// Call this only when m_schedule, m_current_name and m_schedule_path are all set: directly
// connected slots run inside the emits and may read any of them. scheduleSwitched is also the
// notify signal of currentScheduleName.
void ScheduleManager::announce_switch()
{
    Q_EMIT scheduleSwitched(m_schedule);
    Q_EMIT scheduleModified(m_schedule);
}

bool ScheduleManager::load(const QString &name, bool force)
try {
    if (current_schedule_locked())
        return false;
    // Asking again for the schedule in use succeeds without touching the disk and keeps unsaved
    // changes; `force` is how reload() gets past this.
    if (m_current_name == name && !force)
        return true;
    if (!accept_name(name))
        return false;

    // From here on the switch is committed: name, path and configured key change before the file
    // is read. When reading fails, load() returns false with an empty schedule in use under the
    // new name, not the former one.
    log::info(QStringLiteral("Loading schedule: ") + name);
    m_schedule_path = path_of(name);
    m_current_name = name;
    m_configs.assign(CURRENT_SCHEDULE_KEY, json::std_str(name));
    // A file kept back at an earlier load is looked at anew.
    if (absolute(m_schedule_path) == m_kept_path)
        m_kept_path.clear();

    ScheduleParser parser(m_schedule_path);
    if (auto loaded = parser.load()) {
        m_schedule = std::move(*loaded);
        log::success(QStringLiteral("Schedule loaded from ") + m_schedule_path);
    } else if (parser.failure() == ScheduleParser::Failure::NotFound) {
        // A missing file is not a failure: an empty schedule is written under that name and the
        // switch is announced as usual. This goes through write_file() because save() would first
        // collect edits made to the former schedule.
        log::warning(QStringLiteral("Schedule file not found, creating a new one..."));
        m_schedule = new_empty_schedule();
        write_file(m_schedule_path);
    } else {
        log::error(QStringLiteral("Failed to load schedule: ") + parser.error());
        m_schedule = new_empty_schedule();
        // The backup has to come before any write, since the write below replaces the only copy of
        // the unreadable text. If the file has vanished meanwhile there is nothing to back up, and
        // a new one is written.
        if (QFileInfo::exists(m_schedule_path) && !back_up_unreadable(m_schedule_path)) {
            // Setting this path is what makes write_file() refuse the file from now on. It stays
            // set until the same name is loaded again.
            m_kept_path = absolute(m_schedule_path);
            report_kept_file(m_schedule_path);
            return false;
        }
        write_file(m_schedule_path);
        return false;
    }
    announce_switch();
    return true;
} catch (...) {
    velisto::report_unhandled_exception("ScheduleManager.load");
    return false;
}

void ScheduleManager::report_kept_file(const QString &path)
{
    log::error(QStringLiteral("The unreadable schedule file %1 could not be backed up and is left as it is; an empty "
                              "schedule is in use and is not saved over it")
                   .arg(path));
    // Without a notification manager the log line above is the only report.
    NotificationManager *notifications = NotificationManager::application_manager();
    if (!notifications)
        return;
    // Created at the first need and reused for later reports; as a child of this object it is
    // deleted along with it.
    if (!m_file_notices)
        m_file_notices = new NotificationProvider(FILE_NOTICES_ID,
                                                  QCoreApplication::translate("NotificationProviders", "Schedule Files"),
                                                  QStringLiteral("ic_fluent_calendar_cancel_20_regular"), true,
                                                  notifications, this);
    notification::NotificationData notice;
    notice.provider_id = FILE_NOTICES_ID;
    notice.level = notification::WARNING;
    notice.title = QCoreApplication::translate("ScheduleManager", "Schedule file left untouched");
    notice.message = QCoreApplication::translate("ScheduleManager",
                                                 "\"%1\" could not be read, and no backup copy of it could be made, so "
                                                 "it was left as it is. An empty schedule is in use and will not be "
                                                 "saved over it.")
                         .arg(QFileInfo(path).fileName());
    notice.icon = m_file_notices->icon();
    // Whether the file was touched matters more than the usual switches: it always goes to the
    // tray as well. At start-up the tray comes after the schedule, so it is sent from the event loop.
    notification::NotificationProviderConfig config = m_file_notices->get_config();
    // Changed on a local copy, so the stored settings of the provider stay as they are and only
    // this notice is forced to the tray.
    config.use_system_notify = true;
    // The provider is the context object of the timer: if it is destroyed before the event loop
    // gets here, the lambda does not run. Notice and config are captured by value because the
    // locals are gone by then, and the manager is asked for again at that moment.
    QTimer::singleShot(0, m_file_notices, [provider = m_file_notices, notice, config] {
        if (NotificationManager *manager = provider->manager())
            manager->dispatch(notice, config);
    });
}

bool ScheduleManager::back_up_unreadable(const QString &path)
{
    const QDir backup_dir(QDir(m_schedules_dir).filePath(QStringLiteral("backup")));
    const QString stamp = clock::now().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    // Two failures within one second must not overwrite the first copy.
    QString target = backup_dir.filePath(stamp + EXTENSION);
    // Counts up from 2 until a name is free: the first copy of a second is named by the bare
    // stamp, the next ones end in _2 and _3.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = backup_dir.filePath(QStringLiteral("%1_%2%3").arg(stamp).arg(n).arg(EXTENSION));

    log::info(QStringLiteral("Original schedule backed up to ") + QFileInfo(target).fileName());
    QString error;
    // mkpath() also succeeds when the folder is already there, so only a folder that cannot be
    // made ends here. Either false return makes load() keep the unreadable file.
    if (!QDir().mkpath(backup_dir.path())) {
        log::error(QStringLiteral("Error saving schedule: cannot create the folder ") + backup_dir.path());
        return false;
    }
    if (!copy_file(path, target, &error)) {
        log::error(QStringLiteral("Error saving schedule: ") + error);
        return false;
    }
    return true;
}

// Changes in memory that were not saved are lost, as load() replaces the schedule with the file's
// content. The force flag is needed because the name is by definition the current one.
bool ScheduleManager::reload()
{
    if (!m_current_name)
        return false;
    return load(*m_current_name, true);
}

ScheduleData ScheduleManager::schedule_for_change()
{
    // The copy below holds the pending edits only because directly connected slots finish, and
    // their modify() calls with them, before the emit returns. A queued connection would deliver
    // them too late.
    Q_EMIT pendingEditsRequested();
    return m_schedule;
}

// Changes memory only; name, path and file stay as they are. The new schedule is not compared with
// the old one, so handing in an equal one still emits the signal.
bool ScheduleManager::modify(const ScheduleData &schedule)
{
    if (m_readonly) {
        log::warning(QStringLiteral("Attempt to modify schedule while in read-only mode. Blocked."));
        return false;
    }
    // Stored before the emit, so that slots calling schedule() see the same data as the signal
    // carries.
    m_schedule = schedule;
    Q_EMIT scheduleModified(m_schedule);
    return true;
}

bool ScheduleManager::modify_by_dict(const json::Json &map)
{
    QString error;
    // Converted in full before anything is replaced, so a map that does not fit leaves the
    // schedule in use untouched. The read-only check follows in modify().
    const auto schedule = schedule_from_json(map, &error);
    if (!schedule) {
        log::error(QStringLiteral("Failed to modify schedule: ") + error);
        return false;
    }
    return modify(*schedule);
}

bool ScheduleManager::modify_by_dict(const QVariantMap &map)
{
    return modify_by_dict(json::from_variant(map));
}

bool ScheduleManager::save(const QString &path)
try {
    // Has to come before the write, or edits still held by the editor would miss the file. In
    // read-only mode modify() refuses them, and the schedule is written as it stands.
    Q_EMIT pendingEditsRequested();
    // A given path serves this one write: m_schedule_path is not changed, so the next save()
    // without a path goes to the usual file again.
    return write_file(path.isEmpty() ? m_schedule_path : path);
} catch (...) {
    velisto::report_unhandled_exception("ScheduleManager.save");
    return false;
}

bool ScheduleManager::write_file(const QString &target)
{
    // Placed here so that it covers a path passed to save() as well as the writes of load() and
    // adopt().
    if (!m_kept_path.isEmpty() && absolute(target) == m_kept_path) {
        log::error(QStringLiteral("Error saving schedule: %1 holds an unreadable schedule that could not be backed "
                                  "up; it is not written over")
                       .arg(target));
        return false;
    }
    QString error;
    // Today's class swaps live in the schedule in use only; the records rebuild them after a restart.
    if (!files::write_atomic(target, schedule_file_text(class_swap::without_swap_overrides(m_schedule)), &error)) {
        log::error(QStringLiteral("Error saving schedule: ") + error);
        return false;
    }
    log::success(QStringLiteral("Schedule saved to ") + QFileInfo(target).fileName());
    return true;
}

QVariantList ScheduleManager::schedules() const
try {
    QVariantList result;
    const QDir dir(m_schedules_dir);
    // Subfolders are not entered, so the copies in backup/ do not show up in the list. The order
    // is whatever the file system gives.
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Unsorted);
    for (const QFileInfo &file : files) {
        // QDir matches name filters without regard to case, so "A.JSON" gets through the filter.
        // It is dropped here because path_of() appends a lower-case ".json" and might not find it
        // under its listed name.
        if (!file.fileName().endsWith(EXTENSION))
            continue;
        result.append(QVariantMap{
            {QStringLiteral("name"), file.fileName().chopped(EXTENSION.size())},
            {QStringLiteral("path"), file.absoluteFilePath()},
            {QStringLiteral("type"), QStringLiteral("local")},
        });
    }
    return result;
} catch (...) {
    velisto::report_unhandled_exception("ScheduleManager.schedules");
    return {};
}

// Creates the file only; the schedule in use stays, and no signal is emitted.
bool ScheduleManager::add(const QString &name)
try {
    if (!accept_name(name))
        return false;
    const QString path = path_of(name);
    if (QFileInfo::exists(path)) {
        log::warning(QStringLiteral("Schedule already exists: ") + name);
        return false;
    }
    QString error;
    if (!files::write_atomic(path, schedule_file_text(new_empty_schedule()), &error)) {
        log::error(QStringLiteral("Error creating new schedule: ") + error);
        return false;
    }
    log::success(QStringLiteral("New schedule created: ") + name);
    return true;
} catch (...) {
    velisto::report_unhandled_exception("ScheduleManager.add");
    return false;
}

bool ScheduleManager::deleteSchedule(const QString &name)
try {
    // The schedule in use must keep its file, so another one has to be loaded before this one can
    // go.
    if (m_current_name == name) {
        log::warning(QStringLiteral("Cannot delete current schedule: ") + name);
        return false;
    }
    if (!accept_name(name))
        return false;
    QFile file(path_of(name));
    // A file that is already gone counts as deleted, which makes a repeated call succeed.
    if (!file.exists())
        return true;
    if (!file.remove()) {
        log::error(QStringLiteral("Error deleting schedule: ") + file.errorString());
        return false;
    }
    log::info(QStringLiteral("Schedule deleted: ") + name);
    return true;
} catch (...) {
    velisto::report_unhandled_exception("ScheduleManager.deleteSchedule");
    return false;
}

// Works on bytes and does not parse them, so an unreadable schedule can be duplicated too. The
// schedule in use does not change.
bool ScheduleManager::duplicate(const QString &source, const QString &destination)
try {
    if (!accept_name(source) || !accept_name(destination))
        return false;
    const QString from = path_of(source);
    const QString to = path_of(destination);
    if (!QFileInfo::exists(from))
        return false;
    // Copying never replaces another schedule.
    if (QFileInfo::exists(to)) {
        log::warning(QStringLiteral("Target schedule name already exists: ") + destination);
        return false;
    }
    QString error;
    if (!copy_file(from, to, &error)) {
        log::error(QStringLiteral("Error copying schedule: ") + error);
        return false;
    }
    log::success(QStringLiteral("Schedule copied: %1 -> %2").arg(source, destination));
    return true;
} catch (...) {
    velisto::report_unhandled_exception("ScheduleManager.duplicate");
    return false;
}

bool ScheduleManager::rename(const QString &old_name, const QString &new_name)
try {
    if (current_schedule_locked())
        return false;
    if (!accept_name(old_name) || !accept_name(new_name))
        return false;
    const QString from = path_of(old_name);
    const QString to = path_of(new_name);
    if (!QFileInfo::exists(from)) {
        log::warning(QStringLiteral("Schedule to rename does not exist: ") + old_name);
        return false;
    }
    // Also refuses a rename to the same name, because the target then exists.
    if (QFileInfo::exists(to)) {
        log::warning(QStringLiteral("Target schedule name already exists: ") + new_name);
        return false;
    }
    QFile file(from);
    if (!file.rename(to)) {
        log::error(QStringLiteral("Failed to rename schedule: ") + file.errorString());
        return false;
    }
    log::success(QStringLiteral("Schedule renamed: %1 -> %2").arg(old_name, new_name));
    // The file is just as unreadable under its new name, so the mark moves with it; otherwise the
    // next save would write over it.
    if (absolute(from) == m_kept_path)
        m_kept_path = absolute(to);

    // Done only after the file has moved. Without the new path the next save would bring back a
    // file under the old name, and without the new key the next start would look for that old
    // name. The content in memory is kept and not read again.
    if (m_current_name == old_name) {
        m_current_name = new_name;
        m_schedule_path = to;
        m_configs.assign(CURRENT_SCHEDULE_KEY, json::std_str(new_name));
        announce_switch();
    }
    return true;
} catch (...) {
    velisto::report_unhandled_exception("ScheduleManager.rename");
    return false;
}

bool ScheduleManager::adopt(const ScheduleData &schedule, const QString &name)
{
    if (!accept_name(name))
        return false;
    // The new schedule goes in before the write because write_file() writes m_schedule. The three
    // former values are held until the write has worked and put back if it fails; no signal is
    // sent in between, so listeners never hear of a refused adoption.
    ScheduleData previous = std::exchange(m_schedule, schedule);
    std::optional<QString> previous_name = std::exchange(m_current_name, name);
    QString previous_path = std::exchange(m_schedule_path, path_of(name));
    // An existing file of that name is replaced, except the kept unreadable one, which
    // write_file() refuses.
    if (!write_file(m_schedule_path)) {
        m_schedule = std::move(previous);
        m_current_name = std::move(previous_name);
        m_schedule_path = std::move(previous_path);
        return false;
    }
    announce_switch();
    return true;
}

bool ScheduleManager::importSchedule()
try {
    const QString chosen = m_dialogs->open_file(QCoreApplication::translate("ImportScheduleDialog", "Import Schedule"),
                                                QCoreApplication::translate("ImportScheduleDialog", "Velisto 2 JSON Files (*.json)"),
                                                m_schedules_dir);
    if (chosen.isEmpty()) {
        log::info(QStringLiteral("User cancelled import."));
        return false;
    }
    const QFileInfo source(chosen);
    if (!source.exists()) {
        log::error(QStringLiteral("Selected file does not exist: ") + chosen);
        return false;
    }

    QString error;
    const auto bytes = files::read_all(chosen, &error);
    std::optional<ScheduleData> schedule;
    if (bytes) {
        const QByteArray text = bytes->trimmed();
        // An empty file is parsed as an empty object, as ScheduleParser does, so it does not fail
        // as broken JSON; schedule_from_json() then decides whether it is accepted.
        if (auto data = json::parse(text.isEmpty() ? QByteArray("{}") : text, &error))
            schedule = schedule_from_json(*data, &error);
    }
    // Only the last suffix is cut: "class.a.json" gives "class.a".
    QString name = source.completeBaseName();
    // Set only when the content was good, so that an earlier read or parse error is not replaced
    // by one about the name.
    if (schedule && !is_valid_name(name))
        error = QStringLiteral("\"%1\" cannot be used as a schedule name").arg(name);
    if (!schedule || !is_valid_name(name)) {
        log::error(QStringLiteral("Failed to import schedule: ") + error, true);
        return false;
    }

    // A file from elsewhere never replaces another schedule of the same name: it gets a free name.
    if (absolute(path_of(name)) != source.absoluteFilePath()) {
        // exchange() stores the free name in `name` and returns the one asked for, which is needed
        // for the log line. A file picked from the schedules folder itself skips this and is
        // written back under its own name.
        const QString base = std::exchange(name, files::free_name(m_schedules_dir, name, EXTENSION));
        if (name != base)
            log::info(QStringLiteral("A schedule named \"%1\" exists already; importing as \"%2\"").arg(base, name));
    }

    const QString target = path_of(name);
    // Written from the local copy before any member changes, so a failed write leaves the schedule
    // in use as it was and needs no rollback. write_file() would not do here, since it writes
    // m_schedule.
    if (!files::write_atomic(target, schedule_file_text(*schedule), &error)) {
        log::error(QStringLiteral("Failed to import schedule: ") + error, true);
        return false;
    }
    m_schedule = std::move(*schedule);
    // The configured key is not written here, just as in adopt().
    m_current_name = name;
    m_schedule_path = target;
    log::success(QStringLiteral("Schedule saved to ") + QFileInfo(target).fileName());
    announce_switch();
    log::success(QStringLiteral("Schedule imported from ") + source.fileName());
    return true;
} catch (...) {
    velisto::report_unhandled_exception("ScheduleManager.importSchedule");
    return false;
}

bool ScheduleManager::exportSchedule(const QString &name)
try {
    // Tested ahead of accept_name(), which would refuse it too, to give this case its own message.
    if (name.isEmpty()) {
        log::warning(QStringLiteral("未指定课程表名，无法导出"));
        return false;
    }
    if (!accept_name(name))
        return false;
    const QString source = path_of(name);
    if (!QFileInfo::exists(source)) {
        log::error(QStringLiteral("课程表不存在: ") + name);
        return false;
    }
    const QString target = m_dialogs->save_file(QCoreApplication::translate("ExportScheduleDialog", "Export Schedule"),
                                                QCoreApplication::translate("ExportScheduleDialog", "Velisto 2 JSON Files (*.json)"),
                                                name + EXTENSION);
    // An empty path means the dialog was cancelled, which is not logged as an error.
    if (target.isEmpty())
        return false;
    QString error;
    if (!copy_file(source, target, &error)) {
        log::error(QStringLiteral("Export failed: ") + error);
        return false;
    }
    log::success(QStringLiteral("Schedule '%1' exported to: %2").arg(name, target));
    return true;
} catch (...) {
    velisto::report_unhandled_exception("ScheduleManager.exportSchedule");
    return false;
}

// A name that could not be used gives false as well, so false alone does not mean that the name is
// free to take.
bool ScheduleManager::checkNameExists(const QString &name) const
{
    return is_valid_name(name) && QFileInfo::exists(path_of(name));
}

bool ScheduleManager::openSchedulesFolder()
try {
    if (m_desktop->open_url(QUrl::fromLocalFile(m_schedules_dir)))
        return true;
    log::error(QStringLiteral("Failed to open schedules folder: ") + m_schedules_dir);
    return false;
} catch (...) {
    velisto::report_unhandled_exception("ScheduleManager.openSchedulesFolder");
    return false;
}

void ScheduleManager::set_readonly(bool readonly)
{
    // Compared before the assignment and emitted after it: slots that call isReadonly() get the
    // new value, and setting the same value again is logged but sends no signal.
    const bool changed = m_readonly != readonly;
    m_readonly = readonly;
    log::info(QStringLiteral("Schedule read-only mode set to: ") + (readonly ? QStringLiteral("true") : QStringLiteral("false")));
    if (changed)
        Q_EMIT readonlyChanged();
}

} // namespace velisto
