pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

// Minimise, maximise and close buttons of a frameless window's title bar.
T.Button {
    id: button

    property string iconName
    property bool closeButton: false
    property string hint

    implicitWidth: Theme.captionButtonWidth
    implicitHeight: Theme.titleBarHeight
    hoverEnabled: true
    focusPolicy: Qt.NoFocus

    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            name: button.iconName
            color: button.closeButton && (button.hovered || button.down) ? Theme.closeForeground : Theme.textPrimary
        }
    }

    background: Rectangle {
        color: button.closeButton ? (button.down ? Theme.closePressed : button.hovered ? Theme.closeHover : "transparent")
                                  : (button.down ? Theme.subtleFillPressed
                                     : button.hovered ? Theme.subtleFillHover : "transparent")
    }

    ToolTip {
        visible: button.hovered && button.hint.length > 0
        text: button.hint
    }
}
