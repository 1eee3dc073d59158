import QtQuick
import Kestrova.Kit
import Kestrova.Controls
import Kestrova.Common
import Kestrova.Shell

// The login dialog's three faces: the form, the progress while the library loads, and the error.
Item {
    id: view

    required property LoginDialog control

    width: parent ? parent.width : implicitWidth
    implicitWidth: Math.max(form.implicitWidth, loading.implicitWidth, error.implicitWidth)
    implicitHeight: view.control.screen === LoginDialog.Form ? form.implicitHeight
                  : view.control.screen === LoginDialog.Loading ? loading.implicitHeight
                  : error.implicitHeight

    Column {
        id: form
        objectName: "form"
        width: parent.width
        spacing: view.control.gap
        visible: view.control.screen === LoginDialog.Form

        FixedTextInput {
            id: username
            objectName: "username"
            width: parent.width
            placeholderText: view.control.label("form_prompt_username")
            text: view.control.username
            onTextEdited: view.control.username = text
            onEnter: view.control.usernameEntered()
            KeyNavigation.tab: password
        }
        FixedTextInput {
            id: password
            objectName: "password"
            width: parent.width
            echoMode: TextInput.Password
            placeholderText: view.control.label("form_prompt_password")
            text: view.control.password
            onTextEdited: view.control.password = text
            onEnter: (keyCode) => view.control.passwordEnteredWith(keyCode)
            Keys.onTabPressed: view.control.passwordEntered(true)
        }
        Check {
            objectName: "autoLogin"
            text: view.control.label("form_check_autologin")
            checked: view.control.autoLoginChecked
            onToggled: view.control.autoLoginChecked = checked
        }
        ToggleButton {
            objectName: "loginButton"
            styleName: "defaultButton"
            checkable: false
            width: parent.width
            text: view.control.label("form_button_login")
            onClicked: view.control.submit()
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: view.control.linkGap

            ToggleButton {
                objectName: "forgottenLink"
                anchors.horizontalCenter: parent.horizontalCenter
                styleName: "linkButton"
                checkable: false
                text: view.control.label("form_button_login_forgotten")
                onClicked: view.control.showLoginForgotten()
            }
            ToggleButton {
                objectName: "aboutLink"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: view.control.hasAboutLink
                styleName: "linkButton"
                checkable: false
                text: view.control.label("form_button_about_krv")
                onClicked: view.control.showAbout()
            }
            ToggleButton {
                objectName: "registrationLink"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: view.control.hasRegistrationLink
                styleName: "linkButton"
                checkable: false
                text: view.control.label("form_button_no_account_yet")
                onClicked: view.control.showRegistration()
            }
        }
    }

    LoadingIndicator {
        id: loading
        objectName: "loading"
        width: parent.width
        visible: view.control.screen === LoginDialog.Loading
        isOffline: view.control.isOffline
        onCancel: view.control.leave()
    }

    Column {
        id: error
        objectName: "error"
        width: parent.width
        visible: view.control.screen === LoginDialog.Error

        Label {
            objectName: "errorText"
            width: parent.width
            styleName: view.control.errorStyle
            wrapMode: Text.WordWrap
            text: view.control.errorText
        }
    }

    Connections {
        target: view.control
        function onFocusWanted(field) {
            if (field === "username")
                username.forceActiveFocus()
            else if (field === "password")
                password.forceActiveFocus()
            else
                view.forceActiveFocus()
        }
    }
}
