import QtQuick
import Kestrova.Kit
import Kestrova.Controls
import Kestrova.Shell

// A text row of a sign-in form: its label at 30 % beside the field at 70 %, or on phones the field alone
// with the label as its prompt. What is typed goes to the dialog under the field's object name.
Item {
    id: row

    required property ASignInFormDialog dialog
    required property string fieldName
    property string label
    property string prompt
    property bool masked
    property int hints: Qt.ImhNone
    property alias input: field
    property alias validator: field.validator

    width: parent ? parent.width : 0
    implicitHeight: Math.max(caption.visible ? caption.implicitHeight : 0, field.implicitHeight)

    Label {
        id: caption
        visible: !row.dialog.isPhone
        width: parent.width * 0.3
        anchors.verticalCenter: parent.verticalCenter
        rightPadding: 8
        styleName: "defaultMediumText"
        wrapMode: Text.Wrap
        text: row.label
    }
    FixedTextInput {
        id: field
        objectName: row.fieldName
        x: row.dialog.isPhone ? 0 : parent.width * 0.3
        width: row.dialog.isPhone ? parent.width : parent.width * 0.7
        anchors.verticalCenter: parent.verticalCenter
        echoMode: row.masked ? TextInput.Password : TextInput.Normal
        inputMethodHints: row.hints
        placeholderText: row.dialog.isPhone ? row.label : row.prompt
        onTextChanged: row.dialog.setText(row.fieldName, text)
        onEnter: (keyCode) => row.dialog.entered(row.fieldName, keyCode)
    }
}
