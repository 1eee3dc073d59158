pragma ComponentBehavior: Bound
import QtQuick
import Kestrova.Kit
import Kestrova.Common
import Kestrova.Screens.Lists

// A generic page: its elements in a scrolling column below the sub header, or the fill-in.
Item {
    id: view

    required property GenericScreen control

    anchors.fill: parent

    FillIn {
        objectName: "fillIn"
        y: view.control.pageTop
        width: view.width
        height: Math.max(0, view.height - y)
        visible: view.control.fillInVisible
    }

    Flickable {
        id: page
        objectName: "page"
        y: view.control.pageTop
        width: view.width
        height: Math.max(0, view.height - y)
        clip: true
        visible: !view.control.fillInVisible
        contentWidth: width
        contentHeight: column.height + 2 * view.control.padding
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: view.control.padding
            y: view.control.padding
            width: Math.max(0, page.width - view.control.padding - view.control.rightPadding)
            spacing: view.control.gap

            Repeater {
                model: view.control.elements

                Item {
                    id: element
                    required property var modelData
                    required property int index
                    readonly property string kind: modelData.kind

                    width: column.width
                    height: kind === "image" ? picture.height
                          : kind === "link" ? link.height : text.height

                    Label {
                        id: text
                        objectName: "text" + element.index
                        width: column.width
                        visible: element.kind === "headline" || element.kind === "paragraph"
                        styleName: element.kind === "headline" ? "defaultBigText" : "defaultMediumText"
                        textFormat: Text.RichText
                        wrapMode: Text.Wrap
                        text: visible ? element.modelData.text : ""
                    }

                    Image {
                        id: picture
                        objectName: "image" + element.index
                        visible: element.kind === "image" && status === Image.Ready
                        source: element.kind === "image" ? element.modelData.source : ""
                        asynchronous: true
                        fillMode: Image.PreserveAspectFit
                        // Its own size at the device's scale, narrowed only where the column is smaller.
                        readonly property real naturalWidth: implicitWidth * view.control.imageScale
                        width: Math.min(naturalWidth, column.width)
                        height: visible && naturalWidth > 0 ? implicitHeight * view.control.imageScale * width / naturalWidth : 0
                    }

                    // The app's action button, a toggle button's look that a tap does not select.
                    ToggleButton {
                        id: link
                        objectName: "link" + element.index
                        visible: element.kind === "link"
                        styleName: "defaultButton"
                        checkable: false
                        text: visible ? element.modelData.label : ""
                        width: Math.min(implicitWidth, column.width)
                        height: visible ? implicitHeight : 0
                        onClicked: view.control.openLink(view.control.pageNumber, element.index)
                    }
                }
            }
        }
    }
}
