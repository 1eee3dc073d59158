import QtQuick
import Kestrova.Kit
import Kestrova.Theme
import Kestrova.Popups

// A slide's tile: the frame, the thumbnail inside it, the number in the bottom-right corner and the
// marker, where the tile has one, in the top-left one.
Item {
    id: view

    required property ASlideTileRenderer control

    anchors.fill: parent

    Rectangle {
        objectName: "border"
        anchors.fill: parent
        color: view.control.borderColor
    }

    FittedImageLoader {
        objectName: "thumbnail"
        x: view.control.inset
        y: view.control.inset
        width: Math.max(0, view.width - 2 * view.control.inset)
        height: Math.max(0, view.height - 2 * view.control.inset)
        source: view.control.thumbSource
        visible: view.control.thumbSource !== ""
    }

    Image {
        objectName: "countCorner"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        source: view.control.cornerSource
    }

    Label {
        objectName: "count"
        // Light on the tinted corner, where dark would vanish.
        styleName: "presentationPopUpSlideCount"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: view.control.countPadding
        anchors.bottomMargin: view.control.countPadding
        text: view.control.countText
    }

    Image {
        objectName: "marker"
        x: 0
        y: 0
        source: view.control.markerSource
        visible: String(view.control.markerSource) !== ""
    }
}
