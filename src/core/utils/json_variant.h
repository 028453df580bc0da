#pragma once

#include "core/utils/json_value.h"

#include <QVariant>

// The QML boundary: JSON values become QVariant maps and lists and back, nowhere else.
namespace velisto::json {

[[nodiscard]] QVariant to_variant(const Json &value);
[[nodiscard]] QVariantMap to_variant_map(const Json &object);
// QJSValue and other QML-side wrappers are unwrapped first; unsupported types become null.
[[nodiscard]] Json from_variant(const QVariant &value);

} // namespace velisto::json
