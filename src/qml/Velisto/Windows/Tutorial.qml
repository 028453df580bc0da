pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI

// The first-run window: welcome and language, the schedule's start and week cycle, where the
// widgets sit and whether notifications are on, recommended plugins, and a finish step that
// records the tutorial as completed and restarts into the normal start.
TessWindow {
    id: window

    readonly property var steps: [
        { title: qsTr("Welcome"), icon: "sparkle" },
        { title: qsTr("Schedule"), icon: "calendar_ltr" },
        { title: qsTr("Widgets"), icon: "apps" },
        { title: qsTr("Plugins"), icon: "puzzle_piece" },
        { title: qsTr("Finish"), icon: "checkmark_circle" }
    ]
    property int step: 0
    readonly property bool lastStep: step === steps.length - 1
    readonly property var config: Configs.data
    readonly property var languages: [
        { code: "en_US", name: "English" },
        { code: "zh_CN", name: "简体中文" }
    ]
    readonly property var anchors6: [
        { value: "top_left", text: qsTr("Top left") },
        { value: "top_center", text: qsTr("Top centre") },
        { value: "top_right", text: qsTr("Top right") },
        { value: "bottom_left", text: qsTr("Bottom left") },
        { value: "bottom_center", text: qsTr("Bottom centre") },
        { value: "bottom_right", text: qsTr("Bottom right") }
    ]
    property var setup: TutorialBackend.scheduleSetup()
    property string startDate: setup.startDate
    property int weekCycle: setup.maxWeekCycle
    // Recommended plugins still waiting or downloading: the restart would cut them off.
    readonly property bool pluginsBusy: recommendationsLoader.item ? recommendationsLoader.item.busy : false
    readonly property bool startDateValid: /^\d{4}-\d{2}-\d{2}$/.test(startDate)
                                           && !isNaN(Date.parse(startDate + "T00:00:00"))

    width: 820
    height: 580
    minimumWidth: 720
    minimumHeight: 520
    // Shown by the window manager when opened; creating the window does not show it.
    visible: false
    frameless: true
    iconName: "ic_fluent_calendar_ltr_20_filled"
    title: qsTr("Welcome to Velisto")

    // Closing the first-run window ends the program: nothing else has started yet.
    onClosing: AppCentral.quit()

    function next() {
        if (window.step === 1 && !window.saveSchedule())
            return
        if (window.lastStep)
            TutorialBackend.finish()
        else
            window.step += 1
    }

    function saveSchedule(): bool {
        if (!window.startDateValid)
            return false
        return TutorialBackend.applyScheduleSetup(window.startDate, window.weekCycle)
    }

    component StepHeader: ColumnLayout {
        id: header

        required property string heading
        required property string detail

        Layout.fillWidth: true
        spacing: Theme.spacingS

        TitleLabel {
            Layout.fillWidth: true
            text: header.heading
        }
        BodyLabel {
            Layout.fillWidth: true
            secondary: true
            text: header.detail
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        // Progress through the steps.
        ColumnLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: 200
            Layout.fillHeight: true
            Layout.margins: Theme.spacingXL
            Layout.rightMargin: Theme.spacingS
            spacing: Theme.spacingS

            Repeater {
                model: window.steps

                Rectangle {
                    id: stepRow

                    required property var modelData
                    required property int index
                    readonly property bool current: index === window.step
                    readonly property bool done: index < window.step

                    Layout.fillWidth: true
                    implicitHeight: Theme.navigationItemHeight + Theme.spacingS
                    radius: Theme.radius
                    color: current ? Theme.subtleFillHover : "transparent"

                    Rectangle {
                        visible: stepRow.current
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.indicatorThickness
                        height: Theme.indicatorLength
                        radius: width / 2
                        color: Theme.accent
                    }
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: Theme.spacingL
                        spacing: Theme.spacingL

                        Icon {
                            name: stepRow.done ? "ic_fluent_checkmark_circle_20_filled"
                                               : "ic_fluent_" + stepRow.modelData.icon + "_20_regular"
                            color: stepRow.done || stepRow.current ? Theme.accent : Theme.textSecondary
                        }
                        BodyLabel {
                            Layout.fillWidth: true
                            text: stepRow.modelData.title
                            strong: stepRow.current
                            secondary: !stepRow.current
                            wrapMode: Text.NoWrap
                            elide: Text.ElideRight
                        }
                    }
                }
            }
            Item {
                Layout.fillHeight: true
            }
            CaptionLabel {
                Layout.fillWidth: true
                text: qsTr("Step %1 of %2").arg(window.step + 1).arg(window.steps.length)
                secondary: true
            }
        }

        Rectangle {
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingS
            Layout.rightMargin: Theme.spacingXL
            Layout.bottomMargin: Theme.spacingXL
            color: Theme.layer
            radius: Theme.radiusLarge
            border.width: Theme.strokeWidth
            border.color: Theme.layerStroke

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.spacingXXXL
                spacing: Theme.spacingXL

                StackLayout {
                    id: pages

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    currentIndex: window.step

                    // Welcome and language
                    ColumnLayout {
                        spacing: Theme.spacingXL

                        Rectangle {
                            Layout.preferredWidth: 72
                            Layout.preferredHeight: 72
                            radius: Theme.radiusLarge * 2
                            color: Theme.accentSubtle

                            Icon {
                                anchors.centerIn: parent
                                name: "ic_fluent_calendar_ltr_20_filled"
                                size: 40
                                color: Theme.accent
                            }
                        }
                        StepHeader {
                            heading: qsTr("Welcome to Velisto")
                            detail: qsTr("Velisto keeps your class schedule on the desktop: the current class, the time and what comes next, with a reminder at every bell. A few choices and you are ready.")
                        }
                        ListItem {
                            Layout.fillWidth: true
                            iconName: "ic_fluent_translate_20_regular"
                            text: qsTr("Language")
                            description: qsTr("Used for every window and notification")

                            ComboBox {
                                id: languageBox

                                objectName: "languageBox"
                                width: 180
                                textRole: "name"
                                model: window.languages
                                currentIndex: Math.max(0, window.languages.findIndex(
                                                           entry => entry.code === window.config.locale.language))
                                onActivated: index => AppCentral.translator.setLanguage(window.languages[index].code)
                            }
                        }
                        Item {
                            Layout.fillHeight: true
                        }
                    }

                    // Schedule start and week cycle
                    ColumnLayout {
                        spacing: Theme.spacingXL

                        StepHeader {
                            heading: qsTr("Your school year")
                            detail: qsTr("Velisto counts weeks from the first day of term, so it knows which week of the cycle it is. With a two-week cycle, odd and even weeks can have different timetables.")
                        }
                        ListItem {
                            Layout.fillWidth: true
                            iconName: "ic_fluent_calendar_date_20_regular"
                            text: qsTr("First day of term")
                            description: window.startDateValid ? qsTr("Format: year-month-day")
                                                               : qsTr("Enter a date such as 2026-09-01")

                            TextField {
                                objectName: "startDateField"
                                width: 180
                                text: window.startDate
                                placeholderText: "2026-09-01"
                                inputMask: "9999-99-99"
                                onTextEdited: window.startDate = text
                            }
                        }
                        ListItem {
                            Layout.fillWidth: true
                            iconName: "ic_fluent_arrow_sync_20_regular"
                            text: qsTr("Week cycle")
                            description: qsTr("How many weeks pass before the timetable repeats")

                            ComboBox {
                                objectName: "weekCycleBox"
                                width: 180
                                model: [qsTr("Every week"), qsTr("2 weeks"), qsTr("3 weeks"), qsTr("4 weeks")]
                                currentIndex: Math.min(Math.max(window.weekCycle, 1), 4) - 1
                                onActivated: index => window.weekCycle = index + 1
                            }
                        }
                        InfoBar {
                            Layout.fillWidth: true
                            visible: TutorialBackend.lastError.length > 0
                            severity: Theme.Error
                            title: qsTr("Not saved")
                            message: TutorialBackend.lastError
                            closable: false
                        }
                        Item {
                            Layout.fillHeight: true
                        }
                    }

                    // Widget position and notifications
                    ColumnLayout {
                        spacing: Theme.spacingXL

                        StepHeader {
                            heading: qsTr("On your desktop")
                            detail: qsTr("Choose where the widgets sit on the screen and whether Velisto reminds you when a class starts or ends.")
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: Theme.spacingXL

                            // A small screen with the six places the widgets can sit.
                            Rectangle {
                                Layout.preferredWidth: 216
                                Layout.preferredHeight: 132
                                radius: Theme.radiusLarge
                                color: Theme.card
                                border.width: Theme.strokeWidth
                                border.color: Theme.controlStrokeStrong

                                Grid {
                                    anchors.fill: parent
                                    anchors.margins: Theme.spacingM
                                    columns: 3
                                    rowSpacing: 52
                                    columnSpacing: Theme.spacingS

                                    Repeater {
                                        model: window.anchors6

                                        ButtonBase {
                                            id: place

                                            required property var modelData
                                            readonly property bool chosen: window.config.preferences.widgets_anchor === modelData.value

                                            objectName: "anchor_" + modelData.value
                                            width: 62
                                            height: 28
                                            fillColor: chosen ? Theme.accent : Theme.controlFill
                                            fillHoverColor: chosen ? Theme.accentHover : Theme.controlFillHover
                                            textColor: chosen ? Theme.textOnAccent : Theme.textSecondary
                                            Accessible.name: modelData.text
                                            iconName: chosen ? "ic_fluent_apps_20_filled" : ""
                                            onClicked: Configs.set("preferences.widgets_anchor", modelData.value)
                                        }
                                    }
                                }
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: Theme.spacingS

                                BodyStrongLabel {
                                    text: qsTr("Widget position")
                                }
                                BodyLabel {
                                    Layout.fillWidth: true
                                    secondary: true
                                    text: {
                                        const chosen = window.anchors6.find(
                                                         entry => entry.value === window.config.preferences.widgets_anchor)
                                        return chosen ? chosen.text : ""
                                    }
                                }
                                CaptionLabel {
                                    Layout.fillWidth: true
                                    secondary: true
                                    text: qsTr("You can drag the offset and change the look later in Settings.")
                                }
                            }
                        }
                        ListItem {
                            Layout.fillWidth: true
                            iconName: "ic_fluent_alert_20_regular"
                            text: qsTr("Notifications")
                            description: qsTr("A notice and a sound when a class starts, a break begins and before the bell")

                            ToggleSwitch {
                                objectName: "notificationsSwitch"
                                checked: window.config.notifications.enabled
                                onToggled: Configs.set("notifications.enabled", checked)
                            }
                        }
                        Item {
                            Layout.fillHeight: true
                        }
                    }

                    // Recommended plugins
                    ColumnLayout {
                        id: pluginsPage

                        readonly property var bridge: typeof TutorialRecommendationsBridge !== "undefined"
                                                      ? TutorialRecommendationsBridge : null

                        spacing: Theme.spacingXL

                        StepHeader {
                            heading: qsTr("Plugins")
                            detail: qsTr("Plugins add widgets, themes and tools. They come from Plugin Quarro, the plugin market.")
                        }
                        Loader {
                            id: recommendationsLoader

                            objectName: "recommendations"
                            Layout.fillWidth: true
                            Layout.fillHeight: active
                            visible: active
                            active: pluginsPage.bridge !== null
                            source: active ? Qt.resolvedUrl("../Components/TutorialRecommendations.qml") : ""
                        }
                        ListItem {
                            Layout.fillWidth: true
                            visible: pluginsPage.bridge === null
                            iconName: "ic_fluent_puzzle_piece_20_regular"
                            text: qsTr("Browse plugins any time")
                            description: qsTr("Open Plugin Quarro from the tray menu to find, install and update plugins.")
                        }
                        Item {
                            Layout.fillHeight: true
                            visible: pluginsPage.bridge === null
                        }
                    }

                    // Finish
                    ColumnLayout {
                        spacing: Theme.spacingXL

                        Rectangle {
                            Layout.preferredWidth: 72
                            Layout.preferredHeight: 72
                            radius: 36
                            color: Theme.successBackground

                            Icon {
                                anchors.centerIn: parent
                                name: "ic_fluent_checkmark_circle_20_filled"
                                size: 40
                                color: Theme.success
                            }
                        }
                        StepHeader {
                            heading: qsTr("You are all set")
                            detail: qsTr("Velisto restarts and places its widgets on your desktop. Edit your timetable from the tray icon: Schedules opens the editor.")
                        }
                        Card {
                            Layout.fillWidth: true

                            GridLayout {
                                anchors.fill: parent
                                columns: 2
                                // Labels keep their width; the values take the rest.
                                columnSpacing: Theme.spacingXXL
                                rowSpacing: Theme.spacingM

                                CaptionLabel {
                                    Layout.preferredWidth: 160
                                    text: qsTr("First day of term")
                                    secondary: true
                                }
                                BodyLabel {
                                    Layout.fillWidth: true
                                    text: window.startDate
                                }
                                CaptionLabel { text: qsTr("Week cycle"); secondary: true }
                                BodyLabel {
                                    text: window.weekCycle === 1 ? qsTr("Every week") : qsTr("%1 weeks").arg(window.weekCycle)
                                }
                                CaptionLabel { text: qsTr("Widget position"); secondary: true }
                                BodyLabel {
                                    text: {
                                        const chosen = window.anchors6.find(
                                                         entry => entry.value === window.config.preferences.widgets_anchor)
                                        return chosen ? chosen.text : ""
                                    }
                                }
                                CaptionLabel { text: qsTr("Notifications"); secondary: true }
                                BodyLabel {
                                    text: window.config.notifications.enabled ? qsTr("On") : qsTr("Off")
                                }
                            }
                        }
                        InfoBar {
                            objectName: "pluginsBusyBar"
                            Layout.fillWidth: true
                            visible: window.pluginsBusy
                            severity: Theme.Informational
                            title: qsTr("Plugins are still downloading")
                            message: qsTr("Velisto can start once they are done.")
                            closable: false

                            Button {
                                objectName: "skipDownloads"
                                text: qsTr("Skip them")
                                onClicked: recommendationsLoader.item.stopInstalls()
                            }
                        }
                        InfoBar {
                            Layout.fillWidth: true
                            visible: TutorialBackend.lastError.length > 0
                            severity: Theme.Error
                            title: qsTr("Could not finish")
                            message: TutorialBackend.lastError
                            closable: false
                        }
                        Item {
                            Layout.fillHeight: true
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacingM

                    TextMetrics {
                        id: finishText

                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodySize
                        text: qsTr("Start Velisto")
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    Button {
                        objectName: "backButton"
                        Layout.minimumWidth: 120
                        visible: window.step > 0
                        text: qsTr("Back")
                        iconName: "ic_fluent_arrow_left_20_regular"
                        onClicked: window.step -= 1
                    }
                    AccentButton {
                        id: nextButton

                        objectName: "nextButton"
                        // Sized for its longest text, so "Next" and the finish text fit alike.
                        Layout.preferredWidth: Math.max(120, Math.ceil(finishText.advanceWidth) + Theme.iconSize
                                                        + spacing + leftPadding + rightPadding + Theme.spacingS)
                        focus: true
                        enabled: (window.step !== 1 || window.startDateValid) && !(window.lastStep && window.pluginsBusy)
                        text: window.lastStep ? qsTr("Start Velisto") : qsTr("Next")
                        iconName: window.lastStep ? "ic_fluent_checkmark_20_regular" : "ic_fluent_arrow_right_20_regular"
                        onClicked: window.next()
                    }
                }
            }
        }
    }

    Shortcut {
        sequences: ["Return", "Enter"]
        onActivated: {
            if (nextButton.enabled)
                window.next()
        }
    }
    Shortcut {
        sequence: "Alt+Left"
        enabled: window.step > 0
        onActivated: window.step -= 1
    }
}
