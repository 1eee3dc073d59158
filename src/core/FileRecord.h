#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

class Resource;

/// A file resource as the download queue and the map of downloaded files keep it: which file the cache
/// names after it, where the server has it, how large it says it is and how soon it is wanted.
struct FileRecord
{
    QString key;
    QString lang;
    /// As the server gave it: "hash", "extension", "size", "type" and the relative "url".
    QVariantMap value;
    int downloadPriorityRating = 0;

    /// A record of type "file" with a key and an object for its value; none for any other.
    static std::optional<FileRecord> from(const Resource& resource);
    /// From the plain form that `reduce` gives; none when it is no such form.
    static std::optional<FileRecord> create(const QVariant& object);

    QVariantMap reduce() const;

    std::optional<QString> hash() const;
    /// The declared size when it is a positive number, else 0.
    qint64 size() const;
    /// The address on the server, relative to one of its base addresses.
    QString url() const;
    /// The name of the cached file, hash, a point and extension, when it is safe in the user folder.
    std::optional<QString> fileName() const;

    bool operator==(const FileRecord&) const = default;
};
