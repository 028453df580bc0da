pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI

// The panel the tray icon opens: today's schedule at a glance, the tray shortcuts chosen in the
// settings (in their order) and the panel's own entries. The window places it next to the pointer;
// a click outside or Escape closes it. A shortcut that reports itself handled closes the panel;
// the reschedule-day shortcut asks the panel, through AppCentral, to pick today's timetable.
Rectangle {
    id: panel

    // The window's ScheduleStatus (typed loosely: the panel is built from its file on first use).
    required property QtObject status
    property bool widgetsHidden: false
    property bool debugMode: false
    // Copies of the shown shortcuts: {id, name, icon, iconIsSource, owner}.
    property var shortcuts: UtilsBackend ? UtilsBackend.shortcuts : []
    property bool reschedulePicking: false
    readonly property string todayKey: Qt.formatDate(new Date(), "yyyy-MM-dd")

    signal closeRequested
    signal editWidgetsRequested
    signal hiddenToggled

    implicitWidth: 340
    implicitHeight: layout.implicitHeight + 2 * Theme.spacingL
    radius: Theme.radiusLarge
    color: Theme.overlay
    border.width: Theme.strokeWidth
    border.color: Theme.overlayStroke
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Velisto panel")

    Keys.onEscapePressed: panel.closeRequested()
    onVisibleChanged: {
        if (!visible)
            reschedulePicking = false
    }

    function runShortcut(shortcutId) {
        if (UtilsBackend.executeShortcut(shortcutId))
            panel.closeRequested()
    }
    // Today follows the timetable of the given day of the week, 1 (Monday) to 7 (Sunday).
    function rescheduleToday(dayOfWeek) {
        Configs.set("schedule.reschedule_day." + todayKey, dayOfWeek)
        reschedulePicking = false
    }

    Connections {
        target: AppCentral

        function onTrayShortcutRequested(shortcutId) {
            if (shortcutId === "com.velisto.reschedule-day")
                panel.reschedulePicking = true
        }
    }

    Shadow {
        radius: panel.radius
    }
    // Swallows clicks on the panel itself, so only clicks outside close it.
    MouseArea {
        anchors.fill: parent
    }
    ColumnLayout {
        id: layout

        anchors.fill: parent
        anchors.margins: Theme.spacingL
        spacing: Theme.spacingM

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacingXS
            spacing: Theme.spacingM

            Rectangle {
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
                radius: 18
                color: Theme.accentSubtle

                Icon {
                    anchors.centerIn: parent
                    name: "ic_fluent_calendar_today_20_regular"
                    size: Theme.iconSizeLarge
                    color: Theme.accent
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                BodyStrongLabel {
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    // The program's own date (the runtime's clock), not the system's.
                    text: {
                        const day = panel.status.runtime ? panel.status.runtime.currentDate : undefined
                        return day && day.year ? Qt.formatDate(new Date(day.year, day.month - 1, day.day), "dddd, d MMMM") : ""
                    }
                }
                CaptionLabel {
                    objectName: "panelStatus"
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    secondary: true
                    text: panel.status.countdown.length > 0
                          ? qsTr("%1 · %2").arg(panel.status.title).arg(panel.status.countdown)
                          : panel.status.title
                }
            }
        }
        Separator {
            Layout.fillWidth: true
        }
        ScheduleGlance {
            Layout.fillWidth: true
            status: panel.status
        }
        Separator {
            Layout.fillWidth: true
            visible: panel.shortcuts.length > 0 || panel.reschedulePicking
        }
        Flow {
            objectName: "panelShortcuts"
            Layout.fillWidth: true
            visible: panel.shortcuts.length > 0
            spacing: Theme.spacingXS

            Repeater {
                model: panel.shortcuts

                ShortcutTile {
                    required property var modelData

                    objectName: "shortcut:" + modelData.id
                    shortcut: modelData
                    // Four a row: room for the longer names of every language.
                    width: (parent.width - 3 * Theme.spacingXS) / 4
                    onClicked: panel.runShortcut(modelData.id)
                }
            }
        }
        ColumnLayout {
            objectName: "panelReschedule"
            Layout.fillWidth: true
            visible: panel.reschedulePicking
            spacing: Theme.spacingXS

            CaptionLabel {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                secondary: true
                text: qsTr("Today follows the timetable of:")
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingXS

                Repeater {
                    model: 7

                    ToolButton {
                        required property int index

                        objectName: "rescheduleDay" + (index + 1)
                        Layout.fillWidth: true
                        minimumWidth: 0
                        leftPadding: Theme.spacingXS
                        rightPadding: Theme.spacingXS
                        // Qt's day numbers start at Sunday (0); the timetable's at Monday (1).
                        text: Qt.locale().dayName((index + 1) % 7, Locale.ShortFormat)
                        Accessible.name: Qt.locale().dayName((index + 1) % 7, Locale.LongFormat)
                        onClicked: panel.rescheduleToday(index + 1)
                    }
                }
            }
        }
        Separator {
            Layout.fillWidth: true
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: Theme.spacingS
            rowSpacing: Theme.spacingS

            PanelButton {
                objectName: "panelEdit"
                iconName: "ic_fluent_edit_20_regular"
                text: qsTr("Edit widgets")
                onClicked: panel.editWidgetsRequested()
            }
            PanelButton {
                objectName: "panelHide"
                iconName: panel.widgetsHidden ? "ic_fluent_eye_20_regular" : "ic_fluent_eye_off_20_regular"
                text: panel.widgetsHidden ? qsTr("Show widgets") : qsTr("Hide widgets")
                onClicked: panel.hiddenToggled()
            }
            PanelButton {
                objectName: "panelDebugger"
                visible: panel.debugMode
                iconName: "ic_fluent_bug_20_regular"
                text: qsTr("Debugger")
                onClicked: {
                    panel.closeRequested()
                    AppCentral.openDebugger()
                }
            }
            PanelButton {
                objectName: "panelRestart"
                iconName: "ic_fluent_arrow_clockwise_20_regular"
                text: qsTr("Restart")
                onClicked: AppCentral.restart()
            }
            PanelButton {
                objectName: "panelQuit"
                iconName: "ic_fluent_power_20_regular"
                text: qsTr("Quit")
                onClicked: AppCentral.quit()
            }
        }
    }

    // One shortcut: its icon (an image or an icon name) over its name.
    component ShortcutTile: Rectangle {
        id: tile

        property var shortcut: ({})

        signal clicked

        implicitHeight: tileColumn.implicitHeight + 2 * Theme.spacingS
        radius: Theme.radius
        color: tileTap.pressed ? Theme.subtleFillPressed : tileHover.hovered ? Theme.subtleFillHover : Theme.subtleFill
        Accessible.role: Accessible.Button
        Accessible.name: shortcut.name || ""
        Accessible.onPressAction: tile.clicked()

        Column {
            id: tileColumn

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXS
            spacing: Theme.spacingXS

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Theme.iconSizeLarge
                height: Theme.iconSizeLarge

                Image {
                    anchors.fill: parent
                    visible: tile.shortcut.iconIsSource === true
                    source: tile.shortcut.iconIsSource === true ? tile.shortcut.icon : ""
                    sourceSize: Qt.size(width * 2, height * 2)
                    fillMode: Image.PreserveAspectFit
                }
                Icon {
                    anchors.centerIn: parent
                    visible: tile.shortcut.iconIsSource !== true
                    name: tile.shortcut.iconIsSource !== true ? (tile.shortcut.icon || "") : ""
                    size: Theme.iconSizeLarge
                    color: Theme.textPrimary
                }
            }
            CaptionLabel {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                maximumLineCount: 2
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                text: tile.shortcut.name || ""
            }
        }
        HoverHandler {
            id: tileHover
        }
        TapHandler {
            id: tileTap

            onTapped: tile.clicked()
        }
    }

    component PanelButton: ToolButton {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.controlHeight + Theme.spacingS
        Accessible.name: text
    }
}
