/*
 * Runs the import and export actions from the file dialog to the final log message. Export
 * converts the stored file of a schedule straight to the chosen path. Import picks a free schedule
 * name, has the converter write a VL2 file under it, reads that file back and hands the records to
 * the manager. Failures end as a log entry and a false result, because the callers are QML slots
 * that take a bool and not an exception.
 */
#include "core/convertor/schedule_io.h"

#include "core/convertor/conversion_error.h"
#include "core/convertor/schedule_converter.h"
#include "core/platform/file_dialogs.h"
#include "core/schedule/schedule_manager.h"
#include "core/utils/atomic_file.h"
#include "core/utils/free_name.h"
#include "core/utils/logger.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace velisto {

// The manager must not be null: it is used at once to register this object. As the QObject parent
// it also deletes this object.
ScheduleIO::ScheduleIO(ScheduleManager *manager, platform::FileDialogs *dialogs)
    : QObject(manager)
    , m_manager(manager)
    , m_dialogs(dialogs)
{
    // m_dialogs is the pointer used everywhere; m_own_dialogs only keeps the fallback alive and
    // stays empty when the caller supplied dialogs.
    if (!m_dialogs) {
        m_own_dialogs = std::make_unique<platform::QtFileDialogs>();
        m_dialogs = m_own_dialogs.get();
    }
    m_manager->set_schedule_io(this);
}

// Defined here and not in the header, where FileDialogs is only declared: the unique_ptr needs the
// complete type to delete it.
ScheduleIO::~ScheduleIO() = default;

// Returns false both when the user cancels and when the export fails; only a failure is logged.
bool ScheduleIO::exportToCSES(const QString &name)
{
    try {
        // Checked before the name is turned into a path and before the dialog opens, so a bad name
        // does not make the user choose a file first.
        if (!ScheduleManager::is_valid_name(name))
            throw ConversionError(QStringLiteral("\"%1\" is not a schedule name").arg(name));
        // The stored file is exported; edits held only in memory are not part of it.
        const QString source = m_manager->path_of(name);
        const QString output_path =
            m_dialogs->save_file(QCoreApplication::translate("ExportScheduleDialog", "Export Schedule"),
                                 QCoreApplication::translate("ExportScheduleDialog", "CSES Format (*.yaml *.yml)"),
                                 name + QStringLiteral(".yaml"));
        if (output_path.isEmpty())
            return false;
        // Loading checks the stored file as a VL2 document before anything is written; both calls
        // throw on failure, so the success message is reached only after the write.
        ScheduleConverter::from_vl2(source).to_cses(output_path);
        log::success(QStringLiteral("Exported schedule to %1").arg(output_path));
        return true;
    } catch (const std::exception &e) {
        log::error(QStringLiteral("Export failed: %1").arg(QString::fromUtf8(e.what())), true);
        return false;
    }
}

bool ScheduleIO::importCSES()
{
    return import_from(Source::Cses);
}

bool ScheduleIO::importVL1()
{
    return import_from(Source::Vl1);
}

// Both imports share this sequence and differ only in dialog texts, name suffix and converter.
// Cancelling and a vanished file return early, before a name is chosen or a file written.
bool ScheduleIO::import_from(Source source)
{
    const bool cses = source == Source::Cses;
    const QString file_path =
        cses ? m_dialogs->open_file(QCoreApplication::translate("ImportScheduleDialog", "Import CSES Schedule"),
                                    QCoreApplication::translate("ImportScheduleDialog", "CSES YAML Files (*.yaml *.yml)"),
                                    m_manager->schedules_dir())
             : m_dialogs->open_file(QCoreApplication::translate("ImportScheduleDialog", "Import Velisto 1 Schedule"),
                                    QCoreApplication::translate("ImportScheduleDialog", "Velisto 1 JSON Files (*.json)"),
                                    m_manager->schedules_dir());
    if (file_path.isEmpty()) {
        log::info(QStringLiteral("User cancelled import."));
        return false;
    }
    const QFileInfo chosen(file_path);
    if (!chosen.exists()) {
        log::error(QStringLiteral("Selected file does not exist: %1").arg(file_path));
        return false;
    }

    try {
        // completeBaseName cuts only the last extension: "term.a.yaml" gives "term.a - CSES". The
        // suffix keeps a CSES and a VL1 import of equally named files apart. The validity check
        // comes after it because the full text becomes the schedule name.
        const QString base = chosen.completeBaseName() + (cses ? QStringLiteral(" - CSES") : QStringLiteral(" - VL1"));
        if (!ScheduleManager::is_valid_name(base))
            throw ConversionError(QStringLiteral("\"%1\" cannot be used as a schedule name").arg(base));
        // An earlier import of the same file may have been edited since: it is never replaced.
        const QString name = files::free_name(m_manager->schedules_dir(), base, QStringLiteral(".json"));
        if (name != base)
            log::info(QStringLiteral("A schedule named \"%1\" exists already; importing as \"%2\"").arg(base, name));
        const QString target = m_manager->path_of(name);
        // The source is read and checked here, before to_vl2 writes, so an unreadable file leaves
        // no new schedule behind.
        const ScheduleConverter converter =
            cses ? ScheduleConverter::from_cses(file_path) : ScheduleConverter::from_vl1(file_path);
        converter.to_vl2(target);

        // The manager gets the records as read from the new file, not those in the converter's
        // memory, which proves that the file can be loaded again. Each step is skipped once an
        // earlier one has failed, so `error` keeps the message of the first failure.
        QString error;
        const auto written = files::read_all(target, &error);
        const auto parsed = written ? json::parse(*written, &error) : std::nullopt;
        const auto schedule = parsed ? schedule_from_json(*parsed, &error) : std::nullopt;
        if (!schedule)
            throw ConversionError(QStringLiteral("Cannot read back %1: %2").arg(target, error));
        if (!m_manager->adopt(*schedule, name))
            throw ConversionError(QStringLiteral("Cannot save the imported schedule to %1").arg(target));

        log::success(cses ? QStringLiteral("Imported CSES schedule from %1").arg(file_path)
                          : QStringLiteral("Imported VL1 schedule from %1").arg(file_path));
        return true;
    } catch (const std::exception &e) {
        log::error(QStringLiteral("Import failed: %1").arg(QString::fromUtf8(e.what())), true);
        return false;
    }
}

} // namespace velisto
