/*
 * Joins a relative path to a base folder, resolves links and dots against the disk and hands the
 * result to QML as a file URL; the four slots differ only in the base they pass.
 */
#include "core/directories/path_manager.h"

#include "core/directories/paths.h"

#include <QUrl>

namespace velisto {

PathManager::PathManager(QObject *parent)
    : QObject(parent)
{
}

QString PathManager::root(const QString &path) const
{
    return url_under(paths::root(), path);
}

QString PathManager::assets(const QString &path) const
{
    return url_under(paths::under(paths::ASSETS_PATH), path);
}

QString PathManager::qml(const QString &path) const
{
    return url_under(paths::under(paths::VL_PATH), path);
}

QString PathManager::images(const QString &path) const
{
    return url_under(paths::under(paths::IMAGES_PATH), path);
}

QString PathManager::url_under(const QString &base, const QString &path)
{
    // An empty path gives the base folder itself, without a trailing slash.
    const QString joined = path.isEmpty() ? base : base + QLatin1Char('/') + path;
    return QUrl::fromLocalFile(paths::resolved(joined)).toString();
}

} // namespace velisto
