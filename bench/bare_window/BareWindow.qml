import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// A plain window with one clock label and a few controls.
ApplicationWindow {
    id: window

    width: 420
    height: 220
    visible: true
    title: "Bare Qt Quick"

    Timer {
        interval: 1000
        running: true
        repeat: true
        triggeredOnStart: true
        onTriggered: clock.text = Qt.formatTime(new Date(), "hh:mm:ss")
    }
    ColumnLayout {
        anchors.centerIn: parent
        spacing: 12

        Label {
            id: clock

            Layout.alignment: Qt.AlignHCenter
            font.pixelSize: 32
        }
        RowLayout {
            spacing: 8

            Button {
                text: "Button"
            }
            Switch {
                checked: true
            }
            CheckBox {
                text: "Check"
            }
        }
        Slider {
            Layout.fillWidth: true
            value: 0.4
        }
    }
}
