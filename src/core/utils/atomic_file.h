#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Every file the program writes goes through here: the content lands in a temporary file beside the
// target that replaces it only when complete, so a crash or a full disk never leaves half a file.
namespace velisto::files {

[[nodiscard]] bool write_atomic(const QString &path, const QByteArray &content, QString *error = nullptr);
[[nodiscard]] std::optional<QByteArray> read_all(const QString &path, QString *error = nullptr);

} // namespace velisto::files
