/*
 * Produces plugin manifests and archives as test input and reads a folder back into a map, so a
 * test can compare what was installed with what it expected. archive() takes its manifest from
 * manifest() without overrides.
 */
#include "plugin_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

namespace plugin_fixture {

// Starts from the default fields, lets overrides replace them and joins the result by hand. A null
// QByteArray as override removes its field, which gives a manifest lacking, say, "entry". Values
// are inserted as they are, so id and version must not contain characters that JSON needs escaped.
QByteArray manifest(const QString &id, const QString &version, const QMap<QString, QByteArray> &overrides)
{
    QMap<QString, QByteArray> fields{
        {QStringLiteral("id"), '"' + id.toUtf8() + '"'},
        {QStringLiteral("name"), QByteArrayLiteral("\"Demo Plugin\"")},
        {QStringLiteral("version"), '"' + version.toUtf8() + '"'},
        {QStringLiteral("api_version"), QByteArrayLiteral("\">=0.6,<0.7\"")},
        {QStringLiteral("entry"), QByteArrayLiteral("\"main.qml\"")},
        {QStringLiteral("author"), QByteArrayLiteral("\"Velisto Tests\"")},
    };
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        fields.insert(it.key(), it.value());
    QByteArrayList members;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (!it.value().isNull())
            members.append('"' + it.key().toUtf8() + "\": " + it.value());
    }
    return "{" + members.join(", ") + "}";
}

ZipBuilder archive(const QString &id, const QString &version, const QString &root)
{
    ZipBuilder builder;
    // The version also goes into main.qml, so archives of two versions differ in more than the
    // manifest.
    builder.file(root + QStringLiteral("vlplugin.json"), manifest(id, version))
        .file(root + QStringLiteral("main.qml"), "import Velisto.SDK\nVL2Plugin {}\n// " + version.toUtf8() + '\n')
        .file(root + QStringLiteral("assets/readme.txt"), QByteArray("read me ").repeated(20), false);
    return builder;
}

QMap<QString, QByteArray> tree(const QString &dir)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    const QDir base(dir);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = base.relativeFilePath(path);
        // A link to a folder is handled as a file: the iterator does not descend into it, and
        // opening it fails, which yields "<link>". A link to a readable file yields the target's
        // content.
        if (info.isDir() && !info.isSymLink()) {
            // The trailing slash records folders too, so a leftover empty one shows up in a
            // comparison.
            files.insert(relative + QLatin1Char('/'), {});
        } else {
            QFile file(path);
            files.insert(relative, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<link>"));
        }
    }
    return files;
}

} // namespace plugin_fixture
