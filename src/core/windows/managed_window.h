#pragma once

#include "core/windows/releasable_window.h"

#include <QList>
#include <QString>
#include <utility>

// A managed window that only loads its QML file into the standard context, plus any objects of
// its own. Windows with behaviour of their own (Settings, Tutorial, ThemeLoadErrorDialog) are
// classes of their own.
class ManagedWindow : public ReleasableWindow
{
    Q_OBJECT

public:
    using ContextObjects = QList<std::pair<QString, QObject *>>;

    // `qml_file` is relative to the program's QML folder (src/qml/Velisto).
    ManagedWindow(WindowCentral *central, const QString &qml_file, QObject *parent = nullptr,
                  const ContextObjects &context = {});
};
