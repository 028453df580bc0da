/*
 * Opens libzip at run time and fills a table with one function pointer for each name in
 * VELISTO_ZIP_FUNCTIONS. The first ZipLibrary::get() runs load() and keeps table and error text in
 * a static, so later calls share one result and a failed load is not tried again. A single missing
 * function makes get() return null.
 */
#include "core/utils/zip_library.h"

#include "zip_library_version.h"

#include <QLibrary>

namespace velisto::archive {

namespace {

struct Loaded
{
    ZipLibrary functions;
    QString error;
};

Loaded load()
{
    Loaded loaded;
    // The library of the version found at build time.
    QLibrary library(QStringLiteral("zip"), QStringLiteral(VELISTO_LIBZIP_VERSION));
    if (!library.load()) {
        loaded.error = QStringLiteral("the ZIP library could not be loaded: %1").arg(library.errorString());
        return loaded;
    }
    QStringList missing;
// Each pointer takes its type from the declaration in zip.h. Missing names are collected rather
// than ending at the first, so one message lists them together.
#define VELISTO_ZIP_RESOLVE(name)                                                                                      \
    loaded.functions.name = reinterpret_cast<decltype(&::zip_##name)>(library.resolve("zip_" #name));                  \
    if (!loaded.functions.name)                                                                                        \
        missing << QStringLiteral("zip_" #name);
    VELISTO_ZIP_FUNCTIONS(VELISTO_ZIP_RESOLVE)
#undef VELISTO_ZIP_RESOLVE
    if (!missing.isEmpty())
        loaded.error =
            QStringLiteral("the ZIP library %1 lacks %2").arg(library.fileName(), missing.join(QStringLiteral(", ")));
    // The library stays loaded for the rest of the process: QLibrary only unloads when asked to.
    return loaded;
}

} // namespace

const ZipLibrary *ZipLibrary::get(QString *error)
{
    static const Loaded loaded = load();
    if (!loaded.error.isEmpty()) {
        if (error)
            *error = loaded.error;
        return nullptr;
    }
    return &loaded.functions;
}

} // namespace velisto::archive
