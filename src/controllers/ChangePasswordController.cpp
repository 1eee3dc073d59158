#include "controllers/ChangePasswordController.h"

#include "core/User.h"

ChangePasswordController* ChangePasswordController::instance()
{
    static auto* controller = new ChangePasswordController;
    return controller;
}

ChangePasswordController::ChangePasswordController()
{
    cancelOnReset();
}

void ChangePasswordController::changePassword(const QString& newPassword)
{
    FormFields fields = credentials();
    fields.set("newPassword", newPassword);
    load(URL, fields);
}

std::optional<AController::Refusal> ChangePasswordController::parse(const QVariant& result)
{
    const std::optional<QString> password = nonEmptyText(result, "password");
    const std::optional<QString> username = nonEmptyText(result, "username");
    const User* user = User::activeUser();
    if (!password || !username || !user || user->username != *username)
        return Refusal{QString()};
    _newPassword = *password;
    return std::nullopt;
}

bool ChangePasswordController::onCompleteHandled()
{
    User::activeUser()->password = std::exchange(_newPassword, {});
    User::saveUsers();
    return false;
}
