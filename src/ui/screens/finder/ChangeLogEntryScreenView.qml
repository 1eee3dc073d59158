import QtQuick
import Kestrova.Kit
import Kestrova.Screens.Finder

// A change-log entry's page: the notice, and below it at the right the button that opens the content.
// Phones scroll a long notice; elsewhere the page is as high as its text.
Item {
    id: view

    required property ChangeLogEntryScreen control

    width: parent ? parent.width : 0
    height: view.control.scrolls && parent ? parent.height : implicitHeight
    implicitHeight: column.implicitHeight + 2 * control.padding

    ScrollContainer {
        objectName: "container"
        anchors.fill: parent

        Flickable {
            contentWidth: width
            contentHeight: column.implicitHeight + 2 * view.control.padding
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: view.control.scrolls
            clip: true

            Column {
                id: column

                x: view.control.padding
                y: view.control.padding
                width: Math.max(0, view.width - 2 * view.control.padding)
                spacing: view.control.gap

                Label {
                    objectName: "notice"
                    width: parent.width
                    styleName: "defaultMediumText"
                    wrapMode: Text.Wrap
                    text: view.control.notice
                }
                Item {
                    objectName: "buttonGroup"
                    width: parent.width
                    height: visible ? button.implicitHeight + view.control.gap : 0
                    visible: view.control.canOpenContent

                    ToggleButton {
                        id: button

                        objectName: "openContentButton"
                        x: parent.width - width
                        y: view.control.gap
                        styleName: "defaultButton"
                        checkable: false
                        text: view.control.label("button_open_content")
                        onClicked: view.control.openContent()
                    }
                }
            }
        }
    }
}
