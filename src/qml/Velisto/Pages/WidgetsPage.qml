pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import TessUI
import "../Components"

// The widget row on the desktop: which preset, where, how it looks and how it reacts.
ScrollablePage {
    id: page

    readonly property var anchors_: [
        { value: "top_left", name: qsTr("Top left") }, { value: "top_center", name: qsTr("Top centre") },
        { value: "top_right", name: qsTr("Top right") }, { value: "bottom_left", name: qsTr("Bottom left") },
        { value: "bottom_center", name: qsTr("Bottom centre") }, { value: "bottom_right", name: qsTr("Bottom right") }
    ]
    readonly property var layers: [
        { value: "top", name: qsTr("Always on top") }, { value: "bottom", name: qsTr("Always at the bottom") },
        { value: "normal", name: qsTr("Like other windows") }
    ]
    readonly property var precisions: [
        { value: "second", name: qsTr("Seconds") }, { value: "minute", name: qsTr("Minutes") }
    ]
    readonly property var tapActions: [
        { value: "hide", name: qsTr("Hide the widgets") }, { value: "mini_mode", name: qsTr("Switch to mini mode") },
        { value: "floating_widget", name: qsTr("Show the floating widget") }
    ]
    readonly property var weights: [
        { value: 300, name: qsTr("Light") }, { value: 400, name: qsTr("Regular") }, { value: 500, name: qsTr("Medium") },
        { value: 600, name: qsTr("Semibold") }, { value: 700, name: qsTr("Bold") }, { value: 900, name: qsTr("Black") }
    ]
    readonly property var displays: {
        const options = [{ value: null, name: qsTr("Primary screen") }]
        const screens = Qt.application.screens
        for (let i = 0; i < screens.length; ++i)
            options.push({ value: screens[i].name, name: screens[i].name })
        return options
    }

    function indexOf(options, value): int {
        return Math.max(0, options.findIndex(option => option.value === value))
    }

    title: qsTr("Widgets")

    BodyStrongLabel {
        text: qsTr("Layout")
    }
    SettingRow {
        id: preset

        iconName: "ic_fluent_layout_row_two_split_top_20_regular"
        title: qsTr("Preset")
        description: qsTr("The set of widgets shown on the desktop.")
        configKey: "preferences.current_preset"

        ComboBox {
            objectName: "presetBox"
            width: 200
            Accessible.name: preset.title
            model: Object.keys(preset.config.preferences.widgets_presets)
            currentIndex: Math.max(0, model.indexOf(preset.value))
            onActivated: index => {
                if (preset.write(model[index]) && typeof WidgetsModel !== "undefined" && WidgetsModel)
                    WidgetsModel.load_preset(model[index])
            }
        }
    }
    SettingRow {
        id: anchor

        iconName: "ic_fluent_pin_20_regular"
        title: qsTr("Position")
        description: qsTr("The screen edge the widget row sits at.")
        configKey: "preferences.widgets_anchor"

        ComboBox {
            objectName: "anchorBox"
            width: 200
            Accessible.name: anchor.title
            model: page.anchors_
            textRole: "name"
            currentIndex: page.indexOf(page.anchors_, anchor.value)
            onActivated: index => anchor.write(page.anchors_[index].value)
        }
    }
    SettingRow {
        id: offsetX

        iconName: "ic_fluent_arrow_right_20_regular"
        title: qsTr("Horizontal offset")
        description: qsTr("Pixels from the position above; negative values move left.")
        configKey: "preferences.widgets_offset_x"

        SpinBox {
            objectName: "offsetXBox"
            Accessible.name: offsetX.title
            from: -4000
            to: 4000
            value: offsetX.value ?? 0
            onValueModified: offsetX.write(value)
        }
    }
    SettingRow {
        id: offsetY

        iconName: "ic_fluent_arrow_down_20_regular"
        title: qsTr("Vertical offset")
        description: qsTr("Pixels from the screen edge.")
        configKey: "preferences.widgets_offset_y"

        SpinBox {
            objectName: "offsetYBox"
            Accessible.name: offsetY.title
            from: -4000
            to: 4000
            value: offsetY.value ?? 0
            onValueModified: offsetY.write(value)
        }
    }
    SettingRow {
        id: displayRow

        iconName: "ic_fluent_desktop_20_regular"
        title: qsTr("Screen")
        description: qsTr("The screen that shows the widgets.")
        configKey: "preferences.display"

        ComboBox {
            width: 200
            Accessible.name: displayRow.title
            model: page.displays
            textRole: "name"
            currentIndex: page.indexOf(page.displays, displayRow.value ?? null)
            onActivated: index => displayRow.write(page.displays[index].value)
        }
    }
    SettingRow {
        id: layerRow

        iconName: "ic_fluent_square_multiple_20_regular"
        title: qsTr("Layer")
        description: qsTr("How the widgets stack with other windows.")
        configKey: "preferences.widgets_layer"

        ComboBox {
            width: 200
            Accessible.name: layerRow.title
            model: page.layers
            textRole: "name"
            currentIndex: page.indexOf(page.layers, layerRow.value)
            onActivated: index => layerRow.write(page.layers[index].value)
        }
    }

    BodyStrongLabel {
        Layout.topMargin: Theme.spacingL
        text: qsTr("Appearance")
    }
    SettingRow {
        id: scaleRow

        iconName: "ic_fluent_ruler_20_regular"
        title: qsTr("Scale")
        description: qsTr("%1 %").arg(Math.round(scaleSlider.value * 100))
        configKey: "preferences.scale_factor"

        Slider {
            id: scaleSlider

            objectName: "scaleSlider"
            width: 220
            Accessible.name: scaleRow.title
            from: 0.5
            to: 2.5
            stepSize: 0.05
            value: scaleRow.value ?? 1
            // Written when the drag ends (or at each key press), not at every step of a drag.
            onMoved: if (!pressed) scaleRow.write(Math.round(value * 100) / 100)
            onPressedChanged: if (!pressed) scaleRow.write(Math.round(value * 100) / 100)
        }
    }
    SettingRow {
        id: opacityRow

        iconName: "ic_fluent_eye_20_regular"
        title: qsTr("Opacity")
        description: qsTr("%1 %").arg(Math.round(opacitySlider.value * 100))
        configKey: "preferences.opacity"

        Slider {
            id: opacitySlider

            width: 220
            Accessible.name: opacityRow.title
            from: 0.2
            to: 1
            stepSize: 0.05
            value: opacityRow.value ?? 1
            // Written when the drag ends (or at each key press), not at every step of a drag.
            onMoved: if (!pressed) opacityRow.write(Math.round(value * 100) / 100)
            onPressedChanged: if (!pressed) opacityRow.write(Math.round(value * 100) / 100)
        }
    }
    SettingRow {
        id: radiusRow

        iconName: "ic_fluent_square_20_regular"
        title: qsTr("Corner radius")
        description: qsTr("In pixels.")
        configKey: "preferences.widget_corner_radius"

        SpinBox {
            Accessible.name: radiusRow.title
            from: 0
            to: 60
            value: Math.round(radiusRow.value ?? 0)
            onValueModified: radiusRow.write(value)
        }
    }
    SettingRow {
        id: fontRow

        iconName: "ic_fluent_text_font_20_regular"
        title: qsTr("Font")
        description: qsTr("The font family of the widgets.")
        configKey: "preferences.font"

        TextField {
            objectName: "fontField"
            width: 200
            Accessible.name: fontRow.title
            text: fontRow.value ?? ""
            onEditingFinished: {
                if (text.trim().length > 0 && text !== fontRow.value)
                    fontRow.write(text.trim())
            }
        }
    }
    SettingRow {
        id: weight

        iconName: "ic_fluent_text_font_20_regular"
        title: qsTr("Font weight")
        configKey: "preferences.font_weight"

        ComboBox {
            width: 200
            Accessible.name: weight.title
            model: page.weights
            textRole: "name"
            currentIndex: page.indexOf(page.weights, weight.value)
            onActivated: index => weight.write(page.weights[index].value)
        }
    }
    SettingRow {
        id: precision

        iconName: "ic_fluent_timer_20_regular"
        title: qsTr("Countdown precision")
        description: qsTr("Countdowns show seconds or whole minutes.")
        configKey: "preferences.countdown_precision"

        ComboBox {
            width: 200
            Accessible.name: precision.title
            model: page.precisions
            textRole: "name"
            currentIndex: page.indexOf(page.precisions, precision.value)
            onActivated: index => precision.write(page.precisions[index].value)
        }
    }
    SettingRow {
        id: lighting

        iconName: "ic_fluent_lightbulb_filament_20_regular"
        title: qsTr("Lighting effect")
        configKey: "preferences.lighting_effect"

        ToggleSwitch {
            Accessible.name: lighting.title
            checked: lighting.value === true
            onToggled: lighting.write(checked)
        }
    }

    BodyStrongLabel {
        Layout.topMargin: Theme.spacingL
        text: qsTr("Behaviour")
    }
    SettingRow {
        id: hoverFade

        iconName: "ic_fluent_eye_off_20_regular"
        title: qsTr("Fade on hover")
        description: qsTr("The widgets fade while the pointer is over them.")
        configKey: "interactions.hover_fade"

        ToggleSwitch {
            objectName: "hoverFadeSwitch"
            Accessible.name: hoverFade.title
            checked: hoverFade.value === true
            onToggled: hoverFade.write(checked)
        }
    }
    SettingRow {
        id: tap

        iconName: "ic_fluent_navigation_20_regular"
        title: qsTr("When tapped")
        configKey: "interactions.tapped_action"

        ComboBox {
            width: 220
            Accessible.name: tap.title
            model: page.tapActions
            textRole: "name"
            currentIndex: page.indexOf(page.tapActions, tap.value)
            onActivated: index => tap.write(page.tapActions[index].value)
        }
    }
    SettingRow {
        id: mini

        iconName: "ic_fluent_subtract_20_regular"
        title: qsTr("Mini mode")
        description: qsTr("The widgets in their reduced form.")
        configKey: "preferences.mini_mode"

        ToggleSwitch {
            Accessible.name: mini.title
            checked: mini.value === true
            onToggled: mini.write(checked)
        }
    }
}
