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

std::optional<QString> ResetPasswordController::parse(const QVariant& result)
{
    return isSuccess(result) ? std::nullopt : std::optional<QString>(QString());
}
