#include "controllers/RegisterController.h"

#include "models/PlainValue.h"

RegisterController* RegisterController::instance()
{
    static auto* controller = new RegisterController;
    return controller;
}

RegisterController::RegisterController()
{
    cancelOnReset();
}

void RegisterController::registerAccount(const QList<std::pair<QString, QVariant>>& fields)
{
    _lastRegistrationError.reset();
    FormFields form;
    for (const auto& [name, value] : fields) {
        if (value.typeId() == QMetaType::Bool)
            form.set(name, value.toBool() ? "true" : "false");
        else
            form.set(name, plain::text(value).value_or(QString()));
    }
    load(URL, form);
}

std::optional<AController::Refusal> RegisterController::parse(const QVariant& result)
{
    _lastRegistrationError = nonEmptyText(result, "error");
    if (!isSuccessOne(result))
        return Refusal{QString()};
    return std::nullopt;
}
