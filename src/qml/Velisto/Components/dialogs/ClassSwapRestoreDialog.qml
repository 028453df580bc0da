pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI

// Asked at start-up when today still has temporary class swaps: keep them, or go back to the
// regular timetable. Closing the window keeps them, as nothing is lost that way.
TessWindow {
    id: dialog

    property bool answered: false

    width: 520
    height: 300
    minimumWidth: 460
    minimumHeight: 280
    visible: false
    frameless: true
    iconName: "ic_fluent_arrow_swap_20_regular"
    title: qsTr("Class swaps today")
    titleBar.showMinimize: false
    titleBar.showMaximize: false
    flags: Qt.Dialog | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint

    function answer(discard: bool) {
        if (dialog.answered)
            return
        dialog.answered = true
        if (discard)
            WindowManager.classSwapRestoreDiscard()
        else
            WindowManager.classSwapRestoreContinue()
    }

    onClosing: dialog.answer(false)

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
                color: Theme.accentSubtle

                Icon {
                    anchors.centerIn: parent
                    name: "ic_fluent_arrow_swap_20_filled"
                    size: Theme.iconSizeHero - 8
                    color: Theme.accent
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingS

                SubtitleLabel {
                    Layout.fillWidth: true
                    text: qsTr("Keep today's class swaps?")
                }
                BodyLabel {
                    Layout.fillWidth: true
                    secondary: true
                    text: qsTr("Classes were swapped for today before Velisto last closed. Keep the swaps, or discard them and follow the regular timetable again.")
                }
                CaptionLabel {
                    Layout.fillWidth: true
                    secondary: true
                    text: qsTr("The schedule editor stays closed while today has swaps.")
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
                objectName: "discardButton"
                Layout.fillWidth: true
                text: qsTr("Discard swaps")
                iconName: "ic_fluent_delete_20_regular"
                onClicked: dialog.answer(true)
            }
            AccentButton {
                objectName: "continueButton"
                Layout.fillWidth: true
                focus: true
                text: qsTr("Keep swaps")
                iconName: "ic_fluent_checkmark_20_regular"
                onClicked: dialog.answer(false)
            }
        }
    }

    Shortcut {
        sequence: "Escape"
        onActivated: dialog.answer(false)
    }
}
