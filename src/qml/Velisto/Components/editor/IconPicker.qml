pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI

// A grid of the bundled icons that suit subjects; the chosen one is marked. An icon stored in the
// schedule that is not in the grid is shown first, so editing never loses it.
Flow {
    id: picker

    property string chosen
    property color tint: Theme.accent
    readonly property var icons: [
        "ic_fluent_book_20_regular", "ic_fluent_ruler_20_regular", "ic_fluent_calculator_20_regular",
        "ic_fluent_text_list_abc_uppercase_ltr_20_filled", "ic_fluent_translate_20_regular",
        "ic_fluent_book_globe_20_regular", "ic_fluent_clock_20_regular", "ic_fluent_history_20_regular",
        "ic_fluent_lightbulb_filament_20_regular", "ic_fluent_hexagon_three_20_regular", "ic_fluent_beaker_20_regular",
        "ic_fluent_leaf_three_20_regular", "ic_fluent_earth_20_regular", "ic_fluent_globe_20_regular",
        "ic_fluent_music_note_2_20_regular", "ic_fluent_draw_shape_20_regular", "ic_fluent_paint_brush_20_regular",
        "ic_fluent_brain_sparkle_20_regular", "ic_fluent_person_running_20_regular", "ic_fluent_sport_20_regular",
        "ic_fluent_laptop_20_regular", "ic_fluent_code_20_regular", "ic_fluent_wrench_settings_20_regular",
        "ic_fluent_sign_out_20_regular", "ic_fluent_notebook_20_regular", "ic_fluent_library_20_regular",
        "ic_fluent_people_team_20_regular", "ic_fluent_chat_20_regular", "ic_fluent_clipboard_20_regular",
        "ic_fluent_hat_graduation_20_regular", "ic_fluent_board_20_regular", "ic_fluent_text_font_20_regular",
        "ic_fluent_heart_20_regular", "ic_fluent_star_20_regular", "ic_fluent_food_20_regular",
        "ic_fluent_drink_coffee_20_regular"
    ]
    readonly property var shown: picker.icons.indexOf(picker.chosen) < 0 && picker.chosen.length > 0
                                 ? [picker.chosen].concat(picker.icons) : picker.icons

    signal picked(string name)

    spacing: Theme.spacingXS

    Repeater {
        model: picker.shown

        ToolButton {
            id: iconButton

            required property string modelData

            objectName: "icon_" + iconButton.modelData
            implicitWidth: 36
            implicitHeight: 36
            checkable: true
            checked: iconButton.modelData === picker.chosen
            fillColor: checked ? Qt.rgba(picker.tint.r, picker.tint.g, picker.tint.b, 0.22) : "transparent"
            Accessible.name: iconButton.modelData.replace("ic_fluent_", "").replace(/_20_(regular|filled)$/, "").replace(/_/g, " ")
            onClicked: picker.picked(iconButton.modelData)

            Icon {
                anchors.centerIn: parent
                name: iconButton.modelData
                size: Theme.iconSizeLarge
                color: iconButton.checked ? picker.tint : Theme.textPrimary
            }
        }
    }
}
