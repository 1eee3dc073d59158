#pragma once

#include "controllers/AController.h"

/// Deletes a user's account on the server, and, through `deleteActiveAccount`, the active user's account
/// on the server and then on the device.
class DeleteAccountController : public AController
{
    Q_OBJECT

public:
    static constexpr auto URL = "api/deleteUser";

    static DeleteAccountController* instance();

    /// Under the loading indicator: asks the server to delete the active user's account; once it has,
    /// the user leaves the device and the app resets, else an alert says that it failed.
    static void deleteActiveAccount();

    /// Sends the deletion of `user`'s account.
    void deleteAccount(const User& user);
    /// The error text of the last answer; none when it had none.
    const std::optional<QString>& lastDeleteAccountError() const { return _lastDeleteAccountError; }

protected:
    /// Accepts a `success` whose text is "1".
    std::optional<Refusal> parse(const QVariant& result) override;

private:
    DeleteAccountController() = default;

    void stopFollowing();

    /// The account deletion on the device that waits for the answer.
    QList<QMetaObject::Connection> _following;
    std::optional<QString> _lastDeleteAccountError;
};
