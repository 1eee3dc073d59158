import QtQuick
import Kestrova.Theme

// The picture of a fitted image: loaded at the size shown, centred, covering or fitted, cut to the box.
Item {
    id: view

    required property FittedImageLoader control

    anchors.fill: parent
    // A fitted picture lies inside the view; only a covering one reaches past its edges.
    clip: control.seamless

    // Where the loader placed it, in a box of the picture's own shape; the view cuts what reaches past
    // its edges. The fill mode only lets the picture load at the size that covers or fits the view.
    Image {
        id: picture
        objectName: "picture"
        x: view.control.loaderRect.x
        y: view.control.loaderRect.y
        width: view.control.loaderRect.width
        height: view.control.loaderRect.height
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
