pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

// A spinning arc for work of unknown length (`running`), or a ring filled to `value` (0 to 1)
// when `indeterminate` is false.
T.BusyIndicator {
    id: control

    property bool indeterminate: true
    property real value: 0
    property int size: Theme.iconSizeHero

    implicitWidth: size
    implicitHeight: size

    contentItem: Canvas {
        id: canvas

        property real start: 0
        readonly property color arcColor: Theme.accent
        readonly property color trackColor: Theme.controlTrackFill
        readonly property real sweep: control.indeterminate ? 2 * Math.PI * Theme.progressArc : 2 * Math.PI * control.value

        visible: control.running || !control.indeterminate
        onStartChanged: requestPaint()
        onSweepChanged: requestPaint()
        onArcColorChanged: requestPaint()
        onTrackColorChanged: requestPaint()

        onPaint: {
            const context = getContext("2d")
            const line = Math.max(Theme.focusWidth, width * Theme.progressStroke)
            const radius = (Math.min(width, height) - line) / 2
            context.reset()
            context.lineWidth = line
            context.lineCap = "round"
            if (!control.indeterminate) {
                context.strokeStyle = trackColor
                context.beginPath()
                context.arc(width / 2, height / 2, radius, 0, 2 * Math.PI)
                context.stroke()
            }
            context.strokeStyle = arcColor
            context.beginPath()
            const from = control.indeterminate ? start : -Math.PI / 2
            context.arc(width / 2, height / 2, radius, from, from + sweep)
            context.stroke()
        }

        NumberAnimation on start {
            running: control.indeterminate && control.running && control.visible
            from: 0
            to: 2 * Math.PI
            duration: Theme.durationSpin
            loops: Animation.Infinite
        }
    }
}
