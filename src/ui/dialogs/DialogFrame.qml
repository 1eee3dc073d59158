import QtQuick
import Kestrova.Kit
import Kestrova.Dialogs

// What every dialog shows around its content: the backdrop over the stage, the box with its border skin,
// which scrolls where the stage is too short, and the icon over the box's top-left corner.
Item {
    id: view

    required property ADialog control

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: view.control.backdropColor
        opacity: view.control.backdropOpacity
    }

    BorderImage {
        objectName: "box"
        x: view.control.box.x
        y: view.control.box.y
        width: view.control.box.width
        height: view.control.box.height
        source: view.control.boxSkin
        // Its corners at one pixel per pixel of the skin, where its hairline stays sharp at any density.
        border.left: 4
        border.top: 4
        border.right: 4
        border.bottom: 4

        ScrollContainer {
            objectName: "scroller"
            anchors.fill: parent
            topPadding: 0
            bottomPadding: 0
            leftPadding: 0
            rightPadding: 0
            background: null
            contentWidth: availableWidth
            contentHeight: view.control.boxContentHeight
            clip: true

            Item {
                objectName: "contentHolder"
                width: view.control.box.width
                height: view.control.boxContentHeight
            }
        }
    }

    Image {
        objectName: "icon"
        x: view.control.iconRect.x
        y: view.control.iconRect.y
        width: view.control.iconRect.width
        height: view.control.iconRect.height
        sourceSize.width: width
        sourceSize.height: height
        source: view.control.iconSource
        visible: String(source) !== ""
    }
}
