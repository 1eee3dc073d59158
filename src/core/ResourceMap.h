#pragma once

#include "core/FileRecord.h"

#include <QHash>
#include <QString>
#include <QVariant>

/// The map of downloaded files: by language and key, the record of each file's last finished download,
/// whose hash and extension name the file in the user folder.
class ResourceMap
{
public:
    /// The stored form, a dictionary of languages to dictionaries of keys to records; anything else, or
    /// an entry that is no file record, reads as nothing.
    static ResourceMap fromStored(const QVariant& stored);
    QVariant toStored() const;

    /// Null when the map has no entry for the key in that language.
    const FileRecord* find(const QString& lang, const QString& key) const;
    /// In place of the entry of the same language and key.
    void insert(const FileRecord& record);
    void remove(const QString& lang, const QString& key);

    qsizetype size() const;
    /// Every entry, in no particular order.
    QList<FileRecord> records() const;
    bool operator==(const ResourceMap&) const = default;

private:
    QHash<QString, QHash<QString, FileRecord>> _languages;
};
