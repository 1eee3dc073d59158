#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

/// What the app needs of the file system beyond Qt's file classes: the free space of a volume, the
/// mark that keeps a file out of device backups, and folder removal that leaves the app thread free.
class FileSystem
{
public:
    FileSystem() = delete;

    /// The bytes free to the app on the volume that holds `folder`; none when the folder is missing.
    static std::optional<qint64> freeSpace(const QString& folder);

    enum class MarkResult {
        Done,
        /// The volume keeps no such marks.
        Unsupported,
        /// The file is missing or the mark could not be changed.
        Failed,
    };

    /// Sets or clears the no-backup mark of a file or folder.
    ///
    /// Linux has no backup flag of its own. The mark here is the extended attribute
    /// `user.kestrova.nobackup`, which backup tools can be told to honour. A port sets the system's
    /// own flag instead: the excluded-from-backup resource value on iOS and macOS; on Android the
    /// files lie in the no-backup folder or the backup rules leave them out.
    static MarkResult setExcludedFromBackup(const QString& path, bool excluded);
    /// None when the volume keeps no marks or the file is missing.
    static std::optional<bool> isExcludedFromBackup(const QString& path);

    /// Writes to the disk what the files of the volume that holds `folder` hold in memory, and their
    /// names. False when the folder cannot be opened or the volume reports a failure.
    static bool syncVolume(const QString& folder);

    /// Removes `folder` with everything in it, off the app thread and after the store writes asked for
    /// before it. `done` runs on the app thread with whether nothing of it is left (also true when it
    /// was missing), unless `context` has ended by then.
    static void removeFolder(const QString& folder, QObject* context, std::function<void(bool removed)> done);
};
