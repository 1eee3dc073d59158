#pragma once

#include "ui/shell/ASignInFormDialog.h"

/// Lets a user who has forgotten the password ask for a password-reset mail: the account's e-mail
/// address is sent to the server, and the dialog tells whether that worked before it leads back to the
/// login dialog.
class LoginForgottenDialog : public ASignInFormDialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The login dialog opens it")

public:
    LoginForgottenDialog();

    static constexpr auto EMAIL = "emailInput";

    /// The reset button: an empty or invalid address is refused at the field, else it is sent as typed.
    void submit() override;
    /// Submits, unless by Tab.
    void entered(const QString& field, int keyCode) override;

protected:
    bool alignsFor(Screen) const override { return true; }
    QString firstField() const override { return EMAIL; }
};
