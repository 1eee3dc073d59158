#include "controllers/RemoteController.h"

RemoteController* RemoteController::instance()
{
    static auto* controller = new RemoteController;
    return controller;
}

void RemoteController::setPresentation(const QString& token, const std::optional<QString>& presentationId)
{
    FormFields fields = credentials();
    fields.set("token", token);
    fields.set("presentation_id", presentationId.value_or(QString()));
    load(URL, fields);
}

std::optional<AController::Refusal> RemoteController::parse(const QVariant& result)
{
    if (isSuccess(result))
        return std::nullopt;
    return Refusal{"Presentation for remote control could not be set"};
}
