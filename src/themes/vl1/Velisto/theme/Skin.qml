pragma ComponentBehavior: Bound

import QtQuick

// Velisto 1 Classic: the widgets joined into one solid bar with hairline dividers and a cyan
// underline, light figures and small spaced capitals.
QtObject {
    property bool dark: false
    property real scale: 1
    property real cornerRadius: 22
    property string fontFamily: Qt.application.font.family
    property int fontWeight: Font.DemiBold
    // preferences.lighting_effect
    property bool lighting: true

    readonly property string name: "vl1"

    function px(value: real): int {
        return Math.round(value * scale)
    }

    function statusColor(status: string): color {
        switch (status) {
        case "class": return accent
        case "break": return "#8fd694"
        case "activity": return "#f6b26b"
        case "preparation": return "#ffd966"
        default: return foregroundSecondary
        }
    }

    readonly property color surface: dark ? "#232a31" : "#fbfdfd"
    readonly property color surfaceRaised: dark ? "#2a323a" : "#ffffff"
    readonly property color stroke: dark ? "#3a4650" : "#d5e4e6"
    readonly property color divider: dark ? "#3d4852" : "#dbe8ea"
    readonly property color foreground: dark ? "#eef6f7" : "#23313a"
    readonly property color foregroundSecondary: dark ? "#8fa3ab" : "#6f8790"
    readonly property color accent: "#58ced7"
    readonly property color textOnAccent: "#0d2f33"
    readonly property color accentSoft: dark ? "#3358ced7" : "#2658ced7"
    readonly property color track: dark ? "#33ffffff" : "#1a23313a"
    readonly property color shadow: "#000000"
    readonly property real shadowStrength: 0
    readonly property color critical: "#ff6b6b"
    readonly property color caution: "#f0a92e"

    readonly property int widgetHeight: px(54)
    readonly property int miniHeight: px(30)
    readonly property int spacing: 0
    readonly property int paddingX: px(20)
    readonly property int margin: 0
    readonly property real radius: px(cornerRadius * 0.45)
    readonly property int strokeWidth: 0
    readonly property int progressThickness: px(2)
    readonly property int underline: px(3)

    readonly property int displaySize: px(28)
    readonly property int displayWeight: Font.Light
    readonly property int titleSize: px(16)
    readonly property int titleWeight: Math.min(fontWeight, Font.DemiBold)
    readonly property int bodySize: px(14)
    readonly property int captionSize: px(10)
    readonly property int captionWeight: Font.DemiBold
    readonly property real captionLetterSpacing: 1.2
    readonly property int captionCapitalization: Font.AllUppercase

    readonly property int duration: 160
    readonly property int easing: Easing.OutQuad
}
