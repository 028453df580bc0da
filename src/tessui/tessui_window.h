#pragma once

#include "tessui/tessui_enums.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>

class QAbstractNativeEventFilter;
class TessUIThemeManager;
class TessUIWinEventManager;

// Hosts the QML of one window: a QML engine (the host's own, or the one the process shares), the
// windows its QML file creates, and their registration with the shared theme manager. release()
// undoes everything the host registered; subclasses extend it.
class TessUIWindow : public QObject
{
    Q_OBJECT
    /// The first top-level window the loaded QML created; null while there is none.
    Q_PROPERTY(QQuickWindow *root_window READ root_window NOTIFY rootWindowChanged)

public:
    // With `shared_engine` false the host creates its own engine, which dies with the host (or
    // when its owner deletes it after release); with true it uses the process-wide shared engine.
    explicit TessUIWindow(QObject *parent = nullptr, bool shared_engine = true);
    ~TessUIWindow() override;

    // Usable right after construction: set context properties and import paths before load().
    [[nodiscard]] QQmlApplicationEngine *engine() const { return m_engine; }
    [[nodiscard]] bool has_own_engine() const { return m_own_engine; }
    // The engine shared by hosts built with `shared_engine` true; created on first use and
    // destroyed when the application object goes away.
    [[nodiscard]] static QQmlApplicationEngine *shared_qml_engine();

    // Loads one QML file: a path (relative paths are taken under the installation root) or a
    // file URL. Returns whether it created a window.
    bool load(const QString &path);
    bool load(const QUrl &url);

    // The file of the latest load() call, loaded or not; empty before the first.
    [[nodiscard]] const QUrl &source() const { return m_source; }

    [[nodiscard]] QQuickWindow *root_window() const;
    // Every top-level window of this host: the root windows of its loads and the windows they
    // hold. Empty after release().
    [[nodiscard]] QList<QQuickWindow *> windows() const;

    // The theme manager shared by all hosts.
    [[nodiscard]] static TessUIThemeManager *theme_manager();
    // Chooses light, dark or the system's mode for every TessUI window.
    void setTheme(TessUI::Theme theme);

    // The backdrop material of this host's windows; Mica by default. Windows show it only where
    // the system draws materials; the QML reads the effective one from the window's
    // `backdropEffect` property when it declares one.
    void setBackdropEffect(TessUI::BackdropEffect effect);
    [[nodiscard]] TessUI::BackdropEffect backdrop_effect() const { return m_backdrop; }
    [[nodiscard]] TessUI::BackdropEffect effective_backdrop_effect() const;

    // The native event filter installed on the application for this host's windows and the
    // object that tells it which windows are the host's. Both exist on Windows only; elsewhere
    // they are null. release() removes the filter and clears the manager's windows.
    [[nodiscard]] QAbstractNativeEventFilter *win_event_filter() const { return m_win_event_filter; }
    [[nodiscard]] TessUIWinEventManager *win_event_manager() const { return m_win_event_manager; }

    // Every host connects the theme manager's clean_up to the application's aboutToQuit. Hosts
    // whose owner runs the clean-up itself at a chosen point of shutdown disconnect it; returns
    // false when it was not connected.
    bool disconnect_clean_up_on_quit();
    [[nodiscard]] bool is_clean_up_connected_on_quit() const;

    // Hides and discards the host's windows, forgets their handles in the theme manager, removes
    // the native event filter and clears the event manager. The engine stays for its owner to
    // clear and delete. Safe to call more than once.
    virtual void release();

Q_SIGNALS:
    void rootWindowChanged();

private:
    void on_object_created(QObject *object, const QUrl &url);
    void adopt(QQuickWindow *window);
    void release_host();
    void register_handles();
    void apply_backdrop();
    void on_root_destroyed();

    QPointer<QQmlApplicationEngine> m_engine;
    bool m_own_engine = false;
    TessUI::BackdropEffect m_backdrop = TessUI::BackdropEffect::Mica;
    QUrl m_source;
    QList<QUrl> m_pending_loads;
    QList<QPointer<QQuickWindow>> m_roots;
    QList<WId> m_handles;
    QAbstractNativeEventFilter *m_win_event_filter = nullptr;
    TessUIWinEventManager *m_win_event_manager = nullptr;
    QMetaObject::Connection m_clean_up_connection;
    QQuickWindow *m_last_root = nullptr;
};
