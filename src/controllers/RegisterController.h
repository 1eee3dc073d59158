#pragma once

#include "controllers/AController.h"

/// Registers a new account with the fields of a registration form.
class RegisterController : public AController
{
    Q_OBJECT

public:
    static constexpr auto URL = "api/register";

    static RegisterController* instance();

    /// Posts the fields as they are given, booleans as "true" and "false".
    void registerAccount(const QList<std::pair<QString, QVariant>>& fields);
    /// The error text of the last answer, also of an accepted one; none when it had none.
    const std::optional<QString>& lastRegistrationError() const { return _lastRegistrationError; }

protected:
    /// Accepts a `success` whose text is "1".
    std::optional<Refusal> parse(const QVariant& result) override;

private:
    RegisterController();

    std::optional<QString> _lastRegistrationError;
};
