pragma ComponentBehavior: Bound

import QtQuick

// A borderless icon button for toolbars and title bars; `checked` keeps it highlighted.
ButtonBase {
    id: control

    leftPadding: Theme.spacingM
    rightPadding: Theme.spacingM
    fillColor: checked ? Theme.subtleFillHover : Theme.subtleFill
    fillHoverColor: Theme.subtleFillHover
    fillPressedColor: Theme.subtleFillPressed
    fillDisabledColor: Theme.subtleFill
    strokeColor: "transparent"
    strokeBottomColor: "transparent"
    textColor: checked ? Theme.accent : Theme.textPrimary
}
