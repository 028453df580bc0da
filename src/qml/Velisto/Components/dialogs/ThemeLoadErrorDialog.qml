pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI

// Reports a theme that failed to load and whether the default theme took its place. The
// backend shows the window once its details are set.
TessWindow {
    id: dialog

    readonly property string themeId: ThemeLoadErrorBackend.failedThemeId
    readonly property bool recovered: ThemeLoadErrorBackend.recovered

    width: 520
    height: 320
    minimumWidth: 460
    minimumHeight: 300
    visible: false
    frameless: true
    iconName: "ic_fluent_paint_brush_20_regular"
    title: qsTr("Theme error")
    titleBar.showMinimize: false
    titleBar.showMaximize: false
    flags: Qt.Dialog | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint

    onClosing: WindowManager.closeThemeLoadError()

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
                color: Theme.criticalBackground

                Icon {
                    anchors.centerIn: parent
                    name: "ic_fluent_error_circle_20_filled"
                    size: Theme.iconSizeHero - 8
                    color: Theme.critical
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingS

                SubtitleLabel {
                    Layout.fillWidth: true
                    text: qsTr("The theme could not be loaded")
                }
                BodyLabel {
                    objectName: "failureText"
                    Layout.fillWidth: true
                    secondary: true
                    text: dialog.themeId.length > 0
                          ? qsTr("The theme “%1” has an error and could not be shown.").arg(dialog.themeId)
                          : qsTr("A theme has an error and could not be shown.")
                }
            }
        }
        InfoBar {
            objectName: "recoveryBar"
            Layout.fillWidth: true
            closable: false
            severity: dialog.recovered ? Theme.Success : Theme.Error
            title: dialog.recovered ? qsTr("Default theme restored") : qsTr("Not restored")
            message: dialog.recovered
                     ? qsTr("Velisto switched back to its default theme.")
                     : qsTr("The default theme could not be put back. Choose another theme in Settings or reinstall this one.")
        }
        Item {
            Layout.fillHeight: true
        }
        RowLayout {
            Layout.fillWidth: true

            Item {
                Layout.fillWidth: true
            }
            AccentButton {
                objectName: "okButton"
                Layout.preferredWidth: 140
                focus: true
                text: qsTr("OK")
                onClicked: WindowManager.closeThemeLoadError()
            }
        }
    }

    Shortcut {
        sequences: ["Escape", "Return", "Enter"]
        onActivated: WindowManager.closeThemeLoadError()
    }
}
