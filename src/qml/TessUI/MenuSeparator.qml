pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

// A line between groups of menu entries.
T.MenuSeparator {
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    verticalPadding: Theme.spacingXS

    contentItem: Rectangle {
        implicitWidth: Theme.inputMinWidth
        implicitHeight: Theme.strokeWidth
        color: Theme.divider
    }
}
