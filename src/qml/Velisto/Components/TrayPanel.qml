pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI

// The panel the tray icon opens: today's schedule at a glance and the panel's own entries. The
// window places it next to the pointer; a click outside or Escape closes it.
Rectangle {
    id: panel

    required property ScheduleStatus status
    property bool widgetsHidden: false
    property bool debugMode: false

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

    component PanelButton: ToolButton {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.controlHeight + Theme.spacingS
        Accessible.name: text
    }
}
