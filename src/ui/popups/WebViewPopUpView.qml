import QtQuick
import Kestrova.Popups

// A viewer's black background, under its page and its tool bar.
Rectangle {
    id: view

    required property AWebViewPopUp control

    anchors.fill: parent
    color: view.control.backgroundColor
}
