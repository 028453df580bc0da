pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI

// Shown instead of starting when another Velisto process already runs. Quitting is the safe
// choice; starting anyway goes on without the single-instance lock.
TessWindow {
    id: dialog

    property bool starting: false

    width: 500
    height: 270
    minimumWidth: 440
    minimumHeight: 250
    visible: false
    frameless: true
    iconName: "ic_fluent_warning_20_filled"
    title: qsTr("Velisto is already running")
    titleBar.showMinimize: false
    titleBar.showMaximize: false
    flags: Qt.Dialog | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint

    onClosing: {
        if (!dialog.starting)
            AppCentral.quit()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacingXXL
        anchors.topMargin: Theme.spacingS
        spacing: Theme.spacingL

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingXL

            Rectangle {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 48
                Layout.preferredHeight: 48
                radius: 24
                color: Theme.cautionBackground

                Icon {
                    anchors.centerIn: parent
                    name: "ic_fluent_warning_20_filled"
                    size: Theme.iconSizeHero - 8
                    color: Theme.caution
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingS

                SubtitleLabel {
                    Layout.fillWidth: true
                    text: qsTr("Velisto is already running")
                }
                BodyLabel {
                    Layout.fillWidth: true
                    secondary: true
                    text: qsTr("Another copy of Velisto is open, probably in the system tray. Two copies at once can overwrite each other's schedule and settings.")
                }
            }
        }
        Item {
            Layout.fillHeight: true
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingM

            Button {
                objectName: "startAnywayButton"
                Layout.fillWidth: true
                text: qsTr("Start anyway")
                onClicked: {
                    dialog.starting = true
                    dialog.visible = false
                    AppCentral.init()
                }
            }
            AccentButton {
                objectName: "quitButton"
                Layout.fillWidth: true
                focus: true
                text: qsTr("Quit")
                onClicked: AppCentral.quit()
            }
        }
    }

    Shortcut {
        sequence: "Escape"
        onActivated: AppCentral.quit()
    }
}
