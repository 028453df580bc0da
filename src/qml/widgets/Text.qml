pragma ComponentBehavior: Bound

import QtQuick

// A line of the user's own text, at most `max_width` wide; longer text scrolls when `marquee` is
// on and is elided otherwise.
Item {
    id: widget

    property QtObject skin
    property var backendObj
    property var settings: ({})
    property bool editMode: false

    readonly property string text: widget.settings.text ?? ""

    implicitWidth: line.implicitWidth
    Accessible.role: Accessible.StaticText
    Accessible.name: text.length > 0 ? text : qsTr("Empty text widget")

    MarqueeText {
        id: line

        objectName: "customText"
        anchors.verticalCenter: parent.verticalCenter
        skin: widget.skin
        role: "title"
        secondary: widget.text.length === 0
        text: widget.text.length > 0 ? widget.text : qsTr("Add your text in the widget's settings")
        maxWidth: widget.skin.px(Math.max(24, widget.settings.max_width ?? 150))
        scroll: widget.settings.marquee ?? false
    }
}
