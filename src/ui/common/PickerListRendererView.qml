import QtQuick
import Kestrova.Kit
import Kestrova.Common

// A choice's row: a background in the look of a callout list button, and the choice's text over it.
Item {
    id: view

    required property PickerListRenderer control

    anchors.fill: parent
    implicitWidth: label.implicitWidth + 2 * control.padding
    implicitHeight: label.implicitHeight + 2 * control.padding

    Rectangle {
        id: background
        anchors.fill: parent
        Styled.kind: "ToggleButton"
        Styled.styleName: "calloutListButton"
        color: view.control.down ? Styled.look.backgroundChecked : Styled.look.background
        border.width: Styled.look.borderWidth
        border.color: Styled.look.border
    }

    Text {
        id: label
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
