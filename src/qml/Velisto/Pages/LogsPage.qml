pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI
import "../Components/log_lines.js" as LogLines

// The newest lines of the program's log, filtered by text and level, and the clearing of the log
// files (the file being written stays).
Item {
    id: page

    readonly property var levels: ["", "DEBUG", "INFO", "SUCCESS", "WARNING", "ERROR"]
    property string message

    Component.onDestruction: {
        UtilsBackend.setLogFilterText("")
        UtilsBackend.setLogFilterLevel("")
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.pagePadding
        spacing: Theme.spacingM

        TitleLabel {
            Layout.bottomMargin: Theme.spacingM
            text: qsTr("Logs")
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingM

            TextField {
                objectName: "logFilter"
                Layout.fillWidth: true
                placeholderText: qsTr("Filter by text")
                Accessible.name: qsTr("Filter by text")
                onTextChanged: UtilsBackend.setLogFilterText(text)
            }
            ComboBox {
                objectName: "logLevel"
                Layout.preferredWidth: 150
                Accessible.name: qsTr("Level")
                model: [qsTr("All levels"), "DEBUG", "INFO", "SUCCESS", "WARNING", "ERROR"]
                onActivated: index => UtilsBackend.setLogFilterLevel(page.levels[index])
            }
            Button {
                objectName: "copyLogs"
                iconName: "ic_fluent_copy_20_regular"
                text: qsTr("Copy")
                onClicked: page.message = UtilsBackend.copyToClipboard(LogLines.shownText(UtilsBackend.logs))
                                          ? qsTr("The shown lines are on the clipboard.")
                                          : qsTr("The clipboard is not available.")
            }
            Button {
                objectName: "clearLogs"
                iconName: "ic_fluent_delete_20_regular"
                text: qsTr("Clear log files")
                onClicked: {
                    const result = UtilsBackend.clearLogs()
                    page.message = result[0] ? qsTr("Log files cleared: %1 KiB freed.").arg(result[1])
                                             : qsTr("The log files could not be cleared.")
                }
            }
        }
        InfoBar {
            objectName: "logMessage"
            Layout.fillWidth: true
            visible: page.message.length > 0
            message: page.message
            onClosed: page.message = ""
        }
        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            padding: Theme.spacingS

            ListView {
                id: lines

                objectName: "logList"
                anchors.fill: parent
                clip: true
                model: UtilsBackend.logs
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Log lines")
                onCountChanged: if (atYEnd || count < 3) positionViewAtEnd()

                delegate: RowLayout {
                    id: line

                    required property string time
                    required property string level
                    required property string message

                    width: ListView.view.width - Theme.spacingL
                    spacing: Theme.spacingM

                    CaptionLabel {
                        Layout.alignment: Qt.AlignTop
                        text: line.time
                        font.family: "monospace"
                    }
                    CaptionLabel {
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredWidth: 64
                        text: line.level
                        color: LogLines.levelColor(line.level)
                        secondary: false
                        font.bold: true
                    }
                    CaptionLabel {
                        Layout.fillWidth: true
                        text: line.message
                        secondary: false
                        wrapMode: Text.Wrap
                        maximumLineCount: 4
                        elide: Text.ElideRight
                    }
                }
                BodyLabel {
                    anchors.centerIn: parent
                    visible: lines.count === 0
                    secondary: true
                    text: qsTr("No log lines match.")
                }
            }
        }
    }
}
