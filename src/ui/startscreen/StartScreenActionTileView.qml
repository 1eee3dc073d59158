import QtQuick
import Kestrova.Kit
import Kestrova.Theme
import Kestrova.StartScreen

// An action tile: the frame, the icon a little above the middle with the title below it, and the button
// that lies over everything.
Item {
    id: view

    required property StartScreenActionTile control
    readonly property real border: control.borderThickness

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: view.control.borderColor
    }

    LayoutQuad {
        anchors.fill: parent
        anchors.margins: view.border
        color: view.control.fillColor
    }

    FittedImageLoader {
        id: icon

        objectName: "icon"
        x: (view.width - width) / 2
        y: view.control.iconTop(view.height)
        width: view.control.iconHeight
        height: view.control.iconHeight
        seamless: false
        source: view.control.iconSource
    }

    Label {
        objectName: "title"
        x: (view.width - width) / 2
        y: icon.y + icon.height + view.control.gaps
        width: Math.min(implicitWidth, view.width - 2 * view.control.gaps)
        styleName: "startScreenActionTileTitle"
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: view.control.shrunkTextSize(font.pixelSize)
        text: view.control.title
        elide: Text.ElideRight
    }

    Button {
        objectName: "tileButton"
        anchors.fill: parent
        anchors.margins: view.border
        styleName: "startScreenActionTileButton"
        text: view.control.title
        onClicked: view.control.trigger()
    }
}
