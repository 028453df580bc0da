/*
 * Ties one host's QML windows to an engine, the theme manager and, on Windows, a native event
 * filter. load() queues the URL and starts the engine, whose objectCreated signal leads to
 * on_object_created() and, for a window, to adopt(), which records the root, registers handles,
 * applies the backdrop and updates the event manager. m_roots holds weak pointers, and
 * rootWindowChanged is emitted when its first live entry differs from m_last_root. Both release()
 * and the destructor run release_host() to undo the registrations.
 */
#include "tessui/tessui_window.h"

#include "core/directories/paths.h"
#include "core/utils/logger.h"
#include "tessui/tessui_dwm.h"
#include "tessui/tessui_qml_types.h"
#include "tessui/tessui_theme_manager.h"
#include "tessui/tessui_win_event_filter.h"
#include "tessui/tessui_win_event_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlApplicationEngine>

namespace {

// The QPointer turns null when the engine is deleted, so a later request builds a new engine and a
// repeated delete through this slot has no effect.
QPointer<QQmlApplicationEngine> &shared_engine_slot()
{
    static QPointer<QQmlApplicationEngine> engine;
    return engine;
}

// Runs while the GUI still exists at application teardown, so the engine's windows can go.
void destroy_shared_engine()
{
    delete shared_engine_slot().data();
}

void prepare_engine(QQmlApplicationEngine *engine)
{
    // A backdrop material shows only through windows whose surfaces carry alpha; the default
    // applies to windows created from now on.
    if (tessui::dwm::backdrop_supported())
        QQuickWindow::setDefaultAlphaBuffer(true);
    // The TessUI module lives in the QML folder of the installation.
    engine->addImportPath(velisto::paths::under(velisto::paths::QML_PATH));
}

} // namespace

QQmlApplicationEngine *TessUIWindow::shared_qml_engine()
{
    QPointer<QQmlApplicationEngine> &engine = shared_engine_slot();
    if (!engine) {
        tessui::register_qml_types();
        engine = new QQmlApplicationEngine();
        prepare_engine(engine);
        // Post routines run while the application object is being destroyed, so one is registered
        // only if that object exists.
        if (QCoreApplication::instance())
            qAddPostRoutine(destroy_shared_engine);
    }
    return engine;
}

TessUIWindow::TessUIWindow(QObject *parent, bool shared_engine)
    : QObject(parent)
    , m_own_engine(!shared_engine)
{
    // A host with its own engine does not go through shared_qml_engine(), so the types are
    // registered here as well, before an engine exists.
    tessui::register_qml_types();
    if (shared_engine) {
        m_engine = shared_qml_engine();
    } else {
        m_engine = new QQmlApplicationEngine(this);
        prepare_engine(m_engine);
    }
    // A shared engine also reports the loads of other hosts here; on_object_created() uses
    // m_pending_loads to ignore URLs this host did not queue.
    connect(m_engine, &QQmlApplicationEngine::objectCreated, this, &TessUIWindow::on_object_created);

    TessUIThemeManager *themes = theme_manager();
    // The receiver is the theme manager, so this connection outlives the host unless it is
    // disconnected. With several hosts clean_up() is called several times and acts on the first
    // call.
    if (QCoreApplication *app = QCoreApplication::instance())
        m_clean_up_connection = connect(app, &QCoreApplication::aboutToQuit, themes, &TessUIThemeManager::clean_up);

#ifdef Q_OS_WIN
    m_win_event_manager = new TessUIWinEventManager(this);
    auto *filter = new TessUIWinEventFilter(m_win_event_manager, themes);
    m_win_event_filter = filter;
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installNativeEventFilter(filter);
#endif
}

TessUIWindow::~TessUIWindow()
{
    release_host();
}

TessUIThemeManager *TessUIWindow::theme_manager()
{
    return TessUIThemeManager::instance();
}

void TessUIWindow::setTheme(TessUI::Theme theme)
{
    theme_manager()->setTheme(theme);
}

bool TessUIWindow::load(const QString &path)
{
    // A Windows path such as C:/ui/main.qml parses as a URL with scheme "c", which is not a local
    // file, so it goes on to the path branch below.
    const QUrl given(path);
    if (given.isLocalFile())
        return load(given);
    const QString file = QFileInfo(path).isAbsolute() ? path : velisto::paths::under_root(path);
    return load(QUrl::fromLocalFile(QDir::cleanPath(file)));
}

bool TessUIWindow::load(const QUrl &url)
{
    m_source = url;
    if (!m_engine) {
        velisto::log::error(QStringLiteral("TessUI cannot load %1: the engine is gone").arg(url.toString()));
        return false;
    }
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
        velisto::log::error(QStringLiteral("TessUI cannot load %1: no such file").arg(url.toLocalFile()));
        return false;
    }
    const qsizetype roots_before = m_roots.size();
    // Queued before the engine starts, because for a local file objectCreated arrives inside the
    // load() call. For the same reason a longer m_roots afterwards means that a window was
    // adopted.
    m_pending_loads.append(url);
    m_engine->load(url);
    return m_roots.size() > roots_before;
}

void TessUIWindow::on_object_created(QObject *object, const QUrl &url)
{
    // A URL loaded twice is queued twice, and each result takes out one entry. After
    // release_host() has emptied the queue, late results are ignored.
    const qsizetype index = m_pending_loads.indexOf(url);
    if (index < 0)
        return;
    m_pending_loads.removeAt(index);
    // The engine reports a failed load with a null object.
    if (!object) {
        velisto::log::error(QStringLiteral("TessUI failed to load ") + url.toString());
        return;
    }
    auto *window = qobject_cast<QQuickWindow *>(object);
    if (!window) {
        velisto::log::warning(QStringLiteral("TessUI: the root object of %1 is not a window").arg(url.toString()));
        return;
    }
    adopt(window);
}

void TessUIWindow::adopt(QQuickWindow *window)
{
    m_roots.append(window);
    connect(window, &QObject::destroyed, this, &TessUIWindow::on_root_destroyed);
    register_handles();
    apply_backdrop();
    if (m_win_event_manager) {
        QList<QWindow *> windows;
        for (QQuickWindow *each : this->windows())
            windows.append(each);
        m_win_event_manager->set_windows(windows);
    }
    if (root_window() != m_last_root) {
        m_last_root = root_window();
        Q_EMIT rootWindowChanged();
    }
}

void TessUIWindow::on_root_destroyed()
{
    // QPointers to an object are already null when it emits destroyed, so this drops the dead
    // root. With roots A and B, losing A makes B the root window.
    m_roots.removeAll(nullptr);
    if (root_window() != m_last_root) {
        // This raw pointer may outlive its window, so it is compared but must not be dereferenced.
        m_last_root = root_window();
        Q_EMIT rootWindowChanged();
    }
}

QQuickWindow *TessUIWindow::root_window() const
{
    for (const QPointer<QQuickWindow> &root : m_roots) {
        if (root)
            return root;
    }
    return nullptr;
}

QList<QQuickWindow *> TessUIWindow::windows() const
{
    QList<QQuickWindow *> result;
    for (const QPointer<QQuickWindow> &root : m_roots) {
        // A root already found as a descendant of an earlier root can be skipped whole, since
        // findChildren() is recursive and has listed its children too.
        if (!root || result.contains(root.data()))
            continue;
        result.append(root);
        // Windows declared inside the root window (dialogs, tool windows) are top-level too.
        for (QQuickWindow *child : root->findChildren<QQuickWindow *>()) {
            if (!result.contains(child))
                result.append(child);
        }
    }
    return result;
}

void TessUIWindow::register_handles()
{
    TessUIThemeManager *themes = theme_manager();
    for (QQuickWindow *window : windows()) {
        // winId() creates the native window if there is none yet. The event manager needs that,
        // because its find() passes over windows without a surface.
        const WId handle = window->winId();
        // The host keeps its own list of handles so that release_host() can unregister them even
        // after the windows are gone.
        if (!m_handles.contains(handle))
            m_handles.append(handle);
        themes->add_window(handle);
    }
}

TessUI::BackdropEffect TessUIWindow::effective_backdrop_effect() const
{
    return tessui::dwm::backdrop_supported() ? m_backdrop : TessUI::BackdropEffect::None;
}

void TessUIWindow::setBackdropEffect(TessUI::BackdropEffect effect)
{
    if (effect == m_backdrop)
        return;
    m_backdrop = effect;
    apply_backdrop();
}

void TessUIWindow::apply_backdrop()
{
    const TessUI::BackdropEffect effective = effective_backdrop_effect();
    for (QQuickWindow *window : windows()) {
        // setProperty() on an undeclared name would create a dynamic property, so windows without
        // this one are passed over. Those that declare it receive None where the system draws no
        // materials.
        if (window->metaObject()->indexOfProperty("backdropEffect") >= 0)
            window->setProperty("backdropEffect", QVariant::fromValue(static_cast<int>(effective)));
        if (tessui::dwm::backdrop_supported())
            tessui::dwm::set_backdrop(window->winId(), m_backdrop);
    }
}

bool TessUIWindow::disconnect_clean_up_on_quit()
{
    if (!m_clean_up_connection)
        return false;
    const bool disconnected = disconnect(m_clean_up_connection);
    // Clearing the stored connection makes a second call return false and
    // is_clean_up_connected_on_quit() report the new state.
    m_clean_up_connection = {};
    return disconnected;
}

bool TessUIWindow::is_clean_up_connected_on_quit() const
{
    return static_cast<bool>(m_clean_up_connection);
}

void TessUIWindow::release()
{
    release_host();
}

void TessUIWindow::release_host()
{
    // The filter goes first because it holds a raw pointer to the event manager, which is a child
    // of this host and is deleted after the destructor body.
    if (m_win_event_filter) {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->removeNativeEventFilter(m_win_event_filter);
        delete static_cast<TessUIWinEventFilter *>(m_win_event_filter);
        m_win_event_filter = nullptr;
    }
    if (m_win_event_manager)
        m_win_event_manager->set_windows({});

    TessUIThemeManager *themes = theme_manager();
    for (const WId handle : std::as_const(m_handles))
        themes->remove_window(handle);
    m_handles.clear();

    // The members are emptied before any window is hidden, so code that runs in response to hide()
    // already sees a host without windows.
    const QList<QPointer<QQuickWindow>> roots = m_roots;
    m_roots.clear();
    m_pending_loads.clear();
    for (const QPointer<QQuickWindow> &root : roots) {
        if (!root)
            continue;
        // The deletion below is deferred, and this host may be gone or loading again by then, so
        // the signal is cut now.
        disconnect(root, &QObject::destroyed, this, &TessUIWindow::on_root_destroyed);
        root->hide();
        root->releaseResources();
        root->deleteLater();
    }
    if (m_last_root) {
        m_last_root = nullptr;
        Q_EMIT rootWindowChanged();
    }
}
