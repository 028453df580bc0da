#pragma once

#include <QString>

namespace velisto {

// prefix + "_" + the 32 lowercase hex digits of a random version-4 UUID.
[[nodiscard]] QString generate_id(const QString &prefix = QStringLiteral("id"));

} // namespace velisto
