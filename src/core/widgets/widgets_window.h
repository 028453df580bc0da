#pragma once

#include "core/windows/releasable_window.h"

#include <QList>
#include <QMetaObject>
#include <QPoint>
#include <QPointer>
#include <QQmlError>
#include <QRegion>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

namespace velisto {

class ThemeFolderInterceptor;
class ThemeSource;

// The main window: hosts MainInterface.qml (the floating desktop widgets) with the current theme's
// files in force, reloads the themed parts when the theme changes, reports readiness (qmlReady)
// or a failed load (themeLoadFailed), keeps the window's mask on the widgets so the desktop around
// them stays clickable, and tells the QML when the pointer is over a widget (mouseHovered).
//
// The main QML provides: a root window with a writable `mouseHovered`; `widgetsLoader` (x, y,
// menuVisible, editMode, signals geometryChanged and contentGeometryChanged) holding
// `widgetsFlow`, whose visual children are the widgets; optionally `floatingWidgetContainer`
// (geometry, scale, visibility, signal geometryChanged).
class WidgetsWindow : public ReleasableWindow
{
    Q_OBJECT

public:
    // Pointer position in global coordinates.
    using CursorSource = std::function<QPoint()>;

    // `main_qml` replaces src/qml/MainInterface.qml (tests load their own).
    explicit WidgetsWindow(WindowCentral *central, const QString &main_qml = {}, QObject *parent = nullptr);
    ~WidgetsWindow() override;

    // Loads the widget presets, follows theme changes and loads the main QML with the current
    // theme; starts the hover poll.
    void run();
    // Stops the hover poll and the theme link, then releases the window. Only the first call acts.
    void release() override;

    [[nodiscard]] bool is_qml_ready() const { return m_qml_ready; }
    [[nodiscard]] QString main_qml_path() const { return m_main_qml; }
    // Where the widgets are, in window coordinates: what the mask and hover tracking use.
    [[nodiscard]] QRegion interactive_region() const { return m_interactive_region; }
    [[nodiscard]] bool is_theme_reloading() const { return m_theme_reloading; }
    [[nodiscard]] bool is_hover_polling() const { return m_hover_timer.isActive(); }
    // Mask recomputations so far (each turn of the event loop runs at most one).
    [[nodiscard]] int mask_update_count() const { return m_mask_updates; }

    // One hover check (the 33 ms timer runs it).
    void poll_hover();
    void set_cursor_source(CursorSource source);

public Q_SLOTS:
    // Queues one recomputation of the mask for the next turn of the event loop.
    void schedule_mask_update();

Q_SIGNALS:
    // The main QML and its widgets loader exist; once, after the first successful load.
    void qmlReady();
    // The main QML failed to load or has no widgets loader; the theme then in force.
    void themeLoadFailed(const QString &theme_id);
    // The window has drawn its first frame; once.
    void firstFrameShown();

private:
    void on_object_created(QObject *object, const QUrl &url);
    void on_warnings(const QList<QQmlError> &warnings);
    void on_theme_changed();
    void finish_theme_reload();
    void update_mask();
    void apply_empty_mask();
    void update_hover_timer();
    [[nodiscard]] QString current_theme_id() const;
    [[nodiscard]] QString theme_path(const QString &theme_id) const;
    // Replaces an invalid current theme by the default one (logging `invalid_message` with the
    // id); the id in force afterwards.
    QString validated_theme(const QString &invalid_message);
    [[nodiscard]] bool hover_fade_enabled() const;

    QString m_main_qml;
    QPointer<ThemeSource> m_themes;
    std::unique_ptr<ThemeFolderInterceptor> m_interceptor;
    QMetaObject::Connection m_theme_connection;
    QMetaObject::Connection m_config_connection;
    QRegion m_interactive_region;
    bool m_hovered = true;
    bool m_theme_reloading = false;
    bool m_mask_update_pending = false;
    bool m_qml_ready = false;
    bool m_running = false;
    bool m_first_frame_shown = false;
    int m_mask_updates = 0;
    QTimer m_hover_timer;
    CursorSource m_cursor;
};

} // namespace velisto
