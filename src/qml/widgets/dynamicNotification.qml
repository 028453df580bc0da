pragma ComponentBehavior: Bound

import QtQuick
import TessUI

// The next entry of today, replaced by each in-app notification as it arrives for as long as the
// notification lasts; a newer one takes the place of the one shown, and afterwards the next entry
// comes back.
Item {
    id: widget

    property QtObject skin
    property var backendObj
    property var settings: ({})
    property bool editMode: false

    readonly property QtObject runtime: AppCentral.scheduleRuntime
    // The notification shown, or null while the next entry is shown.
    property var notice: null
    readonly property bool showingNotice: notice !== null
    readonly property var next: upcoming.items.length > 0 ? upcoming.items[0] : null
    readonly property var later: upcoming.items.slice(1)

    readonly property string captionText: {
        if (showingNotice)
            return notice.message ? notice.title : noticeLevelName(notice.level)
        if (!next)
            return format.statusName(runtime ? runtime.currentStatus : "free")
        return qsTr("Next at %1").arg(next.time)
    }
    readonly property string mainText: {
        if (showingNotice)
            return notice.message ? notice.message : notice.title
        if (!next)
            return qsTr("Nothing more today")
        if (later.length === 0)
            return next.name
        return qsTr("%1, then %2").arg(next.name).arg(later.map(item => item.name).join(", "))
    }
    readonly property string iconName: {
        if (showingNotice) {
            const icon = notice.icon ?? ""
            if (icon.startsWith("ic_fluent_"))
                return icon
            return notice.level >= 2 ? "ic_fluent_warning_20_regular" : "ic_fluent_alert_20_regular"
        }
        return next ? format.statusIcon(next.type) : "ic_fluent_calendar_checkmark_20_regular"
    }
    readonly property color tint: {
        if (showingNotice)
            return notice.level >= 2 ? skin.caution : skin.accent
        return next ? skin.statusColor(next.type) : skin.foregroundSecondary
    }

    function noticeLevelName(level: int): string {
        switch (level) {
        case 1: return qsTr("Announcement")
        case 2: return qsTr("Warning")
        case 3: return qsTr("System")
        default: return qsTr("Notification")
        }
    }

    function show(payload) {
        const duration = payload.duration > 0 ? payload.duration : (Configs.data.notifications.default_duration ?? 8000)
        notice = payload
        countdown.duration = duration
        countdown.restart()
    }

    implicitWidth: Math.max(skin.px(150), content.implicitWidth)
    Accessible.role: Accessible.StaticText
    Accessible.name: captionText + ": " + mainText

    ScheduleFormat {
        id: format
    }
    UpcomingList {
        id: upcoming

        limit: widget.settings.max_activities ?? 5
        fullName: widget.settings.full_name ?? true
    }
    Connections {
        target: AppCentral.notification
        function onNotified(payload) { widget.show(payload) }
    }

    Row {
        id: content

        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: widget.showingNotice ? -widget.skin.px(2) : 0
        spacing: widget.skin.px(12)

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: widget.skin.px(34)
            height: width
            radius: Math.min(width / 2, widget.skin.radius)
            color: Qt.rgba(widget.tint.r, widget.tint.g, widget.tint.b, widget.skin.dark ? 0.22 : 0.14)

            Icon {
                objectName: "noticeIcon"
                anchors.centerIn: parent
                name: widget.iconName
                size: widget.skin.px(18)
                color: widget.tint
            }
            Image {
                anchors.centerIn: parent
                visible: widget.showingNotice && String(widget.notice.icon ?? "").startsWith("file:")
                source: visible ? widget.notice.icon : ""
                width: widget.skin.px(20)
                height: width
                sourceSize: Qt.size(width, height)
                fillMode: Image.PreserveAspectFit
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: widget.skin.px(1)

            SkinText {
                objectName: "captionText"
                skin: widget.skin
                role: "caption"
                text: widget.captionText
                width: Math.min(implicitWidth, widget.skin.px(280))
                elide: Text.ElideRight
            }
            MarqueeText {
                objectName: "mainText"
                skin: widget.skin
                role: "title"
                text: widget.mainText
                maxWidth: widget.skin.px(280)
                scroll: widget.settings.marquee ?? true
            }
        }
    }
    // How long the notification stays, running down along the bottom edge; at its end the next
    // entry comes back.
    Rectangle {
        id: countdownBar

        property real remaining: 1

        visible: widget.showingNotice
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: widget.skin.px(6)
        width: parent.width * remaining
        height: widget.skin.progressThickness
        radius: height / 2
        color: widget.tint
        opacity: 0.7

        NumberAnimation on remaining {
            id: countdown

            running: false
            from: 1
            to: 0
            onFinished: widget.notice = null
        }
    }
}
