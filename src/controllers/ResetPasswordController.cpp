/*
 * Posts the bare e-mail address, without credential fields, and turns any answer that is not a
 * success into a refusal without a text.
 */
#include "controllers/ResetPasswordController.h"

ResetPasswordController* ResetPasswordController::instance()
{
    static auto* controller = new ResetPasswordController;
    return controller;
}

ResetPasswordController::ResetPasswordController()
{
    cancelOnReset();
}

void ResetPasswordController::resetPassword(const QString& email)
{
    load(URL, {{"email", email}});
}

std::optional<AController::Refusal> ResetPasswordController::parse(const QVariant& result)
{
    if (isSuccess(result))
        return std::nullopt;
    return Refusal{QString()};
}
