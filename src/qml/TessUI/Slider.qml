pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

// A horizontal or vertical slider with the Fluent ring thumb.
T.Slider {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitHandleHeight + topPadding + bottomPadding)
    padding: Theme.spacingS
    hoverEnabled: true

    handle: Rectangle {
        x: control.leftPadding + (control.horizontal ? control.visualPosition * (control.availableWidth - width)
                                                     : (control.availableWidth - width) / 2)
        y: control.topPadding + (control.horizontal ? (control.availableHeight - height) / 2
                                                    : control.visualPosition * (control.availableHeight - height))
        implicitWidth: Theme.sliderThumb
        implicitHeight: Theme.sliderThumb
        radius: width / 2
        color: Theme.controlSolid
        border.width: Theme.strokeWidth
        border.color: Theme.controlStrokeBottom

        Rectangle {
            anchors.centerIn: parent
            width: control.pressed ? Theme.sliderThumbInnerPressed
                 : control.hovered ? Theme.sliderThumbInnerHover : Theme.sliderThumbInner
            height: width
            radius: width / 2
            color: control.enabled ? (control.pressed ? Theme.accentPressed : Theme.accent) : Theme.accentDisabled

            Behavior on width {
                NumberAnimation { duration: Theme.durationFast }
            }
        }

        FocusRing {
            shown: control.visualFocus
            baseRadius: parent.radius
        }
    }

    background: Item {
        implicitWidth: control.horizontal ? Theme.inputMinWidth : Theme.sliderThumb
        implicitHeight: control.horizontal ? Theme.sliderThumb : Theme.inputMinWidth

        Rectangle {
            x: control.leftPadding + (control.horizontal ? 0 : (control.availableWidth - width) / 2)
            y: control.topPadding + (control.horizontal ? (control.availableHeight - height) / 2 : 0)
            width: control.horizontal ? control.availableWidth : Theme.sliderTrack
            height: control.horizontal ? Theme.sliderTrack : control.availableHeight
            radius: Theme.sliderTrack / 2
            color: control.enabled ? Theme.controlTrack : Theme.controlStrokeDisabled

            Rectangle {
                width: control.horizontal ? control.position * parent.width : parent.width
                height: control.horizontal ? parent.height : (1 - control.position) * parent.height
                y: control.horizontal ? 0 : control.position * parent.height
                radius: parent.radius
                color: control.enabled ? Theme.accent : Theme.accentDisabled
            }
        }
    }
}
