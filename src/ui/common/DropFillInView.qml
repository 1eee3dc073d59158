import QtQuick
import Kestrova.Common

// The drop fill-in's background and its picture in the middle.
Item {
    id: view

    required property DropFillIn control

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: view.control.backgroundColor
    }

    Image {
        objectName: "picture"
        anchors.centerIn: parent
        width: view.control.pictureSize.width
        height: view.control.pictureSize.height
        source: view.control.picture
        sourceSize.width: width
        sourceSize.height: height
        asynchronous: true
        smooth: true
    }
}
