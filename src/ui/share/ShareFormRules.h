#pragma once

#include "core/Content.h"

#include <QString>

/// How a share form is checked before it is sent, in one place for the side panel, the phone form and
/// the callout form, which only differ in how they show the outcome.
class ShareFormRules
{
public:
    /// What a form shows for each outcome.
    enum class Outcome {
        /// No address typed, or separators alone: the focus goes to the recipient field.
        RecipientMissing,
        /// An address is no e-mail address: the hint "form_error_invalid_email" at the recipient field.
        RecipientInvalid,
        /// The focus goes to the message field.
        MessageMissing,
        /// A share request still runs: the alert "dialog_title_share_waiting".
        RequestRunning,
        /// The request was handed to the share controller.
        Sent,
    };

    struct Fields
    {
        QString recipients;
        QString subject;
        QString message;
        bool copySelf = false;
    };

    /// Checks the fields in order and, when they pass, shares `content` with the addresses as typed
    /// (lower-cased, each once, unsorted). `waitsForRunningRequest`: the form refuses while a request runs
    /// (the callout form is never opened then, so it does not ask).
    static Outcome send(const Fields& fields, const ContentPtr& content, bool waitsForRunningRequest);
    /// The same checks without sending.
    static Outcome check(const Fields& fields, bool waitsForRunningRequest);

    ShareFormRules() = delete;
};
