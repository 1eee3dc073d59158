#pragma once

#include "controllers/AController.h"

/// Asks the server to send a password-reset mail to an address. No user is signed in for it.
class ResetPasswordController : public AController
{
    Q_OBJECT

public:
    static constexpr auto URL = "api/resetpassword";

    static ResetPasswordController* instance();

    void resetPassword(const QString& email);

protected:
    std::optional<Refusal> parse(const QVariant& result) override;

private:
    ResetPasswordController();
};
