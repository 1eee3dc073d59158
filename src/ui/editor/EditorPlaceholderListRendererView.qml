import QtQuick
import Kestrova.Kit
import Kestrova.Controls
import Kestrova.Editor

// A placeholder's row: its name at the left, the input for its value beside it, the separator below.
Item {
    id: view

    required property EditorPlaceholderListRenderer control

    anchors.fill: parent
    implicitWidth: control.padding + name.implicitWidth + control.padding + input.implicitWidth + control.padding
    implicitHeight: 2 * control.padding + Math.max(name.implicitHeight, input.implicitHeight)

    Label {
        id: name
        objectName: "label"
        x: view.control.padding
        width: view.control.columnWidth
        anchors.verticalCenter: parent.verticalCenter
        styleName: "defaultMediumText"
        elide: Text.ElideRight
        text: view.control.label
    }

    FixedTextInput {
        id: input
        objectName: "input"
        x: view.control.padding + view.control.columnWidth + view.control.padding
        width: view.control.columnWidth
        anchors.verticalCenter: parent.verticalCenter
        text: view.control.valueText
        onTextEdited: view.control.typeValue(text)
    }

    Rectangle {
        objectName: "separator"
        y: view.height - height
        width: view.width
        height: view.control.separatorHeight
        color: view.control.separatorColor
    }
}
