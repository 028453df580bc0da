#pragma once

#include <QObject>

class TessUIWindow;

namespace velisto {
class ThemeSource;
class WidgetListModel;
namespace config {
class ConfigManager;
}
} // namespace velisto

// What the managed windows need from the program's central object: the standard QML context of a
// window, the language-change signal, the configuration, and the few start-up decisions that
// windows hand back. AppCentral is the one implementation in the program; tests give the windows
// a stand-in so each window can be built and released on its own.
class WindowCentral : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Adds the program's QML folder to the window's engine and installs the standard context
    // properties (WidgetsModel, Configs, VLThemeManager, ..., WindowManager, UtilsBackend).
    virtual void setup_qml_context(TessUIWindow *window) = 0;
    // Whether today has temporary class swaps (which block the schedule editor).
    [[nodiscard]] virtual bool has_today_class_swaps() const = 0;
    // Ends the start-up class-swap prompt, discarding today's swaps or keeping them.
    virtual void resolve_class_swap_restore(bool discard) = 0;
    // Starts a fresh process of the program and ends this one.
    virtual void request_restart() = 0;
    [[nodiscard]] virtual velisto::config::ConfigManager *configs() const = 0;
    // The object QML knows as AppCentral, and the utilities backend (null while there is none).
    [[nodiscard]] virtual QObject *qml_central() = 0;
    [[nodiscard]] virtual QObject *utils_backend() const = 0;
    // The application updater the settings window shows (UpdaterBridge); null where there is none.
    [[nodiscard]] virtual QObject *updater_bridge() const { return nullptr; }
    // The widget catalogue and presets (WidgetsModel), and the theme manager as the widgets
    // window uses it; null where there is none.
    [[nodiscard]] virtual velisto::WidgetListModel *widgets_model() const = 0;
    [[nodiscard]] virtual velisto::ThemeSource *theme_source() const = 0;

Q_SIGNALS:
    // The interface language changed: every window engine retranslates.
    void retranslate();
};
