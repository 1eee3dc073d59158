import QtQuick
import Kestrova.Kit
import Kestrova.Popups

// The strip of slide thumbnails at the bottom of the presentation's tool bar, below the buttons.
Item {
    id: stripView

    required property PresentationPopUpHeader control

    function showSlide(index: int) {
        strip.positionViewAtIndex(index, ListView.Contain);
    }

    y: stripView.control.height - height
    width: stripView.control.width
    height: stripView.control.listHeight

    VirtualList {
        id: strip
        objectName: "strip"
        anchors.fill: parent
        styleName: "presentationPopUpHeaderList"
        orientation: ListView.Horizontal
        model: stripView.control.slides
        // Each thumbnail takes its size from the strip's height.
        delegate: PresentationPopUpHeaderListRenderer {}
    }

    // The wheel scrolls the strip sideways.
    WheelHandler {
        target: strip
        property: "contentX"
        orientation: Qt.Vertical
        rotationScale: -1
    }
}
