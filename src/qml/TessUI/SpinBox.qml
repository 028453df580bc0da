pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

// A number input with up and down buttons; typing a value works as well.
T.SpinBox {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    leftPadding: Theme.buttonPadding
    rightPadding: up.indicator.width + down.indicator.width + Theme.spacingS
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    editable: true
    hoverEnabled: true

    validator: IntValidator {
        bottom: Math.min(control.from, control.to)
        top: Math.max(control.from, control.to)
    }

    contentItem: TextInput {
        text: control.displayText
        font: control.font
        color: control.enabled ? Theme.textPrimary : Theme.textDisabled
        selectionColor: Theme.accent
        selectedTextColor: Theme.textOnAccent
        horizontalAlignment: Qt.AlignLeft
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: control.inputMethodHints
        selectByMouse: true
    }

    up.indicator: SpinButton {
        x: control.width - width - Theme.spacingS
        iconName: "ic_fluent_chevron_up_20_regular"
        pressed: control.up.pressed
        hovered: control.up.hovered
        enabled: control.enabled && control.value < control.to
    }

    down.indicator: SpinButton {
        x: control.width - 2 * width - Theme.spacingS
        iconName: "ic_fluent_chevron_down_20_regular"
        pressed: control.down.pressed
        hovered: control.down.hovered
        enabled: control.enabled && control.value > control.from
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
            radius: Theme.radiusSmall
            color: control.activeFocus ? Theme.accent : Theme.controlStrokeStrong
            visible: control.enabled
        }
    }

    component SpinButton: Rectangle {
        property string iconName
        property bool pressed: false
        property bool hovered: false

        y: (control.height - height) / 2
        implicitWidth: Theme.controlHeightSmall
        implicitHeight: Theme.controlHeightSmall
        radius: Theme.radius
        color: pressed ? Theme.subtleFillPressed : hovered ? Theme.subtleFillHover : Theme.subtleFill

        Icon {
            anchors.centerIn: parent
            name: parent.iconName
            size: Theme.iconSize
            color: parent.enabled ? Theme.textSecondary : Theme.textDisabled
        }
    }
}
