import QtQuick
import Kestrova.Kit
import Kestrova.Theme
import Kestrova.Editor

// A slide menu's entry: the button across it, the thumbnail at the left, centred, the label beside the
// thumbnail's top, the drag handle beside its bottom and the placeholder marker in the top-right corner.
Item {
    id: view

    required property SlideMenuRenderer control
    readonly property real textX: control.paddingLeft + control.thumbWidth + control.gap

    anchors.fill: parent
    implicitWidth: textX + label.implicitWidth + control.paddingRight
    implicitHeight: control.paddingTop + Math.max(control.thumbHeight, label.implicitHeight)
                    + control.paddingBottom

    ToggleButton {
        objectName: "button"
        anchors.fill: parent
        styleName: "slideMenuButton"
        checkable: false
        checked: view.control.down
    }

    FittedImageLoader {
        id: thumbnail
        objectName: "thumbnail"
        x: view.control.paddingLeft
        y: (view.height - height) / 2
        width: view.control.thumbWidth
        height: view.control.thumbHeight
        source: view.control.thumbSource
        opacity: view.control.thumbOpacity
        onIsLoadedChanged: if (isLoaded) view.control.thumbLoaded()
    }

    Text {
        id: label
        objectName: "label"
        x: view.textX
        y: thumbnail.y
        width: Math.max(0, view.width - x - view.control.paddingRight - marker.width)
        text: view.control.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: view.control.font
        color: view.control.textColor
    }

    Image {
        objectName: "dragIcon"
        x: view.textX
        y: thumbnail.y + thumbnail.height - height
        source: view.control.dragIconSource
    }

    Image {
        id: marker
        objectName: "placeholderMarker"
        x: view.width - view.control.paddingRight - width
        y: view.control.paddingTop
        source: view.control.markerSource
        visible: view.control.markerVisible
    }
}
