pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import TessUI

// A row of a list the user picks from: icon, text, description, and the selection marker.
T.ItemDelegate {
    id: row

    property string iconName
    property string description
    property bool selected: false

    implicitHeight: Math.max(Theme.listItemHeight + Theme.spacingM, implicitContentHeight + topPadding + bottomPadding)
    padding: Theme.spacingM
    leftPadding: Theme.spacingL
    hoverEnabled: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize

    background: Rectangle {
        radius: Theme.radius
        color: row.selected ? Theme.subtleFillHover : row.hovered ? Theme.subtleFillPressed : "transparent"
        border.width: row.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focusStroke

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

        Icon {
            visible: row.iconName.length > 0
            name: row.iconName
            size: Theme.iconSizeLarge
            color: row.selected ? Theme.accent : Theme.textSecondary
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            TextBlock {
                Layout.fillWidth: true
                text: row.text
                strong: row.selected
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
            CaptionLabel {
                Layout.fillWidth: true
                visible: row.description.length > 0
                text: row.description
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
        }
    }
}
