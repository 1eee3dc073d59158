import QtQuick
import Kestrova.Kit
import Kestrova.Common
import Kestrova.Editor

// The slide grid: its background, the drop fill-in while it is empty, the tiles, and the shadow that falls
// from its top edge onto what lies above it.
Item {
    id: view

    required property EditorSlideList control

    anchors.fill: parent

    Rectangle {
        objectName: "shadow"
        y: -height
        width: view.width
        height: view.control.shadowHeight
        gradient: Gradient {
            GradientStop {
                position: 0
                color: view.control.shadowStartColor
            }
            GradientStop {
                position: 1
                color: view.control.shadowEndColor
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: view.control.backgroundColor
    }

    DropFillIn {
        objectName: "fillIn"
        anchors.fill: parent
        visible: view.control.slides.count === 0
    }

    VirtualGrid {
        objectName: "grid"
        // The left padding stands outside the grid, the right one and the scroll bar's room inside it.
        x: view.control.paddingLeft
        width: Math.max(0, view.width - view.control.paddingLeft)
        height: view.height
        topMargin: view.control.paddingTop
        bottomMargin: view.control.paddingBottom - view.control.verticalGap
        cellWidth: view.control.tileWidth + view.control.horizontalGap
        cellHeight: view.control.tileHeight + view.control.verticalGap
        pixelAligned: true
        model: view.control.slides
        // Each tile takes the grid's tile size itself.
        delegate: SlideListRenderer {}
    }
}
