import QtQuick
import Kestrova.Kit

// The button that draws a menu entry: the entry's picture at a fixed size before or above its title, as
// the button's look places them.
ToggleButton {
    id: button

    property string iconSource
    property real iconSize
    property real iconRotation: 0
    property real iconOpacity: 1
    // The title's share of the width, where the button is given a width rather than taking its own.
    readonly property real labelRoom: width - leftPadding - rightPadding
                                      - (look.iconAbove ? 0 : iconSize + spacing)

    icon.source: ""

    contentItem: Item {
        // The size of its one child, the grid: what a deferred property holds takes no id.
        implicitWidth: children[0].implicitWidth
        implicitHeight: children[0].implicitHeight

        Grid {
            x: button.look.horizontalAlignment === Qt.AlignHCenter ? (parent.width - width) / 2 : 0
            anchors.verticalCenter: parent.verticalCenter
            columns: button.look.iconAbove ? 1 : 2
            spacing: button.spacing
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter

            Image {
                objectName: "icon"
                width: button.iconSize
                height: button.iconSize
                source: button.iconSource
                sourceSize.width: Math.ceil(button.iconSize)
                sourceSize.height: Math.ceil(button.iconSize)
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                smooth: true
                rotation: button.iconRotation
                opacity: button.iconOpacity
            }
            Text {
                objectName: "label"
                width: button.look.iconAbove ? implicitWidth : Math.max(0, Math.min(implicitWidth, button.labelRoom))
                text: button.text
                visible: button.showsText
                font: button.font
                color: button.textColor
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
        }
    }
}
