import QtQuick
import Kestrova.Renderers

// An entry of the main menu or of the phone's drawer menu: its button across the whole entry, and the
// change marker over it.
Item {
    id: view

    required property MainMenuRenderer control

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
        checked: view.control.buttonSelected
        enabled: view.control.buttonEnabled
    }

    Image {
        id: marker
        objectName: "attentionIcon"
        visible: view.control.attentionVisible
        source: view.control.attentionSource
        x: view.width - (view.control.attentionCentred ? 2 : 1.5) * width
        y: view.control.attentionCentred ? (view.height - height) / 2 : 0.5 * height
    }
}
