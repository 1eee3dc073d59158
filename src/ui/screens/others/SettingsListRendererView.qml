import QtQuick
import Kestrova.Kit
import Kestrova.Screens.Others

// A settings row: the callout list button behind the row's text, the check mark while it is chosen and
// the remove button, each at the right edge and centred on the row.
Item {
    id: view

    required property SettingsListRenderer control

    anchors.fill: parent
    implicitWidth: label.implicitWidth + control.paddingLeft + control.paddingRight
    implicitHeight: Math.max(label.implicitHeight, remove.implicitHeight) + control.paddingTop
                    + control.paddingBottom

    ToggleButton {
        objectName: "background"
        anchors.fill: parent
        styleName: "calloutListButton"
        checkable: false
        checked: view.control.down
        focusPolicy: Qt.NoFocus
        Accessible.name: view.control.text
    }

    Text {
        id: label
        objectName: "label"
        x: view.control.paddingLeft
        width: Math.max(0, (remove.visible ? remove.x : check.visible ? check.x : view.width
                            - view.control.paddingRight) - x - (remove.visible || check.visible
                            ? view.control.gap : 0))
        anchors.verticalCenter: parent.verticalCenter
        text: view.control.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: view.control.font
        color: view.control.textColor
    }

    Image {
        id: check
        objectName: "check"
        x: view.width - view.control.paddingRight - width
        anchors.verticalCenter: parent.verticalCenter
        source: view.control.checkIcon
        visible: view.control.checkVisible
    }

    // Above the row itself, which takes the presses of everything behind it: the view lies behind.
    IconButton {
        id: remove
        objectName: "removeButton"
        parent: view.control
        z: 1
        x: view.width - view.control.paddingRight - width
        anchors.verticalCenter: parent.verticalCenter
        styleName: "iconOnlyButton"
        checkable: false
        focusPolicy: Qt.NoFocus
        icon.source: down ? view.control.removeIconDown : view.control.removeIcon
        text: view.control.removeName
        visible: view.control.removeButtonVisible
        onClicked: view.control.removeTriggered()
    }
}
