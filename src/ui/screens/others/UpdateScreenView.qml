import QtQuick
import Kestrova.Kit
import Kestrova.Screens.Others

// The bars and texts of the files and of the megabytes loaded; the bars only while files download.
Item {
    id: view

    required property UpdateScreen control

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
            objectName: "resourcesIndicator"
            width: parent.width
            visible: view.control.downloading
            from: 0
            to: Math.max(1, view.control.filesTotal)
            value: view.control.filesLoaded
        }
        Label {
            objectName: "resourcesLabel"
            width: parent.width
            styleName: "defaultMediumText"
            wrapMode: Text.WordWrap
            text: view.control.resourcesText
        }
        ProgressBar {
            objectName: "resourceIndicator"
            width: parent.width
            visible: view.control.downloading
            from: 0
            to: Math.max(1, view.control.bytesTotal)
            value: view.control.bytesLoaded
        }
        Label {
            objectName: "resourceLabel"
            width: parent.width
            visible: text !== ""
            styleName: "defaultMediumText"
            wrapMode: Text.WordWrap
            text: view.control.resourceText
        }
    }
}
