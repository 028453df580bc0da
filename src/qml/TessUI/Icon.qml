pragma ComponentBehavior: Bound

import QtQuick
import TessUI.Native as Native

// A Fluent System Icon of the bundled set, tinted with `color`. `name` is a full name such as
// "ic_fluent_book_20_regular", or a short one ("book") completed with `filled`.
Item {
    id: icon

    property string name
    property bool filled: false
    property color color: Theme.textPrimary
    property int size: Theme.iconSize
    readonly property bool valid: image.valid
    readonly property string fileName: {
        if (name.length === 0)
            return ""
        if (name.startsWith("ic_fluent_"))
            return name
        return "ic_fluent_" + name + "_20_" + (filled ? "filled" : "regular")
    }

    implicitWidth: size
    implicitHeight: size

    Native.IconImage {
        id: image

        anchors.centerIn: parent
        width: icon.size
        height: icon.size
        source: icon.fileName.length > 0 ? Qt.resolvedUrl("icons/" + icon.fileName + ".svg") : ""
        color: icon.color
    }
}
