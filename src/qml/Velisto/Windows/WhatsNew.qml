pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI

// What this version brings, shown once after an update.
TessWindow {
    id: window

    readonly property string version: Configs.data.app.version
    readonly property var changes: [
        { icon: "apps", title: qsTr("Widgets on the desktop"),
          text: qsTr("The current class, the time, countdowns and the next entries stay on top of your desktop and hide when a window goes full-screen.") },
        { icon: "calendar_ltr", title: qsTr("Multi-week timetables"),
          text: qsTr("Odd and even weeks, per-date timelines, rescheduled days and single-entry overrides.") },
        { icon: "arrow_swap", title: qsTr("Class swaps"),
          text: qsTr("Swap or replace classes for today only; the regular timetable comes back tomorrow.") },
        { icon: "alert", title: qsTr("Bells and reminders"),
          text: qsTr("A notice and a sound when a class starts, a break begins and before the bell, each switchable.") },
        { icon: "arrow_import", title: qsTr("Import and export"),
          text: qsTr("Open schedules from Velisto 1 and from CSES files, and export to CSES.") },
        { icon: "puzzle_piece", title: qsTr("Plugins and themes"),
          text: qsTr("Install plugins from Plugin Quarro or from an archive, and switch themes at any time.") }
    ]

    width: 640
    height: 600
    minimumWidth: 520
    minimumHeight: 420
    // Shown by the window manager when opened; creating the window does not show it.
    visible: false
    frameless: true
    iconName: "ic_fluent_sparkle_20_filled"
    title: qsTr("What's new")
    titleBar.showMaximize: false

    onClosing: WindowManager.closeWhatsNew()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacingXXL
        anchors.topMargin: Theme.spacingS
        spacing: Theme.spacingXL

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingXL

            Rectangle {
                Layout.preferredWidth: 56
                Layout.preferredHeight: 56
                radius: Theme.radiusLarge * 2
                color: Theme.accentSubtle

                Icon {
                    anchors.centerIn: parent
                    name: "ic_fluent_sparkle_20_filled"
                    size: Theme.iconSizeHero
                    color: Theme.accent
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                TitleLabel {
                    Layout.fillWidth: true
                    text: qsTr("Velisto is up to date")
                }
                CaptionLabel {
                    objectName: "versionLabel"
                    Layout.fillWidth: true
                    secondary: true
                    text: qsTr("Version %1").arg(window.version)
                }
            }
        }

        Flickable {
            id: list

            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: column

                width: list.width - Theme.spacingL
                spacing: Theme.spacingM

                Repeater {
                    model: window.changes

                    Card {
                        id: change

                        required property var modelData

                        Layout.fillWidth: true

                        RowLayout {
                            anchors.fill: parent
                            spacing: Theme.spacingXL

                            Icon {
                                Layout.alignment: Qt.AlignTop
                                Layout.topMargin: Theme.spacingXS
                                name: "ic_fluent_" + change.modelData.icon + "_20_regular"
                                size: Theme.iconSizeLarge
                                color: Theme.accent
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: Theme.spacingXS

                                BodyStrongLabel {
                                    Layout.fillWidth: true
                                    text: change.modelData.title
                                }
                                BodyLabel {
                                    Layout.fillWidth: true
                                    secondary: true
                                    text: change.modelData.text
                                }
                            }
                        }
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true

            Item {
                Layout.fillWidth: true
            }
            AccentButton {
                objectName: "closeButton"
                Layout.preferredWidth: 140
                focus: true
                text: qsTr("Got it")
                onClicked: WindowManager.closeWhatsNew()
            }
        }
    }

    Shortcut {
        sequence: "Escape"
        onActivated: WindowManager.closeWhatsNew()
    }
}
