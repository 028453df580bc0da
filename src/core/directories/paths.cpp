#include "core/directories/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace velisto::paths {

namespace {

QString find_root()
{
    const QString from_environment = qEnvironmentVariable("VELISTO_ROOT");
    if (!from_environment.isEmpty())
        return QDir(from_environment).absolutePath();

    QString start = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    QDir dir(start);
    while (true) {
        if (QFileInfo(dir.filePath(QString::fromLatin1(QML_PATH))).isDir())
            return dir.absolutePath();
        if (!dir.cdUp())
            break;
    }
    return QDir(start).absolutePath();
}

QString &stored_root()
{
    static QString root_path;
    return root_path;
}

} // namespace

QStringList all_paths()
{
    return {QString::fromLatin1(SRC_PATH),     QString::fromLatin1(ASSETS_PATH),
            QString::fromLatin1(QML_PATH),     QString::fromLatin1(THEMES_PATH),
            QString::fromLatin1(PLUGINS_PATH), QString::fromLatin1(BUILTIN_PLUGINS_PATH),
            QString::fromLatin1(EXAMPLES_PATH)};
}

QString root()
{
    QString &root_path = stored_root();
    if (root_path.isEmpty())
        root_path = find_root();
    return root_path;
}

void set_root(const QString &root_path)
{
    stored_root() = root_path.isEmpty() ? QString() : QDir(root_path).absolutePath();
}

QString under_root(const QString &relative)
{
    if (relative.isEmpty())
        return root();
    return QDir::cleanPath(root() + QLatin1Char('/') + relative);
}

QString under(const char *base, const QString &relative)
{
    const QString base_path = QString::fromLatin1(base);
    return under_root(relative.isEmpty() ? base_path : base_path + QLatin1Char('/') + relative);
}

} // namespace velisto::paths
