#pragma once

class QObject;

namespace velisto {

// Flips the edit mode of the widgets: finds the child object "widgetsLoader" under the widgets
// window's root window and negates its boolean property editMode, raising the window first.
// Without a root window or loader nothing happens. Returns whether the mode was flipped.
bool toggle_widgets_edit_mode(QObject *root_window);

} // namespace velisto
