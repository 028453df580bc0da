#pragma once

#include <QObject>
#include <QString>

namespace velisto {

// Resolves paths of the program's files for QML. Each slot takes a path relative to its base and
// returns the file: URL of the absolute path with links and ".." resolved; the file need not exist.
class PathManager : public QObject
{
    Q_OBJECT

public:
    explicit PathManager(QObject *parent = nullptr);

public Q_SLOTS:
    // Under the installation root.
    [[nodiscard]] QString root(const QString &path = {}) const;
    // Under assets.
    [[nodiscard]] QString assets(const QString &path = {}) const;
    // Under src/qml/Velisto, the program's own QML files.
    [[nodiscard]] QString qml(const QString &path = {}) const;
    // Under assets/images.
    [[nodiscard]] QString images(const QString &path = {}) const;

private:
    [[nodiscard]] static QString url_under(const QString &base, const QString &path);
};

} // namespace velisto
