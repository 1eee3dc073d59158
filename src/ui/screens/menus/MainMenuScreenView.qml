import QtQuick
import QtQuick.Templates as T
import Kestrova.Kit
import Kestrova.Renderers
import Kestrova.Screens.Menus

// The main menu: its background, the white band with the edition's logo, the separator under it, the
// entries, and on phones the shadow at its right edge.
Item {
    id: view

    required property MainMenuScreen control

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: view.control.backgroundColor
    }

    Rectangle {
        id: band
        width: parent.width
        height: view.control.bandHeight
        color: view.control.bandColor
    }

    Rectangle {
        id: separator
        y: band.height
        width: parent.width
        height: view.control.separatorHeight
        color: view.control.separatorColor
    }

    T.AbstractButton {
        objectName: "logo"
        x: view.control.logoX
        y: view.control.logoY
        width: view.control.logoSize.width
        height: view.control.logoSize.height
        focusPolicy: Qt.NoFocus
        onClicked: view.control.logoTapped()

        contentItem: Image {
            source: view.control.logoSource
            sourceSize.width: Math.ceil(width)
            sourceSize.height: Math.ceil(height)
            fillMode: Image.PreserveAspectFit
        }
    }

    VirtualList {
        id: list
        objectName: "list"
        y: separator.y + separator.height
        width: parent.width
        height: Math.max(0, parent.height - y)
        styleName: "mainMenu"
        model: view.control.model
        // Every entry keeps its renderer.
        reuseItems: false
        cacheBuffer: 100000
        delegate: view.control.phone ? phoneEntry : entry
        Component.onCompleted: view.control.attachList(list)
    }

    Component {
        id: entry
        MainMenuRenderer {
            width: ListView.view.width
        }
    }
    Component {
        id: phoneEntry
        PhoneMainMenuRenderer {
            width: ListView.view.width
        }
    }

    Rectangle {
        objectName: "shadow"
        visible: view.control.phone
        x: parent.width - width
        width: view.control.shadowWidth
        height: parent.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: view.control.shadowStartColor }
            GradientStop { position: 1; color: view.control.shadowEndColor }
        }
    }
}
