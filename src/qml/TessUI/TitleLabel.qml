pragma ComponentBehavior: Bound

import QtQuick

// Page and window titles.
TextBlock {
    font.family: Theme.displayFontFamily
    font.pixelSize: Theme.titleSize
    font.weight: Theme.weightStrong
}
