#pragma once

#include <QString>
#include <QStringList>

class QQuickItem;

// Helpers of the window tests.

// Warnings and errors from QML files of every engine, gathered while the collector is installed.
[[nodiscard]] QStringList &qml_warnings();
void install_qml_warning_collector();
void remove_qml_warning_collector();

// Items made by repeaters and loaders are found through the visual tree only. With
// `visible_only`, only a visible item of that name is taken.
[[nodiscard]] QQuickItem *find_item(QQuickItem *item, const QString &name, bool visible_only = false);

// The display scale of a test run (VELISTO_WINDOW_SCALE; 1 when unset), for runs at 200 %.
[[nodiscard]] double window_scale_factor();
