#pragma once

#include "zip_builder.h"

#include <QByteArray>
#include <QMap>
#include <QString>

// Plugin archives and folders for the installer and command tests.
namespace plugin_fixture {

// A valid manifest; `overrides` replace or add top-level fields (JSON texts, e.g. "\"1.x\"").
[[nodiscard]] QByteArray manifest(const QString &id, const QString &version,
                                  const QMap<QString, QByteArray> &overrides = {});

// An archive with the manifest, the entry file main.qml and assets/readme.txt, all under `root`
// ("" for the top level, otherwise a folder name ending with '/').
[[nodiscard]] ZipBuilder archive(const QString &id, const QString &version, const QString &root = {});

// Every file under `dir` (relative path -> content), folders as "path/" with empty content.
[[nodiscard]] QMap<QString, QByteArray> tree(const QString &dir);

} // namespace plugin_fixture
