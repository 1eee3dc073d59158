import QtQuick
import Kestrova.Kit
import Kestrova.Share

// A suggested address: the row's button as its background, selected while the row is pressed or chosen,
// the address at the left and the sign that adds it at the right, both centred on the row's height.
Item {
    id: view

    required property RecipientListRenderer control

    anchors.fill: parent

    ToggleButton {
        objectName: "background"
        anchors.fill: parent
        styleName: view.control.buttonStyleName
        checked: view.control.down
    }

    Text {
        id: label
        objectName: "label"
        x: view.control.paddingLeft
        width: view.control.wraps
               ? Math.max(0, view.width - view.control.paddingLeft - view.control.paddingRight
                             - view.control.gap - icon.width)
               : implicitWidth
        anchors.verticalCenter: parent.verticalCenter
        text: view.control.text
        textFormat: Text.PlainText
        wrapMode: view.control.wraps ? Text.Wrap : Text.NoWrap
        font: view.control.font
        color: view.control.textColor
    }

    Image {
        id: icon
        objectName: "icon"
        x: view.width - width - view.control.paddingRight
        anchors.verticalCenter: parent.verticalCenter
        source: view.control.icon
    }
}
