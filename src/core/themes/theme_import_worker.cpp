/*
 * Checks a theme archive, clears the folder it replaces and extracts its entries, then reports the
 * outcome in a single signal. run is the entry point: it calls import, which returns an
 * untranslated template on failure and an empty text on success, and passes the result on through
 * finished. The limits are checked before the old folder is removed, and that removal comes before
 * the first entry is written. The receiver turns the template into text with message or
 * translated_message.
 */
#include "core/themes/theme_import_worker.h"

#include "core/themes/theme_archive_layout.h"
#include "core/themes/theme_folder.h"
#include "core/utils/zip_archive.h"

#include <QCoreApplication>
#include <QDir>

namespace velisto {

namespace {

const char *problem_message(archive::Problem problem)
{
    // The problems without a text of their own are listed instead of being caught by a default, so
    // a compiler that warns about unhandled enumerators points here when one is added. They share
    // the general text at the end.
    switch (problem) {
    case archive::Problem::Missing:
        return QT_TRANSLATE_NOOP("ThemeManager", "Theme archive does not exist: %1");
    case archive::Problem::ArchiveTooLarge:
        return QT_TRANSLATE_NOOP("ThemeManager", "Theme archive is too large.");
    case archive::Problem::NotZip:
        return QT_TRANSLATE_NOOP("ThemeManager", "Theme archive is not a valid ZIP file: %1");
    case archive::Problem::TooManyEntries:
        return QT_TRANSLATE_NOOP("ThemeManager", "Theme archive contains too many files.");
    case archive::Problem::TooLarge:
        return QT_TRANSLATE_NOOP("ThemeManager", "Extracted theme is too large.");
    case archive::Problem::UnsafeRatio:
        return QT_TRANSLATE_NOOP("ThemeManager", "Theme archive has an unsafe compression ratio.");
    case archive::Problem::None:
    case archive::Problem::Empty:
    case archive::Problem::Symlink:
    case archive::Problem::UnsafeName:
        break;
    }
    return QT_TRANSLATE_NOOP("ThemeManager", "Theme archive could not be read: %1");
}

} // namespace

ThemeImportWorker::ThemeImportWorker(QString archive_path, QString themes_dir, QObject *parent)
    : QObject(parent)
    , m_archive_path(std::move(archive_path))
    , m_themes_dir(std::move(themes_dir))
{
}

QString ThemeImportWorker::message(const QString &source, const QString &argument)
{
    // Some templates have no %1, and QString::arg warns when it finds no place marker, so those
    // are returned as they are.
    return source.contains(QLatin1String("%1")) ? source.arg(argument) : source;
}

QString ThemeImportWorker::translated_message(const QString &source, const QString &argument)
{
    // The template is translated before its argument is filled in, because the translation is
    // looked up by the text that still contains %1.
    return message(QCoreApplication::translate("ThemeManager", source.toUtf8().constData()), argument);
}

void ThemeImportWorker::run()
{
    QString argument;
    QStringList theme_ids;
    const QString failure = import(&argument, &theme_ids);
    Q_EMIT finished(failure.isEmpty(), failure, argument, theme_ids);
}

QString ThemeImportWorker::import(QString *argument, QStringList *theme_ids) const
{
    const archive::Limits limits;
    archive::CheckResult check;
    const std::unique_ptr<archive::ZipArchive> zip = archive::ZipArchive::open(m_archive_path, limits, &check);
    if (zip)
        check = zip->check(limits, archive::SizeLimitsOnly);
    // check holds the result of open when no archive came back, and otherwise that of the full
    // check, so this one test covers both. Past it, zip is used without a null test.
    if (!check.ok()) {
        *argument = check.detail;
        return QString::fromLatin1(problem_message(check.problem));
    }

    const ThemeArchiveLayout layout(*zip, m_themes_dir);
    if (layout.theme_folder().isEmpty()) {
        *argument = m_archive_path;
        return QStringLiteral(QT_TRANSLATE_NOOP("ThemeManager", "Theme archive has no usable file name: %1"));
    }
    // A folder named after the archive is replaced as a whole; a theme folder of the archive's
    // own top-level name only when it holds another theme (the user confirmed that conflict).
    const bool replace = !layout.single_folder() || theme_folder::holds_other_theme(layout, layout.theme_folder());
    // remove also returns true when the folder does not exist, so a first installation passes
    // here. A folder that cannot be removed ends the import before anything is extracted.
    if (replace && !theme_folder::remove(layout.theme_folder(), m_themes_dir)) {
        *argument = layout.theme_folder();
        return QStringLiteral(QT_TRANSLATE_NOOP("ThemeManager", "Cannot remove the theme folder %1"));
    }
    // The ids only serve the report of what was imported. A manifest that cannot be read adds no
    // id and does not fail the import.
    for (const archive::Entry *entry : layout.manifests()) {
        QString error;
        if (const std::optional<json::Json> manifest = layout.read_manifest(*entry, &error))
            theme_ids->append(json::string_or(*manifest, "id"));
    }
    QDir().mkpath(layout.extraction_root());

    for (const archive::Entry &entry : zip->entries()) {
        const QString relative = ThemeArchiveLayout::relative_path(entry);
        // An entry with an empty relative path has no target under the extraction root and is
        // skipped.
        if (relative.isEmpty())
            continue;
        QString error;
        // The first entry that fails ends the import, and its error text becomes the argument of
        // the message.
        if (!zip->extract(entry, layout.extraction_root(), relative, &error)) {
            *argument = error;
            return QStringLiteral(QT_TRANSLATE_NOOP("ThemeManager", "Theme archive could not be extracted: %1"));
        }
    }
    return {};
}

} // namespace velisto
