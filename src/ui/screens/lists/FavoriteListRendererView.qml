import QtQuick
import Kestrova.Kit
import Kestrova.Theme
import Kestrova.Screens.Lists

// A favourite's row: the background, the picture at the left and the title beside it.
Item {
    id: view

    required property FavoriteListRenderer control
    readonly property real padTop: control.paddingTop
    readonly property real padSide: control.paddingSide
    readonly property real textX: padSide + control.iconWidth + padSide

    anchors.fill: parent
    implicitWidth: textX + label.implicitWidth + padSide
    implicitHeight: padTop + Math.max(control.iconHeight, label.height) + padTop

    ToggleButton {
        objectName: "button"
        anchors.fill: parent
        styleName: "calloutListButton"
        checkable: false
        checked: view.control.down
    }

    FittedImageLoader {
        objectName: "image"
        x: view.padSide
        y: (view.height - height) / 2
        width: view.control.iconWidth
        height: view.control.iconHeight
        source: view.control.imageSource
    }

    Text {
        id: label
        objectName: "label"
        textFormat: Text.PlainText
        x: view.textX
        y: (view.height - height) / 2
        width: Math.max(0, view.width - view.textX - view.padSide)
        wrapMode: Text.Wrap
        font: view.control.labelFont
        color: view.control.labelColor
        text: view.control.label
    }
}
