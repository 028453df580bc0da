/*
 * Holds the built-in themes in a compile-time array and returns a read-only view of it in the
 * order written here.
 */
#include "themes/builtin_themes.h"

#include <QtGlobal>

#include <array>

namespace velisto::themes {

namespace {

// QT_TRANSLATE_NOOP marks a text for extraction but leaves it in English, so code that shows it
// has to translate it under the context "Theme". The array size follows from the entries.
constexpr std::array BUILTINS{
    BuiltinTheme{"com.velisto.default", "src/qml", QT_TRANSLATE_NOOP("Theme", "Default"),
                 QT_TRANSLATE_NOOP("Theme", "Velisto Builtin Default Theme"), "default.png", "#4099b2"},
    BuiltinTheme{"com.velisto.vl1", "src/themes/vl1", QT_TRANSLATE_NOOP("Theme", "Velisto 1"),
                 QT_TRANSLATE_NOOP("Theme", "Velisto 1 Classic Theme"), "vl1.png", "#58CED7"},
    BuiltinTheme{"com.velisto.win10", "src/themes/win10", QT_TRANSLATE_NOOP("Theme", "Windows 10"),
                 QT_TRANSLATE_NOOP("Theme", "Windows 10 Fluent 1 Style Theme"), "win10.png", "#0078d7"},
    BuiltinTheme{"com.velisto.material", "src/themes/material", QT_TRANSLATE_NOOP("Theme", "Material You"),
                 QT_TRANSLATE_NOOP("Theme", "Material You 3 Style Theme"), "material.png", "#6750A4"},
};

} // namespace

std::span<const BuiltinTheme> builtin_themes()
{
    // The array has static storage, so the span stays valid for the whole run and copies no
    // entries.
    return BUILTINS;
}

} // namespace velisto::themes
