pragma ComponentBehavior: Bound

import QtQuick

// The keyboard focus outline drawn around a control's background; place it inside the
// background and bind `shown` to the control's visualFocus.
Rectangle {
    property bool shown: false
    property real baseRadius: Theme.radius

    anchors.fill: parent
    anchors.margins: -(Theme.focusWidth + Theme.strokeWidth)
    radius: baseRadius + Theme.focusWidth + Theme.strokeWidth
    color: "transparent"
    border.width: Theme.focusWidth
    border.color: Theme.focusStroke
    visible: shown
}
