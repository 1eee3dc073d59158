import QtQuick
import Kestrova.Kit
import Kestrova.Theme
import Kestrova.StartScreen

// An image tile: the frame, the picture above the footer with its icon, title and subtitle, and the button
// that lies over everything.
Item {
    id: view

    required property StartScreenImageTile control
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
        objectName: "picture"
        x: view.border
        y: view.border
        width: view.width - 2 * view.border
        height: Math.max(0, footer.y - y)
        source: view.control.imageSource
    }

    Rectangle {
        id: footer

        objectName: "footer"
        x: view.border
        y: view.height - view.border - height
        width: view.width - 2 * view.border
        // The icon's height, or the texts' where the theme makes them higher.
        height: Math.max(view.control.iconHeight, texts.height) + 2 * view.control.gaps
        color: view.control.footerColor

        FittedImageLoader {
            id: icon

            objectName: "icon"
            x: view.control.gaps
            y: (footer.height - height) / 2
            width: view.control.iconHeight
            height: view.control.iconHeight
            seamless: false
            source: view.control.iconSource
        }

        Column {
            id: texts

            x: icon.x + icon.width + view.control.gaps
            width: Math.max(0, footer.width - x - view.control.gaps)
            anchors.verticalCenter: icon.verticalCenter

            Label {
                objectName: "title"
                width: parent.width
                styleName: "startScreenTileTitle"
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: view.control.shrunkTextSize(font.pixelSize)
                text: view.control.title
                elide: Text.ElideRight
            }
            Label {
                objectName: "subtitle"
                width: parent.width
                styleName: "startScreenTileSubTitle"
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: view.control.shrunkTextSize(font.pixelSize)
                text: view.control.subtitle
                elide: Text.ElideRight
            }
        }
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
