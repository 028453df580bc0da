pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

// A thin progress line; `indeterminate` runs a sliding segment. `severity` colours it for paused
// (Warning) or failed (Error) work.
T.ProgressBar {
    id: control

    property int severity: Theme.Informational

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    contentItem: Item {
        implicitWidth: Theme.inputMinWidth
        implicitHeight: Theme.sliderTrack
        clip: true

        Rectangle {
            id: bar

            readonly property real segment: control.width * Theme.progressSegment

            width: control.indeterminate ? segment : control.visualPosition * parent.width
            height: parent.height
            radius: height / 2
            color: Theme.severityColor(control.severity)

            // Back at the start once the length becomes known: the animation leaves x where it was.
            Binding on x {
                when: !control.indeterminate
                value: 0
            }
            SequentialAnimation on x {
                running: control.indeterminate && control.visible
                loops: Animation.Infinite

                NumberAnimation {
                    from: -bar.segment
                    to: control.width
                    duration: Theme.durationProgress
                    easing.type: Easing.InOutQuad
                }
            }
        }
    }

    background: Item {
        implicitWidth: Theme.inputMinWidth
        implicitHeight: Theme.sliderTrack

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: Theme.strokeWidth
            color: Theme.controlStrokeStrong
            visible: !control.indeterminate
        }
    }
}
