pragma ComponentBehavior: Bound

import QtQuick

// Windows 10 (Fluent 1): square acrylic tiles with a light reveal border and an accent bar, thin
// large figures and spaced capital captions.
QtObject {
    property bool dark: false
    property real scale: 1
    property real cornerRadius: 22
    property string fontFamily: Qt.application.font.family
    property int fontWeight: Font.DemiBold
    // preferences.lighting_effect
    property bool lighting: true

    readonly property string name: "win10"

    function px(value: real): int {
        return Math.round(value * scale)
    }

    function statusColor(status: string): color {
        switch (status) {
        case "class": return accent
        case "break": return "#10893e"
        case "activity": return "#ca5010"
        case "preparation": return "#ffb900"
        default: return foregroundSecondary
        }
    }

    readonly property color surface: dark ? Qt.rgba(0.12, 0.12, 0.12, 0.90) : Qt.rgba(0.95, 0.95, 0.95, 0.92)
    readonly property color surfaceRaised: dark ? "#2b2b2b" : "#f9f9f9"
    readonly property color stroke: dark ? "#40ffffff" : "#26000000"
    readonly property color foreground: dark ? "#ffffff" : "#000000"
    readonly property color foregroundSecondary: dark ? "#b3ffffff" : "#99000000"
    readonly property color accent: dark ? "#3a96dd" : "#0078d7"
    readonly property color textOnAccent: "#ffffff"
    readonly property color accentSoft: dark ? "#403a96dd" : "#260078d7"
    readonly property color track: dark ? "#33ffffff" : "#33000000"
    readonly property color shadow: "#000000"
    readonly property real shadowStrength: dark ? 0.5 : 0.22
    readonly property color critical: "#e81123"
    readonly property color caution: dark ? "#ffb900" : "#9d5d00"

    readonly property int widgetHeight: px(56)
    readonly property int miniHeight: px(32)
    readonly property int spacing: px(4)
    readonly property int paddingX: px(16)
    readonly property int margin: px(3)
    readonly property real radius: 0
    readonly property int strokeWidth: 1
    readonly property int progressThickness: px(4)
    readonly property int accentBar: px(4)

    readonly property int displaySize: px(30)
    readonly property int displayWeight: Font.Light
    readonly property int titleSize: px(17)
    // Fluent 1 titles sit two steps lighter than the chosen weight.
    readonly property int titleWeight: Math.max(Font.Normal, fontWeight - 200)
    readonly property int bodySize: px(14)
    readonly property int captionSize: px(10)
    readonly property int captionWeight: Font.Normal
    readonly property real captionLetterSpacing: 1.0
    readonly property int captionCapitalization: Font.AllUppercase

    readonly property int duration: 167
    readonly property int easing: Easing.OutExpo
}
