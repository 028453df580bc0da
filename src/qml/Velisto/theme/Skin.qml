pragma ComponentBehavior: Bound

import QtQuick

// The look of the desktop widgets in the default theme: frosted rounded islands with a soft
// shadow and a teal accent. The window sets the inputs (light or dark, the user's scale, corner
// radius and font); the themed parts and the widgets read the tokens. A theme replaces this file
// with its own values and keeps every name.
QtObject {
    // Inputs, set by the window.
    property bool dark: false
    property real scale: 1
    property real cornerRadius: 22
    property string fontFamily: Qt.application.font.family
    property int fontWeight: Font.DemiBold
    // preferences.lighting_effect
    property bool lighting: true

    readonly property string name: "default"

    function px(value: real): int {
        return Math.round(value * scale)
    }

    // Colour of a schedule status ("class", "break", "activity", "preparation", "free").
    function statusColor(status: string): color {
        switch (status) {
        case "class": return accent
        case "break": return dark ? "#7ad39b" : "#2e9b5b"
        case "activity": return dark ? "#f2b36f" : "#c46f16"
        case "preparation": return dark ? "#f5d36b" : "#b38600"
        default: return foregroundSecondary
        }
    }

    // Colours
    readonly property color surface: dark ? Qt.rgba(0.10, 0.12, 0.13, 0.86) : Qt.rgba(1, 1, 1, 0.90)
    readonly property color surfaceRaised: dark ? Qt.rgba(0.16, 0.18, 0.19, 0.94) : Qt.rgba(0.97, 0.98, 0.98, 0.96)
    readonly property color stroke: dark ? "#24ffffff" : "#17000000"
    readonly property color foreground: dark ? "#f3f6f7" : "#182126"
    readonly property color foregroundSecondary: dark ? "#a3b1b7" : "#5d6b72"
    readonly property color accent: dark ? "#6fc7dd" : "#2d87a0"
    readonly property color textOnAccent: dark ? "#08262e" : "#ffffff"
    readonly property color accentSoft: dark ? "#2e6fc7dd" : "#1f2d87a0"
    readonly property color track: dark ? "#26ffffff" : "#14000000"
    readonly property color shadow: dark ? "#000000" : "#1d3a45"
    readonly property real shadowStrength: dark ? 0.34 : 0.10
    readonly property color critical: dark ? "#ff99a4" : "#c42b1c"
    readonly property color caution: dark ? "#fce100" : "#9d5d00"

    // Shapes
    readonly property int widgetHeight: px(58)
    readonly property int miniHeight: px(34)
    readonly property int spacing: px(10)
    readonly property int paddingX: px(18)
    readonly property int margin: px(8)
    readonly property real radius: px(cornerRadius)
    readonly property int strokeWidth: 1
    readonly property int progressThickness: px(3)

    // Type
    readonly property int displaySize: px(26)
    readonly property int displayWeight: fontWeight
    readonly property int titleSize: px(17)
    readonly property int titleWeight: fontWeight
    readonly property int bodySize: px(14)
    readonly property int captionSize: px(11)
    readonly property int captionWeight: Font.Medium
    readonly property real captionLetterSpacing: 0.2
    readonly property int captionCapitalization: Font.MixedCase

    // Motion
    readonly property int duration: 220
    readonly property int easing: Easing.OutCubic
}
