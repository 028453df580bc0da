pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

// An on/off switch; the knob slides and grows under the pointer as in Fluent.
T.Switch {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: Theme.spacingS
    spacing: Theme.spacingL
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    hoverEnabled: true

    indicator: Rectangle {
        id: track

        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: Theme.switchWidth
        implicitHeight: Theme.switchHeight
        radius: height / 2
        color: control.checked
               ? (!control.enabled ? Theme.accentDisabled
                  : control.down ? Theme.accentPressed
                  : control.hovered ? Theme.accentHover : Theme.accent)
               : (control.down ? Theme.controlFillPressed
                  : control.hovered ? Theme.controlFillHover : Theme.controlFillInput)
        border.width: control.checked ? 0 : Theme.strokeWidth
        border.color: control.enabled ? Theme.controlStrokeStrong : Theme.controlStrokeDisabled

        Rectangle {
            readonly property int side: control.down ? Theme.switchKnobHover
                                      : control.hovered ? Theme.switchKnobHover : Theme.switchKnob
            readonly property real travel: track.width - track.height

            width: control.down ? side + Theme.spacingS : side
            height: side
            radius: height / 2
            y: (track.height - height) / 2
            x: (track.height - side) / 2 + (control.checked ? travel - (width - side) : 0)
            color: control.checked ? (control.enabled ? Theme.textOnAccent : Theme.textOnAccentDisabled)
                                   : (control.enabled ? Theme.textSecondary : Theme.textDisabled)

            Behavior on x {
                NumberAnimation { duration: Theme.durationNormal; easing.type: Theme.easing }
            }
            Behavior on width {
                NumberAnimation { duration: Theme.durationFast }
            }
        }

        FocusRing {
            shown: control.visualFocus
            baseRadius: track.radius
        }
    }

    contentItem: TextBlock {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: control.enabled ? Theme.textPrimary : Theme.textDisabled
    }
}
