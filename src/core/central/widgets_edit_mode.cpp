#include "core/central/widgets_edit_mode.h"

#include "core/widgets/qml_lookup.h"

#include <QVariant>
#include <QWindow>

namespace velisto {

bool toggle_widgets_edit_mode(QObject *root_window)
{
    if (!root_window)
        return false;
    QObject *loader = find_descendant(root_window, QStringLiteral("widgetsLoader"));
    if (!loader)
        return false;
    if (auto *window = qobject_cast<QWindow *>(root_window))
        window->raise();
    // setProperty reports false for a dynamic property even when it stored the value.
    loader->setProperty("editMode", !loader->property("editMode").toBool());
    return true;
}

} // namespace velisto
