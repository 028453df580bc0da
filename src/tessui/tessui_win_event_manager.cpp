/*
 * Holds weak pointers to a host's windows and looks them up by native handle. A deleted window
 * turns its QPointer null, and windows() and find() skip such entries, which stay in the list
 * until the next set_windows().
 */
#include "tessui/tessui_win_event_manager.h"

TessUIWinEventManager::TessUIWinEventManager(QObject *parent)
    : QObject(parent)
{
}

void TessUIWinEventManager::set_windows(const QList<QWindow *> &windows)
{
    m_windows.clear();
    for (QWindow *window : windows) {
        if (window)
            m_windows.append(window);
    }
    Q_EMIT windowsChanged();
}

QList<QWindow *> TessUIWinEventManager::windows() const
{
    QList<QWindow *> alive;
    for (const QPointer<QWindow> &window : m_windows) {
        if (window)
            alive.append(window);
    }
    return alive;
}

QWindow *TessUIWinEventManager::find(WId handle) const
{
    for (const QPointer<QWindow> &window : m_windows) {
        // A window without a native surface has no handle yet; asking would create one.
        if (window && window->handle() && window->winId() == handle)
            return window;
    }
    return nullptr;
}
