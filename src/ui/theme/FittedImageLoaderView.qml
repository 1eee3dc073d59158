import QtQuick
import Kestrova.Theme

// The picture of a fitted image, loaded at the size shown and placed where the loader puts it: centred,
// in a box of the picture's own shape that covers or fits the loader's. The loader cuts what reaches past
// its edges. The fill mode only lets the picture load at the size that covers or fits the loader.
Image {
    id: picture

    required property FittedImageLoader control

    objectName: "picture"
    x: control.loaderRect.x
    y: control.loaderRect.y
    width: control.loaderRect.width
    height: control.loaderRect.height
    source: control.shownSource
    fillMode: control.seamless ? Image.PreserveAspectCrop : Image.PreserveAspectFit
    sourceSize.width: Math.ceil(control.width)
    sourceSize.height: Math.ceil(control.height)
    asynchronous: true
    smooth: true
    Component.onCompleted: control.attachLoader(picture)
    onStatusChanged: control.loaderStatusChanged(status, implicitWidth, implicitHeight)
}
