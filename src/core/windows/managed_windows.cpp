/*
 * Builds windows that have no behaviour of their own: each constructor hands `central` and the
 * parent to ReleasableWindow and then loads one QML file, its path resolved by program_qml().
 */
#include "core/windows/managed_windows.h"

#include <QQmlContext>

Editor::Editor(WindowCentral *central, QObject *parent)
    : ReleasableWindow(central, parent)
{
    load(program_qml(QStringLiteral("Windows/Editor.qml")));
}

PluginQuarro::PluginQuarro(WindowCentral *central, QObject *parent)
    : ReleasableWindow(central, parent)
{
    load(program_qml(QStringLiteral("Windows/PluginQuarro.qml")));
}

WhatsNew::WhatsNew(WindowCentral *central, QObject *parent)
    : ReleasableWindow(central, parent)
{
    // This has to come before load(), as bindings in the file are evaluated while it loads.
    // Without a central object the name is still defined, but holds null.
    engine()->rootContext()->setContextProperty(QStringLiteral("UtilsBackend"), central ? central->utils_backend() : nullptr);
    load(program_qml(QStringLiteral("Windows/WhatsNew.qml")));
}

ClassSwapWindow::ClassSwapWindow(WindowCentral *central, QObject *parent)
    : ReleasableWindow(central, parent)
{
    load(program_qml(QStringLiteral("Components/dialogs/ClassSwapDialog.qml")));
}

ClassSwapRestoreDialog::ClassSwapRestoreDialog(WindowCentral *central, QObject *parent)
    : ReleasableWindow(central, parent)
{
    load(program_qml(QStringLiteral("Components/dialogs/ClassSwapRestoreDialog.qml")));
}

CheckSingleInstanceDialog::CheckSingleInstanceDialog(WindowCentral *central, QObject *parent)
    : ReleasableWindow(central, parent)
{
    load(program_qml(QStringLiteral("Components/dialogs/CheckSingleInstanceDialog.qml")));
}
