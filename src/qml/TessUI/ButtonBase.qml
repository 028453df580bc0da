pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

// The common shape of TessUI buttons: a rounded fill with a hairline stroke, an optional Fluent
// icon (`iconName`) before the text, and a focus ring for keyboard use.
T.Button {
    id: control

    property string iconName
    property int minimumWidth: text.length > 0 ? Theme.controlMinWidth : Theme.controlHeight
    property color fillColor: Theme.controlFill
    property color fillHoverColor: Theme.controlFillHover
    property color fillPressedColor: Theme.controlFillPressed
    property color fillDisabledColor: Theme.controlFillDisabled
    property color strokeColor: Theme.controlStroke
    property color strokeBottomColor: Theme.controlStrokeBottom
    property color textColor: Theme.textPrimary
    property color textPressedColor: Theme.textSecondary
    property color textDisabledColor: Theme.textDisabled
    readonly property color currentTextColor: !enabled ? textDisabledColor : down ? textPressedColor : textColor

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    leftPadding: Theme.buttonPadding
    rightPadding: Theme.buttonPadding
    topPadding: Theme.spacingS
    bottomPadding: Theme.spacingS
    spacing: Theme.spacingM
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus

    contentItem: Item {
        // From the label's own width, so a text set after creation still widens the button.
        implicitWidth: (control.iconName.length > 0 ? glyph.implicitWidth + (control.text.length > 0 ? control.spacing : 0) : 0)
                       + (control.text.length > 0 ? label.implicitWidth : 0)
        implicitHeight: content.implicitHeight

        Row {
            id: content

            anchors.centerIn: parent
            spacing: control.spacing

            Icon {
                id: glyph

                anchors.verticalCenter: parent.verticalCenter
                visible: control.iconName.length > 0
                name: control.iconName
                color: control.currentTextColor
            }
            Text {
                id: label

                anchors.verticalCenter: parent.verticalCenter
                visible: control.text.length > 0
                width: Math.min(implicitWidth, control.availableWidth
                                - (control.iconName.length > 0 ? Theme.iconSize + control.spacing : 0))
                text: control.text
                font: control.font
                color: control.currentTextColor
                elide: Text.ElideRight
            }
        }
    }

    background: Rectangle {
        implicitWidth: control.minimumWidth
        implicitHeight: Theme.controlHeight
        radius: Theme.radius
        color: !control.enabled ? control.fillDisabledColor
             : control.down ? control.fillPressedColor
             : control.hovered ? control.fillHoverColor : control.fillColor
        border.width: Theme.strokeWidth
        border.color: control.strokeColor

        // The slightly darker lower edge that gives Fluent controls their depth.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: Theme.radius
            anchors.rightMargin: Theme.radius
            height: Theme.strokeWidth
            visible: control.enabled && !control.down
            color: control.strokeBottomColor
        }

        FocusRing {
            shown: control.visualFocus
        }

        Behavior on color {
            ColorAnimation { duration: Theme.durationFast }
        }
    }
}
