#include "core/notification/sound_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <stdexcept>

namespace velisto::sound {

namespace {

QString &chosen_path()
{
    static QString path;
    return path;
}

} // namespace

QString module_path()
{
    if (!chosen_path().isEmpty())
        return chosen_path();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("velisto_sound"));
}

void set_module_path(const QString &path)
{
    chosen_path() = path;
}

const ModuleApi *load_module(const QString &path, QString *error)
{
    QLibrary library(path);
    if (!library.load()) {
        *error = QStringLiteral("the sound module could not be loaded: %1").arg(library.errorString());
        return nullptr;
    }
    const auto entry = reinterpret_cast<EntryPoint>(library.resolve(ENTRY_POINT));
    const ModuleApi *api = entry ? entry() : nullptr;
    if (!api || !api->create || !api->play) {
        *error = QStringLiteral("the sound module %1 does not offer sounds").arg(library.fileName());
        return nullptr;
    }
    // It stays loaded for the rest of the process (QLibrary unloads only when asked to): the
    // effects it made live as long as their owners.
    return api;
}

const ModuleApi &module()
{
    static QString error;
    static const ModuleApi *const api = load_module(module_path(), &error);
    if (!api)
        throw std::runtime_error(error.toStdString());
    return *api;
}

} // namespace velisto::sound
