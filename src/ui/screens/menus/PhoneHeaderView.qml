import QtQuick
import Kestrova.Kit
import Kestrova.Screens.Menus

// The phone header: background, the download progress along the bottom, the navigation button, the title
// and the row with the search button, each centred on the header's middle line.
Item {
    id: view

    required property PhoneHeader control

    anchors.fill: parent
    implicitWidth: control.paddingLeft + navigation.width + control.gap + title.implicitWidth + control.gap
                   + row.width + control.paddingRight
    implicitHeight: control.paddingTop + control.statusGap
                    + Math.max(navigation.height, title.implicitHeight, row.height) + control.paddingBottom
                    + (control.progressVisible ? control.progressBarHeight : 0)

    Rectangle {
        anchors.fill: parent
        color: view.control.backgroundColor
    }

    Rectangle {
        id: progressBar
        objectName: "progressBar"
        visible: view.control.progressVisible
        y: view.height - height
        width: view.width
        height: view.control.progressBarHeight
        color: view.control.progressBarColor
        opacity: view.control.progressOpacity
    }

    Rectangle {
        objectName: "progressFill"
        visible: view.control.progressVisible
        y: progressBar.y + Math.round((progressBar.height - height) / 2)
        width: view.width * view.control.progress
        height: view.control.progressFillHeight
        color: view.control.backgroundColor
        opacity: view.control.progressOpacity
    }

    IconButton {
        id: navigation
        objectName: "navigationButton"
        x: view.control.paddingLeft
        y: Math.round(view.control.middleY - height / 2)
        styleName: "iconOnlyButton"
        icon.source: down ? view.control.navigationIconDown : view.control.navigationIcon
        text: view.control.navigationName
        onClicked: view.control.navigationTapped()
    }

    Label {
        id: title
        objectName: "title"
        visible: !view.control.isContextMode
        x: navigation.x + navigation.width + view.control.gap
        y: Math.round(view.control.middleY - height / 2)
        width: Math.max(0, view.width - (view.control.paddingLeft + navigation.width + 2 * view.control.gap
                                         + row.width + view.control.paddingRight))
        styleName: "phoneHeaderTitle"
        text: view.control.title
        elide: Text.ElideRight
    }

    Row {
        id: row
        x: view.width - width - view.control.paddingRight
        y: Math.round(view.control.middleY - height / 2)
        spacing: view.control.rowGap

        IconButton {
            id: search
            objectName: "searchButton"
            // Hidden, it takes no room in the row either.
            visible: !view.control.isContextMode
            styleName: "iconOnlyButton"
            icon.source: down ? view.control.searchIconDown : view.control.searchIcon
            text: view.control.searchName
            onClicked: view.control.searchTapped(search)
        }
    }
}
