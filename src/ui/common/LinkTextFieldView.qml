pragma ComponentBehavior: Bound
import QtQuick
import Kestrova.Kit
import Kestrova.Common

// The field's text, which takes no touches itself, and a button that draws nothing over each line of each
// link.
Item {
    id: view

    required property LinkTextField control

    anchors.fill: parent
    implicitWidth: text.implicitWidth
    implicitHeight: text.implicitHeight

    TextEdit {
        id: text
        objectName: "text"
        width: view.width
        enabled: false
        readOnly: true
        selectByMouse: false
        activeFocusOnPress: false
        textFormat: TextEdit.RichText
        wrapMode: TextEdit.Wrap
        font: view.control.look.font
        color: view.control.look.text
        text: view.control.html
    }

    Repeater {
        model: view.control.linkAreas

        Button {
            id: link

            required property var modelData
            required property int index

            objectName: "link" + link.index
            x: link.modelData.x
            y: link.modelData.y
            width: link.modelData.width
            height: link.modelData.height
            styleName: "linkTextFieldButton"
            text: view.control.hideLabel ? "" : link.modelData.text
            Accessible.name: link.modelData.text
            onClicked: view.control.activate(link.index)
        }
    }
}
