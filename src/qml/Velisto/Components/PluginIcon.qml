pragma ComponentBehavior: Bound

import QtQuick
import TessUI

// A plugin's icon from the market (or installed files), with the plugin symbol while it loads or
// when there is none.
Rectangle {
    id: icon

    property string source
    property int size: 48

    implicitWidth: size
    implicitHeight: size
    radius: Theme.radiusLarge
    color: image.status === Image.Ready ? "transparent" : Theme.accentSubtle
    Accessible.ignored: true

    Icon {
        anchors.centerIn: parent
        visible: image.status !== Image.Ready
        name: "ic_fluent_puzzle_piece_20_regular"
        size: Math.round(icon.size / 2)
        color: Theme.accent
    }
    Image {
        id: image

        anchors.fill: parent
        source: icon.source
        sourceSize.width: icon.size * 2
        sourceSize.height: icon.size * 2
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        smooth: true
        visible: status === Image.Ready
    }
}
