pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import TessUI

// One lesson of the class-swap window: times, subject and its icon; a chosen lesson shows its
// place in the pair (1 or 2).
T.ItemDelegate {
    id: row

    required property var lesson
    // Place among the chosen lessons, or -1.
    property int order: -1
    property bool current: false
    readonly property color tint: row.lesson.subjectColor ? row.lesson.subjectColor : Theme.accent

    implicitHeight: Theme.listItemHeight + Theme.spacingXL
    padding: Theme.spacingM
    leftPadding: Theme.spacingL
    hoverEnabled: true
    Accessible.name: qsTr("%1, %2 to %3").arg(row.lesson.subjectName || qsTr("No subject")).arg(row.lesson.startTime).arg(row.lesson.endTime)
    Accessible.checkable: true
    Accessible.checked: row.order >= 0

    background: Rectangle {
        radius: Theme.radius
        color: row.order >= 0 ? Theme.accentSubtle : row.hovered ? Theme.subtleFillHover : "transparent"
        border.width: row.current ? Theme.focusWidth : row.order >= 0 ? Theme.strokeWidth : 0
        border.color: row.current ? Theme.focusStroke : Theme.accent
    }

    contentItem: RowLayout {
        spacing: Theme.spacingL

        CaptionLabel {
            Layout.preferredWidth: 92
            text: qsTr("%1–%2").arg(row.lesson.startTime).arg(row.lesson.endTime)
        }
        Rectangle {
            Layout.preferredWidth: 30
            Layout.preferredHeight: 30
            radius: 15
            color: Qt.rgba(row.tint.r, row.tint.g, row.tint.b, 0.18)

            Icon {
                anchors.centerIn: parent
                name: row.lesson.subjectIcon ? row.lesson.subjectIcon : "ic_fluent_book_20_regular"
                // Dark subject colours need lifting to stay visible on their own tint.
                color: Theme.dark ? Qt.lighter(row.tint, 1.6) : row.tint
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            BodyStrongLabel {
                Layout.fillWidth: true
                text: row.lesson.subjectName || qsTr("No subject")
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
            CaptionLabel {
                Layout.fillWidth: true
                visible: !!row.lesson.title && row.lesson.title !== row.lesson.subjectName
                text: row.lesson.title ?? ""
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
        }
        Rectangle {
            Layout.preferredWidth: 22
            Layout.preferredHeight: 22
            radius: 11
            visible: row.order >= 0
            color: Theme.accent

            CaptionLabel {
                anchors.centerIn: parent
                text: row.order + 1
                color: Theme.textOnAccent
            }
        }
    }
}
