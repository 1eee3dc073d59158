import QtQuick
import Kestrova.Kit
import Kestrova.Theme
import Kestrova.Popups

// A slide's thumbnail in its frame, its number in the corner.
Item {
    id: view

    required property PresentationPopUpHeaderListRenderer control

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
    }

    Image {
        objectName: "corner"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        source: view.control.cornerSource
    }

    Label {
        objectName: "number"
        styleName: "presentationPopUpSlideCount"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: view.control.inset
        anchors.bottomMargin: view.control.inset
        text: view.control.countText
    }
}
