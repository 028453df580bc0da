/*
 * Puts a constant table of shortcuts into the plugin UI API and later renames the entries by id.
 * What a shortcut shows comes from the table and what it does from a separate list of actions; the
 * two are joined by index alone. The actions run long after registration and hold AppCentral by
 * reference, so it has to outlive them.
 */
#include "core/central/builtin_shortcuts.h"

#include "core/central/app_central.h"
#include "core/directories/paths.h"
#include "core/plugin/plugin_api.h"
#include "core/plugin/ui_api.h"
#include "core/windows/app_window_manager.h"

#include <QCoreApplication>

#include <array>

namespace velisto {

namespace {

struct BuiltinShortcut
{
    const char *id;
    const char *name; // source text in the context "Shortcuts"
    const char *icon;
    bool icon_is_image; // under assets/images, else an icon name of the window host
};

// The order must match the actions in register_builtin_shortcuts. QT_TRANSLATE_NOOP only marks the
// text for the translation tools; the lookup itself happens in retranslate_builtin_shortcuts.
const std::array<BuiltinShortcut, 5> BUILTIN_SHORTCUTS{{
    {"com.velisto.settings", QT_TRANSLATE_NOOP("Shortcuts", "Settings"), "icons/vl2_settings.png", true},
    {"com.velisto.schedules", QT_TRANSLATE_NOOP("Shortcuts", "Schedules"), "icons/vl2_editor.png", true},
    {"com.velisto.plugin-quarro", QT_TRANSLATE_NOOP("Shortcuts", "Plugin Quarro"), "icons/vl2_plugin.png", true},
    {"com.velisto.reschedule-day", QT_TRANSLATE_NOOP("Shortcuts", "Reschedule Day"),
     "ic_fluent_calendar_arrow_counterclockwise_20_regular", false},
    {"com.velisto.class-swap", QT_TRANSLATE_NOOP("Shortcuts", "Class Swap"), "ic_fluent_arrow_swap_20_regular", false},
}};

UiAPI::ShortcutAction window_action(AppCentral &central, void (AppWindowManager::*open)())
{
    // The window manager is asked for at each use, not at registration, so the action holds no
    // pointer to it.
    return [&central, open] {
        (central.window_manager()->*open)();
        return QVariant();
    };
}

} // namespace

void register_builtin_shortcuts(AppCentral &central)
{
    // One action per table row, in the same order. Both array sizes must grow together: with six
    // rows and five actions, at(5) would throw std::out_of_range.
    const std::array<UiAPI::ShortcutAction, 5> actions{
        window_action(central, &AppWindowManager::open_settings),
        window_action(central, &AppWindowManager::open_editor),
        window_action(central, &AppWindowManager::open_plugin_quarro),
        // The tray panel asks for the day itself; the invoker learns it was not handled here.
        [&central] {
            Q_EMIT central.trayShortcutRequested(QStringLiteral("com.velisto.reschedule-day"));
            return QVariant(false);
        },
        window_action(central, &AppWindowManager::open_class_swap),
    };
    UiAPI &ui = central.plugin_api()->ui();
    for (std::size_t index = 0; index < BUILTIN_SHORTCUTS.size(); ++index) {
        const BuiltinShortcut &shortcut = BUILTIN_SHORTCUTS.at(index);
        const QString icon = QString::fromLatin1(shortcut.icon);
        ui.register_shortcut(QString::fromLatin1(shortcut.id), QString::fromLatin1(shortcut.name),
                             shortcut.icon_is_image ? UiAPI::Icon::path(paths::under(paths::IMAGES_PATH, icon))
                                                    : UiAPI::Icon(icon),
                             actions.at(index));
    }
}

void retranslate_builtin_shortcuts(UiAPI &ui)
{
    // The ids have to equal the registered ones. Without a translation, translate() returns the
    // source text, so a name never becomes empty.
    for (const BuiltinShortcut &shortcut : BUILTIN_SHORTCUTS)
        ui.set_shortcut_name(QString::fromLatin1(shortcut.id), QCoreApplication::translate("Shortcuts", shortcut.name));
}

} // namespace velisto
