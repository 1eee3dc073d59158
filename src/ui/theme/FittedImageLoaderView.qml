import QtQuick
import Kestrova.Theme

// The picture of a fitted image: loaded at the size shown, centred, covering or fitted, cut to the box.
Item {
    id: view

    required property FittedImageLoader control

    anchors.fill: parent
    clip: true

    Image {
        id: picture
        anchors.fill: parent
        source: view.control.shownSource
        fillMode: view.control.seamless ? Image.PreserveAspectCrop : Image.PreserveAspectFit
        sourceSize.width: Math.ceil(view.width)
        sourceSize.height: Math.ceil(view.height)
        asynchronous: true
        smooth: true
        Component.onCompleted: view.control.attachLoader(picture)
        onStatusChanged: view.control.loaderStatusChanged(status, implicitWidth, implicitHeight)
    }
}
