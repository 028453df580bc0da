pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import TessUI

// One subject in the list: its icon on its colour, the names, the teacher and the room.
T.ItemDelegate {
    id: row

    required property var subject
    property bool selected: false
    readonly property color tint: row.subject.color ? row.subject.color : Theme.accent

    implicitHeight: Theme.listItemHeight + Theme.spacingXL
    padding: Theme.spacingM
    leftPadding: Theme.spacingL
    hoverEnabled: true
    Accessible.name: row.subject.name

    background: Rectangle {
        radius: Theme.radius
        color: row.selected ? Theme.subtleFillHover : row.hovered ? Theme.subtleFillPressed : "transparent"

        Rectangle {
            visible: row.selected
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.indicatorThickness
            height: Theme.indicatorLength
            radius: width / 2
            color: Theme.accent
        }
    }

    contentItem: RowLayout {
        spacing: Theme.spacingL

        Rectangle {
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            radius: 16
            color: Qt.rgba(row.tint.r, row.tint.g, row.tint.b, 0.18)

            Icon {
                anchors.centerIn: parent
                name: row.subject.icon ? row.subject.icon : "ic_fluent_book_20_regular"
                size: Theme.iconSizeLarge
                // Dark subject colours need lifting to stay visible on their own tint.
                color: Theme.dark ? Qt.lighter(row.tint, 1.6) : row.tint
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            BodyStrongLabel {
                Layout.fillWidth: true
                text: row.subject.simplifiedName ? qsTr("%1 (%2)").arg(row.subject.name).arg(row.subject.simplifiedName)
                                                 : row.subject.name
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
            CaptionLabel {
                Layout.fillWidth: true
                visible: text.length > 0
                text: [row.subject.teacher, row.subject.location].filter(part => part && part.length > 0).join(" · ")
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
        }
        CaptionLabel {
            visible: row.subject.isLocalClassroom === false
            text: qsTr("Off-site")
        }
        Rectangle {
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
            radius: 7
            visible: !!row.subject.color
            color: row.tint
        }
    }
}
