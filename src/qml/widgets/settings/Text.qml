pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI

// Settings of the text widget: the text, its greatest width and scrolling when it does not fit.
ColumnLayout {
    id: page

    property var settings: ({})

    function change(key: string, value) {
        const copy = Object.assign({}, page.settings)
        copy[key] = value
        page.settings = copy
    }

    spacing: Theme.spacingS

    ListItem {
        Layout.fillWidth: true
        iconName: "ic_fluent_text_font_20_regular"
        text: qsTr("Text")

        TextField {
            objectName: "textField"
            Layout.preferredWidth: Theme.inputMinWidth * 1.5
            text: page.settings.text ?? ""
            placeholderText: qsTr("Shown on the desktop")
            Accessible.name: qsTr("Text")
            onTextEdited: page.change("text", text)
        }
    }
    ListItem {
        Layout.fillWidth: true
        iconName: "ic_fluent_arrow_swap_20_regular"
        text: qsTr("Greatest width")
        description: qsTr("In pixels at 100 % scale; longer text scrolls or is cut short")

        SpinBox {
            objectName: "maxWidthBox"
            from: 24
            to: 1000
            stepSize: 10
            editable: true
            value: page.settings.max_width ?? 150
            Accessible.name: qsTr("Greatest width")
            onValueModified: page.change("max_width", value)
        }
    }
    ListItem {
        Layout.fillWidth: true
        iconName: "ic_fluent_arrow_right_20_regular"
        text: qsTr("Scroll long text")
        description: qsTr("Text wider than the widget moves slowly to its end and back")

        ToggleSwitch {
            objectName: "marqueeSwitch"
            checked: page.settings.marquee ?? false
            Accessible.name: qsTr("Scroll long text")
            onToggled: page.change("marquee", checked)
        }
    }
}
