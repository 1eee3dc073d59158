import QtQuick
import QtQuick.Templates as T
import Kestrova.Kit
import Kestrova.Screens.Finder

// The filter callout's controls, top to bottom: the sort key and the direction, each a pair of radios
// half the width each, then a check box for each content type, then the reset button.
Item {
    id: view

    required property CalloutFilterScreen control

    width: parent ? parent.width : 0
    implicitHeight: column.implicitHeight + 2 * control.padding

    T.ButtonGroup { id: sortGroup }
    T.ButtonGroup { id: directionGroup }

    Column {
        id: column

        x: view.control.padding
        y: view.control.padding
        width: Math.max(0, view.width - 2 * view.control.padding)
        spacing: view.control.gap

        Label {
            objectName: "sortingTitle"
            width: parent.width
            styleName: "defaultMediumText"
            text: view.control.label("filter_sorting_title")
        }
        Rectangle {
            width: parent.width
            height: 1
            color: view.control.lineColor
        }
        Row {
            width: parent.width

            Radio {
                objectName: "sortByTitle"
                width: parent.width / 2
                T.ButtonGroup.group: sortGroup
                text: view.control.label("filter_sort_by_title")
                checked: view.control.sortByTitle
                onToggled: view.control.chooseSortByTitle(true)
            }
            Radio {
                objectName: "sortByDate"
                width: parent.width / 2
                T.ButtonGroup.group: sortGroup
                text: view.control.label("filter_sort_by_date")
                checked: !view.control.sortByTitle
                onToggled: view.control.chooseSortByTitle(false)
            }
        }
        Row {
            width: parent.width

            Radio {
                objectName: "sortAsc"
                width: parent.width / 2
                T.ButtonGroup.group: directionGroup
                text: view.control.label("filter_sort_asc")
                checked: view.control.ascending
                onToggled: view.control.chooseAscending(true)
            }
            Radio {
                objectName: "sortDesc"
                width: parent.width / 2
                T.ButtonGroup.group: directionGroup
                text: view.control.label("filter_sort_desc")
                checked: !view.control.ascending
                onToggled: view.control.chooseAscending(false)
            }
        }
        Item {
            width: 1
            height: view.control.spacer
        }
        Label {
            objectName: "typesTitle"
            width: parent.width
            styleName: "defaultMediumText"
            text: view.control.label("filter_types_title")
        }
        Rectangle {
            width: parent.width
            height: 1
            color: view.control.lineColor
        }
        Check {
            objectName: "presentationCheck"
            width: parent.width
            text: view.control.label("filter_type_presentation")
            checked: view.control.presentationChecked
            onToggled: view.control.setTypeChecked("presentation", checked)
        }
        Check {
            objectName: "movieCheck"
            width: parent.width
            text: view.control.label("filter_type_movie")
            checked: view.control.movieChecked
            onToggled: view.control.setTypeChecked("movie", checked)
        }
        Check {
            objectName: "pdfCheck"
            width: parent.width
            text: view.control.label("filter_type_pdf")
            checked: view.control.pdfChecked
            onToggled: view.control.setTypeChecked("pdf", checked)
        }
        Check {
            objectName: "urlCheck"
            width: parent.width
            text: view.control.label("filter_type_url")
            checked: view.control.urlChecked
            onToggled: view.control.setTypeChecked("url", checked)
        }
        Item {
            width: 1
            height: view.control.spacer
        }
        ToggleButton {
            objectName: "resetButton"
            styleName: "defaultButton"
            checkable: false
            text: view.control.label("callout_button_reset_filter")
            onClicked: view.control.resetFilter()
        }
    }
}
