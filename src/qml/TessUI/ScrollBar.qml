pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

// A slim scroll bar that widens under the pointer.
T.ScrollBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: Theme.spacingXS
    visible: policy !== T.ScrollBar.AlwaysOff
    minimumSize: orientation === Qt.Horizontal ? height / width : width / height
    hoverEnabled: true

    contentItem: Rectangle {
        implicitWidth: control.interactive && control.hovered ? Theme.spacingS + Theme.spacingXS : Theme.spacingXS
        implicitHeight: implicitWidth
        radius: width / 2
        color: Theme.controlStrokeStrong
        opacity: control.policy === T.ScrollBar.AlwaysOn || control.active && control.size < 1.0 ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: Theme.durationNormal }
        }
        Behavior on implicitWidth {
            NumberAnimation { duration: Theme.durationFast }
        }
    }
}
