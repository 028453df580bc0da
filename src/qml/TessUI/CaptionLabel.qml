pragma ComponentBehavior: Bound

import QtQuick

// Small secondary text: descriptions, hints, time stamps.
TextBlock {
    font.pixelSize: Theme.captionSize
    secondary: true
}
