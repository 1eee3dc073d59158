import QtQuick
import Kestrova.Kit
import Kestrova.Common

// A choice's row: a callout list button as its background, selected while the row is pressed or chosen,
// and the choice's text over it.
Item {
    id: view

    required property PickerListRenderer control

    anchors.fill: parent
    implicitWidth: label.implicitWidth + 2 * control.padding
    implicitHeight: label.implicitHeight + 2 * control.verticalPadding

    ToggleButton {
        objectName: "background"
        anchors.fill: parent
        styleName: "calloutListButton"
        checked: view.control.down
    }

    Text {
        id: label
        objectName: "label"
        x: view.control.padding
        width: Math.max(0, view.width - 2 * view.control.padding)
        anchors.verticalCenter: parent.verticalCenter
        text: view.control.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font: view.control.font
        color: view.control.textColor
    }
}
