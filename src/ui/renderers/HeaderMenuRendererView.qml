import QtQuick
import Kestrova.Renderers

// An entry of the header menu bar: its button at its natural width and the bar's height, and the change
// marker at its top right corner.
Item {
    id: view

    required property HeaderMenuRenderer control

    anchors.fill: parent
    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    MenuEntryButton {
        id: button
        objectName: "button"
        anchors.fill: parent
        styleName: view.control.buttonStyleName
        text: view.control.label
        iconSource: view.control.iconSource
        iconSize: view.control.iconSize
        iconRotation: view.control.iconRotation
        iconOpacity: view.control.iconOpacity
        checked: view.control.buttonSelected
    }

    Image {
        objectName: "attentionIcon"
        visible: view.control.attentionVisible
        source: view.control.attentionSource
        x: view.width - 1.5 * width
        y: 0.5 * height
    }
}
