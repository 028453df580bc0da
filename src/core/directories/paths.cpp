/*
 * Finds and remembers the installation root and builds absolute paths beneath it. The root sits in
 * one static string shared by root and set_root; empty means not looked up yet, so setting an
 * empty path makes the next call search again. The under functions join and clean text only,
 * whereas resolved asks the file system about path components.
 */
#include "core/directories/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace velisto::paths {

namespace {

QString find_root()
{
    // Used as given, without looking for src/qml in it; a relative value is made absolute against
    // the working directory.
    const QString from_environment = qEnvironmentVariable("VELISTO_ROOT");
    if (!from_environment.isEmpty())
        return QDir(from_environment).absolutePath();

    // applicationDirPath needs an application object, so without one the search starts from the
    // working directory.
    QString start = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    QDir dir(start);
    while (true) {
        if (QFileInfo(dir.filePath(QString::fromLatin1(QML_PATH))).isDir())
            return dir.absolutePath();
        // At the filesystem root cdUp fails and ends the loop; the starting folder then serves as
        // the root.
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
    // Cleaning works on the text alone: "themes/../logs" becomes "logs" even if themes is a link.
    return QDir::cleanPath(root() + QLatin1Char('/') + relative);
}

QString under(const char *base, const QString &relative)
{
    const QString base_path = QString::fromLatin1(base);
    return under_root(relative.isEmpty() ? base_path : base_path + QLatin1Char('/') + relative);
}

QString resolved(const QString &path)
{
    // Not QFileInfo::absoluteFilePath: it folds ".." before links are seen.
    const QString native = QDir::fromNativeSeparators(path);
    const QString absolute = QDir::isRelativePath(native) ? QDir::currentPath() + QLatin1Char('/') + native : native;
    const QStringList parts = absolute.split(QLatin1Char('/'));

    // The first element is the filesystem root ("" on Unix, "C:" on Windows).
    QString current = parts.first() + QLatin1Char('/');
    // Below a missing component nothing can exist, so the disk is not asked again until a ".."
    // climbs back to a folder that does.
    bool existing = true;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            // The root has no parent, so ".." stays there.
            if (QDir(current).isRoot())
                continue;
            // Links in the existing part are already replaced, so dropping the last name gives the
            // true parent. With /a/link pointing to /b/c, /a/link/../x becomes /b/x.
            current = QDir::cleanPath(current + QStringLiteral("/.."));
            if (!existing)
                existing = QFileInfo::exists(current);
            continue;
        }
        const QString next = current.endsWith(QLatin1Char('/')) ? current + part : current + QLatin1Char('/') + part;
        if (existing) {
            const QFileInfo info(next);
            // exists() follows links and is false for a dangling one, hence the second test.
            if (info.exists() || info.isSymLink()) {
                const QString canonical = info.canonicalFilePath();
                // A dangling link has no canonical form: keep its own name.
                current = canonical.isEmpty() ? next : canonical;
                continue;
            }
            existing = false;
        }
        current = next;
    }
    return QDir::cleanPath(current);
}

} // namespace velisto::paths
