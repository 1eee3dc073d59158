import QtQuick
import Kestrova.Kit
import Kestrova.Editor

// The placeholder rows on the list's flat background.
Item {
    id: view

    required property EditorPlaceholderList control

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: view.control.backgroundColor
    }

    VirtualList {
        objectName: "list"
        anchors.fill: parent
        pixelAligned: true
        model: view.control.rows
        delegate: EditorPlaceholderListRenderer {
            width: ListView.view.width
        }
    }
}
