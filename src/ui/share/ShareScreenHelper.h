#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// The rules of the recipient field that every share form follows: how the typed text becomes the list
/// of addresses that is sent, which remembered addresses the suggestions offer, and how a picked
/// suggestion joins the text.
class ShareScreenHelper
{
public:
    /// The addresses of a recipient text, cut at runs of white space, ";" and ",", lower-cased, each once,
    /// in the order typed. None for a null or empty text; no entries for separators alone.
    static std::optional<QStringList> splitRecipients(const std::optional<QString>& value);
    /// The suggestions for the text typed so far: the active user's own address (lower-cased) first, then
    /// the remembered addresses in plain text order, each only while it is not typed already.
    static QStringList createRecipientListData(const std::optional<QString>& value);
    /// The recipient text once `picked` joins it: all addresses in plain text order, one blank apart.
    static QString addRecipient(const std::optional<QString>& value, const QString& picked);

    ShareScreenHelper() = delete;
};
