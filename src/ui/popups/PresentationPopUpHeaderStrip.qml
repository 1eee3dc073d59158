import QtQuick
import Kestrova.Kit
import Kestrova.Popups

// The strip of slide thumbnails at the bottom of the presentation's tool bar, below the buttons.
Item {
    id: view

    required property PresentationPopUpHeader control

    function showSlide(index: int) {
        strip.positionViewAtIndex(index, ListView.Contain);
    }

    y: view.control.height - height
    width: view.control.width
    height: view.control.listHeight

    VirtualList {
        id: strip
        objectName: "strip"
        anchors.fill: parent
        styleName: "presentationPopUpHeaderList"
        orientation: ListView.Horizontal
        model: view.control.slides
        delegate: PresentationPopUpHeaderListRenderer {
            width: view.control.itemWidth
            height: ListView.view.height
        }
    }

    // The wheel scrolls the strip sideways.
    WheelHandler {
        target: strip
        property: "contentX"
        orientation: Qt.Vertical
        rotationScale: -1
    }
}
