pragma ComponentBehavior: Bound

import QtQuick

// A text in one of the theme's type roles: "display", "title", "body" or "caption". Captions and
// `secondary` texts take the theme's secondary colour.
Text {
    id: label

    required property QtObject skin
    property string role: "body"
    property bool secondary: role === "caption"

    color: secondary ? skin.foregroundSecondary : skin.foreground
    font.family: skin.fontFamily
    font.pixelSize: {
        switch (role) {
        case "display": return skin.displaySize
        case "title": return skin.titleSize
        case "caption": return skin.captionSize
        default: return skin.bodySize
        }
    }
    font.weight: {
        switch (role) {
        case "display": return skin.displayWeight
        case "title": return skin.titleWeight
        case "caption": return skin.captionWeight
        default: return skin.fontWeight
        }
    }
    font.capitalization: role === "caption" ? skin.captionCapitalization : Font.MixedCase
    font.letterSpacing: role === "caption" ? skin.captionLetterSpacing : 0
    textFormat: Text.PlainText
    // Whole pixel sizes, never transformed: the platform's hinted glyphs are crisper than distance
    // fields at these sizes, and cheaper to draw again on every tick of the clock.
    renderType: Text.NativeRendering
    maximumLineCount: 1
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
