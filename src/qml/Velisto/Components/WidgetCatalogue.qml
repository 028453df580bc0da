pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI

// The widget catalogue of edit mode: every registered widget type with a button that adds it to
// the row, and the button that ends editing.
Rectangle {
    id: catalogue

    signal done

    implicitWidth: Math.min(640, Math.max(360, layout.implicitWidth + 2 * Theme.spacingXL))
    implicitHeight: layout.implicitHeight + 2 * Theme.spacingXL
    radius: Theme.radiusLarge
    color: Theme.overlay
    border.width: Theme.strokeWidth
    border.color: Theme.overlayStroke

    Shadow {
        radius: catalogue.radius
    }
    ColumnLayout {
        id: layout

        anchors.fill: parent
        anchors.margins: Theme.spacingXL
        spacing: Theme.spacingL

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingM

            Icon {
                name: "ic_fluent_apps_20_regular"
                size: Theme.iconSizeLarge
                color: Theme.accent
            }
            BodyStrongLabel {
                Layout.fillWidth: true
                text: qsTr("Add widgets")
            }
            CaptionLabel {
                secondary: true
                text: qsTr("Drag widgets to reorder them")
            }
        }
        Flow {
            objectName: "catalogueList"
            Layout.fillWidth: true
            Layout.preferredWidth: 560
            spacing: Theme.spacingM

            Repeater {
                model: WidgetsModel.definitionsList

                CatalogueEntry {
                    required property var modelData

                    objectName: "add_" + modelData.id
                    text: modelData.name
                    onClicked: WidgetsModel.addInstance(modelData.id)
                }
            }
            CaptionLabel {
                visible: WidgetsModel.definitionsList.length === 0
                secondary: true
                text: qsTr("No widget types are available. Plugins add them.")
            }
        }
        RowLayout {
            Layout.fillWidth: true

            CaptionLabel {
                Layout.fillWidth: true
                secondary: true
                wrapMode: Text.Wrap
                text: qsTr("Tab to a widget, then Ctrl+Arrow moves it, Delete removes it and Enter opens its settings.")
            }
            AccentButton {
                objectName: "editDoneButton"
                iconName: "ic_fluent_checkmark_20_regular"
                text: qsTr("Done")
                onClicked: catalogue.done()
            }
        }
    }

    // One widget type: a chip with a plus that adds it.
    component CatalogueEntry: Rectangle {
        id: entry

        property string text

        signal clicked

        implicitWidth: entryRow.implicitWidth + 2 * Theme.spacingL
        implicitHeight: Theme.controlHeight
        radius: Theme.radius
        color: entryArea.pressed ? Theme.controlFillPressed : entryArea.containsMouse ? Theme.controlFillHover : Theme.controlFill
        border.width: Theme.strokeWidth
        border.color: Theme.controlStroke
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Add %1").arg(text)
        Keys.onSpacePressed: entry.clicked()
        Keys.onReturnPressed: entry.clicked()

        FocusRing {
            shown: entry.activeFocus
        }
        Row {
            id: entryRow

            anchors.centerIn: parent
            spacing: Theme.spacingM

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "ic_fluent_add_20_regular"
                color: Theme.accent
            }
            BodyLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: entry.text
            }
        }
        MouseArea {
            id: entryArea

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: entry.clicked()
        }
    }
}
