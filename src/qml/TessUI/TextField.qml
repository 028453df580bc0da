pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

// A single-line text input; the lower edge turns into an accent line while it has focus.
T.TextField {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding, Theme.inputMinWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    leftPadding: Theme.buttonPadding
    rightPadding: Theme.buttonPadding
    topPadding: Theme.spacingS
    bottomPadding: Theme.spacingS
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    color: enabled ? Theme.textPrimary : Theme.textDisabled
    placeholderTextColor: enabled ? Theme.textSecondary : Theme.textDisabled
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOnAccent
    verticalAlignment: TextInput.AlignVCenter
    hoverEnabled: true
    selectByMouse: true

    Text {
        x: control.leftPadding
        width: control.availableWidth
        height: control.height
        verticalAlignment: Text.AlignVCenter
        visible: control.length === 0 && !control.preeditText
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: Theme.inputMinWidth
        implicitHeight: Theme.controlHeight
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
            radius: control.activeFocus ? Theme.radiusSmall : 0
            color: control.activeFocus ? Theme.accent : Theme.controlStrokeStrong
            visible: control.enabled
        }
    }
}
