/*
 * Makes and deletes a temporary folder whose lifetime is the caller's: the returned path is handed
 * back for removal.
 */
#include "core/plugin/plugin_download_directory.h"

#include <QDir>
#include <QTemporaryDir>

namespace velisto::plugin {

QString create_plugin_download_directory()
{
    // QTemporaryDir creates the folder readable by its owner only.
    QTemporaryDir directory(QDir::temp().filePath(QStringLiteral("velisto-plugin-XXXXXX")));
    if (!directory.isValid())
        return {};
    // Otherwise the folder would vanish when `directory` goes out of scope on return.
    directory.setAutoRemove(false);
    return directory.path();
}

void remove_plugin_download_directory(const QString &directory)
{
    // An empty QDir path means the working directory, which would then be deleted.
    if (directory.isEmpty())
        return;
    QDir(directory).removeRecursively();
}

} // namespace velisto::plugin
