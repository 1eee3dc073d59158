#pragma once

#include "models/ChangeLogEntryModel.h"

#include <QList>

#include <optional>

/// The change log of the signed-in user: which contents the server added, changed or removed, and its
/// notes. The menus mark the change log while it holds an entry newer than the user's last look.
class ChangeLog
{
public:
    /// Replaces the log with the entries of the server's "changelog" array, which belong to `owner`.
    static void init(const QVariant& entries, const QString& owner);

    /// None when the log is empty.
    static const std::optional<QList<ChangeLogEntryModel>>& entries();
    /// The entries of exactly that language, in log order; none when there is none.
    static std::optional<QList<ChangeLogEntryModel>> getEntriesByLanguage(const QString& language);
    /// In milliseconds; 0 without entries.
    static double latestEntryTimeStamp();
    /// The user whose log this is, in lower case.
    static const QString& owner();

private:
    ChangeLog() = default;
};
