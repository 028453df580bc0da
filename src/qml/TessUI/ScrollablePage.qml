pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts

// A page whose content (children, stacked in a column) scrolls vertically inside the standard
// page margins, with an optional title on top.
Flickable {
    id: page

    property string title
    property int maximumContentWidth: Theme.pageMaxWidth
    default property alias content: column.data

    contentWidth: width
    contentHeight: column.implicitHeight + 2 * Theme.pagePadding
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column

        x: Theme.pagePadding
        y: Theme.pagePadding
        width: Math.min(page.width - 2 * Theme.pagePadding, page.maximumContentWidth)
        spacing: Theme.spacingM

        TitleLabel {
            Layout.bottomMargin: Theme.spacingXL
            visible: page.title.length > 0
            text: page.title
        }
    }
}
