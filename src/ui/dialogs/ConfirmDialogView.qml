import QtQuick
import Kestrova.Kit
import Kestrova.Dialogs

// The question's content: its title, its description, and OK and Cancel.
Column {
    id: view

    required property ConfirmDialog control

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
    DialogButtons {
        dialog: view.control
        onAccepted: view.control.accept()
        onRejected: view.control.reject()
    }
}
