pragma ComponentBehavior: Bound

import QtQuick

// The clock of the last refresh, to the second or to the minute as the countdown precision says,
// over the weekday, the date and the week of the term.
Item {
    id: widget

    property QtObject skin
    property var backendObj
    property var settings: ({})
    property bool editMode: false

    readonly property QtObject runtime: AppCentral.scheduleRuntime
    property string hour: "--"
    property string minute: "--"
    property string second: "--"
    property string dateText: ""

    // Weekday names: the record counts from 1 (Monday) to 7, the locale from 0 (Sunday).
    function refresh() {
        const now = widget.backendObj ? widget.backendObj.getDateTime() : null
        if (!now || now.hour === undefined)
            return
        hour = now.hour
        minute = now.minute
        second = now.second
        const weekday = Qt.locale().dayName(now.weekday % 7, Locale.ShortFormat)
        const date = qsTr("%1, %2/%3").arg(weekday).arg(now.month).arg(now.day)
        const week = runtime ? runtime.currentWeek : 0
        dateText = week > 0 ? qsTr("%1 · Week %2").arg(date).arg(week) : date
    }

    implicitWidth: column.implicitWidth
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Time: %1").arg(clock.text + (seconds.visible ? seconds.text : ""))

    onBackendObjChanged: refresh()
    Component.onCompleted: refresh()
    Connections {
        target: widget.runtime
        function onUpdated() { widget.refresh() }
    }
    ScheduleFormat {
        id: format
    }

    Column {
        id: column

        anchors.verticalCenter: parent.verticalCenter
        spacing: -widget.skin.px(2)

        Row {
            anchors.horizontalCenter: parent.horizontalCenter

            SkinText {
                id: clock

                objectName: "clockText"
                skin: widget.skin
                role: "display"
                text: widget.hour + ":" + widget.minute
                // Never narrower than "00:00", so the widget keeps its width from second to second.
                width: Math.ceil(Math.max(implicitWidth, clockMetrics.advanceWidth))
                horizontalAlignment: Text.AlignHCenter

                TextMetrics {
                    id: clockMetrics

                    font: clock.font
                    text: "00:00"
                }
            }
            SkinText {
                id: seconds

                objectName: "secondsText"
                visible: format.precision === "second"
                anchors.baseline: clock.baseline
                skin: widget.skin
                role: "title"
                secondary: true
                font.weight: widget.skin.displayWeight
                text: ":" + widget.second
                width: Math.ceil(Math.max(implicitWidth, secondsMetrics.advanceWidth))

                TextMetrics {
                    id: secondsMetrics

                    font: seconds.font
                    text: ":00"
                }
            }
        }
        SkinText {
            objectName: "dateText"
            anchors.horizontalCenter: parent.horizontalCenter
            skin: widget.skin
            role: "caption"
            text: widget.dateText
            visible: text.length > 0
        }
    }
}
