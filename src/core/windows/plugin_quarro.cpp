/*
 * Gives the plugin window's QML its two bridges before loading it, and shuts one of them down
 * before the window is released.
 */
#include "core/windows/plugin_quarro.h"

#include "core/quarro/markdown_render_bridge.h"
#include "core/quarro/quarro_bridge.h"

#include <QQmlContext>

PluginQuarro::PluginQuarro(WindowCentral *central, QObject *parent)
    : ReleasableWindow(central, parent)
{
    if (central && central->configs())
        m_quarro = new velisto::QuarroBridge(*central->configs(), this);
    m_markdown = new velisto::MarkdownRenderBridge(this);
    engine()->rootContext()->setContextProperty(QStringLiteral("QuarroBridge"), m_quarro);
    engine()->rootContext()->setContextProperty(QStringLiteral("MarkdownRenderBridge"), m_markdown);
    load(program_qml(QStringLiteral("Windows/PluginQuarro.qml")));
}

void PluginQuarro::release()
{
    // Once the window is released, a repeated call ends here and does not shut the bridge down
    // again.
    if (is_released())
        return;
    // The window is released whatever the bridge does; a failure goes on to the manager's log.
    try {
        if (m_quarro)
            m_quarro->shutdown();
    } catch (...) {
        // The base release must also run on this path, before the exception leaves the function.
        ReleasableWindow::release();
        throw;
    }
    ReleasableWindow::release();
}
