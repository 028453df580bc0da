#pragma once

#include <QString>

#include <zip.h>

// libzip's functions, loaded when the first archive is opened instead of being bound at start-up:
// libzip brings libcrypto along, and mapping and relocating both cost every start of the program
// about a millisecond for archives it reads only on an import, an install or an update.
namespace velisto::archive {

#ifdef Q_OS_WIN
#define VELISTO_ZIP_SOURCE_FUNCTION(X) X(source_win32w_create)
#else
#define VELISTO_ZIP_SOURCE_FUNCTION(X) X(source_file_create)
#endif

// Every function the archive reader calls, by its name without the "zip_" prefix.
#define VELISTO_ZIP_FUNCTIONS(X)                                                                                       \
    X(error_init)                                                                                                      \
    X(error_fini)                                                                                                      \
    X(error_strerror)                                                                                                  \
    VELISTO_ZIP_SOURCE_FUNCTION(X)                                                                                     \
    X(source_free)                                                                                                     \
    X(open_from_source)                                                                                                \
    X(discard)                                                                                                         \
    X(get_num_entries)                                                                                                 \
    X(get_name)                                                                                                        \
    X(stat_init)                                                                                                       \
    X(stat_index)                                                                                                      \
    X(file_get_external_attributes)                                                                                    \
    X(fopen_index)                                                                                                     \
    X(fread)                                                                                                           \
    X(fclose)                                                                                                          \
    X(strerror)                                                                                                        \
    X(file_strerror)

struct ZipLibrary
{
#define VELISTO_ZIP_MEMBER(name) decltype(&::zip_##name) name = nullptr;
    VELISTO_ZIP_FUNCTIONS(VELISTO_ZIP_MEMBER)
#undef VELISTO_ZIP_MEMBER

    // The library, loaded on the first call; null when it cannot be loaded or lacks a function,
    // with the reason in `error`. Safe to call from any thread.
    [[nodiscard]] static const ZipLibrary *get(QString *error);
};

} // namespace velisto::archive
