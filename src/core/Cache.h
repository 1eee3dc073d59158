#pragma once

#include "core/ResourceMap.h"
#include "platform/amf/AmfDictionary.h"

#include <QFileInfoList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class User;

/// The app's local persistence: the root folder, each user's folder, and the object store, which keeps
/// one plain value per key in a file of its own, "<key>.dat", encoded in AMF3. Store files are written
/// whole on the store's writer thread and never in place, so a crash or a full disk leaves the previous
/// file; a read gives the value last stored, also before it reached the disk. A value stored in this run
/// is kept in memory while its file is the one that its write left, so that reading it costs nothing.
class Cache : public QObject
{
    Q_OBJECT

public:
    static constexpr auto STORE_EXTENSION = ".dat";

    static constexpr auto KEY_USERS = "users";
    static constexpr auto KEY_CONTENT = "content";
    static constexpr auto KEY_RESOURCES = "resources";
    static constexpr auto KEY_RESOURCE_PATHS = "reskeytopathmap";
    static constexpr auto KEY_TRACKING = "tracking";

    enum class Folder {
        User,
        Root,
    };

    /// Runs on the app thread with whether the file holds the value (or a value stored after it).
    using WriteDone = std::function<void(bool written)>;

    /// The dispatcher of the store's events.
    static Cache* instance();

    /// Opens the folder of `username`, made when missing; without a name, or when it cannot be made, the
    /// user folder is the root folder. Then loads the map of downloaded files from that folder.
    static void init(const QString& username = {});

    /// Stores `value` under `key`. False, and nothing written, for a value that is false, 0, the empty
    /// text or null, and for a key that is no plain name; else true, and `done` learns later whether the
    /// file was written, unless `context` has ended by then. The value is encoded off the app thread: one
    /// that has no AMF3 form fails there, and `done` learns so.
    static bool addObject(const QVariant& value, const QString& key, Folder folder = Folder::User,
                          QObject* context = nullptr, WriteDone done = {});
    /// The stored value; none when there is none or it cannot be read. A damaged file is traced.
    static std::optional<QVariant> getObject(const QString& key, Folder folder = Folder::User);
    /// Removes the value; true also when there was none.
    static bool removeObject(const QString& key, Folder folder = Folder::User);
    /// Whether the file of `key` holds the value last stored in this run, or none was stored: false while
    /// that write is still queued, and after it failed until a later one succeeds.
    static bool isStored(const QString& key, Folder folder = Folder::User);
    /// Runs `done` on the app thread once the writes started so far have ended and told their `done`,
    /// unless `context` has ended by then.
    static void afterWrites(QObject* context, std::function<void()> done);

    /// Deletes the folder of a stored user, in the background, only while a user is active. For the
    /// active user it first announces `activeUserFilesDeleting`, and `deleteUserFilesComplete` follows
    /// once the folder is gone or could not be deleted; the user folder is then the root folder.
    static void deleteUserFiles(const User& user);

    /// The bytes free on the volume of the user folder; 0 before `init`.
    static qint64 spaceAvailable();
    static const QString& root();
    static const QString& userPath();
    /// What the user folder holds directly, files and folders by name, listed off the app thread. `done`
    /// runs on the app thread unless `context` has ended by then: ending it cancels the listing.
    static void listUserFolder(QObject* context, std::function<void(const QFileInfoList& entries)> done);
    /// The folder of `username` in the root folder: the MD5 digest of its lower-case form in hexadecimal.
    static QString getUserPath(const QString& username);

    /// Whether a name that the server gave may name a file in the user folder: a plain file name that
    /// leaves no folder and is no store file or secret.
    static bool isSafeFileName(const QString& name);

    /// The map of downloaded files from the folder's "resources"; none after the active user's folder was
    /// deleted.
    static const std::optional<ResourceMap>& resourceMap();
    static void setResourceMap(std::optional<ResourceMap> map);
    /// The map for the download queue, which alone changes it; an empty one when there is none.
    static ResourceMap& editResourceMap();
    /// Stores the map under "resources", once the files that it lists are on the disk: a download is
    /// not synced on its own. False when there is none or the write did not start; else `done` learns
    /// as from `addObject`.
    static bool storeResourceMap(QObject* context = nullptr, WriteDone done = {});

    // The local copies of file resources, found by key among the downloads of language "x". A key has
    // one when the map lists it and the file that the entry names lies in the user folder: until a
    // changed file is queued anew, that is the previous version. No lookup keeps its answer.

    /// How `getFileUrlByResKey` answers.
    struct FileUrlOptions
    {
        /// The platform's path of the file in place of its URL.
        bool nativePath = false;
        /// For a key that the map does not list, the file's address on the server.
        bool fallbackToUrl = true;
        /// The bare file name, for pages in the same folder; over `nativePath`.
        bool excludePath = false;
        /// Asked, with the same options, where this key has no answer.
        std::optional<QString> fallbackResKey = std::nullopt;
    };

    /// The path of the cached file.
    static std::optional<QString> getFileByResKey(const QString& resKey);
    /// An address of the cached file; for a key that the map does not list, the remote address (by the
    /// options), but none for a listed key whose file is missing.
    static std::optional<QString> getFileUrlByResKey(const QString& resKey, const FileUrlOptions& options);
    static std::optional<QString> getFileUrlByResKey(const QString& resKey);
    /// The bytes of the cached file; none also when it cannot be read.
    static std::optional<QByteArray> getFileBinaryByResKey(const QString& resKey);
    /// The cached file as UTF-8 text.
    static std::optional<QString> getFileDataByResKey(const QString& resKey);

signals:
    void deleteUserFilesComplete();
    /// The active user's folder is about to go: the downloads into it stop.
    void activeUserFilesDeleting();

private:
    Cache() = default;

    static QString storePath(const QString& key, Folder folder);
    void finishUserFilesDeletion();
};
