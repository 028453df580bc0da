pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

// One choice of a group; buttons with the same parent (or ButtonGroup) exclude each other.
T.RadioButton {
    id: control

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
        radius: width / 2
        color: control.checked
               ? (!control.enabled ? Theme.accentDisabled
                  : control.down ? Theme.accentPressed
                  : control.hovered ? Theme.accentHover : Theme.accent)
               : (control.down ? Theme.controlFillPressed
                  : control.hovered ? Theme.controlFillHover : Theme.controlFillInput)
        border.width: control.checked ? 0 : Theme.strokeWidth
        border.color: control.enabled ? Theme.controlStrokeStrong : Theme.controlStrokeDisabled

        Rectangle {
            anchors.centerIn: parent
            width: control.down ? Theme.sliderThumbInnerPressed - Theme.spacingXS
                 : control.hovered ? Theme.sliderThumbInnerHover - Theme.spacingXS
                 : Theme.sliderThumbInner - Theme.spacingXS
            height: width
            radius: width / 2
            visible: control.checked
            color: control.enabled ? Theme.textOnAccent : Theme.textOnAccentDisabled

            Behavior on width {
                NumberAnimation { duration: Theme.durationFast }
            }
        }

        FocusRing {
            shown: control.visualFocus
            baseRadius: parent.radius
        }
    }

    contentItem: TextBlock {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: control.enabled ? Theme.textPrimary : Theme.textDisabled
    }
}
