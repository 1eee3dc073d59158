/*
 * Turns the typed recipient text into addresses and back, and builds the suggestions from the same
 * split. Because everything is compared after splitting and lower-casing, a typed address is
 * recognised whatever its case or separators.
 */
#include "ui/share/ShareScreenHelper.h"

#include "core/User.h"

#include <QRegularExpression>

#include <algorithm>

std::optional<QStringList> ShareScreenHelper::splitRecipients(const std::optional<QString>& value)
{
    if (!value || value->isEmpty())
        return std::nullopt;
    // Any white space, also the no-break space that a pasted list of addresses may carry.
    static const QRegularExpression separators(R"(\s+|;+|,+)",
                                               QRegularExpression::UseUnicodePropertiesOption);
    QStringList recipients;
    // "Bo; al,BO" gives "bo", "al": the empty part between ";" and the blank is skipped, and the
    // second "BO" is already in the list.
    for (const QString& part : value->split(separators, Qt::SkipEmptyParts)) {
        const QString address = part.toLower();
        if (!recipients.contains(address))
            recipients.append(address);
    }
    return recipients;
}

QStringList ShareScreenHelper::createRecipientListData(const std::optional<QString>& value)
{
    const QStringList typed = splitRecipients(value).value_or(QStringList());
    const User* user = User::activeUser();
    QStringList suggestions;
    if (!user)
        return suggestions;
    for (const QString& remembered : user->shareRecipients.value_or(QStringList()))
        if (!typed.contains(remembered))
            suggestions.append(remembered);
    std::sort(suggestions.begin(), suggestions.end());
    // The own address joins after the sort, so it stays first whatever its letters.
    if (user->email && !user->email->isEmpty()) {
        const QString own = user->email->toLower();
        if (!typed.contains(own))
            suggestions.prepend(own);
    }
    return suggestions;
}

QString ShareScreenHelper::addRecipient(const std::optional<QString>& value, const QString& picked)
{
    QStringList current = splitRecipients(value).value_or(QStringList());
    current.append(picked.toLower());
    std::sort(current.begin(), current.end());
    // A blank is itself a separator, so the joined text splits into the same addresses again.
    return current.join(' ');
}
