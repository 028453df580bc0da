#include "core/windows/debugger_window.h"

#include "core/directories/paths.h"
#include "core/windows/window_central.h"

#include <QQmlContext>

DebuggerWindow::DebuggerWindow(WindowCentral *central, QObject *parent)
    : TessUIWindow(parent)
{
    QQmlContext *context = engine()->rootContext();
    context->setContextProperty(QStringLiteral("AppCentral"), central ? central->qml_central() : nullptr);
    context->setContextProperty(QStringLiteral("UtilsBackend"), central ? central->utils_backend() : nullptr);
    engine()->addImportPath(velisto::paths::under(velisto::paths::QML_PATH));
    context->setContextProperty(QStringLiteral("Debugger"), this);
    // The engine is shared and outlives this window: the link goes with the window.
    if (central)
        connect(central, &WindowCentral::retranslate, this, [this] { engine()->retranslate(); });
    load(velisto::paths::under(velisto::paths::QML_PATH, QStringLiteral("Debugger/MainWindow.qml")));
}

DebuggerWindow::~DebuggerWindow()
{
    // The shared engine lives on: leave no pointer to this window in its context.
    if (QQmlApplicationEngine *shared = engine())
        shared->rootContext()->setContextProperty(QStringLiteral("Debugger"), nullptr);
}

void DebuggerWindow::requestClose()
{
    Q_EMIT closeRequested();
}
