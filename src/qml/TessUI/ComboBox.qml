pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

// A drop-down list. Works with string lists and with models whose `textRole` names the text.
T.ComboBox {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    leftPadding: Theme.buttonPadding
    rightPadding: Theme.buttonPadding + Theme.iconSize + Theme.spacingM
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    hoverEnabled: true

    delegate: T.ItemDelegate {
        id: option

        required property int index
        required property var model

        width: ListView.view ? ListView.view.width : implicitWidth
        implicitHeight: Theme.controlHeight + Theme.spacingS
        padding: Theme.spacingL
        highlighted: control.highlightedIndex === index
        hoverEnabled: true
        text: control.textRole ? (Array.isArray(control.model) ? model.modelData[control.textRole]
                                                               : model[control.textRole])
                               : model.modelData

        contentItem: TextBlock {
            text: option.text
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
        }
        background: Rectangle {
            anchors.fill: parent
            anchors.leftMargin: Theme.spacingS
            anchors.rightMargin: Theme.spacingS
            anchors.topMargin: Theme.spacingXS
            anchors.bottomMargin: Theme.spacingXS
            radius: Theme.radius
            color: option.down ? Theme.subtleFillPressed
                 : option.highlighted || control.currentIndex === option.index ? Theme.subtleFillHover
                 : Theme.subtleFill

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.indicatorThickness
                height: Theme.indicatorLength
                radius: width / 2
                color: Theme.accent
                visible: control.currentIndex === option.index
            }
        }
    }

    indicator: Icon {
        x: control.width - width - Theme.buttonPadding
        y: (control.height - height) / 2
        name: "ic_fluent_chevron_down_20_regular"
        color: control.enabled ? Theme.textSecondary : Theme.textDisabled
    }

    contentItem: TextBlock {
        text: control.displayText
        font: control.font
        color: control.enabled ? Theme.textPrimary : Theme.textDisabled
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }

    background: Rectangle {
        implicitWidth: Theme.inputMinWidth
        implicitHeight: Theme.controlHeight
        radius: Theme.radius
        color: !control.enabled ? Theme.controlFillDisabled
             : control.down ? Theme.controlFillPressed
             : control.hovered ? Theme.controlFillHover : Theme.controlFill
        border.width: Theme.strokeWidth
        border.color: Theme.controlStroke

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: Theme.radius
            anchors.rightMargin: Theme.radius
            height: Theme.strokeWidth
            color: Theme.controlStrokeBottom
            visible: control.enabled
        }

        FocusRing {
            shown: control.visualFocus
        }
    }

    popup: T.Popup {
        y: control.height + Theme.spacingXS
        width: control.width
        implicitHeight: Math.min(contentItem.implicitHeight + topPadding + bottomPadding, Theme.popupMaxHeight)
        padding: Theme.spacingXS

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
        }

        background: Rectangle {
            radius: Theme.radiusLarge
            color: Theme.overlay
            border.width: Theme.strokeWidth
            border.color: Theme.overlayStroke

            Shadow {}
        }
    }
}
