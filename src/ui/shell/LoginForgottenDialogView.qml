import QtQuick
import Kestrova.Kit
import Kestrova.Controls
import Kestrova.Shell

// The password reset's faces: the address form, the wait for the server, and its success or error.
Item {
    id: view

    required property LoginForgottenDialog control

    width: parent ? parent.width : implicitWidth
    implicitHeight: view.control.screen === ASignInFormDialog.Form ? form.implicitHeight
                  : view.control.screen === ASignInFormDialog.Waiting ? waiting.implicitHeight
                  : view.control.screen === ASignInFormDialog.Success ? success.implicitHeight
                  : error.implicitHeight

    Column {
        id: form
        width: parent.width
        spacing: view.control.gap
        visible: view.control.screen === ASignInFormDialog.Form

        FixedTextInput {
            id: email
            objectName: "emailInput"
            width: parent.width
            inputMethodHints: Qt.ImhEmailCharactersOnly
            placeholderText: view.control.label("form_prompt_email")
            onTextChanged: view.control.setText(objectName, text)
            onEnter: (keyCode) => view.control.entered(objectName, keyCode)
        }
        ToggleButton {
            objectName: "resetButton"
            width: parent.width
            styleName: "defaultButton"
            checkable: false
            text: view.control.label("form_button_reset_password")
            onClicked: view.control.submit()
        }
        Column {
            width: parent.width
            topPadding: view.control.gap
            spacing: view.control.linkGap

            ToggleButton {
                objectName: "backLink"
                anchors.horizontalCenter: parent.horizontalCenter
                styleName: "linkButton"
                checkable: false
                text: view.control.label("dialog_button_back")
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
        title: view.control.label("dialog_title_reset_password_success")
        description: view.control.label("dialog_description_reset_password_success")
        buttonName: "proceedButton"
        buttonLabel: view.control.label("dialog_button_proceed_to_login")
        onTriggered: view.control.toLogin()
    }

    SignInResult {
        id: error
        objectName: "error"
        dialog: view.control
        visible: view.control.screen === ASignInFormDialog.Error
        title: view.control.label("dialog_title_reset_password_error")
        description: view.control.label("dialog_description_reset_password_error")
        buttonName: "errorBackButton"
        buttonLabel: view.control.label("dialog_button_back")
        onTriggered: view.control.backToForm()
    }

    Connections {
        target: view.control
        function onFocusWanted(field) {
            if (field === "emailInput")
                email.forceActiveFocus()
        }
    }
}
