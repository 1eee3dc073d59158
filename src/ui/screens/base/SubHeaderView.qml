import QtQuick
import Kestrova.Kit
import Kestrova.Common
import Kestrova.Screens.Base

// The bar's background, the back button at its left, the title after the back button's room (whether it
// shows or not) and the context's buttons at the right edge. The title gives way to the buttons.
Item {
    id: view

    required property SubHeader control
    // The names of the buttons that the context shows, as a script array.
    readonly property var buttons: control.buttons

    anchors.fill: parent
    implicitHeight: control.implicitHeight

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: view.control.backgroundColor
    }

    IconButton {
        id: back
        objectName: "backButton"
        height: view.height
        styleName: "iconOnlyButton"
        icon.source: down ? view.control.backIconDown : view.control.backIcon
        text: view.control.backLabel
        visible: view.control.backButtonShown
        onClicked: view.control.tapBack()
    }

    Label {
        id: title
        objectName: "title"
        x: back.implicitWidth + view.control.titleGap
        width: Math.max(0, Math.min(implicitWidth, row.x - x))
        anchors.verticalCenter: parent.verticalCenter
        styleName: "subHeaderTitle"
        text: view.control.shownTitle
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
        maximumLineCount: 1
    }

    Row {
        id: row
        objectName: "buttons"
        x: Math.max(0, view.width - width)
        height: view.height

        ToggleButton {
            objectName: "gridButton"
            height: row.height
            visible: view.buttons.includes("grid")
            styleName: "subHeaderMenuButton"
            text: view.control.labelOf("grid")
            icon.source: view.control.iconOf("grid")
            checkable: false
            checked: view.control.requestedViewMode === "grid"
            onClicked: view.control.tapGrid()
        }
        ToggleButton {
            objectName: "listButton"
            height: row.height
            visible: view.buttons.includes("list")
            styleName: "subHeaderMenuButton"
            text: view.control.labelOf("list")
            icon.source: view.control.iconOf("list")
            checkable: false
            checked: view.control.requestedViewMode === "list"
            onClicked: view.control.tapList()
        }
        ToggleButton {
            id: filter
            objectName: "filterButton"
            height: row.height
            visible: view.buttons.includes("filter")
            styleName: "subHeaderMenuButton"
            text: view.control.labelOf("filter")
            icon.source: view.control.iconOf("filter")
            checkable: false
            checked: view.control.filterSelected
            onClicked: view.control.tapFilter(filter)
        }
        ToggleButton {
            id: search
            objectName: "searchButton"
            height: row.height
            visible: view.buttons.includes("search")
            styleName: "subHeaderMenuButton"
            text: view.control.labelOf("search")
            icon.source: view.control.iconOf("search")
            checkable: false
            checked: view.control.searchSelected
            onClicked: view.control.tapSearch(search)
        }
        ToggleButton {
            objectName: "addButton"
            height: row.height
            visible: view.buttons.includes("add")
            styleName: "subHeaderMenuButton"
            text: view.control.labelOf("add")
            icon.source: view.control.iconOf("add")
            checkable: false
            onClicked: view.control.tapAdd()
        }
        ToggleButton {
            objectName: "saveButton"
            height: row.height
            visible: view.buttons.includes("save")
            styleName: "subHeaderMenuButton"
            text: view.control.labelOf("save")
            icon.source: view.control.iconOf("save")
            checkable: false
            onClicked: view.control.tapSave()
        }
        DropButton {
            id: trash
            objectName: "trashButton"
            height: row.height
            visible: view.buttons.includes("trash")
            styleName: "subHeaderMenuButton"
            text: view.control.labelOf("trash")
            icon.source: view.control.iconOf("trash")
            checkable: false
            formats: [view.control.dropFormat]
            opacity: view.control.trashIconOpacity
            onClicked: view.control.tapTrash()
            onDropButtonDragEnter: view.control.trashDragEnter()
            onDropButtonDragExit: view.control.trashDragExit()
            onDropButtonDragDrop: value => view.control.trashDragDrop(value)
        }
    }
}
