#pragma once

#include "core/windows/releasable_window.h"

namespace velisto {
class MarkdownRenderBridge;
class QuarroBridge;
} // namespace velisto

// The market window (Windows/PluginQuarro.qml) with its own `QuarroBridge` for banners and the
// plugin list and a `MarkdownRenderBridge` for plugin pages; the bridge is shut down before the
// window is released, so no late answer reaches the discarded QML.
class PluginQuarro : public ReleasableWindow
{
    Q_OBJECT

public:
    explicit PluginQuarro(WindowCentral *central, QObject *parent = nullptr);

    void release() override;
    [[nodiscard]] velisto::QuarroBridge *quarro_bridge() const { return m_quarro; }
    [[nodiscard]] velisto::MarkdownRenderBridge *markdown() const { return m_markdown; }

private:
    velisto::QuarroBridge *m_quarro = nullptr; // a child of the window
    velisto::MarkdownRenderBridge *m_markdown = nullptr; // a child of the window
};
