pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts

// A navigation pane on the left and a content layer on the right. `model` lists the pages as
// objects { text, icon } (icon: a short or full Fluent icon name); `footerModel` the ones pinned
// to the bottom of the pane (Settings, About). `currentIndex` counts the main entries first, then
// the footer ones. Page content goes into the default property.
Item {
    id: view

    property var model: []
    property var footerModel: []
    property int currentIndex: 0
    property bool compact: false
    property string paneTitle
    readonly property int count: model.length + footerModel.length
    default property alias content: contentArea.data

    signal itemClicked(int index)

    implicitWidth: Theme.navigationWidth * 3
    implicitHeight: Theme.windowMinHeight

    component PaneList: Column {
        id: list

        required property var entries
        required property int offset

        spacing: Theme.spacingXS

        Repeater {
            model: list.entries

            NavigationItem {
                required property var modelData
                required property int index

                width: list.width
                text: modelData.text ?? ""
                iconName: modelData.icon ?? ""
                compact: view.compact
                selected: view.currentIndex === list.offset + index
                onClicked: {
                    view.currentIndex = list.offset + index
                    view.itemClicked(view.currentIndex)
                }
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: false
            Layout.fillHeight: true
            Layout.preferredWidth: view.compact ? Theme.navigationCompactWidth : Theme.navigationWidth
            Layout.leftMargin: Theme.spacingS
            Layout.rightMargin: Theme.spacingS
            Layout.bottomMargin: Theme.spacingS
            spacing: Theme.spacingS

            CaptionLabel {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spacingL
                Layout.topMargin: Theme.spacingS
                Layout.bottomMargin: Theme.spacingS
                visible: view.paneTitle.length > 0 && !view.compact
                text: view.paneTitle
            }
            PaneList {
                Layout.fillWidth: true
                entries: view.model
                offset: 0
            }
            Item {
                Layout.fillHeight: true
            }
            PaneList {
                Layout.fillWidth: true
                entries: view.footerModel
                offset: view.model.length
            }
        }

        // The content layer: rounded at its top-left corner only, running off the window's
        // right and bottom edges (the other corners are clipped away).
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            Rectangle {
                width: parent.width + Theme.radiusLarge
                height: parent.height + Theme.radiusLarge
                color: Theme.layer
                radius: Theme.radiusLarge
                border.width: Theme.strokeWidth
                border.color: Theme.layerStroke
            }
            Item {
                id: contentArea

                anchors.fill: parent
                anchors.leftMargin: Theme.strokeWidth
                anchors.topMargin: Theme.strokeWidth
            }
        }
    }
}
