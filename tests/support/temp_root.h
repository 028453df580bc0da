#pragma once

#include <QString>
#include <QTemporaryDir>

// A throw-away installation root for one test: the program's own read-only files (QML, built-in
// plugins and themes, images) are linked in from the checkout and the compiled catalogues from the
// build folder, the sounds folder is a copy (the program writes into it), and every data folder
// starts empty. The root becomes the
// program's root for the test's lifetime, so nothing is ever written into the checkout.
class TempRoot
{
public:
    TempRoot();
    ~TempRoot();
    TempRoot(const TempRoot &) = delete;
    TempRoot &operator=(const TempRoot &) = delete;

    [[nodiscard]] bool isValid() const { return m_dir.isValid(); }
    [[nodiscard]] QString path() const { return m_dir.path(); }
    [[nodiscard]] QString filePath(const QString &relative) const;
    // Writes a file under the root, creating its folders.
    bool write(const QString &relative, const QByteArray &content) const;
    [[nodiscard]] QByteArray read(const QString &relative) const;

private:
    QTemporaryDir m_dir;
};

// Path of a file in the checkout (read-only fixtures), in the build folder (compiled catalogues)
// or in the shared corpus.
[[nodiscard]] QString sourcePath(const QString &relative);
[[nodiscard]] QString buildPath(const QString &relative);
[[nodiscard]] QString corpusPath(const QString &relative);
