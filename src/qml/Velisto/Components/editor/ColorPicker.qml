pragma ComponentBehavior: Bound

import QtQuick
import TessUI

// A palette of subject colours; the chosen one is ringed.
Flow {
    id: picker

    property string chosen
    readonly property var colors: [
        "#F44336", "#E91E63", "#9C27B0", "#673AB7", "#3F51B5", "#2196F3", "#03A9F4", "#00BCD4", "#009688",
        "#4CAF50", "#8BC34A", "#CDDC39", "#FFC107", "#FF9800", "#FF5722", "#795548", "#9E9E9E", "#607D8B"
    ]

    signal picked(string value)

    spacing: Theme.spacingS

    Repeater {
        model: picker.colors

        Rectangle {
            id: swatch

            required property string modelData
            readonly property bool chosen: swatch.modelData.toLowerCase() === picker.chosen.toLowerCase()

            width: 24
            height: 24
            radius: 12
            color: swatch.modelData
            border.width: swatch.chosen || swatch.activeFocus ? 2 : 0
            border.color: Theme.focusStroke
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: swatch.modelData
            Keys.onSpacePressed: picker.picked(swatch.modelData)
            Keys.onReturnPressed: picker.picked(swatch.modelData)

            Icon {
                anchors.centerIn: parent
                visible: swatch.chosen
                name: "ic_fluent_checkmark_20_regular"
                size: 14
                color: "#ffffff"
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: picker.picked(swatch.modelData)
            }
        }
    }
}
