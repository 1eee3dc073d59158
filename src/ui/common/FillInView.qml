import QtQuick
import Kestrova.Kit
import Kestrova.Common

// The fill-in's background, its picture (covering it, or in a box of half its size in its middle) and its
// text in the middle.
Item {
    id: view

    required property FillIn control

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: view.control.backgroundColor
    }

    Image {
        objectName: "picture"
        x: view.control.fitted ? 0 : view.width / 4
        y: view.control.fitted ? 0 : view.height / 4
        width: view.control.fitted ? view.width : view.width / 2
        height: view.control.fitted ? view.height : view.height / 2
        source: view.control.picture
        sourceSize.width: width
        sourceSize.height: height
        fillMode: view.control.fitted ? Image.PreserveAspectCrop : Image.PreserveAspectFit
        asynchronous: true
        smooth: true
        visible: view.control.pictureVisible
        opacity: view.control.pictureOpacity
    }

    Label {
        objectName: "label"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, view.width)
        styleName: "defaultBigText"
        text: view.control.text
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        visible: view.control.labelVisible
    }
}
