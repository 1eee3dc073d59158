pragma ComponentBehavior: Bound
import QtQuick
import Kestrova.Kit
import Kestrova.Popups

// The viewer's tool bar: its title at the left, the row of buttons at the right, both centred in the
// part above the strip that a subclass adds; the shadow lies under the bar.
Item {
    id: view

    required property WebViewPopUpHeader control
    readonly property real upperHeight: height - control.stripHeight

    // One button of the row, from its record in the bar's table.
    property Component rowButton: PopUpIconButton {
        required property var modelData

        objectName: modelData.objectName
        bar: view.control
        button: modelData.button
        toggles: modelData.toggles
        upIcon: modelData.upIcon
        downIcon: modelData.downIcon
        selectedUpIcon: modelData.selectedUpIcon
        selectedDownIcon: modelData.selectedDownIcon
    }

    anchors.fill: parent
    implicitWidth: control.paddingLeft + control.titleRoom + row.implicitWidth + control.paddingRight
    implicitHeight: control.paddingTop + Math.max(title.visible ? title.implicitHeight : 0, row.implicitHeight)
                    + control.paddingBottom + control.stripHeight

    Rectangle {
        objectName: "shadow"
        y: view.height
        width: view.width
        height: view.control.shadowHeight
        gradient: Gradient {
            GradientStop {
                position: 0
                color: view.control.shadowStartColor
            }
            GradientStop {
                position: 1
                color: view.control.shadowEndColor
            }
        }
    }

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: view.control.backgroundColor
    }

    Rectangle {
        objectName: "remoteOverlay"
        width: view.width
        height: view.upperHeight
        color: view.control.overlayColor
        opacity: view.control.overlayOpacity
    }

    Label {
        id: title
        objectName: "title"
        styleName: "webViewPopUpHeaderTitle"
        x: view.control.paddingLeft
        y: (view.upperHeight - height) / 2
        width: Math.max(0, Math.min(implicitWidth, row.x - view.control.gap - x))
        elide: Text.ElideRight
        text: view.control.shownTitle
        visible: view.control.titleVisible && text !== ""
    }

    Row {
        id: row
        objectName: "buttons"
        x: view.width - view.control.paddingRight - width
        y: (view.upperHeight - height) / 2
        spacing: view.control.gap

        Repeater {
            model: view.control.leadingButtons
            delegate: view.rowButton
        }
        Slider {
            id: slider
            objectName: "autoPlaySlider"
            styleName: "popUpHeaderSlider"
            anchors.verticalCenter: parent.verticalCenter
            width: view.control.sliderWidth
            visible: (view.control.buttons & WebViewPopUpHeader.Slider) !== 0
            from: view.control.sliderMinimum
            to: view.control.sliderMaximum
            stepSize: 1
            value: view.control.sliderValue
            onMoved: view.control.slide(Math.round(value))
        }
        Label {
            objectName: "autoPlayLabel"
            styleName: "webViewPopUpHeaderTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: view.control.sliderLabelWidth
            visible: slider.visible
            text: view.control.sliderLabel
        }
        Repeater {
            model: view.control.trailingButtons
            delegate: view.rowButton
        }
    }
}
