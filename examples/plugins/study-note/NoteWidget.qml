import QtQuick

// The desktop widget: the plugin's note, drawn with the theme's widget tokens.
Item {
    id: widget

    property QtObject skin
    property var backendObj
    property var settings: ({})
    property bool editMode: false

    implicitWidth: Math.min(label.implicitWidth, skin ? skin.px(220) : 220)
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    Text {
        id: label

        objectName: "studyNote"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        elide: Text.ElideRight
        text: widget.backendObj ? widget.backendObj.note : ""
        color: widget.skin ? widget.skin.foreground : "black"
        font.family: widget.skin ? widget.skin.fontFamily : Qt.application.font.family
        font.pixelSize: widget.skin ? widget.skin.titleSize : 17
        font.weight: widget.backendObj && widget.backendObj.bold ? Font.Bold : Font.Normal
    }
}
