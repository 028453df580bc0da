// configs.json as the program loads it at start-up: read, validate, correct, save.
#include "fuzz_support.h"

#include "core/config/config_manager.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString folder = QDir(fuzz::scratch_root()).filePath(QStringLiteral("configs"));
    // The previous input's file and a rejected file kept aside beside it go first.
    QDir(folder).removeRecursively();
    fuzz::write_input(QStringLiteral("configs/configs.json"), data, size);

    velisto::config::ConfigManager configs(folder);
    const auto result = configs.load_config();
    fuzz::require(result != velisto::config::LoadResult::Missing);
    // A rejected file is never lost: it is kept aside, or left in place and never written over.
    if (result == velisto::config::LoadResult::Rejected && configs.saving_blocked())
        fuzz::require(QFile::exists(configs.file_path()));
    return 0;
}
