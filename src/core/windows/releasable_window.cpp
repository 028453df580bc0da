#include "core/windows/releasable_window.h"

#include "core/directories/paths.h"
#include "core/utils/logger.h"
#include "core/windows/window_central.h"
#include "tessui/tessui_theme_manager.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>

ReleasableWindow::ReleasableWindow(WindowCentral *central, QObject *parent)
    : TessUIWindow(parent, false)
    , m_central(central)
{
    if (m_central) {
        m_central->setup_qml_context(this);
        m_retranslate = connect(m_central, &WindowCentral::retranslate, engine(), &QQmlEngine::retranslate);
    }
    // The program runs the theme clean-up itself, after every window is released.
    if (QCoreApplication::instance())
        disconnect_clean_up_on_quit();
    connect(this, &TessUIWindow::rootWindowChanged, this, &ReleasableWindow::record_handles);
    velisto::log::debug(QStringLiteral("ReleasableWindow created"));
}

ReleasableWindow::~ReleasableWindow()
{
    release();
    // Destroyed without a turn of the event loop (at exit): the engine and its windows go now,
    // before this object's context properties turn null under live bindings.
    if (has_own_engine())
        delete engine();
}

QString ReleasableWindow::program_qml(const QString &relative)
{
    return velisto::paths::under(velisto::paths::VL_PATH, relative);
}

bool ReleasableWindow::load(const QString &path)
{
    const bool created = TessUIWindow::load(path);
    record_handles();
    return created;
}

bool ReleasableWindow::load(const QUrl &url)
{
    const bool created = TessUIWindow::load(url);
    record_handles();
    return created;
}

void ReleasableWindow::record_handles()
{
    if (m_released)
        return;
    for (QQuickWindow *window : windows()) {
        const WId handle = window->winId();
        if (!m_handles.contains(handle))
            m_handles.append(handle);
    }
}

void ReleasableWindow::release()
{
    if (m_released)
        return;
    m_released = true;
    if (m_retranslate) {
        disconnect(m_retranslate);
        m_retranslate = {};
    }
    TessUIThemeManager *themes = theme_manager();
    for (const WId handle : std::as_const(m_handles))
        themes->remove_window(handle);
    m_handles.clear();
    // The host removes the event filter, clears the event manager and discards the root windows.
    TessUIWindow::release();
    velisto::log::debug(QStringLiteral("ReleasableWindow released"));

    if (QQmlApplicationEngine *own = engine(); own && has_own_engine()) {
        own->clearComponentCache();
        own->collectGarbage();
        own->deleteLater();
    }
}
