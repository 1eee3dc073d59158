import QtQuick
import Kestrova.Kit
import Kestrova.Controls
import Kestrova.Common

// The search bar's background and its one field, the full width inside the padding.
Item {
    id: view

    required property PresentationSearch control

    anchors.fill: parent
    implicitHeight: field.implicitHeight + 2 * control.padding

    Rectangle {
        anchors.fill: parent
        color: view.control.backgroundColor
    }

    FixedTextInput {
        id: field
        objectName: "field"
        x: view.control.padding
        width: Math.max(0, view.width - 2 * view.control.padding)
        anchors.verticalCenter: parent.verticalCenter
        placeholderText: view.control.prompt
        text: view.control.text
        onTextChanged: view.control.text = text
    }
}
