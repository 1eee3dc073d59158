import QtQuick
import Kestrova.Kit
import Kestrova.Controls

// The tool tip's text, wrapped at a fixed width, with room on every side.
Item {
    id: view

    required property ToolTip control

    anchors.fill: parent
    implicitWidth: control.textWidth + 2 * control.inset
    implicitHeight: text.implicitHeight + 2 * control.inset

    Label {
        id: text
        objectName: "text"
        styleName: "defaultBigText"
        x: view.control.inset
        y: view.control.inset
        width: parent.width - 2 * view.control.inset
        wrapMode: Text.Wrap
        textFormat: view.control.isMarkup ? Text.RichText : Text.PlainText
        text: view.control.displayText
    }
}
