/*
 * Writes one file below the temporary folder, reporting a failed folder creation, open or short
 * write as false.
 */
#include "served_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool ServedFiles::write(const QString &relative, const QByteArray &content) const
{
    const QString path = filePath(relative);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}
