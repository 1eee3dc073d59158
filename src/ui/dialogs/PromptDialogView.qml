import QtQuick
import Kestrova.Kit
import Kestrova.Controls
import Kestrova.Dialogs

// The prompt's content: its title, its description, the input, and OK and Cancel.
Column {
    id: view

    required property PromptDialog control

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
    FixedTextInput {
        id: input
        objectName: "input"
        width: parent.width
        echoMode: view.control.isPassword ? TextInput.Password : TextInput.Normal
        text: view.control.text
        onTextEdited: view.control.text = text
        onEnter: (keyCode) => view.control.entered(keyCode)
    }
    DialogButtons {
        dialog: view.control
        onAccepted: view.control.accept()
        onRejected: view.control.reject()
    }

    Connections {
        target: view.control
        function onInputFocusWanted() { input.forceActiveFocus() }
    }
}
