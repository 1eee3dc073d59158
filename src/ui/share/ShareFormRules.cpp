/*
 * Decides whether a share form may be sent and, if it may, hands it to the share controller. The
 * checks run in a fixed order and stop at the first failure, so a form has one problem to show at
 * a time. Sending runs the same checks itself, so a caller need not check first.
 */
#include "ui/share/ShareFormRules.h"

#include "controllers/ShareController.h"
#include "core/ValidateEmail.h"
#include "ui/share/ShareScreenHelper.h"

ShareFormRules::Outcome ShareFormRules::check(const Fields& fields, bool waitsForRunningRequest)
{
    const QStringList recipients =
        ShareScreenHelper::splitRecipients(fields.recipients).value_or(QStringList());
    // Separators alone name nobody, and are refused as an empty field is.
    if (recipients.isEmpty())
        return Outcome::RecipientMissing;
    for (const QString& address : recipients)
        if (!validateEmail(address))
            return Outcome::RecipientInvalid;
    if (fields.message.isEmpty())
        return Outcome::MessageMissing;
    if (waitsForRunningRequest && ShareController::instance()->isLoading())
        return Outcome::RequestRunning;
    return Outcome::Sent;
}

ShareFormRules::Outcome ShareFormRules::send(const Fields& fields, const ContentPtr& content,
                                             bool waitsForRunningRequest)
{
    const Outcome outcome = check(fields, waitsForRunningRequest);
    // The split has a value here: a null or empty recipient text already ended as RecipientMissing
    // in check().
    if (outcome == Outcome::Sent && content)
        ShareController::instance()->share(*ShareScreenHelper::splitRecipients(fields.recipients),
                                           fields.subject, fields.message, *content, fields.copySelf);
    return outcome;
}
