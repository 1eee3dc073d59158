import QtQuick
import Kestrova.Kit

// One setting: its label takes the width that the control at the right leaves.
Item {
    id: row

    property alias label: label.text
    default property alias control: slot.data

    implicitHeight: Math.max(label.implicitHeight, slot.childrenRect.height)

    Label {
        id: label
        objectName: "label"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, row.width - slot.width)
        styleName: "defaultBigText"
        elide: Text.ElideRight
    }

    Item {
        id: slot
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}
