/*
 * Builds the settings window in one pass: the constructor fills the engine's root context, adds
 * the program's QML folder to the import paths, then loads the page. The backdrop rule is a
 * separate step that the constructor does not run, split into a pure check and a method that acts
 * on it.
 */
#include "core/windows/settings.h"

#include "core/directories/paths.h"
#include "core/plugin/plugin_backend_bridge.h"
#include "core/utils/logger.h"

#include <QQmlContext>

namespace {

constexpr int kFirstWindows11Build = 22000;

} // namespace

Settings::Settings(WindowCentral *central, QObject *parent)
    : ReleasableWindow(central, parent)
{
    QQmlContext *context = engine()->rootContext();
    context->setContextProperty(QStringLiteral("UtilsBackend"), central ? central->utils_backend() : nullptr);
    context->setContextProperty(QStringLiteral("UpdaterBridge"), central ? central->updater_bridge() : nullptr);
    context->setContextProperty(QStringLiteral("Settings"), this);
    // Plugin settings pages fetch their plugin's object through it.
    context->setContextProperty(QStringLiteral("PluginBackendBridge"), new velisto::PluginBackendBridge(this));
    engine()->addImportPath(velisto::paths::under(velisto::paths::QML_PATH));
    // Comes last, since bindings evaluated during creation would find any name set later
    // undefined.
    load(program_qml(QStringLiteral("Windows/Settings.qml")));
    velisto::log::info(QStringLiteral("Settings window initialized"));
}

// Build 19045 gives true; build 22631 gives false.
bool Settings::needs_plain_backdrop(const QOperatingSystemVersion &system)
{
    // Windows 11 still reports major version 10; only its build number tells the two apart.
    return system.type() == QOperatingSystemVersion::Windows && system.majorVersion() == 10
           && system.microVersion() < kFirstWindows11Build;
}

void Settings::apply_backdrop_workaround(const QOperatingSystemVersion &system)
{
    if (needs_plain_backdrop(system))
        setBackdropEffect(TessUI::BackdropEffect::None);
}
