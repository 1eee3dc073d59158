pragma ComponentBehavior: Bound
import QtQuick
import Kestrova.Kit
import Kestrova.Controls
import Kestrova.Common
import Kestrova.Shell
import Kestrova.Editions

// The Velto registration's faces: the form with company, industry and salutation, the wait for the
// server, and its success or error.
Item {
    id: view

    required property VeltoRegisterDialog control
    // One caption column for every row, wide enough for each required caption's words.
    readonly property real captionWidth: control.captionWidth(form.width, company.captionFont, company.captionPadding)

    width: parent ? parent.width : implicitWidth
    implicitHeight: view.control.screen === ASignInFormDialog.Form ? form.implicitHeight
                  : view.control.screen === ASignInFormDialog.Waiting ? waiting.implicitHeight
                  : view.control.screen === ASignInFormDialog.Success ? success.implicitHeight
                  : error.implicitHeight

    component PickerRow: Item {
        id: row

        required property string fieldName
        required property string labelKey
        readonly property string label: view.control.requiredLabel(labelKey)
        required property string entriesKey
        property alias picker: box

        width: parent ? parent.width : 0
        implicitHeight: Math.max(caption.visible ? caption.implicitHeight : 0, box.implicitHeight)

        Label {
            id: caption
            visible: !view.control.isPhone
            width: view.captionWidth
            anchors.verticalCenter: parent.verticalCenter
            rightPadding: view.control.captionGap
            styleName: "defaultMediumText"
            wrapMode: Text.Wrap
            text: row.label
        }
        PickerList {
            id: box
            objectName: row.fieldName
            x: view.control.isPhone ? 0 : view.captionWidth
            width: view.control.isPhone ? parent.width : parent.width - view.captionWidth
            anchors.verticalCenter: parent.verticalCenter
            model: view.control.entries(row.entriesKey)
            currentIndex: -1
            displayText: currentIndex < 0 ? view.control.pickerPromptFor(row.labelKey) : currentText
            Accessible.name: row.label
            onActivated: view.control.setText(row.fieldName, currentText)
            Keys.onPressed: event => {
                view.control.pickerKeyPressed()
                event.accepted = false
            }
            Keys.onReleased: event => event.accepted = view.control.pickerKeyReleased(row.fieldName, event.key)
        }
    }

    Column {
        id: form
        width: parent.width
        spacing: view.control.formGap
        visible: view.control.screen === ASignInFormDialog.Form

        FormTextRow {
            id: company
            dialog: view.control
            captionWidth: view.captionWidth
            fieldName: "companyInput"
            label: view.control.requiredLabel("form_label_company")
        }
        PickerRow {
            id: industry
            fieldName: "industryPicker"
            labelKey: "form_label_choose_industry"
            entriesKey: "form_list_industry"
        }
        PickerRow {
            fieldName: "salutationPicker"
            labelKey: "form_label_choose_salutation"
            entriesKey: "form_list_salutation"
        }
        FormTextRow {
            id: forename
            dialog: view.control
            captionWidth: view.captionWidth
            fieldName: "forenameInput"
            label: view.control.requiredLabel("form_label_forename")
        }
        FormTextRow {
            id: surname
            dialog: view.control
            captionWidth: view.captionWidth
            fieldName: "surnameInput"
            label: view.control.requiredLabel("form_label_surname")
        }
        FormTextRow {
            id: email
            dialog: view.control
            captionWidth: view.captionWidth
            fieldName: "emailInput"
            hints: Qt.ImhEmailCharactersOnly
            label: view.control.requiredLabel("form_label_email")
        }
        FormTextRow {
            id: password1
            dialog: view.control
            captionWidth: view.captionWidth
            fieldName: "password1Input"
            masked: true
            label: view.control.requiredLabel("form_label_password")
            prompt: view.control.label("form_prompt_password_min_length")
        }
        FormTextRow {
            id: password2
            dialog: view.control
            captionWidth: view.captionWidth
            fieldName: "password2Input"
            masked: true
            label: view.control.requiredLabel("form_label_password_repeat")
        }
        FormTextRow {
            id: phone
            dialog: view.control
            captionWidth: view.captionWidth
            fieldName: "phoneInput"
            hints: view.control.phoneHints
            validator: RegularExpressionValidator {
                regularExpression: view.control.phonePattern
            }
            label: view.control.label("form_label_phone")
        }
        FormCheckRow {
            dialog: view.control
            captionWidth: view.control.isPhone ? width * 0.2 : view.captionWidth
            fieldName: "agbCheckbox"
            accessibleName: view.control.label("form_label_agb")

            LinkTextField {
                objectName: "agbLabel"
                width: parent.width
                styleName: "defaultMediumText"
                opensLinks: true
                text: view.control.label("form_label_agb")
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
            const rows = [company, forename, surname, email, password1, password2, phone]
            for (const row of rows)
                if (row.fieldName === field)
                    row.input.forceActiveFocus()
        }
        function onIndustryListWanted() {
            industry.picker.forceActiveFocus()
            industry.picker.popup.open()
        }
    }
}
