pragma ComponentBehavior: Bound

import QtQuick

// Section headings.
TextBlock {
    font.family: Theme.displayFontFamily
    font.pixelSize: Theme.subtitleSize
    font.weight: Theme.weightStrong
}
