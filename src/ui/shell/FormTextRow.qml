import QtQuick
import Kestrova.Kit
import Kestrova.Controls
import Kestrova.Shell

// A text row of a sign-in form: its label at 30 % (or the form's own caption width) beside the field in the
// rest, or on phones the field alone with the label as its prompt. What is typed goes to the dialog under
// the field's object name.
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
    property real captionWidth: width * 0.3
    readonly property alias captionFont: caption.font
    readonly property real captionPadding: caption.leftPadding + caption.rightPadding

    width: parent ? parent.width : 0
    implicitHeight: Math.max(caption.visible ? caption.implicitHeight : 0, field.implicitHeight)

    Label {
        id: caption
        visible: !row.dialog.isPhone
        width: row.captionWidth
        anchors.verticalCenter: parent.verticalCenter
        rightPadding: row.dialog.captionGap
        styleName: "defaultMediumText"
        wrapMode: Text.Wrap
        text: row.label
    }
    FixedTextInput {
        id: field
        objectName: row.fieldName
        x: row.dialog.isPhone ? 0 : row.captionWidth
        width: row.dialog.isPhone ? parent.width : parent.width - row.captionWidth
        anchors.verticalCenter: parent.verticalCenter
        echoMode: row.masked ? TextInput.Password : TextInput.Normal
        inputMethodHints: row.hints
        placeholderText: row.dialog.isPhone ? row.label : row.prompt
        onTextChanged: row.dialog.setText(row.fieldName, text)
        onEnter: (keyCode) => row.dialog.entered(row.fieldName, keyCode)
    }
}
