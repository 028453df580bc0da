pragma ComponentBehavior: Bound

import QtQuick

// A hairline between groups; vertical when `vertical` is set.
Rectangle {
    property bool vertical: false

    implicitWidth: vertical ? Theme.strokeWidth : Theme.spacingXL
    implicitHeight: vertical ? Theme.spacingXL : Theme.strokeWidth
    color: Theme.divider
}
