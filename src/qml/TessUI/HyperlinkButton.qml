pragma ComponentBehavior: Bound

import QtQuick

// A text link that looks like one; opens `url` when it is set, otherwise just reports clicks.
ButtonBase {
    id: control

    property url url

    leftPadding: Theme.spacingM
    rightPadding: Theme.spacingM
    fillColor: Theme.subtleFill
    fillHoverColor: Theme.subtleFillHover
    fillPressedColor: Theme.subtleFillPressed
    fillDisabledColor: Theme.subtleFill
    strokeColor: "transparent"
    strokeBottomColor: "transparent"
    textColor: Theme.textAccent
    textPressedColor: Theme.accentPressed
    minimumWidth: 0

    onClicked: {
        if (control.url.toString().length > 0)
            Qt.openUrlExternally(control.url)
    }
}
