#pragma once

#include <QString>

class QObject;

namespace velisto {

// The first descendant of `root` (a window or an item) with this object name, in the object tree
// or, for items that loaders and repeaters create, the visual tree; null when there is none.
[[nodiscard]] QObject *find_descendant(QObject *root, const QString &name);

} // namespace velisto
