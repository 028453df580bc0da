/*
 * Counts up from 2 until neither file nor folder has the name; nothing is created, so the name is
 * not reserved.
 */
#include "core/utils/free_name.h"

#include <QDir>
#include <QFileInfo>

namespace velisto::files {

QString free_name(const QString &dir, const QString &base, const QString &extension)
{
    const QDir folder(dir);
    QString name = base;
    for (int n = 2; QFileInfo::exists(folder.filePath(name + extension)); ++n)
        name = QStringLiteral("%1 (%2)").arg(base).arg(n);
    return name;
}

} // namespace velisto::files
