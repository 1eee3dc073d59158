import QtQuick
import Kestrova.Kit
import Kestrova.Share

// The bar's background, the title taking the width that the close button leaves, both centred between
// the paddings.
Item {
    id: view

    required property ShareHeader control
    readonly property real middle: control.paddingTop
                                   + (height - control.paddingTop - control.paddingBottom) / 2

    anchors.fill: parent
    implicitHeight: Math.max(title.implicitHeight, close.implicitHeight) + control.paddingTop
                    + control.paddingBottom

    Rectangle {
        anchors.fill: parent
        color: view.control.backgroundColor
    }

    Label {
        id: title
        objectName: "title"
        x: view.control.paddingLeft
        y: view.middle - height / 2
        width: Math.max(0, close.x - view.control.gap - x)
        styleName: "shareHeaderTitle"
        text: view.control.title
        elide: Text.ElideRight
    }

    IconButton {
        id: close
        objectName: "closeButton"
        x: view.width - width - view.control.paddingRight
        y: view.middle - height / 2
        styleName: "iconOnlyButton"
        checkable: false
        icon.source: down ? view.control.closeIconDown : view.control.closeIcon
        text: view.control.closeLabel
        onClicked: view.control.tapClose()
    }
}
