import QtQuick
import Kestrova.Kit
import Kestrova.Theme
import Kestrova.Screens.Navigators

// A folder column's entry: the button across it, the folder's picture at the left, centred, and the title
// with its count beside the picture, wrapped to the room that is left.
Item {
    id: view

    required property FolderMenuRenderer control

    anchors.fill: parent
    implicitWidth: control.paddingLeft + control.iconWidth + control.gap + label.implicitWidth
                   + control.paddingRight
    implicitHeight: button.implicitHeight

    ToggleButton {
        id: button
        objectName: "button"
        anchors.fill: parent
        styleName: "subMenuButton"
        checked: view.control.down
    }

    FittedImageLoader {
        objectName: "icon"
        x: view.control.paddingLeft
        anchors.verticalCenter: parent.verticalCenter
        width: view.control.iconWidth
        height: view.control.iconHeight
        source: view.control.iconSource
        seamless: false
        opacity: view.control.iconOpacity
        onIsLoadedChanged: if (isLoaded) view.control.iconLoaded()
    }

    Text {
        id: label
        objectName: "label"
        x: view.control.paddingLeft + view.control.iconWidth + view.control.gap
        width: Math.max(0, view.width - x - view.control.paddingRight)
        anchors.verticalCenter: parent.verticalCenter
        text: view.control.label
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        elide: Text.ElideRight
        font: view.control.font
        color: view.control.textColor
    }
}
