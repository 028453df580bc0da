pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI
import "../Velisto/Components/log_lines.js" as LogLines

// The developer's view of the running program: the live schedule runtime on the left, the
// in-app log on the right.
TessWindow {
    id: window

    readonly property var runtime: AppCentral ? AppCentral.scheduleRuntime : null
    readonly property var logs: UtilsBackend ? UtilsBackend.logs : null
    readonly property var levels: ["", "DEBUG", "INFO", "SUCCESS", "WARNING", "ERROR"]
    property string notice

    width: 1040
    height: 680
    minimumWidth: 760
    minimumHeight: 480
    // Shown by the window manager when opened; creating the window does not show it.
    visible: false
    frameless: true
    iconName: "ic_fluent_bug_20_filled"
    title: qsTr("Velisto Debugger")

    onClosing: Debugger.requestClose()

    function show(value): string {
        if (value === undefined || value === null || value === "")
            return "—"
        if (typeof value === "object")
            return JSON.stringify(value)
        return String(value)
    }

    component Field: ColumnLayout {
        id: field

        required property string label
        required property string value

        Layout.fillWidth: true
        spacing: 0

        CaptionLabel {
            Layout.fillWidth: true
            secondary: true
            text: field.label
        }
        BodyLabel {
            Layout.fillWidth: true
            text: field.value
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacingXL
        anchors.topMargin: Theme.spacingS
        spacing: Theme.spacingXL

        // Runtime state
        Card {
            Layout.preferredWidth: 340
            Layout.fillHeight: true

            Flickable {
                id: stateView

                anchors.fill: parent
                contentHeight: stateColumn.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                ColumnLayout {
                    id: stateColumn

                    width: stateView.width - Theme.spacingL
                    spacing: Theme.spacingL

                    RowLayout {
                        spacing: Theme.spacingM

                        Icon {
                            name: "ic_fluent_clock_20_regular"
                            size: Theme.iconSizeLarge
                            color: Theme.accent
                        }
                        SubtitleLabel {
                            text: qsTr("Runtime")
                        }
                    }
                    InfoBar {
                        Layout.fillWidth: true
                        visible: window.runtime === null
                        closable: false
                        severity: Theme.Informational
                        message: qsTr("The schedule runtime starts after start-up has finished.")
                    }
                    ColumnLayout {
                        objectName: "runtimeFields"
                        Layout.fillWidth: true
                        visible: window.runtime !== null
                        spacing: Theme.spacingL

                        Field {
                            label: qsTr("Time")
                            value: window.runtime ? window.show(window.runtime.currentTime) : ""
                        }
                        Field {
                            label: qsTr("Status")
                            value: window.runtime ? window.show(window.runtime.currentStatus) : ""
                        }
                        Field {
                            label: qsTr("Current entry")
                            value: window.runtime ? window.show(window.runtime.currentTitle) : ""
                        }
                        Field {
                            label: qsTr("Progress")
                            value: window.runtime ? Math.round(window.runtime.progress * 100) + " %" : ""
                        }
                        Field {
                            label: qsTr("Remaining")
                            value: window.runtime ? window.show(window.runtime.remainingTime) : ""
                        }
                        Field {
                            label: qsTr("Week / week of cycle")
                            value: window.runtime ? window.runtime.currentWeek + " / " + window.runtime.currentWeekOfCycle : ""
                        }
                        Field {
                            label: qsTr("Day of week")
                            value: window.runtime ? window.show(window.runtime.currentDayOfWeek) : ""
                        }
                        Field {
                            label: qsTr("Time offset (s)")
                            value: window.runtime ? window.show(window.runtime.timeOffset) : ""
                        }
                        Field {
                            label: qsTr("Entries today")
                            value: window.runtime && window.runtime.currentDayEntries
                                   ? String(window.runtime.currentDayEntries.length) : "—"
                        }
                        Field {
                            label: qsTr("Next entries")
                            value: window.runtime && window.runtime.nextEntries
                                   ? window.runtime.nextEntries.map(entry => (entry.startTime ?? "") + " " + (entry.title ?? entry.subjectId ?? "")).join(", ") || "—"
                                   : "—"
                        }
                    }
                    Separator {
                        Layout.fillWidth: true
                    }
                    Field {
                        label: qsTr("Restart required")
                        value: AppCentral && AppCentral.restartRequired ? qsTr("Yes") : qsTr("No")
                    }
                    Field {
                        label: qsTr("Language")
                        value: AppCentral && AppCentral.translator ? window.show(AppCentral.translator.language) : "—"
                    }
                }
            }
        }

        // Log
        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                anchors.fill: parent
                spacing: Theme.spacingL

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacingM

                    Icon {
                        name: "ic_fluent_document_20_regular"
                        size: Theme.iconSizeLarge
                        color: Theme.accent
                    }
                    SubtitleLabel {
                        Layout.fillWidth: true
                        text: qsTr("Log")
                    }
                    TextField {
                        objectName: "logFilter"
                        Layout.preferredWidth: 220
                        enabled: window.logs !== null
                        placeholderText: qsTr("Filter")
                        onTextChanged: UtilsBackend.setLogFilterText(text)
                    }
                    ComboBox {
                        Layout.preferredWidth: 140
                        enabled: window.logs !== null
                        Accessible.name: qsTr("Level")
                        model: [qsTr("All levels"), "DEBUG", "INFO", "SUCCESS", "WARNING", "ERROR"]
                        onActivated: index => UtilsBackend.setLogFilterLevel(window.levels[index])
                    }
                    ToolButton {
                        objectName: "copyLogs"
                        enabled: window.logs !== null
                        iconName: "ic_fluent_copy_20_regular"
                        Accessible.name: qsTr("Copy the shown lines")
                        onClicked: window.notice = UtilsBackend.copyToClipboard(LogLines.shownText(window.logs))
                                                   ? qsTr("The shown lines are on the clipboard.")
                                                   : qsTr("The clipboard is not available.")
                    }
                    ToolButton {
                        objectName: "clearLogs"
                        enabled: window.logs !== null
                        iconName: "ic_fluent_delete_20_regular"
                        Accessible.name: qsTr("Clear the log files")
                        onClicked: {
                            const result = UtilsBackend.clearLogs()
                            window.notice = result[0] ? qsTr("Log files cleared: %1 KiB freed.").arg(result[1])
                                                      : qsTr("The log files could not be cleared.")
                        }
                    }
                    ToolButton {
                        objectName: "testNotification"
                        enabled: window.logs !== null && UtilsBackend.debugNotificationProvider !== null
                        iconName: "ic_fluent_alert_20_regular"
                        Accessible.name: qsTr("Send a test notification")
                        onClicked: UtilsBackend.debugNotificationProvider.push(0, qsTr("Test notification"),
                                                                               qsTr("Sent from the debugger."))
                    }
                }
                InfoBar {
                    objectName: "debuggerNotice"
                    Layout.fillWidth: true
                    visible: window.notice.length > 0
                    message: window.notice
                    onClosed: window.notice = ""
                }
                InfoBar {
                    Layout.fillWidth: true
                    visible: window.logs === null
                    closable: false
                    severity: Theme.Warning
                    title: qsTr("No log view")
                    message: qsTr("The utilities backend is not running, so log lines cannot be shown here. They are still written to the log files.")
                }
                Item {
                    Layout.fillHeight: true
                    visible: window.logs === null
                }
                ListView {
                    id: logList

                    objectName: "logList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: window.logs !== null
                    clip: true
                    model: window.logs
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}
                    // Follow new lines while the view sits at the bottom.
                    onCountChanged: {
                        if (atYEnd || count < 3)
                            positionViewAtEnd()
                    }

                    delegate: RowLayout {
                        id: line

                        required property string time
                        required property string level
                        required property string message

                        width: logList.width - Theme.spacingL
                        spacing: Theme.spacingL

                        CaptionLabel {
                            Layout.alignment: Qt.AlignTop
                            font.family: "monospace"
                            secondary: true
                            text: line.time
                        }
                        CaptionLabel {
                            Layout.alignment: Qt.AlignTop
                            Layout.preferredWidth: 64
                            font.family: "monospace"
                            font.weight: Theme.weightStrong
                            color: LogLines.levelColor(line.level)
                            text: line.level
                        }
                        CaptionLabel {
                            Layout.fillWidth: true
                            font.family: "monospace"
                            text: line.message
                            wrapMode: Text.WrapAnywhere
                        }
                    }
                }
            }
        }
    }
}
