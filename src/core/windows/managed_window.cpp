/*
 * Loads one QML file after putting the caller's objects into the context, because bindings look
 * those names up during loading.
 */
#include "core/windows/managed_window.h"

#include <QQmlContext>

ManagedWindow::ManagedWindow(WindowCentral *central, const QString &qml_file, QObject *parent,
                             const ContextObjects &context)
    : ReleasableWindow(central, parent)
{
    for (const auto &[name, object] : context)
        engine()->rootContext()->setContextProperty(name, object);
    load(program_qml(qml_file));
}
