import QtQuick
import Kestrova.Kit
import Kestrova.Screens.Others

// The bar of the space that the user's files take, and its text.
Item {
    id: view

    required property DiskUsageScreen control

    anchors.fill: parent
    implicitHeight: container.implicitHeight + control.paddingTop + control.paddingBottom

    Column {
        id: container
        objectName: "container"
        x: view.control.paddingLeft
        y: view.control.paddingTop
        width: Math.max(0, view.width - view.control.paddingLeft - view.control.paddingRight)
        spacing: view.control.gap

        ProgressBar {
            objectName: "diskUsageIndicator"
            width: parent.width
            from: 0
            to: Math.max(1, view.control.maximum)
            value: view.control.value
        }
        Label {
            objectName: "diskUsageLabel"
            width: parent.width
            styleName: "defaultMediumText"
            wrapMode: Text.WordWrap
            text: view.control.label
        }
    }
}
