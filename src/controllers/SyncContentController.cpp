#include "controllers/SyncContentController.h"

#include "core/User.h"
#include "models/IReducible.h"

#include <QJsonDocument>
#include <QJsonObject>

SyncContentController* SyncContentController::instance()
{
    static auto* controller = new SyncContentController;
    return controller;
}

void SyncContentController::sync(const IReducible& content)
{
    const User* user = User::activeUser();
    if (!user)
        return;
    FormFields fields = credentials(user);
    fields.set("userLang", user->language.value_or(QString()));
    fields.set("content",
               QJsonDocument(QJsonObject::fromVariantMap(content.reduce())).toJson(QJsonDocument::Compact));
    load(URL, fields);
}

std::optional<AController::Refusal> SyncContentController::parse(const QVariant& result)
{
    if (isObject(result))
        return std::nullopt;
    return Refusal{QString()};
}
