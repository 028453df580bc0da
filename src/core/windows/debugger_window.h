#pragma once

#include "tessui/tessui_window.h"

class WindowCentral;

// The developer's view of the running program (src/qml/Debugger/MainWindow.qml): live runtime
// state and the log. It runs in the process's shared engine with AppCentral and UtilsBackend in
// the context, and follows language changes like every other window. Its QML reaches the window
// object as `Debugger` to ask for closing.
class DebuggerWindow : public TessUIWindow
{
    Q_OBJECT

public:
    explicit DebuggerWindow(WindowCentral *central, QObject *parent = nullptr);
    ~DebuggerWindow() override;

public Q_SLOTS:
    // The user closed the window; its owner releases it.
    void requestClose();

Q_SIGNALS:
    void closeRequested();
};
