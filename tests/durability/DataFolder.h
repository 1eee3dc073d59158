#pragma once

#include "core/FileRecord.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

/// A device's data folder between two runs of the app, read as the app reads it: the store files of the
/// root folder and of the signed-in user's folder, the map of downloaded files and the files it lists.
struct DataFolder
{
    /// The folder of the sample user "anna.lind" in `storage`.
    explicit DataFolder(const QString& storage);

    /// The store files ("*.dat") of both folders that do not read as one whole value.
    QStringList unreadableStores() const;
    /// The value of a store file, as the store decodes it; none when there is none or it is damaged.
    std::optional<QVariant> stored(const QString& key, bool inRoot = false) const;
    /// What the stored map lists, for the files that lie in the user folder: what the app counts as
    /// cached.
    QList<FileRecord> cachedFiles() const;
    /// Files in the user folder with a hidden name: what a write or a download had begun.
    QStringList leftovers() const;
    /// The title of the custom presentation that every save replaces; none when it is not stored.
    std::optional<QString> storedSaveTitle() const;
    /// The stored autoplay delay of the sample user; none when there is no record of that user.
    std::optional<int> storedDelay() const;

    QString storage;
    QString userFolder;
};

/// The bytes that the library server serves for a file record, fetched the way the app's loader fetches
/// them, once per address. Needs an edition pointed at the server.
class ServedFiles
{
public:
    QByteArray bytes(const FileRecord& record);

    /// The cached files of `folder` whose bytes differ from the server's, by file name.
    QStringList differing(const DataFolder& folder);

private:
    QHash<QString, QByteArray> _fetched;
};
