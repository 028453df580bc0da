pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

// A pop-up menu of MenuItem and MenuSeparator entries.
T.Menu {
    id: menu

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    padding: Theme.spacingS
    margins: 0
    overlap: Theme.strokeWidth
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize

    delegate: MenuItem {}

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.durationFast }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Theme.durationFast }
    }

    contentItem: ListView {
        implicitHeight: contentHeight
        model: menu.contentModel
        interactive: Window.window ? contentHeight + menu.topPadding + menu.bottomPadding > menu.height : false
        clip: true
        currentIndex: menu.currentIndex
    }

    background: Rectangle {
        implicitWidth: Theme.inputMinWidth + Theme.spacingXXXL
        radius: Theme.radiusLarge
        color: Theme.overlay
        border.width: Theme.strokeWidth
        border.color: Theme.overlayStroke

        Shadow {}
    }
}
