/*
 * Keeps a queue of prepared uploads, at most one per content id, and sends them one after another.
 * `sync` fills the queue, `sendNext` starts the first entry when nothing loads, and both a
 * completed and a failed upload lead to `sendNext` again, so the queue drains by itself.
 */
#include "controllers/SyncContentController.h"

#include "core/User.h"
#include "models/IReducible.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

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
    // The fields are fixed at the time of the save, so a waiting upload keeps the user it was made
    // for.
    FormFields fields = credentials(user);
    fields.set("userLang", user->language.value_or(QString()));
    const QVariantMap reduced = content.reduce();
    fields.set("content", QJsonDocument(QJsonObject::fromVariantMap(reduced)).toJson(QJsonDocument::Compact));
    Upload upload{reduced.value("id").toString(), std::move(fields)};
    // A running upload has left `_waiting`, so a new save of its content queues up again; a
    // waiting one is replaced but keeps its turn.
    const auto same = std::ranges::find(_waiting, upload.contentId, &Upload::contentId);
    if (same != _waiting.end())
        *same = std::move(upload);
    else
        _waiting.append(std::move(upload));
    sendNext();
}

void SyncContentController::sendNext()
{
    if (isLoading() || _waiting.isEmpty())
        return;
    load(URL, _waiting.takeFirst().fields);
}

bool SyncContentController::onCompleteHandled()
{
    // After the answer's signal, which this call comes before.
    QMetaObject::invokeMethod(this, &SyncContentController::sendNext, Qt::QueuedConnection);
    return false;
}

bool SyncContentController::onErrorHandled(const std::optional<QString>&)
{
    // A failed upload is not queued again, but must not hold up the others.
    QMetaObject::invokeMethod(this, &SyncContentController::sendNext, Qt::QueuedConnection);
    return false;
}

std::optional<AController::Refusal> SyncContentController::parse(const QVariant& result)
{
    if (isObject(result))
        return std::nullopt;
    return Refusal{QString()};
}
