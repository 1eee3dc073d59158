#pragma once

#include "controllers/AController.h"

/// Changes the active user's password on the server; the answer's password is the one that every later
/// request carries.
class ChangePasswordController : public AController
{
    Q_OBJECT

public:
    static constexpr auto URL = "api/changepassword";

    static ChangePasswordController* instance();

    void changePassword(const QString& newPassword);

protected:
    /// Accepts an answer that names the active user exactly and gives a password.
    std::optional<Refusal> parse(const QVariant& result) override;
    bool onCompleteHandled() override;

private:
    ChangePasswordController();

    QString _newPassword;
};
