import QtQuick
import Kestrova.Kit
import Kestrova.Controls
import Kestrova.Dialogs

// The loading dialog's content: the spinner, centred, over the title and the description.
Column {
    id: view

    required property LoadingIndicatorDialog control

    spacing: control.gap

    Item {
        width: parent.width
        height: spinner.height

        Spinner {
            id: spinner
            objectName: "spinner"
            anchors.horizontalCenter: parent.horizontalCenter
            tint: view.control.spinnerTint
        }
    }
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
}
