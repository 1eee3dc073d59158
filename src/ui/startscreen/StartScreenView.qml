import QtQuick
import Kestrova.Kit
import Kestrova.StartScreen

// The start screen: its background, the header with the edition's picture at the left, and the body of
// tiles below it, which scrolls vertically only.
Item {
    id: view

    required property StartScreen control

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: view.control.backgroundColor
    }

    Rectangle {
        id: header

        objectName: "startScreenHeader"
        width: view.width
        height: view.control.headerHeight
        color: view.control.headerColor

        ExtImageLoader {
            objectName: "headerImage"
            height: header.height
            width: height
            seamless: false
            source: view.control.headerImage
            onTriggered: view.control.close()
            onComplete: width = view.control.headerImageWidth(implicitWidth, implicitHeight)
        }
    }

    ScrollContainer {
        objectName: "startScreenBody"
        y: header.height
        width: view.width
        height: Math.max(0, view.height - header.height)

        Flickable {
            contentWidth: width
            contentHeight: body.height
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            objectName: "startScreenFlickable"
            pixelAligned: true
            clip: true

            Item {
                id: body

                width: view.width
                Component.onCompleted: view.control.attachBody(body)
            }
        }
    }
}
