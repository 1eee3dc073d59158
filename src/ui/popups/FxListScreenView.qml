import QtQuick
import Kestrova.Kit
import Kestrova.Popups

// The effects as a list as high as its rows, up to the list's greatest height in a callout.
Item {
    id: view

    required property FxListScreen control

    anchors.fill: parent
    implicitWidth: control.preferredWidth
    implicitHeight: list.height

    VirtualList {
        id: list
        objectName: "list"
        width: view.width
        height: Math.min(contentHeight, view.control.maximumListHeight)
        model: view.control.model
        interactive: contentHeight > height
        delegate: FxListRenderer {
            width: ListView.view.width
        }
    }
}
