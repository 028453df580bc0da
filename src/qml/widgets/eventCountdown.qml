pragma ComponentBehavior: Bound

import QtQuick
import TessUI

// How long until the next change of the day: the end of the running entry, or, in free time, the
// start of the next one; to the second or to the minute as configured.
Item {
    id: widget

    property QtObject skin
    property var backendObj
    property var settings: ({})
    property bool editMode: false

    readonly property QtObject runtime: AppCentral.scheduleRuntime
    readonly property string status: runtime ? runtime.currentStatus : "free"
    readonly property bool running: runtime ? Object.keys(runtime.currentEntry).length > 0 : false
    readonly property var next: runtime && runtime.nextEntries.length > 0 ? runtime.nextEntries[0] : null
    // Seconds to the event, or -1 when nothing is ahead today.
    readonly property int seconds: {
        if (running)
            return format.remainingSeconds()
        return next ? format.secondsUntil(next) : -1
    }
    readonly property string eventText: {
        if (status === "preparation" && next)
            return qsTr("%1 starts in").arg(format.entryName(next, true))
        if (running) {
            switch (status) {
            case "class": return qsTr("Class ends in")
            case "break": return qsTr("Break ends in")
            case "activity": return qsTr("Activity ends in")
            default: return qsTr("Free time ends in")
            }
        }
        return next ? qsTr("%1 starts in").arg(format.entryName(next, true)) : qsTr("No more events today")
    }

    implicitWidth: content.implicitWidth
    Accessible.role: Accessible.StaticText
    Accessible.name: seconds >= 0 ? eventText + " " + value.text : eventText

    ScheduleFormat {
        id: format
    }

    Row {
        id: content

        anchors.verticalCenter: parent.verticalCenter
        spacing: widget.skin.px(10)

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: widget.seconds >= 0 ? "ic_fluent_timer_20_regular" : "ic_fluent_calendar_checkmark_20_regular"
            size: widget.skin.px(20)
            color: widget.skin.statusColor(widget.running ? widget.status : "free")
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: -widget.skin.px(1)

            SkinText {
                objectName: "eventText"
                skin: widget.skin
                role: widget.seconds >= 0 ? "caption" : "title"
                text: widget.eventText
                width: Math.min(implicitWidth, widget.skin.px(200))
                elide: Text.ElideRight
            }
            SkinText {
                id: value

                objectName: "countdownText"
                visible: widget.seconds >= 0
                skin: widget.skin
                role: "title"
                font.pixelSize: Math.round(widget.skin.titleSize * 1.3)
                text: widget.seconds >= 0 ? format.countdown(widget.seconds) : ""
                width: Math.ceil(Math.max(implicitWidth, valueMetrics.advanceWidth))

                TextMetrics {
                    id: valueMetrics

                    font: value.font
                    text: format.precision === "second" ? "00:00" : ""
                }
            }
        }
    }
}
