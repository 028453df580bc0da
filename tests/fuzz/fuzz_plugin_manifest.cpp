// A plugin's vlplugin.json as the plugin list, the loader and the installer read it: the shared
// reader, the required fields, the interface requirement, and the installer's checks of an
// extracted plugin folder.
#include "fuzz_support.h"

#include "core/plugin/plugin_archive_error.h"
#include "core/plugin/plugin_archive_installer.h"
#include "core/plugin/plugin_id.h"
#include "core/plugin/plugin_manifest.h"
#include "core/utils/release_version.h"

namespace plugin = velisto::plugin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString error;
    const auto manifest = plugin::parse_manifest(fuzz::bytes(data, size), &error);
    // A refused manifest always says why.
    fuzz::require(manifest || !error.isEmpty());
    if (manifest) {
        (void)plugin::missing_required_field(*manifest);
        if (manifest->is_object() && manifest->contains("api_version"))
            (void)plugin::check_api_version((*manifest)["api_version"]);
    }

    fuzz::write_input(QStringLiteral("plugins/fuzz/vlplugin.json"), data, size);
    static const plugin::PluginArchiveInstaller installer(QDir(fuzz::scratch_root()).filePath(QStringLiteral("plugins")));
    try {
        const plugin::PluginArchiveInfo info = installer.inspect_extracted(installer.plugins_dir() + QStringLiteral("/fuzz"));
        // What the installer accepts, every other reader of manifests accepts too.
        fuzz::require(manifest && plugin::missing_required_field(*manifest).isEmpty());
        fuzz::require(plugin::is_valid_plugin_id(info.plugin_id) && velisto::ReleaseVersion::is_valid(info.version));
    } catch (const plugin::PluginArchiveError &) {
    }
    return 0;
}
