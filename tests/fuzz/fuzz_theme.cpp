// A theme's vltheme.json as the catalogue scan reads it.
#include "fuzz_support.h"

#include "core/themes/theme_loader.h"

// Writes the input where the loader expects a theme and reads that folder back: a refusal is fine,
// but an accepted theme must have an ID and be EXTERNAL.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::write_input(QStringLiteral("themes/fuzz/vltheme.json"), data, size);
    const QString folder = QDir(fuzz::scratch_root()).filePath(QStringLiteral("themes/fuzz"));
    if (const auto meta = velisto::ThemeLoader::read_external(folder)) {
        fuzz::require(!meta->id().isEmpty() && meta->type() == velisto::ThemeMeta::EXTERNAL);
        (void)meta->is_compatible();
    }
    return 0;
}
