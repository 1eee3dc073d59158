import QtQuick
import Kestrova.Kit
import Kestrova.Controls
import Kestrova.Screens.Others

// The password form: a line on what to type, the three masked fields and the save button.
Item {
    id: view

    required property ChangePasswordScreen control

    anchors.fill: parent
    implicitHeight: container.implicitHeight + control.paddingTop + control.paddingBottom

    Column {
        id: container
        objectName: "container"
        x: view.control.paddingLeft
        y: view.control.paddingTop
        width: Math.max(0, view.width - view.control.paddingLeft - view.control.paddingRight)
        spacing: view.control.gap

        Label {
            objectName: "description"
            width: parent.width
            styleName: "defaultMediumText"
            wrapMode: Text.WordWrap
            text: view.control.text("callout_description_change_password")
        }
        FixedTextInput {
            id: passwordInput
            objectName: "passwordInput"
            width: parent.width
            echoMode: TextInput.Password
            placeholderText: view.control.text("form_prompt_old_password")
            text: view.control.password
            onTextEdited: view.control.password = text
            onEnter: view.control.onPasswordInputEnter()
            KeyNavigation.tab: newPasswordInput
        }
        FixedTextInput {
            id: newPasswordInput
            objectName: "newPasswordInput"
            width: parent.width
            echoMode: TextInput.Password
            placeholderText: view.control.text("form_prompt_new_password")
            text: view.control.newPassword
            onTextEdited: view.control.newPassword = text
            onEnter: view.control.onNewPasswordInputEnter()
            KeyNavigation.tab: newPasswordRepeatInput
        }
        FixedTextInput {
            id: newPasswordRepeatInput
            objectName: "newPasswordRepeatInput"
            width: parent.width
            echoMode: TextInput.Password
            placeholderText: view.control.text("form_prompt_new_password_repeat")
            text: view.control.newPasswordRepeat
            onTextEdited: view.control.newPasswordRepeat = text
            onEnter: (keyCode) => view.control.onNewPasswordRepeatInputEnter(keyCode)
            KeyNavigation.tab: saveButton
        }
        ToggleButton {
            id: saveButton
            objectName: "saveButton"
            width: parent.width
            styleName: "defaultButton"
            checkable: false
            text: view.control.text("form_button_save")
            onClicked: view.control.onSaveButtonTriggered()
        }
    }

    Connections {
        target: view.control
        function onFocusWanted(field) {
            if (field === "passwordInput")
                passwordInput.forceActiveFocus()
            else if (field === "newPasswordInput")
                newPasswordInput.forceActiveFocus()
            else if (field === "newPasswordRepeatInput")
                newPasswordRepeatInput.forceActiveFocus()
            else
                view.forceActiveFocus()
        }
    }
}
