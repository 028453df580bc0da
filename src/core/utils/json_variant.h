#pragma once

#include "core/utils/json_value.h"

#include <QVariant>

// The QML boundary: JSON values become QVariant maps and lists and back, nowhere else.
namespace velisto::json {

[[nodiscard]] QVariant to_variant(const Json &value);
[[nodiscard]] QVariantMap to_variant_map(const Json &object);
// QJSValue and other QML-side wrappers are unwrapped first; unsupported types become null.
[[nodiscard]] Json from_variant(const QVariant &value);

// QML hands JavaScript objects and arrays to QVariant parameters as a QJSValue, a type of the QML
// library, which this Qt Core part of the program does not link. The QML side installs the
// unwrapping once per process (core/central/qt_gui_hooks.cpp); the converter returns the plain
// value held by a QJSValue and any other value unchanged.
using ScriptValueConverter = QVariant (*)(const QVariant &value);
void set_script_value_converter(ScriptValueConverter converter);
// `value` with a QJSValue replaced by what it holds (an invalid QVariant for undefined).
[[nodiscard]] QVariant unwrapped(const QVariant &value);

} // namespace velisto::json
