import QtQuick
import Kestrova.Kit
import Kestrova.Renderers
import Kestrova.Screens.Menus

// The header menu bar: a white bar, its entries side by side at their natural widths and the bar's
// height, against its right edge.
Item {
    id: view

    required property HeaderMenuScreen control

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: view.control.backgroundColor
    }

    VirtualList {
        id: list
        objectName: "list"
        x: parent.width - width
        width: Math.min(parent.width, contentWidth)
        height: parent.height
        styleName: "headerMenu"
        orientation: ListView.Horizontal
        interactive: false
        model: view.control.model
        // Every entry keeps its renderer, so the bar knows its whole width.
        reuseItems: false
        cacheBuffer: 100000

        delegate: HeaderMenuRenderer {
            height: ListView.view.height
        }
    }
}
