/*
 * Finds an object by name, first through QObject ownership and then through the visual tree, which
 * also reaches items that have a visual parent but no QObject parent under the root.
 */
#include "core/widgets/qml_lookup.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace velisto {

namespace {

QQuickItem *find_visual(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    // Depth first: a whole branch is searched before the next sibling.
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = find_visual(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

QObject *find_descendant(QObject *root, const QString &name)
{
    if (!root)
        return nullptr;
    // findChild() searches recursively but does not test `root` itself.
    if (QObject *found = root->findChild<QObject *>(name))
        return found;
    if (auto *window = qobject_cast<QQuickWindow *>(root))
        return find_visual(window->contentItem(), name);
    if (auto *item = qobject_cast<QQuickItem *>(root)) {
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = find_visual(child, name))
                return found;
        }
    }
    return nullptr;
}

} // namespace velisto
