#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temporary folder of files for a loopback server to serve (`--static`); unlike TempRoot it does
// not become the installation root.
class ServedFiles
{
public:
    [[nodiscard]] QString path() const { return m_dir.path(); }
    [[nodiscard]] QString filePath(const QString &relative) const { return m_dir.filePath(relative); }
    // Writes a file under the folder, creating its folders.
    bool write(const QString &relative, const QByteArray &content) const;

private:
    QTemporaryDir m_dir;
};
