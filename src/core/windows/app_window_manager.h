#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class TessUIWindow;
class WindowCentral;

// Creates every secondary window and dialog of the program on first request, from a fixed table
// of window ids; shows, raises and activates it; and on close hides it at once and destroys it,
// with its QML engine, on the next turn of the event loop. Exposed to QML as `WindowManager`.
class AppWindowManager : public QObject
{
    Q_OBJECT

public:
    // Builds the window of one id; the manager takes ownership of the result.
    using Factory = std::function<TessUIWindow *()>;

    explicit AppWindowManager(WindowCentral *central, QObject *parent = nullptr);
    ~AppWindowManager() override;

    // Every window id of the factory table.
    [[nodiscard]] static QStringList window_ids();
    // The error logged when a window has no root window after creation.
    [[nodiscard]] static QString not_initialized_message(const QString &id);

    // Replaces (or adds) the factory of a window id.
    void set_factory(const QString &id, Factory factory);

    // The live window of `id`, created (not shown) when there is none; null for an unknown id.
    TessUIWindow *ensure(const QString &id);
    // Creates the window when needed, then shows, raises and activates it.
    void open(const QString &id);
    // Hides the window of `id` at once and releases it on the next turn of the event loop.
    void release(const QString &id);
    // Releases every live window and every window awaiting release, each exactly once.
    void release_all();

    [[nodiscard]] TessUIWindow *window(const QString &id) const;
    [[nodiscard]] QStringList live_ids() const;
    [[nodiscard]] qsizetype awaiting_release_count() const { return m_awaiting_release.size(); }

    void open_settings();
    void close_settings();
    // Refused while today has temporary class swaps: the restore dialog opens instead.
    void open_editor();
    void close_editor();
    void open_plugin_quarro();
    void close_plugin_quarro();
    void open_whatsnew();
    void close_whatsnew();
    void open_single_instance_dialog();
    void open_class_swap();
    void close_class_swap();
    void open_class_swap_restore();
    void close_class_swap_restore();
    void open_tutorial();
    void open_debugger();
    void close_debugger();
    // Shows the theme-load error dialog as soon as its root window exists (polled for 500 ms).
    void open_theme_load_error(const QString &failed_theme_id = {}, bool recovered = true);
    void close_theme_load_error();

public Q_SLOTS:
    void openSettings() { open_settings(); }
    void closeSettings() { close_settings(); }
    void openEditor() { open_editor(); }
    void closeEditor() { close_editor(); }
    void openQuarro() { open_plugin_quarro(); }
    void closeQuarro() { close_plugin_quarro(); }
    void openWhatsNew() { open_whatsnew(); }
    void closeWhatsNew() { close_whatsnew(); }
    void openSingleInstanceDialog() { open_single_instance_dialog(); }
    void openClassSwap() { open_class_swap(); }
    void closeClassSwap() { close_class_swap(); }
    void openClassSwapRestoreDialog() { open_class_swap_restore(); }
    void closeDebugger() { close_debugger(); }
    void closeThemeLoadError() { close_theme_load_error(); }
    void classSwapRestoreContinue();
    void classSwapRestoreDiscard();

private:
    void install_default_factories();
    void finish_release(TessUIWindow *window);
    void release_now(TessUIWindow *window);
    void poll_theme_load_error(QPointer<TessUIWindow> dialog, int attempts_left);

    QPointer<WindowCentral> m_central;
    // Live windows in creation order.
    std::vector<std::pair<QString, QPointer<TessUIWindow>>> m_live;
    QList<QPointer<TessUIWindow>> m_awaiting_release;
    QHash<QString, Factory> m_factories;
};
