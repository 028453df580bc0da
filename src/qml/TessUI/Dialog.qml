pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A modal content dialog: a title, any content, and up to three buttons along the bottom. The
// primary button (accent) accepts, the close button rejects, the secondary one reports
// `secondaryClicked` and closes. Buttons with an empty text are hidden.
T.Dialog {
    id: dialog

    property string primaryText: qsTranslate("TessUI", "OK")
    property string secondaryText
    property string closeText: qsTranslate("TessUI", "Cancel")
    property bool primaryEnabled: true

    signal secondaryClicked

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    implicitWidth: Math.min(Math.max(implicitContentWidth + leftPadding + rightPadding, Theme.dialogMinWidth),
                            Theme.dialogMaxWidth)
    implicitHeight: implicitHeaderHeight + implicitContentHeight + implicitFooterHeight + topPadding + bottomPadding
    padding: Theme.spacingXXL
    topPadding: Theme.spacingL
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.durationNormal }
        NumberAnimation { property: "scale"; from: Theme.dialogEnterScale; to: 1; duration: Theme.durationNormal; easing.type: Theme.easing }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Theme.durationFast }
    }

    header: SubtitleLabel {
        visible: dialog.title.length > 0
        text: dialog.title
        padding: Theme.spacingXXL
        bottomPadding: 0
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }

    footer: Rectangle {
        implicitHeight: buttons.implicitHeight + 2 * Theme.spacingXXL
        color: Theme.background
        radius: Theme.radiusLarge

        // Squares off the footer's upper corners where it meets the content.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            height: Theme.radiusLarge
            color: parent.color
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            height: Theme.strokeWidth
            color: Theme.cardStroke
        }

        RowLayout {
            id: buttons

            anchors.fill: parent
            anchors.margins: Theme.spacingXXL
            spacing: Theme.spacingM

            AccentButton {
                Layout.fillWidth: true
                visible: dialog.primaryText.length > 0
                enabled: dialog.primaryEnabled
                text: dialog.primaryText
                onClicked: dialog.accept()
            }
            Button {
                Layout.fillWidth: true
                visible: dialog.secondaryText.length > 0
                text: dialog.secondaryText
                onClicked: {
                    dialog.secondaryClicked()
                    dialog.close()
                }
            }
            Button {
                Layout.fillWidth: true
                visible: dialog.closeText.length > 0
                text: dialog.closeText
                onClicked: dialog.reject()
            }
        }
    }

    background: Rectangle {
        radius: Theme.radiusLarge
        color: Theme.overlay
        border.width: Theme.strokeWidth
        border.color: Theme.overlayStroke

        Shadow {}
    }

    T.Overlay.modal: Rectangle {
        color: Theme.smoke

        Behavior on opacity {
            NumberAnimation { duration: Theme.durationFast }
        }
    }
}
