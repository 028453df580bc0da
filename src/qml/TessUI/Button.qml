pragma ComponentBehavior: Bound

import QtQuick

// The standard push button.
ButtonBase {}
