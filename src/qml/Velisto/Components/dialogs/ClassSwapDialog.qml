pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI

// Today's temporary changes: which day of the week and week of the cycle today follows, swapping
// two of its lessons or giving one another subject, the changes made so far, and going back to the
// regular timetable. Every change reaches the widgets at once; nothing is written into the schedule.
TessWindow {
    id: window

    property int dayOfWeek: ClassSwapManager.getPreferredDayOfWeek()
    property int weekOfCycle: ClassSwapManager.getPreferredWeekOfCycle()
    readonly property int cycle: Math.max(1, ClassSwapManager.getMaxWeekCycle())
    property var lessons: []
    property var records: []
    property var subjects: ClassSwapManager.getAllSubjects()
    // Ids of the chosen lessons, at most two, in the order they were chosen.
    property var chosen: []

    width: 900
    height: 640
    minimumWidth: 780
    minimumHeight: 540
    visible: false
    frameless: true
    iconName: "ic_fluent_arrow_swap_20_regular"
    title: qsTr("Class swaps")

    onClosing: WindowManager.closeClassSwap()

    function reload() {
        // Choosing in a box replaces its binding, so the boxes are set again from the picker.
        dayBox.currentIndex = window.dayOfWeek - 1
        weekBox.currentIndex = window.weekOfCycle - 1
        window.lessons = ClassSwapManager.getDayEntries(window.dayOfWeek, window.weekOfCycle)
        window.records = ClassSwapManager.getSwapRecords()
        window.subjects = ClassSwapManager.getAllSubjects()
        window.chosen = window.chosen.filter(id => window.lessons.some(lesson => lesson.id === id))
    }

    function choose(id: string) {
        const at = window.chosen.indexOf(id)
        if (at >= 0)
            window.chosen = window.chosen.filter(other => other !== id)
        else
            window.chosen = window.chosen.concat([id]).slice(-2)
    }

    function lessonName(id: string): string {
        const lesson = window.lessons.find(item => item.id === id)
        return lesson ? (lesson.subjectName || qsTr("No subject")) : ""
    }

    function swap() {
        if (window.chosen.length === 2
            && ClassSwapManager.swapTwoEntries(window.chosen[0], window.chosen[1], window.dayOfWeek, window.weekOfCycle))
            window.chosen = []
        window.reload()
    }

    function replace() {
        if (window.chosen.length !== 1 || replaceBox.currentIndex < 0)
            return
        if (ClassSwapManager.replaceEntry(window.chosen[0], window.subjects[replaceBox.currentIndex].id, window.dayOfWeek,
                                          window.weekOfCycle))
            window.chosen = []
        window.reload()
    }

    function recordText(record): string {
        const before = ClassSwapManager.getSubjectName(record.old_subject) || qsTr("No subject")
        const after = ClassSwapManager.getSubjectName(record.new_subject) || qsTr("No subject")
        return record.type === "swap" ? qsTr("%1 ⇄ %2").arg(before).arg(after) : qsTr("%1 → %2").arg(before).arg(after)
    }

    onDayOfWeekChanged: window.reload()
    onWeekOfCycleChanged: window.reload()
    Component.onCompleted: window.reload()

    Connections {
        target: ClassSwapManager
        function onUpdated() {
            window.reload()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacingXXL
        anchors.topMargin: Theme.spacingS
        spacing: Theme.spacingL

        Card {
            Layout.fillWidth: true

            RowLayout {
                width: parent.width
                spacing: Theme.spacingL

                Icon {
                    name: "ic_fluent_calendar_today_20_regular"
                    size: Theme.iconSizeLarge
                    color: Theme.accent
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    BodyStrongLabel { text: qsTr("Today follows") }
                    CaptionLabel {
                        Layout.fillWidth: true
                        text: qsTr("Choose the day and week whose timetable today uses, then apply it, or swap lessons below.")
                    }
                }
                ComboBox {
                    id: dayBox

                    objectName: "swapDayBox"
                    Layout.preferredWidth: 150
                    model: [1, 2, 3, 4, 5, 6, 7].map(day => Qt.locale().dayName(day % 7, Locale.LongFormat))
                    Accessible.name: qsTr("Day of the week today follows")
                    onActivated: index => window.dayOfWeek = index + 1
                }
                ComboBox {
                    id: weekBox

                    objectName: "swapWeekBox"
                    Layout.preferredWidth: 120
                    model: Array.from({ length: window.cycle }, (_, index) => qsTr("Week %1").arg(index + 1))
                    enabled: window.cycle > 1
                    Accessible.name: qsTr("Week of the cycle today follows")
                    onActivated: index => window.weekOfCycle = index + 1
                }
                AccentButton {
                    objectName: "applyPickerButton"
                    text: qsTr("Apply to today")
                    iconName: "ic_fluent_checkmark_20_regular"
                    onClicked: {
                        ClassSwapManager.applyPickerToToday(window.dayOfWeek, window.weekOfCycle)
                        window.reload()
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.spacingL

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.spacingM

                SubtitleLabel { text: qsTr("Lessons") }
                Card {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    padding: Theme.spacingS

                    ListView {
                        id: lessonList

                        objectName: "lessonList"
                        anchors.fill: parent
                        clip: true
                        activeFocusOnTab: true
                        keyNavigationEnabled: true
                        model: window.lessons
                        boundsBehavior: Flickable.StopAtBounds
                        Accessible.role: Accessible.List
                        Accessible.name: qsTr("Lessons of the chosen day")
                        Keys.onSpacePressed: {
                            if (lessonList.currentIndex >= 0)
                                window.choose(window.lessons[lessonList.currentIndex].id)
                        }
                        ScrollBar.vertical: ScrollBar {}

                        delegate: LessonRow {
                            required property var modelData
                            required property int index

                            objectName: "lesson" + index
                            width: ListView.view.width
                            lesson: modelData
                            order: window.chosen.indexOf(modelData.id)
                            current: ListView.isCurrentItem && lessonList.activeFocus
                            onClicked: {
                                lessonList.currentIndex = index
                                window.choose(modelData.id)
                            }
                        }
                    }
                    ColumnLayout {
                        anchors.centerIn: parent
                        visible: window.lessons.length === 0
                        spacing: Theme.spacingM

                        Icon {
                            Layout.alignment: Qt.AlignHCenter
                            name: "ic_fluent_calendar_cancel_20_regular"
                            size: Theme.iconSizeHero
                            color: Theme.textTertiary
                        }
                        CaptionLabel { text: qsTr("No lessons on this day and week.") }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacingM

                    AccentButton {
                        objectName: "swapButton"
                        text: qsTr("Swap")
                        iconName: "ic_fluent_arrow_swap_20_regular"
                        enabled: window.chosen.length === 2
                        onClicked: window.swap()
                    }
                    CaptionLabel {
                        Layout.fillWidth: true
                        text: window.chosen.length === 2 ? qsTr("Swap %1 and %2").arg(window.lessonName(window.chosen[0])).arg(window.lessonName(window.chosen[1]))
                             : window.chosen.length === 1 ? qsTr("Choose a second lesson to swap with, or a subject to replace it with")
                                                          : qsTr("Choose two lessons to swap, or one to replace")
                    }
                    ComboBox {
                        id: replaceBox

                        objectName: "replaceSubjectBox"
                        Layout.preferredWidth: 180
                        model: window.subjects
                        textRole: "name"
                        enabled: window.chosen.length === 1
                        Accessible.name: qsTr("Subject to replace the lesson with")
                    }
                    Button {
                        objectName: "replaceButton"
                        text: qsTr("Replace")
                        iconName: "ic_fluent_arrow_sync_20_regular"
                        enabled: window.chosen.length === 1 && replaceBox.currentIndex >= 0
                        onClicked: window.replace()
                    }
                }
            }

            ColumnLayout {
                Layout.preferredWidth: 280
                Layout.fillWidth: false
                Layout.fillHeight: true
                spacing: Theme.spacingM

                SubtitleLabel { text: qsTr("Today's changes") }
                Card {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    padding: Theme.spacingS

                    ListView {
                        objectName: "recordList"
                        anchors.fill: parent
                        clip: true
                        model: window.records
                        spacing: Theme.spacingXS
                        Accessible.role: Accessible.List
                        Accessible.name: qsTr("Today's changes")

                        delegate: RowLayout {
                            id: recordRow

                            required property var modelData

                            width: ListView.view.width
                            spacing: Theme.spacingM

                            Icon {
                                Layout.leftMargin: Theme.spacingS
                                name: recordRow.modelData.type === "swap" ? "ic_fluent_arrow_swap_20_regular" : "ic_fluent_arrow_sync_20_regular"
                                color: Theme.accent
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0

                                TextBlock {
                                    Layout.fillWidth: true
                                    text: window.recordText(recordRow.modelData)
                                    elide: Text.ElideRight
                                    wrapMode: Text.NoWrap
                                }
                                CaptionLabel {
                                    text: recordRow.modelData.type === "swap" ? qsTr("Swapped at %1").arg(recordRow.modelData.timestamp.slice(11, 16))
                                                                             : qsTr("Replaced at %1").arg(recordRow.modelData.timestamp.slice(11, 16))
                                }
                            }
                        }
                    }
                    CaptionLabel {
                        anchors.centerIn: parent
                        visible: window.records.length === 0
                        text: qsTr("No changes today.")
                    }
                }
                Button {
                    objectName: "discardSwapsButton"
                    Layout.fillWidth: true
                    text: qsTr("Back to the regular timetable")
                    iconName: "ic_fluent_arrow_reset_20_regular"
                    enabled: window.records.length > 0 || ClassSwapManager.hasTodaySwaps()
                    onClicked: discardDialog.open()
                }
            }
        }
    }

    Dialog {
        id: discardDialog

        objectName: "discardSwapsDialog"
        title: qsTr("Discard today's changes?")
        primaryText: qsTr("Discard")
        onAccepted: {
            ClassSwapManager.discardTodaySwaps()
            window.dayOfWeek = ClassSwapManager.getPreferredDayOfWeek()
            window.weekOfCycle = ClassSwapManager.getPreferredWeekOfCycle()
            window.reload()
        }

        BodyLabel {
            width: 420
            text: qsTr("Every swap and replacement of today is undone and today follows its own timetable again.")
        }
    }

    Shortcut {
        sequence: "Escape"
        onActivated: WindowManager.closeClassSwap()
    }
}
