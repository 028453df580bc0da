pragma ComponentBehavior: Bound

import QtQuick

// The next classes and activities of today with their start times, as many as the settings allow,
// in one line that scrolls when it does not fit and `marquee` is on.
Item {
    id: widget

    property QtObject skin
    property var backendObj
    property var settings: ({})
    property bool editMode: false

    implicitWidth: Math.max(skin.px(120), column.implicitWidth)
    Accessible.role: Accessible.StaticText
    Accessible.name: upcoming.items.length > 0
                     ? qsTr("Upcoming: %1").arg(upcoming.items.map(item => item.name + " " + item.time).join(", "))
                     : qsTr("Nothing more today")

    UpcomingList {
        id: upcoming

        limit: widget.settings.max_activities ?? 5
        fullName: widget.settings.full_name ?? true
    }

    Column {
        id: column

        anchors.verticalCenter: parent.verticalCenter
        spacing: widget.skin.px(2)

        SkinText {
            skin: widget.skin
            role: "caption"
            text: upcoming.total > upcoming.items.length
                  ? qsTr("Up next · %1 more later").arg(upcoming.total - upcoming.items.length)
                  : qsTr("Up next")
        }
        Marquee {
            id: line

            objectName: "upcomingMarquee"
            visible: upcoming.items.length > 0
            maxWidth: widget.skin.px(320)
            scroll: widget.settings.marquee ?? true
            spacing: widget.skin.px(14)

            Repeater {
                id: chips

                model: upcoming.items

                Row {
                    id: chip

                    required property var modelData
                    required property int index
                    // Right edge of this entry when every entry before it is shown.
                    readonly property real end: {
                        const previous = index > 0 ? chips.itemAt(index - 1) : null
                        return (previous ? previous.end + line.spacing : 0) + implicitWidth
                    }

                    objectName: "upcomingItem"
                    // Without scrolling, only whole entries are shown.
                    visible: line.scroll || index === 0 || end <= line.maxWidth
                    spacing: widget.skin.px(5)

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: widget.skin.px(6)
                        height: width
                        radius: width / 2
                        color: widget.skin.statusColor(chip.modelData.type)
                    }
                    SkinText {
                        id: nameText

                        objectName: "upcomingName"
                        anchors.verticalCenter: parent.verticalCenter
                        skin: widget.skin
                        role: "title"
                        font.pixelSize: widget.skin.bodySize + widget.skin.px(1)
                        text: chip.modelData.name
                    }
                    SkinText {
                        anchors.baseline: nameText.baseline
                        skin: widget.skin
                        role: "body"
                        secondary: true
                        font.weight: widget.skin.captionWeight
                        font.pixelSize: widget.skin.captionSize + widget.skin.px(1)
                        text: chip.modelData.time
                    }
                }
            }
        }
        SkinText {
            visible: upcoming.items.length === 0
            skin: widget.skin
            role: "title"
            text: qsTr("Nothing more today")
        }
    }
}
