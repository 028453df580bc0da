#pragma once

#include "core/windows/releasable_window.h"

// The managed windows that only load their QML file into the standard context. Windows with
// their own behaviour (Settings, Tutorial, ThemeLoadErrorDialog) have files of their own.

// The schedule editor (Windows/Editor.qml).
class Editor : public ReleasableWindow
{
    Q_OBJECT

public:
    explicit Editor(WindowCentral *central, QObject *parent = nullptr);
};

// The plugin market (Windows/PluginQuarro.qml).
class PluginQuarro : public ReleasableWindow
{
    Q_OBJECT

public:
    explicit PluginQuarro(WindowCentral *central, QObject *parent = nullptr);
};

// What is new in this version (Windows/WhatsNew.qml), with UtilsBackend in its context.
class WhatsNew : public ReleasableWindow
{
    Q_OBJECT

public:
    explicit WhatsNew(WindowCentral *central, QObject *parent = nullptr);
};

// Temporary class swaps of today (Components/dialogs/ClassSwapDialog.qml).
class ClassSwapWindow : public ReleasableWindow
{
    Q_OBJECT

public:
    explicit ClassSwapWindow(WindowCentral *central, QObject *parent = nullptr);
};

// The start-up question whether to keep today's class swaps
// (Components/dialogs/ClassSwapRestoreDialog.qml).
class ClassSwapRestoreDialog : public ReleasableWindow
{
    Q_OBJECT

public:
    explicit ClassSwapRestoreDialog(WindowCentral *central, QObject *parent = nullptr);
};

// Shown by a second process while another one runs
// (Components/dialogs/CheckSingleInstanceDialog.qml).
class CheckSingleInstanceDialog : public ReleasableWindow
{
    Q_OBJECT

public:
    explicit CheckSingleInstanceDialog(WindowCentral *central, QObject *parent = nullptr);
};
