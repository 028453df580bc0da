pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

// Multi-line text input with the same frame as TextField.
T.TextArea {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding, Theme.inputMinWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    leftPadding: Theme.buttonPadding
    rightPadding: Theme.buttonPadding
    topPadding: Theme.spacingM
    bottomPadding: Theme.spacingM
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    color: enabled ? Theme.textPrimary : Theme.textDisabled
    placeholderTextColor: enabled ? Theme.textSecondary : Theme.textDisabled
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOnAccent
    wrapMode: TextEdit.Wrap
    hoverEnabled: true
    selectByMouse: true

    Text {
        x: control.leftPadding
        y: control.topPadding
        width: control.availableWidth
        visible: control.length === 0 && !control.preeditText
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        wrapMode: Text.Wrap
    }

    background: Rectangle {
        implicitWidth: Theme.inputMinWidth
        implicitHeight: Theme.controlHeight * 3
        radius: Theme.radius
        color: !control.enabled ? Theme.controlFillDisabled
             : control.activeFocus ? Theme.controlFillInputFocus
             : control.hovered ? Theme.controlFillHover : Theme.controlFillInput
        border.width: Theme.strokeWidth
        border.color: Theme.controlStroke

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: Theme.radiusSmall
            anchors.rightMargin: Theme.radiusSmall
            height: control.activeFocus ? Theme.inputUnderline : Theme.strokeWidth
            radius: Theme.radiusSmall
            color: control.activeFocus ? Theme.accent : Theme.controlStrokeStrong
            visible: control.enabled
        }
    }
}
