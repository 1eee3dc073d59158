import QtQuick
import Kestrova.Kit
import Kestrova.Controls
import Kestrova.Share

// The fields of every share form, top to bottom: the recipients with the button that suggests some, the
// copy to oneself, the subject, the message, the share button and, where the form lists them, the
// content's attachments.
Column {
    id: fields

    required property AShareScreen form
    property bool showsAttachments: false

    spacing: form.gap

    Row {
        objectName: "recipientRow"
        width: parent.width
        spacing: fields.form.rowGap

        FixedTextInput {
            id: recipient
            objectName: "recipientField"
            width: Math.max(0, parent.width - recipientsButton.width - parent.spacing)
            placeholderText: fields.form.label("form_prompt_share_recipient")
            text: fields.form.recipients
            inputMethodHints: fields.form.nativeText ? Qt.ImhEmailCharactersOnly : Qt.ImhNone
            onTextEdited: fields.form.recipients = text
            onEnter: fields.form.recipientEntered()
            KeyNavigation.tab: subject
        }
        IconButton {
            id: recipientsButton
            objectName: "recipientsButton"
            height: recipient.height
            styleName: "iconOnlyButton"
            checkable: false
            icon.source: down ? fields.form.recipientsIconDown : fields.form.recipientsIcon
            text: fields.form.label("form_prompt_share_recipient")
            onClicked: fields.form.showRecipientList()
        }
    }

    Check {
        objectName: "copySelf"
        width: parent.width
        text: fields.form.label("form_check_copy_self")
        checked: fields.form.copySelf
        onToggled: fields.form.copySelf = checked
    }

    FixedTextInput {
        id: subject
        objectName: "subjectField"
        width: parent.width
        placeholderText: fields.form.label("form_prompt_share_subject")
        text: fields.form.subject
        onTextEdited: fields.form.subject = text
        onEnter: fields.form.subjectEntered()
        KeyNavigation.tab: message.input
    }

    ShareMessageField {
        id: message
        objectName: "messageBox"
        width: parent.width
        height: fields.form.messageHeight
        placeholderText: fields.form.label("form_prompt_share_message")
        text: fields.form.message
        submitsOnReturn: fields.form.nativeText
        onTextChanged: fields.form.message = text
        onEnter: fields.form.messageEntered()
    }

    ToggleButton {
        objectName: "shareButton"
        width: parent.width
        styleName: "defaultButton"
        checkable: false
        text: fields.form.label("form_button_share")
        opacity: fields.form.isSending ? fields.form.lockedOpacity : 1
        onClicked: fields.form.shareTapped()
    }

    Label {
        objectName: "attachments"
        width: parent.width
        visible: fields.showsAttachments && fields.form.attachmentText !== ""
        styleName: "defaultMediumText"
        wrapMode: Text.WordWrap
        textFormat: Text.RichText
        text: fields.form.attachmentMarkup
    }

    Component.onCompleted: fields.form.attachFields(recipient, subject, message.input)
}
