import QtQuick
import Kestrova.Kit
import Kestrova.Screens.Lists

// A folder's row in a callout: the background, the title at the left and the arrow at the right.
Item {
    id: view

    required property CalloutContentListRenderer control
    readonly property real padTop: control.paddingTop
    readonly property real padSide: control.paddingSide

    anchors.fill: parent
    implicitWidth: padSide + label.implicitWidth + padSide + arrow.implicitWidth + padSide
    implicitHeight: padTop + Math.max(label.implicitHeight, arrow.implicitHeight) + padTop

    ToggleButton {
        objectName: "button"
        anchors.fill: parent
        styleName: "calloutListButton"
        checkable: false
        checked: view.control.down
    }

    Text {
        id: label
        objectName: "label"
        textFormat: Text.PlainText
        x: view.padSide
        y: (view.height - height) / 2
        width: Math.min(implicitWidth, Math.max(0, view.width - 3 * view.padSide - arrow.width))
        elide: Text.ElideRight
        font: view.control.labelFont
        color: view.control.labelColor
        text: view.control.label
    }

    Image {
        id: arrow
        objectName: "arrow"
        x: view.width - view.padSide - width
        y: (view.height - height) / 2
        source: "image://theme/callout_list_button_arrow"
        visible: view.control.label !== ""
    }
}
