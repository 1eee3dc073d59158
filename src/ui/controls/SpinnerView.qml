import QtQuick
import Kestrova.Controls

// The spinner's current frame, drawn at the spinner's size.
Image {
    id: view

    required property Spinner control

    anchors.fill: parent
    source: control.frame
    sourceSize.width: width
    sourceSize.height: height
    // Every frame is its own picture; without a cache each turn would decode it again.
    cache: true
    asynchronous: false
}
