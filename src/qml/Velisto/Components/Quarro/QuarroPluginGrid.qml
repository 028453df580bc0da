pragma ComponentBehavior: Bound

import QtQuick
import TessUI

// Market plugins as a grid of cards, as many columns as fit. With `interactive` off it takes the
// height of all its rows (inside a scrolling page) instead of scrolling itself.
GridView {
    id: grid

    required property var records
    required property string baseUrl
    readonly property int columns: Math.max(1, Math.floor((width + Theme.spacingL) / (300 + Theme.spacingL)))

    signal pluginOpened(var record)

    implicitHeight: interactive ? 400 : contentHeight
    cellWidth: Math.floor(width / columns)
    cellHeight: 168 + Theme.spacingL
    model: records
    clip: interactive
    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: true
    activeFocusOnTab: false
    Accessible.role: Accessible.List
    ScrollBar.vertical: ScrollBar {
        visible: grid.interactive
    }

    delegate: Item {
        id: cell

        required property var modelData
        required property int index

        width: grid.cellWidth
        height: grid.cellHeight

        QuarroPluginCard {
            objectName: "pluginCard_" + pluginId
            // Equal gaps between the columns and none at the outer edges.
            x: (cell.index % grid.columns) * Theme.spacingL / grid.columns
            width: cell.width - Theme.spacingL * (grid.columns - 1) / grid.columns
            height: cell.height - Theme.spacingL
            record: cell.modelData
            baseUrl: grid.baseUrl
            onOpened: grid.pluginOpened(cell.modelData)
        }
    }
}
