import QtQuick
import Kestrova.Kit
import Kestrova.Screens.Navigators

// The header's background, Back at the left, Close at the right and the title centred between the
// room of two Back buttons, so that it stands in one place whether Back shows or not.
Item {
    id: view

    required property CalloutHeader control
    readonly property real buttonWidth: Math.max(back.implicitWidth, close.implicitWidth)

    anchors.fill: parent
    implicitHeight: Math.max(back.implicitHeight, close.implicitHeight, title.implicitHeight)
                    + control.paddingTop + control.paddingBottom

    Rectangle {
        anchors.fill: parent
        color: view.control.backgroundColor
    }

    Label {
        id: title
        objectName: "title"
        x: view.control.paddingLeft + view.buttonWidth + view.control.gap
        width: Math.max(0, view.width - 2 * x)
        anchors.verticalCenter: parent.verticalCenter
        styleName: "calloutHeaderTitle"
        text: view.control.title
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }

    IconButton {
        id: back
        objectName: "backButton"
        x: view.control.paddingLeft
        height: view.height
        styleName: "iconOnlyButton"
        icon.source: down ? view.control.backIconDown : view.control.backIcon
        text: view.control.backLabel
        visible: view.control.isBackButtonVisible
        onClicked: view.control.tapBack()
    }

    IconButton {
        id: close
        objectName: "closeButton"
        x: view.width - width - view.control.paddingRight
        height: view.height
        styleName: "iconOnlyButton"
        icon.source: down ? view.control.closeIconDown : view.control.closeIcon
        text: view.control.closeLabel
        onClicked: view.control.tapClose()
    }
}
