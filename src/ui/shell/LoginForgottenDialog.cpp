/*
 * Validates the typed address and passes it to the reset controller. The button and an entered key
 * other than Tab both end in submit(), which either refuses at the field or calls send().
 */
#include "ui/shell/LoginForgottenDialog.h"

#include "controllers/ResetPasswordController.h"
#include "core/Environment.h"
#include "core/ValidateEmail.h"
#include "ui/controls/CustomNativeTextEditor.h"

namespace {

/// Above the field on phones, to its right elsewhere.
Callout::Sides sides()
{
    return Environment::isPhone() ? Callout::Side::Above : Callout::Side::Right;
}

} // namespace

LoginForgottenDialog::LoginForgottenDialog()
    : ASignInFormDialog(moduleFile("Kestrova.Shell", "LoginForgottenDialogView.qml"),
                        ResetPasswordController::instance())
{
    setScreen(Screen::Form);
}

void LoginForgottenDialog::entered(const QString&, int keyCode)
{
    // Tab only leaves the field.
    if (keyCode != CustomNativeTextEditor::KEY_CODE_TAB)
        submit();
}

void LoginForgottenDialog::submit()
{
    // Submits count only while the form shows; on any other screen they are dropped.
    if (screen() != Screen::Form)
        return;
    const QString email = text(EMAIL);
    if (email.isEmpty()) {
        refuse("form_error_missing_email", EMAIL, sides());
        return;
    }
    if (!validateEmail(email)) {
        refuse("form_error_invalid_email", EMAIL, sides());
        return;
    }
    // The lambda holds its own copy of the address, so it does not depend on this method's locals
    // or on later typing.
    send([email] { ResetPasswordController::instance()->resetPassword(email); });
}
