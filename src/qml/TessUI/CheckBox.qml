pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

// A check box with its label on the right; supports the partially checked state.
T.CheckBox {
    id: control

    readonly property bool marked: checkState !== Qt.Unchecked

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: Theme.spacingS
    spacing: Theme.spacingM
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    hoverEnabled: true

    indicator: Rectangle {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: Theme.checkBoxSize
        implicitHeight: Theme.checkBoxSize
        radius: Theme.radius
        color: control.marked
               ? (!control.enabled ? Theme.accentDisabled
                  : control.down ? Theme.accentPressed
                  : control.hovered ? Theme.accentHover : Theme.accent)
               : (control.down ? Theme.controlFillPressed
                  : control.hovered ? Theme.controlFillHover : Theme.controlFillInput)
        border.width: control.marked ? 0 : Theme.strokeWidth
        border.color: control.enabled ? Theme.controlStrokeStrong : Theme.controlStrokeDisabled

        Icon {
            anchors.centerIn: parent
            visible: control.marked
            name: control.checkState === Qt.PartiallyChecked ? "ic_fluent_subtract_20_filled"
                                                             : "ic_fluent_checkmark_20_filled"
            color: control.enabled ? Theme.textOnAccent : Theme.textOnAccentDisabled
        }

        FocusRing {
            shown: control.visualFocus
        }
    }

    contentItem: TextBlock {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: control.enabled ? Theme.textPrimary : Theme.textDisabled
    }
}
