import QtQuick
import Kestrova.Kit
import Kestrova.Screens.Others

// The app's version beside the button that looks for a newer one.
Item {
    id: view

    required property VersionScreen control

    anchors.fill: parent
    implicitHeight: container.implicitHeight + control.paddingTop + control.paddingBottom

    Row {
        id: container
        objectName: "container"
        x: view.control.paddingLeft
        y: view.control.paddingTop
        width: Math.max(0, view.width - view.control.paddingLeft - view.control.paddingRight)
        spacing: view.control.gap

        Label {
            objectName: "versionLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, container.width - updateButton.width - container.spacing)
            styleName: "defaultBigText"
            elide: Text.ElideRight
            text: view.control.versionText
        }
        ToggleButton {
            id: updateButton
            objectName: "updateButton"
            anchors.verticalCenter: parent.verticalCenter
            styleName: "defaultButton"
            checkable: false
            text: view.control.text("form_button_app_update")
            onClicked: view.control.onUpdateButtonTriggered()
        }
    }
}
