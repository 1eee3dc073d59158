import QtQuick
import Kestrova.Kit
import Kestrova.Theme
import Kestrova.Screens.Lists

// A row of the history: the background, the picture at the left, and the title with the time of the
// last view beside it, centred as one block.
Item {
    id: view

    required property HistoryListRenderer control
    readonly property real padTop: control.paddingTop
    readonly property real padSide: control.paddingSide
    readonly property real textX: padSide + control.iconWidth + padSide

    anchors.fill: parent
    implicitWidth: textX + label.implicitWidth + padSide
    implicitHeight: padTop + Math.max(control.iconHeight, label.height + date.height) + padTop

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
        y: (view.height - height - date.height) / 2
        width: Math.max(0, view.width - view.textX - view.padSide)
        wrapMode: Text.Wrap
        font: view.control.labelFont
        color: view.control.labelColor
        text: view.control.label
    }

    Text {
        id: date
        objectName: "date"
        textFormat: Text.PlainText
        x: view.textX
        y: label.y + label.height
        font: view.control.dateFont
        color: view.control.labelColor
        text: view.control.date
        visible: text !== ""
    }
}
