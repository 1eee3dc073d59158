#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

/// One entry of a user's change log: what happened to which content, and when.
struct ChangeLogEntryModel
{
    static constexpr int STATUS_NEW = 1;
    static constexpr int STATUS_CHANGED = 2;
    static constexpr int STATUS_REMOVED = 3;
    static constexpr int STATUS_INFO = 4;

    /// From an element of the server's "changelog"; the time is its "timestamp" in milliseconds, which is
    /// not-a-number when the element has none that reads as a number.
    static ChangeLogEntryModel create(const QVariant& element);

    /// Of the content that the entry is about.
    std::optional<QString> id;
    int status = 0;
    std::optional<QString> notice;
    /// Milliseconds since 1970.
    double timestamp = 0;
    std::optional<QString> language;
    /// The titles or resource keys of the folders that lead to the content.
    std::optional<QStringList> path;
};
