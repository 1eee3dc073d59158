import QtQuick
import Kestrova.Kit
import Kestrova.Dialogs

// The alert's content: its title, its description and the OK button across the box's width.
Column {
    id: view

    required property AlertDialog control

    spacing: control.gap

    DialogText {
        objectName: "title"
        styleName: "dialogTitle"
        text: view.control.titleText
        isMarkup: view.control.titleIsMarkup
    }
    DialogText {
        objectName: "description"
        styleName: "dialogDescription"
        text: view.control.descriptionText
        isMarkup: view.control.descriptionIsMarkup
    }
    ToggleButton {
        objectName: "okButton"
        styleName: "defaultButton"
        checkable: false
        width: parent.width
        text: view.control.okButtonLabel
        onClicked: view.control.accept()
    }
}
