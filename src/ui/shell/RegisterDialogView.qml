import QtQuick
import Kestrova.Kit
import Kestrova.Controls
import Kestrova.Shell

// The registration's faces: the form, the wait for the server, and its success or error.
Item {
    id: view

    required property RegisterDialog control

    width: parent ? parent.width : implicitWidth
    implicitHeight: view.control.screen === ASignInFormDialog.Form ? form.implicitHeight
                  : view.control.screen === ASignInFormDialog.Waiting ? waiting.implicitHeight
                  : view.control.screen === ASignInFormDialog.Success ? success.implicitHeight
                  : error.implicitHeight

    Column {
        id: form
        width: parent.width
        spacing: view.control.formGap
        visible: view.control.screen === ASignInFormDialog.Form

        FormTextRow {
            id: forename
            dialog: view.control
            fieldName: "forenameInput"
            label: view.control.label("form_label_forename")
        }
        FormTextRow {
            id: surname
            dialog: view.control
            fieldName: "surnameInput"
            label: view.control.label("form_label_surname")
        }
        FormTextRow {
            id: email
            dialog: view.control
            fieldName: "emailInput"
            hints: Qt.ImhEmailCharactersOnly
            label: view.control.label("form_label_email")
        }
        FormTextRow {
            id: password1
            dialog: view.control
            fieldName: "password1Input"
            masked: true
            label: view.control.label("form_label_password")
            prompt: view.control.label("form_prompt_password_min_length")
        }
        FormTextRow {
            id: password2
            dialog: view.control
            fieldName: "password2Input"
            masked: true
            label: view.control.label("form_label_password_repeat")
        }
        FormCheckRow {
            dialog: view.control
            fieldName: "agbCheckbox"
            accessibleName: view.control.label("form_label_agb")

            Label {
                objectName: "agbLabel"
                width: parent.width
                styleName: "defaultMediumText"
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                text: view.control.label("form_label_agb")

                TapHandler {
                    onTapped: view.control.openLegalNotices()
                }
            }
        }
        FormCheckRow {
            dialog: view.control
            fieldName: "newsletterCheckbox"
            accessibleName: view.control.label("form_label_newsletter")

            Label {
                width: parent.width
                styleName: "defaultMediumText"
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                text: view.control.label("form_label_newsletter")
            }
        }
        Column {
            width: parent.width
            topPadding: view.control.formGap
            spacing: view.control.linkGap

            ToggleButton {
                objectName: "registerButton"
                width: parent.width
                styleName: "defaultButton"
                checkable: false
                text: view.control.label("form_button_register")
                onClicked: view.control.submit()
            }
            ToggleButton {
                objectName: "alreadyRegisteredLink"
                anchors.horizontalCenter: parent.horizontalCenter
                styleName: "linkButton"
                checkable: false
                text: view.control.label("form_button_already_registered")
                onClicked: view.control.toLogin()
            }
        }
    }

    LoadingIndicator {
        id: waiting
        objectName: "waiting"
        width: parent.width
        visible: view.control.screen === ASignInFormDialog.Waiting
        onCancel: view.control.cancel()
    }

    SignInResult {
        id: success
        objectName: "success"
        dialog: view.control
        visible: view.control.screen === ASignInFormDialog.Success
        title: view.control.label("dialog_title_registration_success")
        description: view.control.label("dialog_description_registration_success")
        buttonName: "proceedButton"
        buttonLabel: view.control.label("dialog_button_proceed_to_login")
        onTriggered: view.control.proceedToLogin()
    }

    SignInResult {
        id: error
        objectName: "error"
        dialog: view.control
        visible: view.control.screen === ASignInFormDialog.Error
        title: view.control.label("dialog_title_registration_error")
        description: view.control.errorDescription
        buttonName: "errorBackButton"
        buttonLabel: view.control.label("dialog_button_back")
        onTriggered: view.control.backToForm()
    }

    Connections {
        target: view.control
        function onFocusWanted(field) {
            const rows = [forename, surname, email, password1, password2]
            for (const row of rows)
                if (row.fieldName === field)
                    row.input.forceActiveFocus()
        }
    }
}
