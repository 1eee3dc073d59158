import QtQuick
import Kestrova.Kit
import Kestrova.Theme
import Kestrova.Screens.Finder

// A change-log row: the callout list button behind, the content's picture at the left, the status flag
// at the right and the entry's text between them, its height setting the row's.
Item {
    id: view

    required property ChangeLogEntryRenderer control

    anchors.fill: parent
    implicitWidth: label.implicitWidth + 2 * control.paddingSide + 2 * control.gap + control.iconWidth
                   + control.flagSize
    implicitHeight: control.paddingTop + control.paddingBottom
                    + Math.max(control.iconHeight, label.implicitHeight, control.flagSize)

    ToggleButton {
        objectName: "background"
        anchors.fill: parent
        styleName: "calloutListButton"
        checked: view.control.down
    }
    FittedImageLoader {
        objectName: "image"
        x: view.control.paddingSide
        y: view.control.paddingTop
        width: view.control.iconWidth
        height: view.control.iconHeight
        visible: source !== ""
        source: view.control.imageSource
    }
    Image {
        objectName: "flag"
        x: view.width - view.control.flagSize - view.control.paddingSide
        y: view.control.paddingTop
        width: view.control.flagSize
        height: view.control.flagSize
        sourceSize.width: width
        sourceSize.height: height
        visible: source != ""
        source: view.control.flagSource
    }
    Text {
        id: label

        objectName: "label"
        x: view.control.paddingSide + view.control.iconWidth + view.control.gap
        y: view.control.paddingTop
        width: Math.max(0, view.width - 2 * view.control.paddingSide - 2 * view.control.gap
                        - view.control.iconWidth - view.control.flagSize)
        text: view.control.label
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        font: view.control.font
        color: view.control.textColor
    }
}
