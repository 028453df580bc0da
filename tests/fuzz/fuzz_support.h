#pragma once

#include "core/directories/paths.h"
#include "core/utils/logger.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

// Shared by the harnesses: one application object, a muted logger and one temporary installation
// root per process, which every input reuses (a fresh folder per input would cost more than the
// reader under test).
namespace fuzz {

inline const QString &scratch_root()
{
    static const QString root = [] {
        static int argc = 1;
        static char name[] = "velisto-fuzz";
        static char *argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
        velisto::log::set_muted(true);
        static QTemporaryDir dir;
        if (!dir.isValid())
            std::abort();
        velisto::paths::set_root(dir.path());
        return dir.path();
    }();
    return root;
}

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// Writes the input as `relative` under the scratch root (replacing the previous input) and returns
// the file's path.
inline QString write_input(const QString &relative, const uint8_t *data, size_t size)
{
    const QString path = QDir(scratch_root()).filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
        std::abort();
    return path;
}

// A broken invariant is a finding: abort so that libFuzzer keeps the input.
inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace fuzz
