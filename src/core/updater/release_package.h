#pragma once

#include "core/utils/zip_archive.h"

#include <QString>
#include <QStringList>

// The steps of installing a downloaded release before the hand-over: the archive's digest is
// checked against the one the manifest published, the archive is unpacked, and the script that
// copies the files over the installation is written.
namespace velisto::updater {

// Limits for a whole release: at most 1 GiB in the archive and unpacked, 100,000 entries, and the
// ratio rule of every other archive.
[[nodiscard]] archive::Limits release_limits();

// The lower-case hex SHA-256 digest of a file; empty (reason in `error`) when it cannot be read.
[[nodiscard]] QString file_sha256(const QString &path, QString *error = nullptr);

// Throws std::runtime_error unless the file's SHA-256 digest equals `expected` (hex, any case).
// A release without a published digest is refused as well.
void verify_digest(const QString &archive_path, const QString &expected);

// Unpacks the archive into `target` (emptied first): names are cleaned (a leading slash or drive
// dropped, `..` components removed), links are refused, and nothing is written outside `target`.
// Throws std::runtime_error with the reason; nothing is extracted when the archive fails a check.
void extract_release(const QString &archive_path, const QString &target);

// The lines of the hand-over script: wait two seconds, copy the extracted tree over the
// installation folder, start the program again with --update-done.
[[nodiscard]] QStringList handover_script_lines(const QString &extracted, const QString &installation,
                                                const QString &executable_name);
// Writes the lines as UTF-8, each ended by CR LF. Throws std::runtime_error when it cannot.
void write_handover_script(const QString &path, const QStringList &lines);

} // namespace velisto::updater
