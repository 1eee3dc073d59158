/*
 * Builds a share request from the credentials and the content's plain form, and holds its
 * recipients until the answer is in. The answer decides what becomes of them: completion merges
 * them into the active user's list, an error drops them. Both paths empty `_recipients`, so a
 * share's recipients are taken up at most once.
 */
#include "controllers/ShareController.h"

#include "core/Tracker.h"
#include "core/User.h"
#include "models/IReducible.h"
#include "models/PlainValue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

ShareController* ShareController::instance()
{
    static auto* controller = new ShareController;
    return controller;
}

ShareController::ShareController()
{
    cancelOnReset();
}

void ShareController::share(const QStringList& recipients, const QString& subject, const QString& message,
                            const IReducible& content, bool copySelf)
{
    const QVariantMap reduced = content.reduce();
    const User* user = User::activeUser();
    _recipients = recipients;
    FormFields fields = credentials();
    fields.set("userLang", user ? user->language.value_or(QString()) : QString());
    fields.set("recipient",
               QJsonDocument(QJsonArray::fromStringList(recipients)).toJson(QJsonDocument::Compact));
    fields.set("subject", subject);
    fields.set("message", message);
    fields.set("copySelf", copySelf ? "true" : "false");
    fields.set("content", QJsonDocument(QJsonObject::fromVariantMap(reduced)).toJson(QJsonDocument::Compact));
    load(URL, fields);
    Tracker::track(Tracker::Event::Share, reduced.value("id"));
}

std::optional<AController::Refusal> ShareController::parse(const QVariant& result)
{
    if (!isObject(result))
        return Refusal{QString()};
    // Tested before `success`, so that an answer with both is refused with the server's own words.
    if (const std::optional<QString> error = nonEmptyText(result, "error"))
        return Refusal{error};
    // A missing `success` passes: {} is accepted, {"success": false} is not.
    if (result.toMap().contains("success") && !isSuccess(result))
        return Refusal{QString()};
    return std::nullopt;
}

bool ShareController::onCompleteHandled()
{
    rememberRecipients();
    return false;
}

bool ShareController::onErrorHandled(const std::optional<QString>&)
{
    _recipients.reset();
    return false;
}

void ShareController::rememberRecipients()
{
    // Emptied before the checks, so that an early return leaves nothing behind for the next
    // completion.
    const std::optional<QStringList> recipients = std::exchange(_recipients, std::nullopt);
    User* user = User::activeUser();
    if (!recipients || !user)
        return;
    QStringList known = user->shareRecipients.value_or(QStringList());
    bool added = false;
    for (const QString& recipient : *recipients) {
        // One address, whatever its case.
        const bool own = user->email && recipient.compare(*user->email, Qt::CaseInsensitive) == 0;
        // `known` grows within the loop, so a repeat in the same share is caught too: with A
        // known, sharing to a, B and b adds only B.
        if (own || known.contains(recipient, Qt::CaseInsensitive))
            continue;
        known.append(recipient);
        added = true;
    }
    // Without a new address the user is neither changed nor saved.
    if (!added)
        return;
    // In the order of the texts' character codes, capitals first.
    std::ranges::sort(known);
    user->shareRecipients = known;
    User::saveUsers();
}
