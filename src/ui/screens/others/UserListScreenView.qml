import QtQuick
import Kestrova.Kit
import Kestrova.Controls
import Kestrova.Screens.Others

// The signed-in user's settings under the list of users: a row of a label and its control for each
// setting, then the account's buttons.
Item {
    id: view

    required property UserListScreen control

    anchors.fill: parent
    implicitHeight: control.listHeight + control.paddingTop + settings.implicitHeight + control.paddingBottom

    Column {
        id: settings
        objectName: "settings"
        x: view.control.paddingLeft
        y: view.control.listHeight + view.control.paddingTop
        width: Math.max(0, view.width - view.control.paddingLeft - view.control.paddingRight)
        spacing: view.control.paddingTop

        SettingRow {
            objectName: "autoLoginGroup"
            width: parent.width
            label: view.control.text("form_label_autologin")

            ToggleSwitch {
                objectName: "autoLoginSwitch"
                text: view.control.text("form_label_autologin")
                checked: view.control.autoLogin
                opacity: checked ? 1 : 0.35
                onToggled: view.control.onAutoLoginSwitchChange(checked)
            }
        }
        SettingRow {
            objectName: "autoUpdateGroup"
            width: parent.width
            visible: view.control.autoUpdateShown
            label: view.control.text("form_label_autoupdate")

            ToggleSwitch {
                objectName: "autoUpdateSwitch"
                text: view.control.text("form_label_autoupdate")
                checked: view.control.autoUpdate
                opacity: checked ? 1 : 0.35
                onToggled: view.control.onAutoUpdateSwitchChange(checked)
            }
        }
        SettingRow {
            objectName: "pinLockGroup"
            width: parent.width
            label: view.control.text("form_label_pinlock")

            ToggleSwitch {
                objectName: "pinLockSwitch"
                text: view.control.text("form_label_pinlock")
                checked: view.control.pinLock
                opacity: checked ? 1 : 0.35
                onToggled: view.control.onPinLockSwitchChange(checked)
            }
        }
        SettingRow {
            objectName: "pinGroup"
            width: parent.width
            enabled: view.control.pinLock
            opacity: view.control.pinGroupOpacity
            label: view.control.text("form_label_pin")

            FixedTextInput {
                id: pinInput
                objectName: "pinInput"
                width: view.control.pinInputWidth
                echoMode: TextInput.Password
                maximumLength: 4
                inputMethodHints: view.control.pinNumberKeyboard ? Qt.ImhDigitsOnly : Qt.ImhNone
                validator: RegularExpressionValidator {
                    regularExpression: view.control.pinDigitsOnly ? /[0-9]*/ : /.*/
                }
                Accessible.name: view.control.text("form_label_pin")
                text: view.control.pinText
                onTextEdited: view.control.onPinInputChange(text)
                onActiveFocusChanged: if (!activeFocus) view.control.onPinInputFocusOut()
            }
        }

        Column {
            width: parent.width
            spacing: view.control.gap

            ToggleButton {
                objectName: "changePasswordButton"
                width: parent.width
                styleName: "defaultButton"
                checkable: false
                text: view.control.text("button_change_password")
                onClicked: view.control.onChangePasswordButtonTriggered()
            }
            ToggleButton {
                objectName: "deleteAccountButton"
                width: parent.width
                visible: view.control.deleteAccountShown
                styleName: "defaultButton"
                checkable: false
                text: view.control.text("button_delete_account")
                onClicked: view.control.onDeleteAccountButtonTriggered()
            }
            ToggleButton {
                objectName: "logoutButton"
                width: parent.width
                styleName: "defaultButton"
                checkable: false
                text: view.control.text("button_logout")
                onClicked: view.control.onLogoutButtonTriggered()
            }
        }
    }

    Connections {
        target: view.control
        function onPinFocusWanted() {
            pinInput.forceActiveFocus()
        }
    }
}
