#include "controllers/DeleteAccountController.h"

#include "core/Environment.h"
#include "core/User.h"

DeleteAccountController* DeleteAccountController::instance()
{
    static auto* controller = new DeleteAccountController;
    return controller;
}

void DeleteAccountController::deleteActiveAccount()
{
    const User* user = User::activeUser();
    if (!user)
        return;
    DeleteAccountController* self = instance();
    self->stopFollowing();
    self->_following = {
        connect(self, &AController::complete, self,
                [self] {
                    self->stopFollowing();
                    User::onAccountDeleted();
                }),
        connect(self, &AController::error, self,
                [self] {
                    self->stopFollowing();
                    User::onAccountDeletionFailed();
                }),
    };
    Environment::showLoadingIndicator();
    self->deleteAccount(*user);
}

void DeleteAccountController::stopFollowing()
{
    for (const QMetaObject::Connection& connection : std::exchange(_following, {}))
        disconnect(connection);
}

void DeleteAccountController::deleteAccount(const User& user)
{
    _lastDeleteAccountError.reset();
    load(URL, credentials(&user));
}

std::optional<AController::Refusal> DeleteAccountController::parse(const QVariant& result)
{
    _lastDeleteAccountError = nonEmptyText(result, "error");
    if (!isSuccessOne(result))
        return Refusal{QString()};
    return std::nullopt;
}
