pragma ComponentBehavior: Bound
import QtQuick
import Kestrova.Kit
import Kestrova.Shell

// The PIN's title and its four masked one-character fields in a centred row.
Column {
    id: view

    required property PinDialog control

    width: parent ? parent.width : implicitWidth
    spacing: view.control.gap

    Label {
        objectName: "title"
        width: parent.width
        styleName: "dialogTitle"
        wrapMode: Text.Wrap
        text: view.control.title
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: view.control.fieldGap

        Repeater {
            id: fields
            model: 4

            InputField {
                id: field
                required property int index
                objectName: "pin" + (index + 1)
                width: view.control.fieldWidth
                maximumLength: 1
                echoMode: TextInput.Password
                horizontalAlignment: TextInput.AlignHCenter
                inputMethodHints: view.control.numericKeyboard ? Qt.ImhDigitsOnly : Qt.ImhNone
                validator: RegularExpressionValidator {
                    regularExpression: view.control.digitsOnly ? /[0-9]?/ : /.?/
                }
                Accessible.name: view.control.title + " " + (index + 1)
                onActiveFocusChanged: if (activeFocus) view.control.fieldFocused(index)
                onTextChanged: view.control.fieldChanged(index, text)
            }
        }
    }

    Connections {
        target: view.control
        function onClearWanted(index) {
            for (let i = index; i < fields.count; ++i)
                (fields.itemAt(i) as InputField).clear()
        }
        function onFocusWanted(index) {
            (fields.itemAt(index) as InputField).forceActiveFocus()
        }
    }
}
