/*
 * Builds the temporary root and makes it the program's root: the constructor fills the folder
 * first and publishes its path last, and the destructor withdraws the path before the folder is
 * removed. Tests reach files through paths relative to the root; three free functions resolve
 * paths against folders fixed at compile time instead.
 */
#include "temp_root.h"

#include "core/directories/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

void link(const QString &from, const QString &to)
{
    // QFile::link does not create missing parent folders.
    QDir().mkpath(QFileInfo(to).absolutePath());
    // A missing source is skipped, so the root then simply lacks that folder.
    if (QFileInfo::exists(from))
        QFile::link(from, to);
}

void copy_folder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    const QDir source(from);
    // Files directly in the folder are copied; subfolders are not.
    for (const QFileInfo &entry : source.entryInfoList(QDir::Files))
        QFile::copy(entry.absoluteFilePath(), to + QLatin1Char('/') + entry.fileName());
}

} // namespace

TempRoot::TempRoot()
{
    const QString checkout = QStringLiteral(VELISTO_SOURCE_DIR);
    for (const char *folder : {"src/qml", "src/plugins", "src/themes", "assets/images"})
        link(checkout + QLatin1Char('/') + QLatin1String(folder), filePath(QLatin1String(folder)));
    link(buildPath(QStringLiteral("assets/locales")), filePath(QStringLiteral("assets/locales")));
    copy_folder(checkout + QStringLiteral("/assets/audio"), filePath(QStringLiteral("assets/audio")));
    velisto::paths::set_root(path());
    // Child processes inherit the variable, which set_root() cannot give them.
    qputenv("VELISTO_ROOT", path().toUtf8());
}

TempRoot::~TempRoot()
{
    velisto::paths::set_root({});
    qunsetenv("VELISTO_ROOT");
}

QString TempRoot::filePath(const QString &relative) const
{
    return m_dir.filePath(relative);
}

bool TempRoot::write(const QString &relative, const QByteArray &content) const
{
    const QString target = filePath(relative);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray TempRoot::read(const QString &relative) const
{
    QFile file(filePath(relative));
    // A file that cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString sourcePath(const QString &relative)
{
    return QStringLiteral(VELISTO_SOURCE_DIR) + QLatin1Char('/') + relative;
}

QString buildPath(const QString &relative)
{
    return QStringLiteral(VELISTO_BUILD_ROOT) + QLatin1Char('/') + relative;
}

QString corpusPath(const QString &relative)
{
    return QDir::cleanPath(QStringLiteral(VELISTO_CORPUS_DIR) + QLatin1Char('/') + relative);
}
