pragma ComponentBehavior: Bound

import QtQuick
import TessUI

// The entry running now: its subject (or title, or kind) beside an icon in the status colour, what
// kind of entry it is with the time left, and its progress as a line along the bottom.
Item {
    id: widget

    property QtObject skin
    property var backendObj
    property var settings: ({})
    property bool editMode: false

    readonly property QtObject runtime: AppCentral.scheduleRuntime
    readonly property string status: runtime ? runtime.currentStatus : "free"
    readonly property bool running: runtime ? Object.keys(runtime.currentEntry).length > 0 : false
    readonly property var subject: runtime ? runtime.currentSubject : ({})
    readonly property color statusColor: skin.statusColor(status)
    readonly property string heading: {
        if (subject && subject.name)
            return subject.name
        if (runtime && runtime.currentTitle.length > 0)
            return runtime.currentTitle
        return format.statusName(status)
    }
    readonly property var next: runtime && runtime.nextEntries.length > 0 ? runtime.nextEntries[0] : null
    readonly property string detail: {
        if (!running) {
            return next ? qsTr("Next: %1 at %2").arg(format.entryName(next, true)).arg(next.startTime)
                        : qsTr("Nothing more today")
        }
        const parts = []
        if (heading !== format.statusName(status))
            parts.push(format.statusName(status))
        if (subject && subject.name && runtime.currentTitle.length > 0)
            parts.push(runtime.currentTitle)
        parts.push(qsTr("%1 left").arg(format.countdown(format.remainingSeconds())))
        if ((status === "break" || status === "preparation") && next)
            parts.push(qsTr("then %1").arg(format.entryName(next, true)))
        return parts.join(" · ")
    }

    implicitWidth: Math.max(skin.px(168), content.implicitWidth)
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Current activity: %1, %2").arg(heading).arg(detail)

    ScheduleFormat {
        id: format
    }

    Row {
        id: content

        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: widget.running ? -widget.skin.px(2) : 0
        spacing: widget.skin.px(12)

        Rectangle {
            objectName: "statusBadge"
            anchors.verticalCenter: parent.verticalCenter
            width: widget.skin.px(34)
            height: width
            radius: Math.min(width / 2, widget.skin.radius)
            color: Qt.rgba(widget.statusColor.r, widget.statusColor.g, widget.statusColor.b, widget.skin.dark ? 0.22 : 0.14)

            Icon {
                id: subjectIcon

                readonly property string subjectIconName: widget.subject && widget.subject.icon ? widget.subject.icon : ""

                anchors.centerIn: parent
                name: subjectIconName.startsWith("ic_fluent_") ? subjectIconName : format.statusIcon(widget.status)
                size: widget.skin.px(18)
                color: widget.statusColor
            }
            Icon {
                anchors.centerIn: parent
                visible: !subjectIcon.valid
                name: format.statusIcon(widget.status)
                size: widget.skin.px(18)
                color: widget.statusColor
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: widget.skin.px(1)

            MarqueeText {
                objectName: "headingText"
                skin: widget.skin
                role: "title"
                text: widget.heading
                maxWidth: widget.skin.px(220)
            }
            SkinText {
                objectName: "detailText"
                skin: widget.skin
                role: "caption"
                text: widget.detail
                width: Math.min(implicitWidth, widget.skin.px(240))
                elide: Text.ElideRight
            }
        }
    }
    Rectangle {
        objectName: "progressTrack"
        visible: widget.running
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: widget.skin.px(6)
        height: widget.skin.progressThickness
        radius: height / 2
        color: widget.skin.track

        Rectangle {
            objectName: "progressFill"
            width: parent.width * Math.max(0, Math.min(1, widget.runtime ? widget.runtime.progress : 0))
            height: parent.height
            radius: height / 2
            color: widget.statusColor

            Behavior on width {
                NumberAnimation { duration: widget.skin.duration }
            }
        }
    }
}
