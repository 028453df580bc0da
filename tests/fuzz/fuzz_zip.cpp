// An archive as the theme and plugin imports inspect it: open, the entry list, the checks, and the
// data of every entry of an archive that passed them.
#include "fuzz_support.h"

#include "core/utils/zip_archive.h"

namespace archive = velisto::archive;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::write_input(QStringLiteral("input.zip"), data, size);
    // Small limits keep a declared zip bomb from being read for long; the checks are the same.
    archive::Limits limits;
    limits.extracted_size = 8 * 1048576;
    limits.entry_count = 1000;

    archive::CheckResult failure;
    const auto zip = archive::ZipArchive::open(path, limits, &failure);
    if (!zip) {
        fuzz::require(!failure.ok() && !archive::describe(failure).isEmpty());
        return 0;
    }
    const archive::CheckResult checked = zip->check(
        limits, archive::RequireEntries | archive::RefuseSymlinks | archive::RefuseUnsafeNames);
    if (!checked.ok()) {
        (void)archive::describe(checked);
        return 0;
    }
    for (const archive::Entry &entry : zip->entries()) {
        quint64 total = 0;
        const bool complete = zip->read(entry, [&](const char *, qint64 chunk) {
            fuzz::require(chunk > 0 && chunk <= archive::CHUNK_SIZE);
            total += static_cast<quint64>(chunk);
            return true;
        });
        // Never more than declared, and exactly that when the read succeeds.
        fuzz::require(total <= entry.size && (!complete || total == entry.size));
        if (const auto whole = zip->read_all(entry, 1048576))
            fuzz::require(static_cast<quint64>(whole->size()) == entry.size);
    }
    return 0;
}
